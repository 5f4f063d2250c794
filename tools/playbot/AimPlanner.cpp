/*
 * Picks the touch point for a volley by predicting one ball's path in many directions and keeping
 * the one with the highest noisy score. Choose gathers candidate directions, turns each into an
 * on-screen target with TargetOnRay, asks the ball manager which direction that target yields, and
 * scores it with Predict or PredictAsSeen. Random aims bypass the scoring, and a player-like
 * choice is bent afterwards by MissBySome. The choosing methods draw from the shared m_random, so
 * the shots for a seed depend on the draws made before.
 */
#include "AimPlanner.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "field/GameBrickItem.h"
#include "field/GameBuffItem.h"
#include "guide/BallDirectionLine.h"
#include "platform/Camera.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsQueries.h"
#include "platform/Screen.h"
#include "round/GameBallManager.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace playbot {
namespace {

using platform::Vec2;
using platform::Vec3;

constexpr float kDegree = std::numbers::pi_v<float> / 180.f;
constexpr float kCellCentreY = 0.32f;   // a cell's centre above its anchor, field units
constexpr float kScreenMargin = 0.05f;  // a touch stays this far inside the visible world
constexpr float kBallRadius = 0.11f;    // when the aiming line is missing

bool IsAddBall(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::ADD_BALL_1:
        case BUFF_TYPE::ADD_BALL_2:
        case BUFF_TYPE::ADD_BALL_3:
        case BUFF_TYPE::ADD_BALL_4:
        case BUFF_TYPE::ADD_BALL_5:
            return true;
        default:
            return false;
    }
}

// Mirrors d at a surface whose normal n must have unit length: the part along n is reversed, the
// rest stays. For d = (0.6, 0.8) and n = (-1, 0) the dot product is -0.6, which gives (-0.6, 0.8).
Vec2 Reflect(Vec2 d, Vec2 n) {
    return (d - n * (2 * Vec2::Dot(d, n))).Normalized();
}

}  // namespace

// Falls linearly from 1 + lowRowBonus in row 0 to 1 in the top row: with mapY 9 and a bonus of 2,
// rows 0, 4 and 8 weigh 3, 2 and 1. Rows outside the map are clamped to its edge, and taking mapY
// as at least 2 keeps the divisor from being zero.
float AimPlanner::RowWeight(int32_t row) const {
    const int32_t mapY = std::max(Data::Ingame().mapY, 2);
    const float low = 1.f - static_cast<float>(std::clamp(row, 0, mapY - 1)) / static_cast<float>(mapY - 1);
    return 1.f + m_settings.lowRowBonus * low;
}

// Follows the ball leg by leg: each pass casts to the next solid obstacle, collects the add-ball
// tiles on the way there, then restarts from the contact in the mirrored direction. Bricks stay in
// place during the prediction, so a brick struck twice scores twice.
PathPrediction AimPlanner::Predict(Vec2 origin, Vec2 direction, float radius) const {
    PathPrediction path;
    const uint32_t solid = platform::Layers::Bit(GameLayers::wall) |
                           platform::Layers::Bit(GameLayers::block) | platform::Layers::Bit(GameLayers::end);
    const uint32_t tiles = platform::Layers::Bit(GameLayers::Default);
    // Shared by all legs, so a tile crossed again after a bounce counts once.
    std::unordered_set<const platform::Node*> passedTiles;
    Vec2 at = origin;
    Vec2 d = direction.Normalized();
    float remaining = m_settings.maxLength;
    float weight = 1.f;
    for (int32_t bounce = 0; bounce < m_settings.maxBounces && remaining > 0 && d.SqrLength() > 0; ++bounce) {
        auto hit =
            platform::Physics::CircleCast(at, radius, d, remaining, solid, platform::QueryTriggers::Ignore);
        const float length = hit ? hit->distance : remaining;
        // The length of the solid cast bounds this one, so that a tile behind the wall or brick is
        // not counted.
        for (const platform::CastHit& tile :
             platform::Physics::CircleCastAll(at, radius, d, length, tiles, platform::QueryTriggers::Only)) {
            const platform::Node* node = tile.node.get();
            if (!node || !passedTiles.insert(node).second) continue;
            const GameBuffItem* buff = node->GetBehaviour<GameBuffItem>();
            if (buff && buff->buffData() && IsAddBall(buff->buffData()->type)) {
                ++path.addBallTiles;
                path.score += m_settings.addBallValue * weight;
            }
        }
        if (!hit) break;
        const platform::Node* node = hit->node.get();
        PathHit entry;
        entry.point = hit->centroid;
        if (node && node->layer() == GameLayers::block) {
            if (const GameBrickItem* item = node->GetBehaviour<GameBrickItem>(); item && item->brickData()) {
                const BaseBrickData& brick = *item->brickData();
                entry.isBrick = true;
                entry.cellX = brick.posiX;
                entry.cellY = brick.posiY;
                entry.isBreakable = brick.type != BRICK_SHAPE::unbreakable;
                if (entry.isBreakable) {
                    ++path.brickHits;
                    path.score += RowWeight(brick.posiY) * weight;
                }
            }
        }
        path.hits.push_back(entry);
        if (node && node->layer() == GameLayers::end) break;  // the ball lands
        // The centroid is the ball's centre at contact, so the next leg starts there and not on
        // the surface. Walls cost weight just as bricks do: with a decay of 0.85, a row 0 brick
        // reached after two bounces adds 3 * 0.7225 = 2.1675.
        at = hit->centroid;
        remaining -= std::max(hit->distance, 0.f);
        d = Reflect(d, hit->normal);
        weight *= m_settings.bounceDecay;
    }
    return path;
}

