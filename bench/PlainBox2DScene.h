/*
 * Lays out a brick field and its balls as plain data, then simulates that data directly on Box2D.
 * Boxes are given by centre and full size, balls by position and velocity. The world's constructor
 * turns each into a body whose fixture points at a tag in one shared vector, and needs the layout
 * no longer after that. While Box2D steps, the listener only queues touching fixture pairs;
 * afterwards the queue is worked off, restoring ball speeds and counting hits.
 */
#pragma once
// The plain Box2D scene the benchmarks measure against: 200 balls of radius 0.11 at 12 units/s
// in an 11 x 13 field of 0.64 bricks at 0.65 spacing (some cells empty), walls all round, driven
// by a hand-written world, contact listener and delivery loop (balls keep their speed, bricks
// count their hits). bench_physics, bench_round and bench_heavy_volley use it.
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace plainbox2d {

constexpr int kColumns = 11, kRows = 13, kBalls = 200;
// At speed 12 a ball covers 12 * 0.02 = 0.24 units per step, more than its 0.22 diameter.
constexpr float kGap = 0.65f, kBrick = 0.64f, kRadius = 0.11f, kSpeed = 12, kStep = 0.02f;
constexpr float kWidth = kColumns * kGap, kHeight = kRows * kGap, kWallThickness = 1;

struct Wall {
    float cx, cy, w, h;
};
struct Shot {
    float x, y, vx, vy;
};

// One layout for both runs.
struct Scene {
    std::vector<Wall> walls;
    std::vector<Wall> bricks;
    std::vector<Shot> balls;

    // Walls round the 11 x 13 field and nothing else; the caller adds bricks and balls.
    Scene() { walls = FieldWalls(); }

    // Left, right, top and bottom. Inner faces lie on the field's edge (the left wall spans x from
    // -1 to 0), and the extra 2 * t of length closes the corners.
    static std::vector<Wall> FieldWalls() {
        const float t = kWallThickness;
        return {{-t / 2, kHeight / 2, t, kHeight + 2 * t},
                {kWidth + t / 2, kHeight / 2, t, kHeight + 2 * t},
                {kWidth / 2, kHeight + t / 2, kWidth + 2 * t, t},
                {kWidth / 2, -t / 2, kWidth + 2 * t, t}};
    }

    explicit Scene(unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> unit(0, 1);
        walls = FieldWalls();
        std::vector<std::pair<float, float>> empty;
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                float cx = kGap * col + kGap / 2, cy = kGap * row + kGap / 2;
                // The two lowest rows always stay open, so `empty` holds at least 22 cells and the
                // modulo below never divides by zero.
                if (row >= 2 && unit(rng) < 0.55f)
                    bricks.push_back({cx, cy, kBrick, kBrick});
                else
                    empty.push_back({cx, cy});
            }
        }
        for (int i = 0; i < kBalls; ++i) {
            auto [cx, cy] = empty[static_cast<size_t>(i) % empty.size()];
            float a = 2 * 3.14159265f * unit(rng);
            // The jitter of at most 0.05 plus the radius 0.11 stays inside the cell's half width
            // of 0.325, so no ball starts inside a brick.
            balls.push_back({cx + 0.1f * (unit(rng) - 0.5f), cy + 0.1f * (unit(rng) - 0.5f),
                             kSpeed * std::cos(a), kSpeed * std::sin(a)});
        }
    }
};

// ---- Plain Box2D: a hand-written world, contact listener and delivery loop. ----

struct PlainTag {
    bool ball = false;
    int hits = 0;
};

class PlainWorld : public b2ContactListener {
public:
    // Balls keep `speed` after every contact.
    explicit PlainWorld(const Scene& scene, float speed = kSpeed) : m_world(b2Vec2(0, 0)), m_speed(speed) {
        m_world.SetContactListener(this);
        // Fixtures keep raw addresses of these elements, so the vector must never reallocate; one
        // tag per body is reserved up front.
        m_tags.reserve(scene.walls.size() + scene.bricks.size() + scene.balls.size());
        auto addBox = [&](const Wall& w) {
            b2BodyDef bd;
            bd.position.Set(w.cx, w.cy);
            b2Body* body = m_world.CreateBody(&bd);
            b2PolygonShape shape;
            shape.SetAsBox(w.w / 2, w.h / 2);
            b2FixtureDef fd;
            fd.shape = &shape;
            // Box2D mixes friction as a geometric mean, so a ball's 0 cancels this value.
            fd.friction = 0.2f;
            fd.restitutionThreshold = 0;
            fd.filter.categoryBits = 1;
            m_tags.push_back({});
            fd.userData.pointer = reinterpret_cast<uintptr_t>(&m_tags.back());
            body->CreateFixture(&fd);
        };
        for (const Wall& w : scene.walls) addBox(w);
        for (const Wall& b : scene.bricks) addBox(b);
        for (const Shot& s : scene.balls) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(s.x, s.y);
            bd.fixedRotation = true;
            bd.linearVelocity.Set(s.vx, s.vy);
            b2Body* body = m_world.CreateBody(&bd);
            b2CircleShape shape;
            shape.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0;
            fd.restitution = 1;
            fd.restitutionThreshold = 0;
            fd.filter.categoryBits = 2;
            fd.filter.maskBits = 1;  // balls pass each other
            m_tags.push_back({true, 0});
            fd.userData.pointer = reinterpret_cast<uintptr_t>(&m_tags.back());
            body->CreateFixture(&fd);
        }
        m_contacts.reserve(256);
    }

    // Runs inside the world's step, before the solver has applied the bounce, so a speed set here
    // would not be final.
    void BeginContact(b2Contact* c) override { m_contacts.push_back({c->GetFixtureA(), c->GetFixtureB()}); }

    void Step() {
        m_world.Step(kStep, 8, 3);
        for (auto [a, b] : m_contacts) {
            Deliver(a);
            Deliver(b);
        }
        m_contacts.clear();
    }
    size_t delivered = 0;

private:
    void Deliver(b2Fixture* f) {
        auto* tag = reinterpret_cast<PlainTag*>(f->GetUserData().pointer);
        if (!tag->ball) {
            ++tag->hits;
            return;
        }
        ++delivered;
        b2Body* body = f->GetBody();
        b2Vec2 v = body->GetLinearVelocity();
        float len = v.Length();
        // Keeps the direction: (3, 4) has length 5 and at speed 12 becomes (7.2, 9.6). A ball
        // almost at rest has no usable direction and is left alone.
        if (len > 1e-5f) body->SetLinearVelocity((m_speed / len) * v);
    }

    b2World m_world;
    float m_speed;
    std::vector<PlainTag> m_tags;
    std::vector<std::pair<b2Fixture*, b2Fixture*>> m_contacts;
};

}  // namespace plainbox2d
