/*
 * Lays children out in cells of equal size, filling line after line along the start axis. Arrange
 * settles columns and rows from the constraint or the available space, narrows them to the cells
 * in use so the block can be aligned as a whole, and then turns each child's index into a cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Rounds up so that a partly filled line counts: 7 children at 3 per line need (7 + 2) / 3 = 3
// lines.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
} // namespace

int GridLayoutGroup::FittingCells(float length, float pad, float cell, float gap) const {
    if (cell + gap <= 0) return INT_MAX;
    // There is one gap fewer than cells, so a gap is added to the length: 430 without padding,
    // with cells of 100 and gaps of 10, gives 440.001 / 110, or 4 cells. The 0.001 keeps rounding
    // from losing a cell that just fits.
    return std::max(1, static_cast<int>(std::floor((length - pad + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::Arrange(const UiRect& area, const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int fixed = std::max(1, constraintCount);
    int columns = 0, rows = 0;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(area.width, static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        rows = FittingCells(area.height, static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }

    const bool horizontal = startAxis == GridAxis::Horizontal;
    const int perLine = std::max(1, horizontal ? columns : rows);
    const int lines = CeilDiv(count, perLine);
    // Two children in a grid four columns wide use only 2, so StartOffset aligns the occupied
    // width and not empty cells.
    const int usedColumns = horizontal ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int usedRows = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);

    const float requiredX =
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    const float requiredY =
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX, area), startY = StartOffset(1, requiredY, area);
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block: with 3 used columns the first child goes to column 2 and
        // the second to column 1.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        PlaceChild(*children[static_cast<std::size_t>(i)],
                   startX + (cellSize.x + spacing.x) * static_cast<float>(column),
                   startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.x, cellSize.y);
    }
}

} // namespace engine
