// WorldInstantiate.cpp: building deep copies of templates into the world.
#include "platform/log/Log.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace {

// Builds a template's object tree into the world while the copies stay dormant. Node makes one
// object per template node, parents first, binding each component through one shared BindContext.
// BuildFromTemplate then places the root, resolves the path references held by that context and
// only afterwards refreshes activity, so the create and enable steps find their fields filled.
struct Builder {
    World& world;
    const Template& source;
    BindContext context;

    GameObject& Node(const TemplateNode& node, Transform* parent, std::string name, GameObject* base) {
        GameObject& object = world.CreateObject(std::move(name), parent);
        // A nested root becomes the base for itself and the nodes below it; other nodes inherit
        // their parent's base.
        if (base == nullptr || node.nestedRoot) base = &object;
        context.SetBase(base);
        object.SetTag(node.tag);
        object.SetLayer(node.layer);
        object.SetActive(node.active);
        Transform& t = object.GetTransform();
        t.SetLocalPosition(node.position);
        t.SetLocalEulerAngles(node.rotation);
        t.SetLocalScale(node.scale);
        for (const TemplateComponent& entry : node.components) {
            ComponentType::Made made = entry.type->Create();
            made.component->SetEnabled(entry.enabled);
            try {
                entry.type->BindCopy(*made.component, entry.fields, source.File(), entry.pointer, context,
                                     entry.shared);
            } catch (const TemplateError& error) {
                // Checked when the template was read; only a binder that changed its mind gets here.
                log::Error("runtime", error.what());
            }
            object.Attach(std::move(made.component), made.wantsFrame, made.wantsFixed);
        }
        // Children come after the components: a nested root below moves the shared context's base,
        // and this node's fields must be bound before that.
        for (const TemplateNode& child : node.children) Node(child, &t, child.name, base);
        return object;
    }
};

}  // namespace

GameObject& World::BuildFromTemplate(const Template& source, Transform* parent, const glm::vec3* position,
                                     const glm::quat* rotation) {
    // While this count is above zero SyncComponent returns at once, so no attached component is
    // created or enabled yet.
    ++building_;
    Builder builder{*this, source, {}};
    GameObject& root = builder.Node(source.Root(), parent, source.Name() + "(Clone)", nullptr);
    if (position != nullptr) root.GetTransform().SetPosition(*position);
    if (rotation != nullptr) root.GetTransform().SetRotation(*rotation);
    // Paths wait until the whole tree stands, since one may lead to a node built later. A path
    // that finds nothing applies nothing.
    for (BindContext::PathRef& ref : builder.context.Refs()) {
        Transform& base = ref.base->GetTransform();
        Transform* target = ref.path.empty() ? &base : base.Find(ref.path);
        if (target != nullptr) ref.apply(target->Object());
    }
    --building_;
    // Now that every field is bound, the copy comes alive: OnCreate and OnEnable, parents first.
    RefreshActivity(root);
    return root;
}

}  // namespace sinkhole