PathPrediction AimPlanner::PredictAsSeen(Vec2 origin, Vec2 direction, float radius) const {
    // The guide's own casts: to the first wall or the floor (bricks do not stop the line), and one
    // stub after a wall bounce.
    constexpr float kGuideReach = 14.f, kGuideStub = 1.f;
    const uint32_t walls = platform::Layers::Bit(GameLayers::wall) | platform::Layers::Bit(GameLayers::end);
    const uint32_t seen =
        platform::Layers::Bit(GameLayers::block) | platform::Layers::Bit(GameLayers::Default);
    PathPrediction path;
    std::unordered_set<const platform::Node*> counted;
    float weight = 1.f;
    Vec2 at = origin, d = direction.Normalized();
    for (int leg = 0; leg < 2 && d.SqrLength() > 0; ++leg) {
        const float reach = leg == 0 ? kGuideReach : kGuideStub;
        auto hit =
            platform::Physics::CircleCast(at, radius, d, reach, walls, platform::QueryTriggers::Ignore);
        const float length = hit ? hit->distance : reach;
        for (const platform::CastHit& h : platform::Physics::CircleCastAll(
                 at, radius, d, length, seen, platform::QueryTriggers::Include)) {
            const platform::Node* node = h.node.get();
            if (!node || !counted.insert(node).second) continue;
            if (const GameBuffItem* buff = node->GetBehaviour<GameBuffItem>();
                buff && buff->buffData() && IsAddBall(buff->buffData()->type)) {
                ++path.addBallTiles;
                path.score += m_settings.addBallValue;
                continue;
            }
            const GameBrickItem* item = node->GetBehaviour<GameBrickItem>();
            if (!item || !item->brickData() || item->brickData()->type == BRICK_SHAPE::unbreakable) continue;
            PathHit entry;
            entry.point = h.centroid;
            entry.isBrick = entry.isBreakable = true;
            entry.cellX = item->brickData()->posiX;
            entry.cellY = item->brickData()->posiY;
            path.hits.push_back(entry);
            ++path.brickHits;
            // Only bricks lower the weight, and the lowered weight carries over into the stub.
            // With seenDecay 0.5, three bricks in row 0 add 3 + 1.5 + 0.75 = 5.25, while an
            // add-ball tile adds its full value wherever it lies.
            path.score += RowWeight(entry.cellY) * weight;
            weight *= m_settings.seenDecay;
        }
        // The second leg needs a wall contact: a line that reaches the floor or hits nothing ends
        // here.
        if (!hit || !hit->node || hit->node->layer() != GameLayers::wall) break;
        at = hit->centroid;
        d = Reflect(d, hit->normal);
    }
    return path;
}

// The turned direction goes through TargetOnRay and GetDirection again, so target and direction
// still belong together. Score and path are left alone and describe the intended shot, not the
// bent one. aimError must not be negative, as the distribution needs ordered bounds.
void AimPlanner::MissBySome(AimChoice& choice, const GameBallManager& balls, Vec2 minCorner, Vec2 maxCorner) {
    std::uniform_real_distribution<float> error(-m_settings.aimError, m_settings.aimError);
    const float turn = error(m_random) * kDegree;
    const Vec2 d = choice.direction;
    const Vec2 turned{d.x * std::cos(turn) - d.y * std::sin(turn),
                      d.x * std::sin(turn) + d.y * std::cos(turn)};
    const Vec3 launch = balls.GetStartBallPosi();
    const Vec3 target = TargetOnRay(launch, turned, minCorner, maxCorner);
    if (target.y - launch.y < 0.02f) return;  // an error past the flattest aim keeps the aim
    const Vec2 direction = balls.GetDirection(target);
    if (direction.SqrLength() <= 0) return;
    choice.target = target;
    choice.direction = direction;
}

// Takes the shortest of reach, the distance to the side edge ahead and the distance to the top
// edge. From (0, -5) along (0.6, 0.8) with maxCorner (3.6, 6.4), the side allows 3.55 / 0.6 =
// 5.92, the top 11.35 / 0.8 = 14.19 and reach 6, so the point is about (3.55, -0.27). An origin
// already past the edge it heads for gives a negative t, which is raised to 0.
Vec3 AimPlanner::TargetOnRay(Vec3 origin, Vec2 direction, Vec2 minCorner, Vec2 maxCorner, float reach) {
    const Vec2 d = direction.Normalized();
    float t = reach;
    const float lowX = minCorner.x + kScreenMargin, highX = maxCorner.x - kScreenMargin;
    const float highY = maxCorner.y - kScreenMargin;
    if (d.x > 0) t = std::min(t, (highX - origin.x) / d.x);
    if (d.x < 0) t = std::min(t, (lowX - origin.x) / d.x);
    if (d.y > 0) t = std::min(t, (highY - origin.y) / d.y);
    t = std::max(t, 0.f);
    return {origin.x + d.x * t, origin.y + d.y * t, 0};
}

