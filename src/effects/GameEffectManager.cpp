/*
 * Creates the round's effects from templates and places them in the field's local coordinates.
 * Simple blasts and numbers are started and then left to themselves. Effects with a completion to
 * wait for are given this manager, put in a list and only then started; they leave through Unlist
 * when they finish, or are cancelled together by RestoreStage. The lists hold references that read
 * as null once their effect is gone, so counting skips such entries. SetSceneParts has to be
 * called before Init or any placement, because both use the nodes it stores.
 */
#include "effects/GameEffectManager.h"

#include <algorithm>

#include "effects/EffectAddBall.h"
#include "effects/EffectAutoDestroy.h"
#include "effects/EffectBigBoomExplosion.h"
#include "effects/EffectBreaks.h"
#include "effects/EffectFlights.h"
#include "effects/EffectLaser.h"
#include "effects/EffectLook.h"
#include "effects/EffectMissile.h"
#include "effects/EffectNumbers.h"
#include "effects/EffectStartItem.h"
#include "effects/EffectTemplates.h"
#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "tables/IngameData.h"

using platform::Node;
using platform::Vec3;

namespace {

constexpr float kCellGap = 0.65f;
constexpr float kNumberZ = 100.f;
constexpr float kFlightZ = -200.f;
// Longer than the 0.1 s the beam is shown, so the flash ends before its object is destroyed.
constexpr float kLaserSweepLifetime = 0.2f;
constexpr float kHalfCell = 0.325f;
constexpr float kDiagonalOverreach = 2.0f;  // how far an X laser's arms run past their diagonals

// Gives the cell's anchor, without a brick's centre offset: cell (4, 2) is at (2.6, 1.3).
Vec3 Cell(int32_t x, int32_t y, float z = 0) {
    return {kCellGap * static_cast<float>(x), kCellGap * static_cast<float>(y), z};
}

template <class T>
size_t CountLive(const std::vector<platform::Ref<T>>& list) {
    // Dead entries are passed over but not removed, which lets the count methods stay const.
    return static_cast<size_t>(
        std::count_if(list.begin(), list.end(), [](const auto& r) { return r.get() != nullptr; }));
}

template <class T>
void Purge(std::vector<platform::Ref<T>>& list) {
    std::erase_if(list, [](const auto& r) { return r.get() == nullptr; });
}

template <class T>
void EraseEffect(std::vector<platform::Ref<T>>& list, const platform::Behaviour* effect) {
    // The cast to the common base lets one untyped pointer be compared with lists of different
    // effect classes. Dead entries are dropped on the same pass, and an effect that is not in the
    // list changes nothing else.
    std::erase_if(list, [effect](const auto& r) {
        T* t = r.get();
        return !t || static_cast<const platform::Behaviour*>(t) == effect;
    });
}

template <class T>
void CancelAll(std::vector<platform::Ref<T>>& list) {
    // Taken out first: a cancelled effect must not find itself in a list being walked.
    std::vector<platform::Ref<T>> taken;
    // The swap is also what empties the list, since the base Cancel does not call Unlist. The
    // counts read zero before the first effect is cancelled.
    taken.swap(list);
    for (auto& ref : taken) {
        if (T* effect = ref.get()) effect->Cancel();
    }
}

// The colour template of a coloured break.
const char* ColorTemplate(BRICK_COLOR_TYPE color) {
    switch (color) {
        case BRICK_COLOR_TYPE::blue:
        case BRICK_COLOR_TYPE::green:
            return "EffectBrickExplosionGreen";
        case BRICK_COLOR_TYPE::lightgreen:
        case BRICK_COLOR_TYPE::mint:
            return "EffectBrickExplosionBlue";
        case BRICK_COLOR_TYPE::orange:
            return "EffectBrickExplosionViolet";
        case BRICK_COLOR_TYPE::pink:
        case BRICK_COLOR_TYPE::purple:
            return "EffectBrickExplosionRed";
        case BRICK_COLOR_TYPE::red:
        case BRICK_COLOR_TYPE::yellow:
        // Values without a case of their own land here too, so the name is never null and can go
        // straight to Place.
        default:
            return "EffectBrickExplosionYellow";
    }
}

// Bricks with a colour of their own break in their colour; the others (the dynamite of a bomb
// brick, steel) burst into notes.
bool HasOwnColor(const BaseBrickData& brick) {
    // Decided by the brick's class, not by its colour value. A new brick class gets the note burst
    // unless it is added here.
    return brick.As<GameNormalBrickData>() || brick.As<GameBigBrickData>() ||
           brick.As<GameOpenCloseBrickData>() || brick.As<GameTransparentBrickData>();
}

}  // namespace

