#pragma once
// The round's effect manager: a behaviour of the game scene that shows the visual effects of
// breaks, blasts, scores, missiles, gems, lasers and the add-ball tokens in field coordinates.
//
// Every effect is made for its use from its object template and destroys itself at its end.
// The effects whose completion carries a game consequence (a missile breaking its target, a gem
// credited, a laser tile landing, splash energy, the big bomb) are listed while they run: the
// round waits for those lists to empty before the field advances (IsAnyEffect), and an undo of
// the volley cancels them without their completions (RestoreStage).
//
// Scene layout: the manager's node holds `m_transRootMap` (scaled by 11 / mapX like the brick
// field, so the scene must place the manager's node where it places the field root) and under it
// `m_transRoot`, whose local coordinates are field coordinates: cell (x, y) is anchored at
// (0.65 x, 0.65 y), the middle of the cell's bottom edge.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/MathTypes.h"
#include "tables/BuffType.h"
#include "tables/ItemTypes.h"
#include "tables/TileData.h"

namespace platform {
class Node;
}

class EffectAddBall;
class EffectAddLaser;
class EffectBigBoomExplosion;
class EffectBuffAddBall;
class EffectGetGem;
class EffectGetSplashPoint;
class EffectMissile;

class GameEffectManager : public platform::Behaviour {
public:
    using OnComplete = std::function<void()>;
    using OnMissileArrive = std::function<void(std::shared_ptr<BaseBrickData> target)>;
    using OnDropLanded = std::function<void(EffectBuffAddBall* effect)>;
    using OnTokenGathered = std::function<void(BUFF_TYPE type)>;

    // Builds the manager's object under `parent` (a scene root when null): the two field roots
    // and the scene's add-ball burst. Also registered as the template "GameEffectManager".
    static GameEffectManager* Create(platform::Node* parent = nullptr);

    // Wires the scene parts (the template builder does this).
    void SetSceneParts(platform::Node* transRootMap, platform::Node* transRoot, EffectAddBall* effectAddBall);

    // The round screen's gem counter, the target of flying gems. A node drawn on the screen layer
    // (screenSpace) holds screen pixels and is converted through the main camera. Without one the
    // gems fly to the top right corner above the field.
    void SetTargetCoin(platform::Node* target, bool isScreenSpace);

    // --- Round flow --------------------------------------------------------------------------
    void Init();
    // Scales the effect field root by 11 / mapX of the round (Data::Ingame()).
    void SetMapSize();
    // True while a missile, gem, gift, laser tile, splash point or big blast runs (add-ball
    // drops do not count).
    bool IsAnyEffect() const;
    // Cancels every listed effect (missiles with their target marks, drops, gems, gifts, laser
    // tiles, big blasts, splash points) without calling their completions, and empties the lists.
    void RestoreStage();

    // --- Breaks, blasts and numbers (unlisted; each is gone after its own time) --------------
    void ShowBlockExplosion(const BaseBrickData& brickData);
    void ShowBlockForceExplosion(const BaseBrickData& brickData);
    void ShowScoreEffect(const BaseBrickData& brickData, int32_t score);
    void ShowReduceHpEffect(const BaseBrickData& brickData, int32_t hp);
    void ShowBoomExplosion(const BaseBrickData& brickData);
    void ShowBoomLineExplosion(const BaseBrickData& brickData);
    // The horizontal blast line of a continue's line removal, at cell (x, y).
    void ShowContinueBoomLineExplosion(int32_t x, int32_t y);
    void ShowBoomCrossExplosion(const BaseBrickData& brickData, bool isCross);
    void ShowKeyOpenEvent(const BaseBrickData& brickData);
    void ShowMissileExplosionEffect(int32_t x, int32_t y);
    // A one-shot laser beam of `type` across the field from cell (x, y).
    void ShowLaserEffect(int32_t x, int32_t y, BUFF_TYPE type);

