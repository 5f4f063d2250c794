/*
 * Gives effect tests a game world they step by hand. SetUp rebuilds the process-wide state (world,
 * time scale, random seed, ingame data, sound facade), registers the effect templates, and only
 * then creates the manager and runs one frame. Tests drive the manager, advance with Frame, Frames
 * or RunUntil, and read the outcome from the nodes under the manager's root or from the sounds
 * recorded with their game time. TearDown resets the world first and then clears the facade, which
 * holds a pointer to a member of the fixture.
 */
#pragma once
// A fresh world with the effect manager of an 11 x 13 field, a recording sound manager and a
// 60 frames per second clock.
#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectTemplates.h"
#include "effects/GameEffectManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "shell/SoundFacade.h"
#include "tables/IngameData.h"
#include "tables/TileData.h"

namespace effectstest {

constexpr float kFrame = 1.f / 60.f;

struct PlayedSound {
    SOUND_EFFECT_TYPE type;
    double time;  // game seconds
};

class RecordingSound : public ISoundManager {
public:
    void PlayEffectSound(SOUND_EFFECT_TYPE type) override {
        played.push_back({type, platform::Time::time()});
    }
    int Count(SOUND_EFFECT_TYPE type) const {
        int n = 0;
        for (const PlayedSound& s : played) n += s.type == type ? 1 : 0;
        return n;
    }
    std::vector<PlayedSound> played;
};

class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::World::Reset();
        platform::Time::SetTimeScale(1);
        // A fixed seed gives each test the same random draws from run to run.
        platform::Random::Seed(7);
        Data::ResetIngame();
        SetMap(11);
        SoundFacade::Set(&sound);
        EffectTemplates::Register();
        manager = GameEffectManager::Create();
        ASSERT_NE(manager, nullptr);
        manager->Init();
        Frame();
    }
    void TearDown() override {
        platform::World::Reset();
        platform::Time::SetTimeScale(1);
        SoundFacade::Set(nullptr);
        Data::ResetIngame();
    }

    static void SetMap(int mapX) {
        Data::Ingame().mapX = mapX;
        // Multiplies before dividing so that the integer division loses little: 11 gives 154 / 11
        // - 1 = 13, and 15 gives 210 / 11 = 19, less 1, so 18.
        Data::Ingame().mapY = mapX * 14 / 11 - 1;
    }

    void Frame(float dt = kFrame) { platform::World::Get().RunFrame(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until the condition holds or `seconds` of frames have passed; returns the game
    // time at which it held (or -1).
    template <class F>
    double RunUntil(F condition, double seconds) {
        // The condition is first tested after a frame, so one that already holds still costs a
        // frame. A timeout gives -1, so callers must compare the result and not use it as a truth
        // value.
        double end = platform::Time::time() + seconds;
        while (platform::Time::time() < end) {
            Frame();
            if (condition()) return platform::Time::time();
        }
        return -1;
    }
    static double Now() { return platform::Time::time(); }

    // Effects under the field root that have not been destroyed.
    int LiveEffects() const {
        int n = 0;
        platform::Node* root = manager->root();
        for (int i = 0; i < root->childCount(); ++i) n += root->GetChild(i)->IsDestroyed() ? 0 : 1;
        return n;
    }
    platform::Node* FindEffect(std::string_view name) const {
        platform::Node* root = manager->root();
        for (int i = 0; i < root->childCount(); ++i) {
            platform::Node* c = root->GetChild(i);
            if (c->name() == name && !c->IsDestroyed()) return c;
        }
        return nullptr;
    }

    // Builds a record only; nothing is placed in the ingame grid. Both coordinate pairs are set to
    // the same cell.
    static std::shared_ptr<GameNormalBrickData> Brick(int x, int y,
                                                      BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE,
                                                      BRICK_COLOR_TYPE color = BRICK_COLOR_TYPE::blue) {
        auto b = std::make_shared<GameNormalBrickData>();
        b->x = b->posiX = x;
        b->y = b->posiY = y;
        b->hp = 3;
        b->eventType = event;
        b->color = color;
        b->width = b->height = 1;
        return b;
    }

    RecordingSound sound;
    GameEffectManager* manager = nullptr;
};

}  // namespace effectstest