// Templates are registered first because Instantiate finds them by name. Repeated calls are fine,
// as Register does its work once. Returns null if the template yields no node or the node has no
// manager.
GameEffectManager* GameEffectManager::Create(Node* parent) {
    EffectTemplates::Register();
    Node* n = platform::Templates::Instantiate("GameEffectManager", parent);
    return n ? n->GetBehaviour<GameEffectManager>() : nullptr;
}

// The centre offset comes from the brick itself, so bricks of other sizes are centred too. With
// posiX 4 and centerX 0.325, x is 2.925. The result has z 0, and callers that need another depth
// set it afterwards.
Vec3 GameEffectManager::GetCenterBrickPosi(const BaseBrickData& brickData) {
    return {kCellGap * static_cast<float>(brickData.posiX) + brickData.centerX,
            kCellGap * static_cast<float>(brickData.posiY) + brickData.centerY, 0};
}

// transRoot is the parent of placed effects and the frame for their positions, while transRootMap
// is the node that SetMapSize scales. effectAddBall may be null; ShowAddBall then does nothing.
void GameEffectManager::SetSceneParts(Node* transRootMap, Node* transRoot, EffectAddBall* effectAddBall) {
    m_transRootMap = transRootMap;
    m_transRoot = transRoot;
    m_effectAddBall = effectAddBall;
}

// The flag must match the target: it decides whether the node's position is read as screen pixels
// or as a world position.
void GameEffectManager::SetTargetCoin(Node* target, bool isScreenSpace) {
    m_transTargetCoin = target;
    m_isTargetCoinScreen = isScreenSpace;
}

Vec3 GameEffectManager::GetTargetCoinPosi(float z) const {
    Vec3 local;
    // Looked up on each call, so a counter that has been destroyed falls through to the corner
    // position.
    if (Node* coin = m_transTargetCoin.get()) {
        Vec3 world = coin->position();
        if (m_isTargetCoinScreen) {
            platform::Camera* camera = platform::Camera::main();
            // A screen position needs the main camera to become a world position. Without a camera
            // the world origin is used.
            world = camera ? camera->ScreenToWorldPoint({world.x, world.y, 0}) : Vec3{};
        }
        local = m_transRoot->InverseTransformPoint(world);
    } else {
        // No counter in the scene: above the field's top right corner.
        const Data::IngameData& ingame = Data::Ingame();
        // On an 11 x 13 field this is cell (10, 14), at (6.5, 9.1). The max keeps the column at 0
        // when no map is loaded and mapX is 0.
        local = Cell(std::max(ingame.mapX - 1, 0), ingame.mapY + 1);
    }
    // Set last, because the conversions above leave a depth of their own while the flight must
    // stay on the caller's layer.
    local.z = z;
    return local;
}

void GameEffectManager::Init() {
    SetMapSize();
}

void GameEffectManager::SetMapSize() {
    int32_t mapX = Data::Ingame().mapX;
    // Keeps the field's width the same for any column count, with 11 columns as scale 1. For 13
    // columns s is 0.846, and 13 * 0.65 * 0.846 is again 7.15. A mapX of 0 keeps scale 1 and
    // avoids a division by zero.
    float s = mapX > 0 ? 11.f / static_cast<float>(mapX) : 1.f;
    m_transRootMap->SetLocalScale({s, s, 1});
}