    // --- Listed effects ----------------------------------------------------------------------
    // The big-bomb blast at cell (x, y); onComplete when its shake has ended.
    void ShowBigBombEffect(int32_t x, int32_t y, OnComplete onComplete);
    // A gem flying from cell (x, y) to the gem counter; onComplete on arrival.
    void ShowEffectGetGem(int32_t x, int32_t y, OnComplete onComplete);
    // A missile from cell (x, y) to the brick; onComplete(brickData) on arrival.
    void ShowMissileEffect(int32_t x, int32_t y, std::shared_ptr<BaseBrickData> brickData,
                           OnMissileArrive onComplete);
    // A new laser tile of `type` flying from cell (x, y) to cell (targetX, targetY).
    void ShowEffectAddLser(BUFF_TYPE type, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                           OnComplete onComplete);
    // A splash energy point flying from cell (x, y) to the splash gauge.
    void ShowEffectGetSplashPoint(int32_t x, int32_t y, OnComplete onComplete);

    // --- Add-ball tokens and bursts -----------------------------------------------------------
    // Drops the touched add-ball tile's token to row 0; onComplete(effect) when it has landed.
    void ShowDropBuffAddBallEffect(const GameBuffData& buffData, OnDropLanded onComplete);
    // Every landed token that is not yet gathering moves to the world x of `target`;
    // onComplete(type) for each on arrival, then the token is gone. Tokens still falling are
    // left to land first (their own completion hands them over again).
    void ShowSumBuffAddBall(platform::Vec3 target, OnTokenGathered onComplete);
    // The same for one token (ignored when it is no longer listed or already gathering).
    void ShowSumBuffAddBallEffect(platform::Vec3 target, EffectBuffAddBall* effect,
                                  OnTokenGathered onComplete);
    // The scene's add-ball burst gathering at world position `posi`.
    void ShowAddBall(platform::Vec3 posi, OnComplete onComplete);
    // A start item's icon flying from world position `from` to `to`.
    void ShowStartItemEffect(START_ITEM_TYPE type, platform::Vec3 from, platform::Vec3 to,
                             OnComplete onComplete);

    // Field position of a brick's effects: (0.65 posiX + centerX, 0.65 posiY + centerY, 0).
    static platform::Vec3 GetCenterBrickPosi(const BaseBrickData& brickData);

    // Scene parts, for the scene and tests.
    platform::Node* rootMap() const { return m_transRootMap; }
    platform::Node* root() const { return m_transRoot; }
    EffectAddBall* effectAddBall() const { return m_effectAddBall; }
    size_t CountBuffAddBall() const;
    size_t CountMissile() const;
    size_t CountGetGem() const;
    size_t CountGetSplashPoint() const;
    size_t CountAddLaser() const;
    size_t CountBigBoomExplosion() const;

    // Called by the listed effects when they end on their own.
    void Unlist(const platform::Behaviour* effect);

private:
    platform::Vec3 GetTargetCoinPosi(float z) const;
    platform::Node* Place(const char* templateName, platform::Vec3 localPosi);

    platform::Node* m_transRootMap = nullptr;
    platform::Node* m_transRoot = nullptr;
    platform::Ref<platform::Node> m_transTargetCoin;
    bool m_isTargetCoinScreen = false;
    EffectAddBall* m_effectAddBall = nullptr;
    std::vector<platform::Ref<EffectBuffAddBall>> m_listBuffAddBall;
    std::vector<platform::Ref<EffectMissile>> m_listMissile;
    std::vector<platform::Ref<EffectGetGem>> m_listGetGem;
    // Gift flights: the list exists for the round flow's bookkeeping; no effect of the round
    // starts one.
    std::vector<platform::Ref<platform::Behaviour>> m_listGift;
    std::vector<platform::Ref<EffectGetSplashPoint>> m_listGetSplashPoint;
    std::vector<platform::Ref<EffectAddLaser>> m_listAddLaser;
    std::vector<platform::Ref<EffectBigBoomExplosion>> m_listBigBoomExplosion;
};
