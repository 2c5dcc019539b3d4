#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, filling rows (or columns) from a start corner. Without a
// constraint as many cells fit across as the rectangle allows.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

protected:
    void Arrange(const UiRect& area, const std::vector<RectTransform*>& children) override;

private:
    int FittingCells(float length, float padding, float cell, float gap) const;
};

} // namespace engine
