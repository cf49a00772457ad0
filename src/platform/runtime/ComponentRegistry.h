// ComponentRegistry.h: component types by name, each with a factory and named fields bound from JSON.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DataFileError.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/FieldCodec.h"
#include "platform/runtime/SharedFields.h"

namespace sinkhole {

// A wrong template: names the file, the JSON pointer of the offending value and what was expected.
// what() reads "props/coin.json: /components/0/speed: expected a number, got a string".
class TemplateError : public DataFileError {
public:
    TemplateError(std::string file, std::string pointer, std::string problem)
        : DataFileError(std::move(file), std::move(pointer), std::move(problem), "(root)") {}
};

// "a string", "a number", "an array", ... for error messages.
std::string DescribeJson(const Json& value);

// Collects references to other objects of the template (paths from the template's root, "" for the
// root itself); they are resolved once the whole copy is built.
class BindContext {
public:
    struct PathRef {
        std::string path;
        std::string pointer;
        std::function<void(GameObject&)> apply;
        GameObject* base;  // the root the path starts from (a nested template's root, or the copy's)
    };
    void Defer(std::string path, std::string pointer, std::function<void(GameObject&)> apply) {
        refs_.push_back(PathRef{std::move(path), std::move(pointer), std::move(apply), base_});
    }
    std::vector<PathRef>& Refs() { return refs_; }
    void SetBase(GameObject* base) { base_ = base; }

private:
    std::vector<PathRef> refs_;
    GameObject* base_ = nullptr;
};

class ComponentType {
public:
    // Reads one field; returns false when the value has the wrong shape.
    using Reader = std::function<bool(Component&, const Json&, BindContext&, const std::string& pointer)>;
    struct FieldSpec {
        std::string name;
        std::string expected;
        bool required;
        Reader read;
    };
    struct Made {
        std::unique_ptr<Component> component;
        bool wantsFrame;
        bool wantsFixed;
    };

    ComponentType(std::string name, std::function<Made()> factory)
        : name_(std::move(name)), factory_(std::move(factory)) {}
    const std::string& Name() const { return name_; }
    const std::vector<FieldSpec>& Fields() const { return fields_; }
    Made Create() const { return factory_(); }
    // A shared field: `prepare` reads its JSON into a value (null when the JSON is not what `expected`
    // describes) and `apply` hands that value to a component.
    using Prepare = std::function<std::shared_ptr<const void>(const Json&)>;
    using Apply = std::function<void(Component&, const std::shared_ptr<const void>&)>;
    void AddField(FieldSpec field);
    // A field read once per template, whose value every copy shares.
    void AddSharedField(std::string name, std::string expected, bool required, Prepare prepare, Apply apply);
    // Binds the fields of `object` (a JSON object that also holds "type" and maybe "enabled") into
    // `component`; the values of shared fields are kept in `keep` when given. Throws TemplateError for a
    // missing, ill-typed or unknown field.
    void Bind(Component& component, const Json& object, const std::string& file, const std::string& pointer,
              BindContext& context, SharedFields* keep = nullptr) const;
    // Binds a copy of fields already checked by Bind: shared fields take their value from `kept`, and the
    // JSON pointers of fields are only spelled out for an error.
    void BindCopy(Component& component, const Json& object, const std::string& file,
                  const std::string& pointer, BindContext& context, const SharedFields& kept) const;

private:
    struct SharedReader {
        std::string name;
        std::uint64_t id;
        Prepare prepare;
        Apply apply;
    };
    const SharedReader* FindShared(const std::string& name) const;

