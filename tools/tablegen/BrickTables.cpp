// Brick kinds, their collider outlines and hit-point label positions.
//
// Coordinate frame of brickShape and brickHpPosi: world units of the field root, origin at the
// centre of the brick's cell, x to the right, y up. A brick's scene object stands at its cell
// anchor (the middle of the cell's bottom edge); the game adds 0.32 to every y when it builds
// the collider and places the label, which puts this origin at the cell centre. Outlines span
// the collider size brickAreaSize = 0.64 (half extent 0.32), a little inside the 0.65 cell
// pitch and a little outside the 0.63 sprite, like the fixed circle outline of the loader.
//
// Rotation k is the ROTATION_0 outline turned by k x 90 degrees counter-clockwise about the
// origin, the same turn the game applies to the brick's sprite. Vertices are listed
// counter-clockwise (Box2D's polygon winding), at most 8 per outline.
#include <cmath>

#include "Enums.h"
#include "JsonWriter.h"
#include "Tables.h"

namespace tablegen {
namespace {

constexpr double kHalf = 0.32;  // half of brickAreaSize

struct Point {
    double x, y;
};

struct BrickKind {
    BRICK_SHAPE shape;
    const char* name;
    bool breachable, movedown, colorExchange, rotation;
};

// One row per BRICK_SHAPE, in enumeration order.
constexpr BrickKind kKinds[] = {
    {BRICK_SHAPE::square, "square", true, true, true, false},
    {BRICK_SHAPE::triangle, "triangle", true, true, true, true},
    {BRICK_SHAPE::regular_triangle, "regular_triangle", true, true, true, true},
    {BRICK_SHAPE::diamond, "diamond", true, true, true, true},
    {BRICK_SHAPE::circle, "circle", true, true, true, false},
    {BRICK_SHAPE::open_and_close, "open_and_close", true, true, true, false},
    {BRICK_SHAPE::unbreakable, "unbreakable", false, false, false, false},
    {BRICK_SHAPE::transparency, "transparency", true, true, false, false},
    {BRICK_SHAPE::bomb, "bomb", true, true, false, false},
};

std::vector<Point> BaseOutline(BRICK_SHAPE shape) {
    const double h = kHalf;
    switch (shape) {
        case BRICK_SHAPE::triangle:  // right angle in the bottom-left corner
            return {{-h, -h}, {h, -h}, {-h, h}};
        case BRICK_SHAPE::regular_triangle:  // isosceles: full-width base, apex at the top middle
            return {{-h, -h}, {h, -h}, {0, h}};
        case BRICK_SHAPE::diamond:  // corners at the middles of the cell's edges
            return {{0, -h}, {h, 0}, {0, h}, {-h, 0}};
        case BRICK_SHAPE::circle:  // the loader's fixed hexagon (same points, counter-clockwise)
            return {{0, h}, {-0.277, 0.16}, {-0.277, -0.16}, {0, -h}, {0.277, -0.16}, {0.277, 0.16}};
        default:  // square and the square-celled kinds
            return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    }
}

Point Rotate(Point p, int quarterTurns) {
    for (int i = 0; i < quarterTurns; ++i) p = {-p.y, p.x};
    return p;
}

// Where the hit points are easiest to read: the centre of the largest circle inside a triangle
// (its incentre), the cell centre for every symmetric shape.
Point LabelPosition(BRICK_SHAPE shape) {
    if (shape != BRICK_SHAPE::triangle && shape != BRICK_SHAPE::regular_triangle) return {0, 0};
    auto v = BaseOutline(shape);
    auto len = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    double a = len(v[1], v[2]), b = len(v[2], v[0]), c = len(v[0], v[1]);
    double sum = a + b + c;
    return {(a * v[0].x + b * v[1].x + c * v[2].x) / sum, (a * v[0].y + b * v[1].y + c * v[2].y) / sum};
}

int RotationCount(const BrickKind& kind) {
    return kind.rotation ? 4 : 1;
}

}  // namespace

std::vector<OutputFile> BuildBrickTables() {
    std::vector<Row> bricks, shapes, labels;
    for (const auto& kind : kKinds) {
        bricks.push_back(Row()
                             .Int("index", Num(kind.shape))
                             .Text("name", kind.name)
                             .Bool("breachable", kind.breachable)
                             .Bool("movedown", kind.movedown)
                             .Bool("color_exchange", kind.colorExchange)
                             .Bool("rotation", kind.rotation));
        for (int r = 0; r < RotationCount(kind); ++r) {
            for (Point p : BaseOutline(kind.shape)) {
                p = Rotate(p, r);
                shapes.push_back(
                    Row().Int("type", Num(kind.shape)).Int("rotation", r).Float("x", p.x).Float("y", p.y));
            }
            Point label = Rotate(LabelPosition(kind.shape), r);
            labels.push_back(Row()
                                 .Int("type", Num(kind.shape))
                                 .Int("rotation", r)
                                 .Float("x", label.x)
                                 .Float("y", label.y));
        }
    }
    return {
        {"resources/Table/brick.json", WriteTable(bricks)},
        {"resources/Table/brickShape.json", WriteTable(shapes)},
        {"resources/Table/brickHpPosi.json", WriteTable(labels)},
    };
}

}  // namespace tablegen
