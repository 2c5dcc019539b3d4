#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WorldListSlot.h"
#include "engine/physics2d/BoundsIndex2D.h"

#include <vector>

class b2Body;
struct b2Vec2;

namespace engine {

// A 2D shape over a Box2D body that follows its object's world position, z rotation and
// scale. The body exists while the collider is enabled and its object active; shape and
// transform changes reach it at the next query or physics step of a new frame.
class Collider2D : public Component {
public:
    Vec2 offset{};
    bool isTrigger = false;

    ~Collider2D() override;
    void OnEnable() override;
    void OnDisable() override;

    // True when the world point lies inside the shape as last synchronised.
    bool OverlapPoint(Vec2 point) const;

    // Physics2D's side.
    b2Body* Body() const { return body_; }
    void AttachBody(b2Body* body);
    void DetachBody() { body_ = nullptr; }
    // Brings the body up to date with the transform and the fields; cheap when nothing changed.
    void SyncBody();
    bool HasMovingBody() const;
    float WorldZ() const { return worldZ_; }

protected:
    // Convex pieces, each at most 8 points, counter-clockwise, in body space with `scale`.
    virtual void BuildShape(Vec2 scale, std::vector<std::vector<Vec2>>& polygons,
                            std::vector<Vec3>& circles) const = 0;
    // True when the shape fields differ from those of the last build; remember them on build.
    virtual bool ShapeFieldsChanged() const = 0;
    virtual void RememberShapeFields() = 0;

private:
    friend class Physics2D;
    void RebuildFixtures(Vec2 scale);
    bool WantsMovingBody() const;

    b2Body* body_ = nullptr;                           // owned by Physics2D's world
    WorldListSlot withBody_;                           // listed while it wants a body (Physics2D's)
    std::uint32_t boundsIndex_ = BoundsIndex2D::kNone; // its entry in Physics2D's bounds
    Vec2 builtScale_{};
    Vec2 builtOffset_{};
    Vec2 syncedPosition_{};
    float syncedAngle_ = 0;
    float worldZ_ = 0;
    bool builtTrigger_ = false;
    bool built_ = false;
    bool placed_ = false;
};

} // namespace engine
