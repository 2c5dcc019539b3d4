/*
 * Converts between local and world space by walking up the parent chain on each call; no world
 * value is cached, so a change to a parent shows at once in its descendants. Parents, children and
 * sibling order come from GameObject, and this code only maps those objects to their transforms.
 * Rotation is applied about z alone.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Turns counter-clockwise for positive degrees with y up: (1, 0) by 90 becomes (0, 1). z passes
// through.
Vec3 Rotate(Vec3 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
} // namespace

Transform* Transform::Parent() const {
    GameObject* p = gameObject().Parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // These three are read before the parent changes, because each one depends on the current
    // parent chain.
    const Vec3 world = Position();
    const Vec3 scale = LossyScale();
    const float rotation = WorldRotationZ();
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr);
    if (!worldPositionStays) return;
    const Transform* p = Parent();
    // From here on the local values are recomputed against the new parent so that the old world
    // values come out again.
    localPosition = p ? p->InverseTransformPoint(world) : world;
    const Vec3 parentScale = p ? p->LossyScale() : Vec3{1, 1, 1};
    // Under a parent scale of 2, a world scale of 3 becomes 1.5. A zero parent axis cannot be
    // divided out, so the world scale is stored as it is.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)};
    // World angles add up along the chain, so 90 under a parent at 30 becomes 60. The x and y
    // angles stay as they were.
    localEulerAngles.z = rotation - (p ? p->WorldRotationZ() : 0.0f);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // The order is scale, rotate, move. With scale 2, angle 90 and position (5, 0), the point (1,
    // 0) goes to (2, 0), then (0, 2), then (5, 2).
    Vec3 p = Rotate(Scale(local, localScale), localEulerAngles.z) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // Undoes TransformPoint in reverse: the outermost parent first, then this object's move,
    // rotation and scale. In the example there, (5, 2) goes to (0, 2), then (2, 0), then (1, 0).
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localEulerAngles.z);
    // An axis scaled to zero has no inverse; it gives 0 rather than infinity or NaN.
    auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(p.x, localScale.x), divide(p.y, localScale.y), divide(p.z, localScale.z)};
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    // localPosition is already in the parent's space, so the parent converts it, and this object's
    // own scale and rotation play no part.
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Scale(parent->LossyScale(), localScale) : localScale;
}

float Transform::WorldRotationZ() const {
    const Transform* parent = Parent();
    return localEulerAngles.z + (parent ? parent->WorldRotationZ() : 0.0f);
}

int Transform::ChildCount() const { return static_cast<int>(gameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const { return gameObject().SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
// An index above any real number of siblings, passed on as it is.
void Transform::SetAsLastSibling() { gameObject().SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject().SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject().FindChild(path);
    return found ? &found->transform() : nullptr;
}

} // namespace engine
