#pragma once
// A fresh round on the real engine for the brick field tests: the game's physics layers, the
// brick outlines of the tables, the field and effect templates, a field built from map entries
// written in the test, a record of every broken brick and triggered buff tile, and of the sound
// effects asked for. Frames run at 60 per second.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "effects/EffectTemplates.h"
#include "field/FieldTemplates.h"
#include "field/GameBrickItem.h"
#include "field/GameBrickManager.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsWorld.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "progression/ControllerIngame.h"
#include "shell/SoundFacade.h"
#include "tables/BlockData.h"
#include "tables/Data.h"
#include "tables/DataLoad.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"
#include "tables/Table.h"
#include "tables/TableMap.h"

namespace fieldtest {

constexpr float kFrame = 1.f / 60.f;

struct SoundLog : ISoundManager {
    std::vector<SOUND_EFFECT_TYPE> effects;
    void PlayEffectSound(SOUND_EFFECT_TYPE type) override { effects.push_back(type); }
    int Count(SOUND_EFFECT_TYPE type) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), type));
    }
};

struct Broken {
    std::shared_ptr<BaseBrickData> brick;
    bool isForce = false;
};

// A map brick: column x, map row y, hit points, and what else the test needs.
inline TableGameBrick Brick(int x, int y, int hp, BRICK_EVENT_TYPE e = BRICK_EVENT_TYPE::NONE,
                            BRICK_SHAPE t = BRICK_SHAPE::square, int w = 1, int h = 1,
                            BRICK_COLOR_TYPE c = BRICK_COLOR_TYPE::blue,
                            BRICK_ROTATION_TYPE r = BRICK_ROTATION_TYPE::ROTATION_0) {
    TableGameBrick b;
    b.x = x;
    b.y = y;
    b.hp = hp;
    b.w = w;
    b.h = h;
    b.t = t;
    b.c = c;
    b.r = r;
    b.e = e;
    return b;
}

inline TableGameBrick Shape(int x, int y, int hp, BRICK_SHAPE t) {
    return Brick(x, y, hp, BRICK_EVENT_TYPE::NONE, t);
}

inline TableGameBuff Buff(int x, int y, BUFF_TYPE type) {
    TableGameBuff b;
    b.x = x;
    b.y = y;
    b.buff = type;
    return b;
}

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::World::Reset();
        platform::Layers::Reset();
        platform::PhysicsWorld::Get().Install();
        GameLayers::Define();
        static bool tablesLoaded = false;
        if (!tablesLoaded) {
            Table::LoadData();
            tablesLoaded = true;
        }
        Data::Brick().brickShape = DataLoadBrickShape().GetValue();
        Data::Brick().brickHpPosi = DataLoadBrickHpPosi().GetValue();
        Data::ResetIngame();
        FieldTemplates::Register();
        EffectTemplates::Register();
        SoundFacade::Set(&sounds);
        platform::Random::Seed(7);
        Frame();
    }

    void TearDown() override {
        platform::World::Reset();
        SoundFacade::Set(nullptr);
        Data::ResetIngame();
    }

    static void Frame() { platform::World::Get().RunFrame(kFrame); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until the condition holds; fails the test after maxFrames.
    static void RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        ASSERT_TRUE(done()) << "still waiting after " << maxFrames << " frames";
    }

    // Builds the round's tiles from map entries (map rows = mapRows, at least the field's rows)
    // and initialises a field; with drop, the opening drop runs to its end.
    void StartRound(int columns, int mapRows, std::vector<TableGameBrick> bricks,
                    std::vector<TableGameBuff> buffs = {}, bool drop = true,
                    GameEffectManager* effects = nullptr) {
        TableMap map;
        map.l = 1;
        map.w = columns;
        map.h = std::max(mapRows, Table::Map::GetMapY(columns));
        map.br = std::move(bricks);
        map.bu = std::move(buffs);
        auto& data = Data::Ingame();
        ASSERT_TRUE(Controller::Ingame::SetBlockData(map, data));
        data.mapX = columns;
        data.mapY = Table::Map::GetMapY(columns);
        data.m_state = GAME_STATE::INIT;
        field = GameBrickManager::Create(nullptr, effects);
        field->Init(
            [this](const std::shared_ptr<BaseBrickData>& b, bool isForce) {
                broken.push_back({b, isForce});
            },
            [this](const std::shared_ptr<GameBuffData>& b) { touched.push_back(b); });
        if (!drop) return;
        platform::RoutineHandle opening = field->StartRoutine(field->SetFirstBrick());
        RunUntil([&] { return !opening.IsRunning(); });
    }

    // The end of a turn: the advance runs to its end, and the frame after it (deferred
    // destruction) too. True when the field reported the end of its advance.
    bool AdvanceTurn() {
        bool advanced = false;
        field->SetNextRound([&advanced] { advanced = true; });
        RunUntil([&] { return !field->IsAdvancing(); });
        Frame();
        return advanced;
    }

    static const std::shared_ptr<GameTileData>& Tile(int x, int y) {
        return Data::Ingame().m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    static std::shared_ptr<BaseBrickData> BrickAt(int x, int y) {
        return std::dynamic_pointer_cast<BaseBrickData>(Tile(x, y));
    }
    // Hit points of the brick in a cell, -1 for a cell without a brick record.
    static int HpAt(int x, int y) {
        auto brick = BrickAt(x, y);
        return brick ? brick->hp : -1;
    }
    template <class T>
    static T* RecordAt(int x, int y) {
        return Tile(x, y) ? Tile(x, y)->As<T>() : nullptr;
    }
    // Hits a brick as a ball on layer "ball" does.
    void Hit(int x, int y, int times = 1) {
        for (int i = 0; i < times; ++i) field->OnCollisionBrick(BrickAt(x, y), GameLayers::ball);
    }
    bool WasBroken(int x, int y) const {
        return std::any_of(broken.begin(), broken.end(),
                           [&](const Broken& b) { return b.brick->posiX == x && b.brick->posiY == y; });
    }

    SoundLog sounds;
    GameBrickManager* field = nullptr;
    std::vector<Broken> broken;
    std::vector<std::shared_ptr<GameBuffData>> touched;
};

}  // namespace fieldtest