bool GameEffectManager::IsAnyEffect() const {
    // Add-ball tokens are left out of this test; callers that care about them must ask
    // CountBuffAddBall. Blasts, numbers and start items are in no list and do not count either.
    return CountMissile() > 0 || CountGetGem() > 0 || CountLive(m_listGift) > 0 || CountAddLaser() > 0 ||
           CountGetSplashPoint() > 0 || CountBigBoomExplosion() > 0;
}

size_t GameEffectManager::CountBuffAddBall() const {
    return CountLive(m_listBuffAddBall);
}
size_t GameEffectManager::CountMissile() const {
    return CountLive(m_listMissile);
}
size_t GameEffectManager::CountGetGem() const {
    return CountLive(m_listGetGem);
}
size_t GameEffectManager::CountGetSplashPoint() const {
    return CountLive(m_listGetSplashPoint);
}
size_t GameEffectManager::CountAddLaser() const {
    return CountLive(m_listAddLaser);
}
size_t GameEffectManager::CountBigBoomExplosion() const {
    return CountLive(m_listBigBoomExplosion);
}

// Ends the listed effects without their completions, so none of them can change the round after it
// has been restored. Effects outside the lists play on to their own end.
void GameEffectManager::RestoreStage() {
    CancelAll(m_listMissile);
    CancelAll(m_listBuffAddBall);
    CancelAll(m_listGetGem);
    // Gift flights have no class of their own: stopped and destroyed like the others.
    std::vector<platform::Ref<platform::Behaviour>> gifts;
    gifts.swap(m_listGift);
    for (auto& ref : gifts) {
        if (platform::Behaviour* gift = ref.get()) {
            // Stopping the routines comes first so that no further step of the flight runs. Hiding
            // takes effect at once, while the destroyed node lasts until the end of the frame.
            gift->StopAllRoutines();
            gift->node()->SetActive(false);
            gift->node()->Destroy();
        }
    }
    CancelAll(m_listAddLaser);
    CancelAll(m_listBigBoomExplosion);
    CancelAll(m_listGetSplashPoint);
}

// Called by an effect from Finish. The caller passes only a base pointer, so each list is tried
// and at most one holds it.
void GameEffectManager::Unlist(const platform::Behaviour* effect) {
    EraseEffect(m_listBuffAddBall, effect);
    EraseEffect(m_listMissile, effect);
    EraseEffect(m_listGetGem, effect);
    EraseEffect(m_listGift, effect);
    EraseEffect(m_listGetSplashPoint, effect);
    EraseEffect(m_listAddLaser, effect);
    EraseEffect(m_listBigBoomExplosion, effect);
}

Node* GameEffectManager::Place(const char* templateName, Vec3 localPosi) {
    // Returns null when the template gives no node, so callers must check before they use the
    // result.
    Node* n = platform::Templates::Instantiate(templateName, m_transRoot);
    if (n) n->SetLocalPosition(localPosi);
    return n;
}

// --- Breaks, blasts and numbers -----------------------------------------------------------------

void GameEffectManager::ShowBlockExplosion(const BaseBrickData& brickData) {
    Vec3 at = GetCenterBrickPosi(brickData);
    if (!HasOwnColor(brickData)) {
        Place("EffectNoteExplosion", at);
        return;
    }
    Node* n = Place(ColorTemplate(BaseBrickData::GetBrickShapeColor(brickData)), at);
    if (!n) return;
    // The colour is settled by the choice of template, and the shape is set afterwards from the
    // brick's type.
    if (auto* effect = n->GetBehaviour<EffectBrickExplosion>()) effect->SetShape(brickData.type);
}

