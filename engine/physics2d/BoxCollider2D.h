#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// An axis-aligned rectangle in the object's space, centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    void BuildShape(Vec2 scale, std::vector<std::vector<Vec2>>& polygons,
                    std::vector<Vec3>& circles) const override;
    bool ShapeFieldsChanged() const override { return size != builtSize_; }
    void RememberShapeFields() override { builtSize_ = size; }

private:
    Vec2 builtSize_{};
};

} // namespace engine
