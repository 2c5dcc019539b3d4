#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A simple polygon (convex or not, either winding) in the object's space, shifted by
// `offset`. Concave or many-sided outlines are cut into triangles for Box2D.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

protected:
    void BuildShape(Vec2 scale, std::vector<std::vector<Vec2>>& polygons,
                    std::vector<Vec3>& circles) const override;
    bool ShapeFieldsChanged() const override { return points != builtPoints_; }
    void RememberShapeFields() override { builtPoints_ = points; }

private:
    std::vector<Vec2> builtPoints_;
};

} // namespace engine