void GameEffectManager::ShowBlockForceExplosion(const BaseBrickData& brickData) {
    Place("EffectBrickExplosionForce", GetCenterBrickPosi(brickData));
}

void GameEffectManager::ShowScoreEffect(const BaseBrickData& brickData, int32_t score) {
    Vec3 at = GetCenterBrickPosi(brickData);
    // The centre comes with z 0, so the number's own depth has to be written over it.
    at.z = kNumberZ;
    Node* n = Place("EffectScore", at);
    if (!n) return;
    if (auto* effect = n->GetBehaviour<EffectScore>()) effect->SetData(score);
}

void GameEffectManager::ShowReduceHpEffect(const BaseBrickData& brickData, int32_t hp) {
    Vec3 at = GetCenterBrickPosi(brickData);
    at.z = kNumberZ;
    Node* n = Place("EffectReduceHp", at);
    if (!n) return;
    if (auto* effect = n->GetBehaviour<EffectReduceHp>()) effect->SetData(hp);
}

void GameEffectManager::ShowBoomExplosion(const BaseBrickData& brickData) {
    Place("EffectBoom", GetCenterBrickPosi(brickData));
}

void GameEffectManager::ShowBoomLineExplosion(const BaseBrickData& brickData) {
    Node* n = Place("EffectBoomLine", GetCenterBrickPosi(brickData));
    if (!n) return;
    const Data::IngameData& ingame = Data::Ingame();
    // Any event type other than bomb_left_right is drawn as a vertical blast, so callers should
    // pass line bombs only.
    bool isHorizontal = brickData.eventType == BRICK_EVENT_TYPE::bomb_left_right;
    BUFF_TYPE reach = isHorizontal ? BUFF_TYPE::LASER_LEFTRIGHT : BUFF_TYPE::LASER_UPDOWN;
    // The blast borrows the line laser's reach. A brick in column 0 of 11 gets left 0.325 and
    // right 6.825.
    EffectLaser::Lengths l =
        EffectLaser::GetLengths(reach, brickData.posiX, brickData.posiY, ingame.mapX, ingame.mapY);
    if (auto* effect = n->GetBehaviour<EffectBoomLine>()) {
        // The side towards lower cell numbers goes first in both cases: left before right, down
        // before up.
        if (isHorizontal)
            effect->SetData(true, l.left, l.right);
        else
            effect->SetData(false, l.down, l.up);
    }
}

void GameEffectManager::ShowContinueBoomLineExplosion(int32_t x, int32_t y) {
    // There is no brick here, so the blast sits on the cell's anchor and is horizontal in every
    // case.
    Node* n = Place("EffectBoomLine", Cell(x, y));
    if (!n) return;
    const Data::IngameData& ingame = Data::Ingame();
    EffectLaser::Lengths l =
        EffectLaser::GetLengths(BUFF_TYPE::LASER_LEFTRIGHT, x, y, ingame.mapX, ingame.mapY);
    if (auto* effect = n->GetBehaviour<EffectBoomLine>()) effect->SetData(true, l.left, l.right);
}

void GameEffectManager::ShowBoomCrossExplosion(const BaseBrickData& brickData, bool isCross) {
    Node* n = Place("EffectBoomCross", GetCenterBrickPosi(brickData));
    if (!n) return;
    const Data::IngameData& ingame = Data::Ingame();
    auto* effect = n->GetBehaviour<EffectBoomCross>();
    if (!effect) return;
    if (isCross) {
        EffectLaser::Lengths l = EffectLaser::GetLengths(BUFF_TYPE::LASER_CROSS, brickData.posiX,
                                                         brickData.posiY, ingame.mapX, ingame.mapY);
        // Clockwise from up, the same order as the laser's own cross arms.
        const float arms[4] = {l.up, l.right, l.down, l.left};
        effect->SetData(true, arms);
    } else {
        // Turned +45 degrees, the arms point up-left, up-right, down-right and down-left; each
        // stops half a cell past the end of its diagonal.
        EffectLaser::Lengths l = EffectLaser::GetLengths(BUFF_TYPE::LASER_X, brickData.posiX, brickData.posiY,
                                                         ingame.mapX, ingame.mapY);
        // Takes off the overreach that GetLengths added, so kDiagonalOverreach must equal the
        // constant of that name in EffectLaser.cpp. A laser arm of 3.84 becomes 1.84 + 0.325,
        // about 2.16.
        auto arm = [](float laserArm) { return std::max(laserArm - kDiagonalOverreach, 0.f) + kHalfCell; };
        // The laser's X is turned -45 degrees and this one +45, so the same directions sit one
        // place further on: l.left, the up-left length, comes first.
        const float arms[4] = {arm(l.left), arm(l.up), arm(l.right), arm(l.down)};
        effect->SetData(false, arms);
    }
}

