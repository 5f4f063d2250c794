// The brick builders: kinds, outlines and hit-point label positions.
#include "tables/DataLoad.h"
#include "tables/Table.h"

namespace {

// The circle's outline is a fixed hexagon inside the cell, not read from the outline table.
const std::vector<platform::Vec2> kCircleOutline{
    {0.0f, 0.32f}, {0.277f, 0.16f}, {0.277f, -0.16f}, {0.0f, -0.32f}, {-0.277f, -0.16f}, {-0.277f, 0.16f},
};

// Scans the whole outline table on each call and keeps the matching points in table order, which
// becomes the order of the outline. A shape and rotation without rows gives a record with empty
// arrayPoints, not an error.
BrickShapeData Outline(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation) {
    BrickShapeData shape{.type = type, .rotation = rotation};
    for (const auto& row : Table::Brick().tableBrickShape)
        if (row.type == type && row.rotation == rotation) shape.arrayPoints.emplace_back(row.x, row.y);
    return shape;
}

}  // namespace

std::vector<BrickData> DataLoadBrick::GetValue() const {
    std::vector<BrickData> bricks;
    for (const auto& row : Table::Brick().tableBricks) {
        // The row's index doubles as its BRICK_SHAPE value, so renumbering table rows changes
        // their shape.
        bricks.push_back(BrickData{.index = row.index,
                                   .type = static_cast<BRICK_SHAPE>(row.index),
                                   .enableBreak = row.breachable,
                                   .moveDown = row.movedown,
                                   .enableChangeColor = row.color_exchange,
                                   .enableRotation = row.rotation});
    }
    return bricks;
}

std::vector<BrickShapeData> DataLoadBrickShape::GetValue() const {
    std::vector<BrickShapeData> outlines;
    for (const auto& row : Table::Brick().tableBricks) {
        const auto type = static_cast<BRICK_SHAPE>(row.index);
        // Without this skip the circle would appear twice, since it is appended below.
        if (type == BRICK_SHAPE::circle) continue;
        // A row with the flag set gives r = 0 to 3, so four outlines; any other row gives only r =
        // 0.
        const int rotations = row.rotation ? 4 : 1;
        for (int r = 0; r < rotations; ++r)
            outlines.push_back(Outline(type, static_cast<BRICK_ROTATION_TYPE>(r)));
    }
    // Added even when the table has no circle row, so the result is never empty.
    outlines.push_back(BrickShapeData{.type = BRICK_SHAPE::circle,
                                      .rotation = BRICK_ROTATION_TYPE::ROTATION_0,
                                      .arrayPoints = kCircleOutline});
    return outlines;
}

// Labels keep table order; x and y come from the row, while z is the same for all.
std::vector<BrickHpPosiData> DataLoadBrickHpPosi::GetValue() const {
    constexpr float kLabelDepth = -4.0f;  // in front of the brick sprite
    std::vector<BrickHpPosiData> labels;
    for (const auto& row : Table::Brick().tableBrickHpPosi)
        labels.push_back(
            BrickHpPosiData{.type = row.type, .rotation = row.rotation, .posi = {row.x, row.y, kLabelDepth}});
    return labels;
}
