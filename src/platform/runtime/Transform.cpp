// Transform.cpp: pose maths and re-parenting of transforms.
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TransformWatch.h"
#include "platform/runtime/World.h"

namespace sinkhole {

namespace {
constexpr glm::vec3 kRight{1.0F, 0.0F, 0.0F};
constexpr glm::vec3 kUp{0.0F, 1.0F, 0.0F};
constexpr glm::vec3 kForward{0.0F, 0.0F, 1.0F};

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below, while 725 is 5
// straight away.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0F);
    if (wrapped < 0.0F) wrapped += 360.0F;
    // Values a hair below 360 from rounding read as 0.
    if (wrapped >= 359.9999F) wrapped = 0.0F;
    return wrapped;
}
}  // namespace

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first. QuatToEuler below solves this exact product, so the two
    // must change together.
    return glm::normalize(glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward));
}

// With this order row 1 holds cos x sin z, cos x cos z and -sin x, so x comes from one cell and
// the other two from ratios in which cos x cancels. Since asin stays within -90 to 90, an input of
// (100, 0, 0) reads back as (80, 180, 180): other numbers, same rotation.
glm::vec3 Transform::QuatToEuler(glm::quat rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float m12 = m[2][1];
    // Rounding can carry the value just past 1, where asin returns NaN.
    const float sx = std::clamp(-m12, -1.0F, 1.0F);
    float x = std::asin(sx);
    float y = 0.0F;
    float z = 0.0F;
    // Beyond about 89.74 degrees of pitch cos x is nearly 0, so the ratios lose their meaning and
    // y and z turn about the same axis.
    if (std::abs(sx) < 0.99999F) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: put all of the turn about the vertical into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform::~Transform() {
    // Watches kept by others (not by this object's components, which went first) let go of the
    // transform and stay listed: their owners hear of the object's end from its handle.
    while (watches_ != nullptr) {
        TransformWatch* watch = watches_;
        watches_ = watch->next_;
        // A null transform_ makes a later Stop() skip its walk through this list, which would read
        // freed memory.
        watch->transform_ = nullptr;
        watch->next_ = nullptr;
    }
}

// Children already marked are skipped, and the transform's own mark is set only after theirs.
// Repeated moves of a listed subtree then cost one flag test in Moved().
void Transform::ListSubtree() {
    for (TransformWatch* watch = watches_; watch != nullptr; watch = watch->next_) watch->Hear(kPoseChange);
    for (Transform* child : children_) {
        if (!child->subtreeListed_) child->ListSubtree();
    }
    subtreeListed_ = true;
}

// The walk can stop at the first clear flag, because by rule no flag above a clear one is set.
void Transform::ClearListedUp() {
    for (Transform* t = this; t != nullptr && t->subtreeListed_; t = t->parent_) t->subtreeListed_ = false;
}

// Goes to this transform's own watches, not to its children's, and ignores subtreeListed_, which
// speaks for pose watches alone.
void Transform::NoteObjectChange(std::uint8_t kind) {
    for (TransformWatch* watch = watches_; watch != nullptr; watch = watch->next_) watch->Hear(kind);
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = EulerToQuat(degrees);
    Moved();
}

// Versions 3 here, 2 in the parent and 4 at the root read 9. SetParent then sets this version to
// 10, so even under a new root at 0 the reading is at least 10.
std::uint64_t Transform::ChainVersion() const {
    std::uint64_t sum = 0;
    for (const Transform* t = this; t != nullptr; t = t->parent_) sum += t->version_;
    return sum;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0F), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 m = LocalMatrix();
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const {
    if (parent_ == nullptr) return localPosition_;
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(glm::vec3 world) {
    localPosition_ = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
    Moved();
}

glm::quat Transform::Rotation() const {
    glm::quat q = localRotation_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) q = p->localRotation_ * q;
    return glm::normalize(q);
}

void Transform::SetRotation(glm::quat world) {
    const glm::quat parentRotation = parent_ == nullptr ? glm::quat(1.0F, 0.0F, 0.0F, 0.0F) : parent_->Rotation();
    // World is parent times local, so local is the parent's inverse times world: under a parent
    // turned 30 degrees about Y, a world turn of 90 stores 60.
    localRotation_ = glm::normalize(glm::inverse(parentRotation) * glm::normalize(world));
    Moved();
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) s *= p->localScale_;
    return s;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0F)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0F));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }
glm::vec3 Transform::Forward() const { return Rotation() * kForward; }
glm::vec3 Transform::Right() const { return Rotation() * kRight; }
glm::vec3 Transform::Up() const { return Rotation() * kUp; }

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    const glm::vec3 direction = target - Position();
    // A target within a millionth of a unit gives no direction to face, so the rotation stays as
    // it is.
    if (glm::dot(direction, direction) < 1e-12F) return;
    const glm::vec3 forward = glm::normalize(direction);
    // An up along the line of sight gives no roll to keep; pick any other.
    glm::vec3 right = glm::cross(up, forward);
    // The world up serves unless forward is itself near vertical, where that cross product would
    // shrink towards zero as well.
    if (glm::dot(right, right) < 1e-12F) right = glm::cross(std::abs(forward.y) < 0.9F ? kUp : kForward, forward);
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // Setting the same parent again raises no version and lists no watch.
    if (parent == parent_) return true;
    // IsChildOf counts the transform itself, so parenting to itself is refused too. A loop would
    // keep the walks up the parents from ending.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        log::Error("runtime", "cannot parent '", owner_->Name(), "' under its own descendant '",
                   parent->Object().Name(), "'");
        return false;
    }
    // Read before relinking, since all three walk the old chain.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    GameObject& oldRoot = Root().Object();
    // Past the old chain's sum, so every chain reading taken before is smaller than any after.
    version_ = ChainVersion() + 1;

    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        // A new root stays in the scene its old root was in.
        owner_->sceneIndex_ = oldRoot.sceneIndex_;
        owner_->surviveLoads_ = oldRoot.surviveLoads_;
    }

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent_ == nullptr ? glm::vec3(1.0F) : parent_->LossyScale();
        // A world scale of 6 under a parent scale of 2 stores 3. On an axis where the parent's
        // scale is 0 the world value is kept, to avoid dividing by zero.
        localScale_ = glm::vec3(parentScale.x != 0.0F ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0.0F ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0.0F ? scale.z / parentScale.z : scale.z);
    }
    // A re-parent is a change: the whole subtree ends listed, so the new parent's chain may read as listed.
    if (!subtreeListed_) ListSubtree();
    World& world = owner_->GetWorld();
    // Under a dying parent the object dies with it, as if it had been there all along.
    if (parent_ != nullptr && parent_->Object().Destroyed()) {
        world.Destroy(*owner_);
        return true;
    }
    world.RefreshActivity(*owner_);
    return true;
}

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Positions count with this transform taken out: in A, B, C moving A to 1 gives B, A, C, and
    // an index of 9 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ == nullptr) return;
    // The count still includes this transform, one too many after the erase; the clamp brings it
    // back to the end.
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Takes the first living child of each name in sibling order and does not go back to try a later
// one of the same name. Inactive children count, and an empty path gives the transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (!child->owner_->Destroyed() && child->owner_->Name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace sinkhole