void GameEffectManager::ShowKeyOpenEvent(const BaseBrickData& brickData) {
    Place("EffectOpenKey", GetCenterBrickPosi(brickData));
}

void GameEffectManager::ShowMissileExplosionEffect(int32_t x, int32_t y) {
    Place("EffectMissileExplosion", Cell(x, y));
}

void GameEffectManager::ShowLaserEffect(int32_t x, int32_t y, BUFF_TYPE type) {
    Node* n = Place("EffectLaser", Cell(x, y));
    auto* laser = n ? n->GetBehaviour<EffectLaser>() : nullptr;
    if (!laser) return;
    // SetData must come before ShowEffect, which picks the part to show by the stored type. The
    // sweep is in no list, so the timer added below is what removes it.
    laser->SetData(x, y, type);
    laser->ShowEffect();
    n->AddBehaviour<EffectAutoDestroy>(kLaserSweepLifetime);
}

// --- Listed effects -------------------------------------------------------------------------------

void GameEffectManager::ShowBigBombEffect(int32_t x, int32_t y, OnComplete onComplete) {
    Node* n = Place("EffectBigBoomExplosion", Cell(x, y));
    auto* effect = n ? n->GetBehaviour<EffectBigBoomExplosion>() : nullptr;
    if (!effect) return;
    // Manager and list entry are set before the effect starts, so that even one finishing at once
    // can find the manager and take itself off the list. The other listed effects keep this order
    // too.
    effect->SetManager(this);
    m_listBigBoomExplosion.emplace_back(effect);
    effect->ShowEffect(std::move(onComplete));
}

void GameEffectManager::ShowEffectGetGem(int32_t x, int32_t y, OnComplete onComplete) {
    Node* n = Place("EffectGetGem", Cell(x, y, kFlightZ));
    auto* effect = n ? n->GetBehaviour<EffectGetGem>() : nullptr;
    if (!effect) return;
    effect->SetManager(this);
    m_listGetGem.emplace_back(effect);
    // The counter's position is worked out once, at launch, and handed over as a fixed point.
    effect->ShowEffect(GetTargetCoinPosi(kFlightZ), std::move(onComplete));
}

void GameEffectManager::ShowMissileEffect(int32_t x, int32_t y, std::shared_ptr<BaseBrickData> brickData,
                                          OnMissileArrive onComplete) {
    // Without a target brick nothing is created and onComplete is not called.
    if (!brickData) return;
    Node* mark = Place("EffectTarget", Cell(brickData->posiX, brickData->posiY));
    Node* n = Place("EffectMissile", Cell(x, y));
    auto* effect = n ? n->GetBehaviour<EffectMissile>() : nullptr;
    if (!effect) {
        // The mark was placed first and would stay on the field with no missile to remove it.
        if (mark) mark->Destroy();
        return;
    }
    effect->SetManager(this);
    m_listMissile.emplace_back(effect);
    // Worked out before the call because brickData is moved from in the argument list. The missile
    // aims at the brick's centre, while the mark stands at the cell's anchor.
    Vec3 target = GetCenterBrickPosi(*brickData);
    effect->ShowEffect(std::move(brickData), target, mark, std::move(onComplete));
}

