// Transform.h: an object's place in the hierarchy: parent, ordered children, local and world pose.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace sinkhole {

class GameObject;
class TransformWatch;

// Axes: +X right, +Y up, +Z forward. Euler angles are degrees, applied Z first, then X, then Y
// (rotation = Ry * Rx * Rz), and read back in [0, 360).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return *owner_; }

    // Local pose, relative to the parent.
    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        Moved();
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q) {
        localRotation_ = glm::normalize(q);
        Moved();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) {
        localScale_ = s;
        Moved();
    }

    // World pose.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // The world scale as the product of the scales up the chain (exact unless a rotated parent is
    // scaled unevenly).
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Turns by Euler degrees about the local axes.
    void Rotate(glm::vec3 degrees) { SetLocalRotation(localRotation_ * EulerToQuat(degrees)); }
    // Turns so that Forward() points at `target` with Up() as close to `up` as it can be.
    void LookAt(glm::vec3 target, glm::vec3 up = glm::vec3(0.0F, 1.0F, 0.0F));

    // Change counters. Version() grows whenever this transform's local pose or parent is set (even to the
    // same value). ChainVersion() sums the versions up to the root and grows strictly whenever the world
    // matrix may have changed: a re-parent raises the version past the old chain's sum, so the new chain
    // can never add up to an old reading. Compare it with a reading kept from before.
    std::uint64_t Version() const { return version_; }
    std::uint64_t ChainVersion() const;
    // Tells this transform's watches (TransformWatch) of a change to its object (tag, layer, destroyed).
    void NoteObjectChange(std::uint8_t kind);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    Transform& Root();
    // Re-parents (null: becomes a root). With keepWorldPose the world pose stays where it was.
    // Refuses (and logs) a parent inside this transform's own subtree.
    bool SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* Child(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself as well
    // Finds a descendant by a path of names separated by '/', e.g. "Body/Mouth".
    Transform* Find(std::string_view path) const;

    // Euler conversions used by transforms and templates.
    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat rotation);

private:
    friend class World;
    friend class TransformWatch;
    friend class ChangeList;
    void Moved() {
        ++version_;
        if (!subtreeListed_) ListSubtree();
    }
    // Lists every watch at and under this transform that hears pose changes and is not listed yet.
    void ListSubtree();
    // A watch at or under this transform may be unlisted now.
    void ClearListedUp();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0F};
    glm::quat localRotation_{1.0F, 0.0F, 0.0F, 0.0F};
    glm::vec3 localScale_{1.0F};
    std::uint64_t version_ = 0;
    TransformWatch* watches_ = nullptr;
    // Every watch at and under this transform that hears pose changes is listed: a move need not look
    // further. Never set above a transform where it is clear.
    bool subtreeListed_ = false;
};

}  // namespace sinkhole