    std::string name_;
    std::function<Made()> factory_;
    std::vector<FieldSpec> fields_;
    std::vector<SharedReader> shared_;
};

// The fluent form of registration: registry.Register<Spinner>("Spinner").Field("speed", &Spinner::speed);
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    // A field that every template must give.
    template <class M>
    ComponentTypeBuilder& Field(std::string name, M T::*member) {
        return Add<M>(std::move(name), member, true);
    }
    // A field that keeps the component's default when left out.
    template <class M>
    ComponentTypeBuilder& Optional(std::string name, M T::*member) {
        return Add<M>(std::move(name), member, false);
    }
    // An enumeration written by name, e.g. "axis": "Y".
    template <class E>
    ComponentTypeBuilder& EnumField(std::string name, E T::*member,
                                    std::vector<std::pair<std::string, E>> names, bool required = true) {
        std::string expected = "one of";
        for (std::size_t i = 0; i < names.size(); ++i)
            expected += (i == 0 ? " \"" : ", \"") + names[i].first + "\"";
        type_.AddField({std::move(name), expected, required,
                        [member, names](Component& c, const Json& j, BindContext&, const std::string&) {
                            if (!j.is_string()) return false;
                            for (const auto& [text, value] : names) {
                                if (j.get_ref<const std::string&>() == text) {
                                    static_cast<T&>(c).*member = value;
                                    return true;
                                }
                            }
                            return false;
                        }});
        return *this;
    }
    // Another object of the same template, by path from its root ("" is the root, "Body/Mouth" a
    // grandchild). The member may be a GameObject*, a Transform* or a Ref<GameObject>.
    template <class M>
    ComponentTypeBuilder& ObjectField(std::string name, M T::*member, bool required = true) {
        type_.AddField(
            {std::move(name), "a path to an object of this template", required,
             [member](Component& c, const Json& j, BindContext& context, const std::string& pointer) {
                 if (!j.is_string()) return false;
                 T* self = &static_cast<T&>(c);
                 context.Defer(j.get<std::string>(), pointer, [self, member](GameObject& target) {
                     if constexpr (std::is_same_v<M, Transform*>) {
                         self->*member = &target.GetTransform();
                     } else if constexpr (std::is_same_v<M, GameObject*>) {
                         self->*member = &target;
                     } else {
                         self->*member = RefOf(target);
                     }
                 });
                 return true;
             }});
        return *this;
    }
    // Anything else: `read` returns false when the value is not what `expected` describes.
    ComponentTypeBuilder& Custom(std::string name, std::string expected,
                                 std::function<bool(T&, const Json&)> read, bool required = true) {
        type_.AddField(
            {std::move(name), std::move(expected), required,
             [read = std::move(read)](Component& c, const Json& j, BindContext&, const std::string&) {
                 return read(static_cast<T&>(c), j);
             }});
        return *this;
    }

    // A field read once per template into a value that every copy shares (null from `read`: not what
    // `expected` describes); `apply` hands it to each copy, which keeps the pointer for as long as it needs
    // the value.
    template <class V>
    ComponentTypeBuilder& Shared(std::string name, std::string expected,
                                 std::function<std::shared_ptr<const V>(const Json&)> read,
                                 std::function<void(T&, std::shared_ptr<const V>)> apply,
                                 bool required = true) {
        type_.AddSharedField(
            std::move(name), std::move(expected), required,
            [read = std::move(read)](const Json& j) -> std::shared_ptr<const void> { return read(j); },
            [apply = std::move(apply)](Component& c, const std::shared_ptr<const void>& value) {
                apply(static_cast<T&>(c), std::static_pointer_cast<const V>(value));
            });
        return *this;
    }

private:
    template <class M>
    ComponentTypeBuilder& Add(std::string name, M T::*member, bool required) {
        type_.AddField({std::move(name), std::string(FieldCodec<M>::Expected()), required,
                        [member](Component& c, const Json& j, BindContext&, const std::string&) {
                            return FieldCodec<M>::Read(j, static_cast<T&>(c).*member);
                        }});
        return *this;
    }
    ComponentType& type_;
};

class ComponentRegistry {
public:
    // Registers (or replaces) a type; T must be default-constructible.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        auto factory = [] {
            return ComponentType::Made{std::make_unique<T>(), detail::OverridesFrame<T>(),
                                       detail::OverridesFixedStep<T>()};
        };
        return ComponentTypeBuilder<T>(Add(std::make_unique<ComponentType>(std::move(name), factory)));
    }
    const ComponentType* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    ComponentType& Add(std::unique_ptr<ComponentType> type);
    std::vector<std::unique_ptr<ComponentType>> types_;
};

}  // namespace sinkhole