void GameEffectManager::ShowEffectAddLser(BUFF_TYPE type, int32_t x, int32_t y, int32_t targetX,
                                          int32_t targetY, OnComplete onComplete) {
    Node* n = Place("EffectAddLaser", Cell(x, y, kFlightZ));
    auto* effect = n ? n->GetBehaviour<EffectAddLaser>() : nullptr;
    if (!effect) return;
    effect->SetManager(this);
    m_listAddLaser.emplace_back(effect);
    // The flight starts at the flight depth, but its target is a plain cell position with z 0.
    effect->ShowEffect(type, Cell(targetX, targetY), std::move(onComplete));
}

void GameEffectManager::ShowEffectGetSplashPoint(int32_t x, int32_t y, OnComplete onComplete) {
    Node* n = Place("EffectGetSplashPoint", Cell(x, y, kFlightZ));
    auto* effect = n ? n->GetBehaviour<EffectGetSplashPoint>() : nullptr;
    if (!effect) return;
    effect->SetManager(this);
    m_listGetSplashPoint.emplace_back(effect);
    effect->ShowEffect(std::move(onComplete));
}

// --- Add-ball tokens and bursts ---------------------------------------------------------------------

void GameEffectManager::ShowDropBuffAddBallEffect(const GameBuffData& buffData, OnDropLanded onComplete) {
    Node* n = Place("EffectBuffAddBall", Cell(buffData.posiX, buffData.posiY));
    auto* effect = n ? n->GetBehaviour<EffectBuffAddBall>() : nullptr;
    if (!effect) return;
    effect->SetManager(this);
    // The token stays listed after landing until it is unlisted or destroyed, which is how the
    // gathering methods below find it.
    m_listBuffAddBall.emplace_back(effect);
    effect->ShowEffect(buffData.type, std::move(onComplete));
}

void GameEffectManager::ShowSumBuffAddBall(Vec3 target, OnTokenGathered onComplete) {
    Purge(m_listBuffAddBall);
    // A copy: a gathering token may leave the list while the walk goes on.
    std::vector<platform::Ref<EffectBuffAddBall>> tokens = m_listBuffAddBall;
    for (auto& ref : tokens) {
        // The callback is passed on without a move because each token in the loop needs it.
        if (EffectBuffAddBall* token = ref.get()) token->Gather(target, onComplete);
    }
}

void GameEffectManager::ShowSumBuffAddBallEffect(Vec3 target, EffectBuffAddBall* effect,
                                                 OnTokenGathered onComplete) {
    for (auto& ref : m_listBuffAddBall) {
        // The given pointer is only compared, not followed, so a token that has already gone is
        // simply not found. The null test keeps a null argument from matching a dead entry.
        if (EffectBuffAddBall* token = ref.get(); token && token == effect) {
            token->Gather(target, std::move(onComplete));
            // The walk has to stop here: the callback has been moved away, and Gather may have
            // changed the list.
            return;
        }
    }
}

void GameEffectManager::ShowAddBall(Vec3 posi, OnComplete onComplete) {
    // One burst object from the scene is reused for each call instead of a new one being created.
    if (m_effectAddBall) m_effectAddBall->ShowEffect(posi, std::move(onComplete));
}

void GameEffectManager::ShowStartItemEffect(START_ITEM_TYPE type, Vec3 from, Vec3 to, OnComplete onComplete) {
    // Place is not used because from and to are world positions, which the effect applies itself.
    // It is not listed, so neither IsAnyEffect nor RestoreStage knows of it.
    Node* n = platform::Templates::Instantiate("EffectStartItem", m_transRoot);
    auto* effect = n ? n->GetBehaviour<EffectStartItem>() : nullptr;
    if (!effect) return;
    effect->ShowEffect(type, from, to, std::move(onComplete));
}
