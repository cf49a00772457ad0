// FieldCodec.h: how a component field of each supported type is read from JSON, and what it expects.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace sinkhole {

using Json = nlohmann::json;

// A template given by name; the game resolves it through World::Templates() when it needs it.
struct TemplateRef {
    std::string name;
    bool Empty() const { return name.empty(); }
};

// Only declared here, so that this header does not need Transform.
glm::quat EulerDegreesToQuat(glm::vec3 degrees);

// FieldCodec<M>::Read(json, out) returns false (leaving `out` alone) when the JSON is not an M;
// Expected() says what it wanted, for the error message.
template <class M, class Enable = void>
struct FieldCodec;

// The argument must be a real JSON boolean; 0, 1 and "true" are refused.
template <>
struct FieldCodec<bool> {
    static const char* Expected() { return "a boolean"; }
    static bool Read(const Json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};

// Covers integer types of both signs. A JSON number with a fraction part is stored as a float and
// refused, even 2.0.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
    static const char* Expected() { return std::is_unsigned_v<M> ? "a whole number, 0 or more" : "a whole number"; }
    static bool Read(const Json& j, M& out) {
        if (!j.is_number_integer()) return false;
        if constexpr (std::is_unsigned_v<M>) {
            // The JSON library stores whole numbers as either signed or unsigned. Parsed text such
            // as 5 arrives as unsigned and is taken here.
            if (j.is_number_unsigned()) {
                out = static_cast<M>(j.get<unsigned long long>());
                return true;
            }
            // Still reached by signed storage: -3 is refused, while a non-negative value built in
            // code from an int goes on to the read below.
            if (j.get<long long>() < 0) return false;
        }
        out = static_cast<M>(j.get<long long>());
        return true;
    }
};

// Whole numbers are accepted too, so 3 reads as 3.0.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static const char* Expected() { return "a number"; }
    static bool Read(const Json& j, M& out) {
        if (!j.is_number()) return false;
        out = j.get<M>();
        return true;
    }
};

// Enumerations read as their whole-number value (use EnumField to read them by name).
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
    static const char* Expected() { return "a whole number (an enumeration value)"; }
    static bool Read(const Json& j, M& out) {
        if (!j.is_number_integer()) return false;
        out = static_cast<M>(j.get<long long>());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static const char* Expected() { return "a string"; }
    static bool Read(const Json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
};

// Stores the name alone; whether such a template exists is not checked while binding.
template <>
struct FieldCodec<TemplateRef> {
    static const char* Expected() { return "a template name"; }
    static bool Read(const Json& j, TemplateRef& out) {
        if (!j.is_string()) return false;
        out.name = j.get<std::string>();
        return true;
    }
};

namespace detail {
// Fills N consecutive floats starting at `out`; callers pass the address of a vector's x. The
// length must match exactly, so a vec3 refuses both [1, 2] and [1, 2, 3, 4].
template <int N>
bool ReadFloats(const Json& j, float* out) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) return false;
    // All items are checked before the first is written: [1, 2, "x"] fails with the target
    // untouched, which is the promise every codec makes.
    for (int i = 0; i < N; ++i) {
        if (!j[static_cast<std::size_t>(i)].is_number()) return false;
    }
    for (int i = 0; i < N; ++i) out[i] = j[static_cast<std::size_t>(i)].get<float>();
    return true;
}
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
    static const char* Expected() { return "an array of 2 numbers"; }
    static bool Read(const Json& j, glm::vec2& out) { return detail::ReadFloats<2>(j, &out.x); }
};
template <>
struct FieldCodec<glm::vec3> {
    static const char* Expected() { return "an array of 3 numbers"; }
    static bool Read(const Json& j, glm::vec3& out) { return detail::ReadFloats<3>(j, &out.x); }
};
template <>
struct FieldCodec<glm::vec4> {
    static const char* Expected() { return "an array of 4 numbers"; }
    static bool Read(const Json& j, glm::vec4& out) { return detail::ReadFloats<4>(j, &out.x); }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static const char* Expected() { return "an array of 3 angles in degrees"; }
    static bool Read(const Json& j, glm::quat& out) {
        // The angles go into a local first, so a failed read leaves the rotation as it was.
        glm::vec3 euler;
        if (!detail::ReadFloats<3>(j, &euler.x)) return false;
        out = EulerDegreesToQuat(euler);
        return true;
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    // Builds on the item's own text, which is why this returns a std::string and not a literal: a
    // vector of floats gives "an array, each item a number", and nested vectors repeat the phrase.
    static std::string Expected() { return std::string("an array, each item ") + FieldCodec<E>::Expected(); }
    static bool Read(const Json& j, std::vector<E>& out) {
        if (!j.is_array()) return false;
        // Items are read into a separate vector and moved over only when all have passed, so one
        // bad item leaves `out` unchanged. E must be default-constructible. An empty array is
        // valid and clears the field.
        std::vector<E> items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<E>::Read(j[i], items[i])) return false;
        }
        out = std::move(items);
        return true;
    }
};

}  // namespace sinkhole
