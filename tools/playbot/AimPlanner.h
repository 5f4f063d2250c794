#pragma once
// How the bot aims: it tries many directions from the launch point, predicts each ball path with
// circle casts of the ball's size through the physics world as it stands (walls, bricks and the
// floor; the same casts the aim guide draws with, followed for more bounces), and scores a path by
// the bricks it hits, bricks in low rows (nearest to the death row) counting most. A little seeded
// noise on the scores keeps equal choices from repeating the same shot forever.
//
// The prediction is that of one ball through the field as it is now; the volley's later balls
// meet a field their predecessors changed. It is a player's sense of a good shot, not a solver.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/MathTypes.h"

class GameBallManager;

namespace playbot {

struct PathHit {
    platform::Vec2 point;  // centre of the ball when it touches
    int32_t cellX = -1;    // the brick's cell; -1 for a wall or another obstacle
    int32_t cellY = -1;
    bool isBrick = false;
    bool isBreakable = false;
};

struct PathPrediction {
    std::vector<PathHit> hits;  // in order; the last one may be the floor
    int32_t brickHits = 0;      // hits on breakable bricks
    int32_t addBallTiles = 0;   // add-ball tiles the path passes through
    float score = 0;
};

struct AimChoice {
    platform::Vec3 target;     // world point to release the touch at
    platform::Vec2 direction;  // the volley's direction for that point
    float score = 0;           // with noise
    PathPrediction path;
};

class AimPlanner {
public:
    struct Settings {
        int32_t angleCount = 60;  // directions sampled between minAngle and maxAngle
        float minAngle = 10.f;    // degrees above the horizontal, to the right
        float maxAngle = 170.f;
        int32_t maxBounces = 10;    // casts per path
        float maxLength = 45.f;     // world units a path is followed
        float bounceDecay = 0.85f;  // weight of a hit after each further bounce
        float lowRowBonus = 2.f;    // extra weight of a brick in row 0 over one in the top row
        float addBallValue = 0.6f;  // value of passing an add-ball tile
        float noise = 0.05f;        // scores are scaled by a uniform factor in [1 - noise, 1 + noise]
        // Every volley aimed in a uniformly random direction between minAngle and maxAngle, with
        // no regard for the field (the soak of the volley's safety net).
        bool randomAims = false;
        // Aim as a person can: judge a direction only by what the aim guide shows (the line
        // through the bricks to its first wall contact, and the short stub after that bounce),
        // and miss the chosen direction by up to aimError degrees either way.
        bool playerLike = false;
        float aimError = 2.f;
        float seenDecay = 0.5f;  // weight of each further brick the guide line crosses
    };

    AimPlanner() = default;
    explicit AimPlanner(Settings settings) : m_settings(settings) {}
    void SetRandomAims(bool random) { m_settings.randomAims = random; }
    void SetPlayerLike(bool playerLike) { m_settings.playerLike = playerLike; }

    void Seed(uint64_t seed) { m_random.seed(seed); }

    // The best direction for the coming volley on the field as it stands. Besides the sampled
    // angles it tries a direct aim at every brick's centre.
    AimChoice Choose(const GameBallManager& balls);

    // One ball's path from `origin` along unit `direction`, with its score.
    PathPrediction Predict(platform::Vec2 origin, platform::Vec2 direction, float radius) const;
    // What the aim guide shows of that path, scored as a player reads it: the bricks and add-ball
    // tiles its line crosses up to the first wall contact and in the stub after the bounce, the
    // first brick counting most.
    PathPrediction PredictAsSeen(platform::Vec2 origin, platform::Vec2 direction, float radius) const;

    // A world point on the ray from `origin` along `direction` that stays inside `minCorner` ..
    // `maxCorner` (the visible world), as far out as possible up to `reach`.
    static platform::Vec3 TargetOnRay(platform::Vec3 origin, platform::Vec2 direction,
                                      platform::Vec2 minCorner, platform::Vec2 maxCorner, float reach = 6.f);

private:
    float RowWeight(int32_t row) const;
    // The chosen aim moved by the player's error: the direction turned by a uniform angle of at
    // most aimError degrees, read again through the volley.
    void MissBySome(AimChoice& choice, const GameBallManager& balls, platform::Vec2 minCorner,
                    platform::Vec2 maxCorner);
    AimChoice ChooseAtRandom(const GameBallManager& balls, platform::Vec2 minCorner,
                             platform::Vec2 maxCorner);

    Settings m_settings;
    std::mt19937_64 m_random{1};
};

}  // namespace playbot