// Leaves score and path at their defaults, as nothing is predicted. The loop ends at the first
// target at least 0.02 above the launch point; after 100 flat draws the last one is used, so the
// search is bounded for any angle range.
AimChoice AimPlanner::ChooseAtRandom(const GameBallManager& balls, Vec2 minCorner, Vec2 maxCorner) {
    const Vec3 launch = balls.GetStartBallPosi();
    std::uniform_real_distribution<float> angles(m_settings.minAngle, m_settings.maxAngle);
    AimChoice choice;
    // A direction too flat to point at on the screen is drawn again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const float angle = angles(m_random) * kDegree;
        choice.target = TargetOnRay(launch, {std::cos(angle), std::sin(angle)}, minCorner, maxCorner);
        if (choice.target.y - launch.y >= 0.02f) break;
    }
    choice.direction = balls.GetDirection(choice.target);
    return choice;
}

AimChoice AimPlanner::Choose(const GameBallManager& balls) {
    const Vec3 launch = balls.GetStartBallPosi();
    const float radius = balls.m_ballLine ? balls.m_ballLine->radius() : kBallRadius;
    Vec2 minCorner{-3.6f, -6.4f}, maxCorner{3.6f, 6.4f};
    if (platform::Camera* camera = platform::Camera::main()) {
        const Vec3 a = camera->ScreenToWorldPoint({0, 0, 0});
        const Vec3 b = camera->ScreenToWorldPoint({static_cast<float>(platform::Screen::width()),
                                                   static_cast<float>(platform::Screen::height()), 0});
        minCorner = {std::min(a.x, b.x), std::min(a.y, b.y)};
        maxCorner = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    if (m_settings.randomAims) return ChooseAtRandom(balls, minCorner, maxCorner);

    // The candidate directions: evenly spread angles, then straight at every brick.
    std::vector<Vec2> directions;
    // At least two angles, because count - 1 is the divisor below. The first lies at minAngle and
    // the last at maxAngle; sixty angles from 10 to 170 are 160 / 59 = 2.71 degrees apart.
    const int32_t count = std::max(m_settings.angleCount, 2);
    for (int32_t i = 0; i < count; ++i) {
        const float angle = m_settings.minAngle + (m_settings.maxAngle - m_settings.minAngle) *
                                                      static_cast<float>(i) / static_cast<float>(count - 1);
        directions.push_back({std::cos(angle * kDegree), std::sin(angle * kDegree)});
    }
    const auto& grid = Data::Ingame().m_arrayTiles;
    for (const auto& column : grid) {
        for (const auto& tile : column) {
            const auto* brick = tile ? tile->As<BaseBrickData>() : nullptr;
            const GameBrickItem* item = brick ? brick->brickItem.get() : nullptr;
            if (!item || brick->type == BRICK_SHAPE::unbreakable) continue;
            const Vec3 centre =
                item->node()->TransformPoint({brick->centerX, kCellCentreY + brick->centerY, 0});
            const Vec2 to{centre.x - launch.x, centre.y - launch.y};
            if (to.y > 0.05f) directions.push_back(to.Normalized());
        }
    }

    std::uniform_real_distribution<float> noise(1.f - m_settings.noise, 1.f + m_settings.noise);
    AimChoice best;
    bool found = false;
    for (Vec2 wanted : directions) {
        const Vec3 target = TargetOnRay(launch, wanted, minCorner, maxCorner);
        if (target.y - launch.y < 0.02f) continue;  // too flat to point at on the screen
        // The volley's own reading of the touch, so the prediction follows the real shot.
        const Vec2 direction = balls.GetDirection(target);
        if (direction.SqrLength() <= 0) continue;
        PathPrediction path = m_settings.playerLike ? PredictAsSeen({launch.x, launch.y}, direction, radius)
                                                    : Predict({launch.x, launch.y}, direction, radius);
        // At noise 0.05 the factor moves a score of 6 by up to 0.3 either way. A score of 0 stays
        // 0 under any factor, so the small second term is what tells such paths apart.
        const float score = path.score * noise(m_random) + noise(m_random) * 1e-3f;  // ties broken by noise
        if (!found || score > best.score) {
            found = true;
            best.target = target;
            best.direction = direction;
            best.score = score;
            best.path = std::move(path);
        }
    }
    // Every candidate was too flat or gave no direction: shoot straight up, with score 0 and an
    // empty path.
    if (!found) {
        best.target = launch + Vec3{0, 4, 0};
        best.direction = {0, 1};
    }
    if (m_settings.playerLike) MissBySome(best, balls, minCorner, maxCorner);
    return best;
}

}  // namespace playbot
