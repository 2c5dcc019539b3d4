#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation (Euler angles in degrees; 2D content turns about z) and scale of an
// object relative to its parent. The hierarchy itself is kept by GameObject.
class Transform : public Component {
public:
    Vec3 localPosition{};
    Vec3 localEulerAngles{};
    Vec3 localScale{1, 1, 1};

    Transform* Parent() const;
    // Moves this object under `parent` (null: a root of its scene). Keeps the world position
    // when asked, the way an editor drag does.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 LossyScale() const;
    float WorldRotationZ() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
};

} // namespace engine
