#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle centred on `offset`; its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void BuildShape(Vec2 scale, std::vector<std::vector<Vec2>>& polygons,
                    std::vector<Vec3>& circles) const override;
    bool ShapeFieldsChanged() const override { return radius != builtRadius_; }
    void RememberShapeFields() override { builtRadius_ = radius; }

private:
    float builtRadius_ = 0;
};

} // namespace engine
