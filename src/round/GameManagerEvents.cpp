// What the round does when a brick breaks, when a ball enters a buff tile, when an item is used
// and when the turn is replayed; and the two sweeping angles of the random tiles.
#include <algorithm>

#include "effects/GameEffectManager.h"
#include "field/GameBrickManager.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "progression/ConstData.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerUser.h"
#include "round/GameBallManager.h"
#include "round/GameManager.h"
#include "round/RoundJournal.h"
#include "round/RoundScreens.h"
#include "services/AnalyticsManager.h"
#include "shell/SoundFacade.h"
#include "tables/IngameData.h"

namespace {

namespace Ingame = Controller::Ingame;

constexpr int32_t kScorePerCombo = 10;
constexpr float kRandom360Speed = 180.f;  // degrees per second
constexpr float kRandom90Speed = 90.f;
constexpr float kRandom90Limit = 45.f;
constexpr float kKeyRetrieveTime = 1.0f;

void PlayEffect(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

}  // namespace

void GameManager::OnExplosionBrick(const std::shared_ptr<BaseBrickData>& brickData, bool isForce) {
    if (!brickData) return;
    auto& data = Data::Ingame();
    const int32_t combo = data.brickCombo;
    data.brickCombo = combo + 1;
    Ingame::AddScore(kScorePerCombo * (combo + 1));
    m_effectManager->ShowScoreEffect(*brickData, data.brickCombo * kScorePerCombo);
    if (isForce)
        m_effectManager->ShowBlockForceExplosion(*brickData);
    else
        m_effectManager->ShowBlockExplosion(*brickData);

    if (brickData->As<GameBombBrickData>()) {
        platform::Ref<GameManager> self(this);
        m_effectManager->ShowBigBombEffect(brickData->posiX, brickData->posiY, [self] {
            GameManager* manager = self.get();
            if (!manager) return;
            manager->Shake(0.6f, 0.8f);
            manager->m_brickManager->ExplosionBigBomb();
        });
    }

    if (brickData->As<GameNormalBrickData>()) {
        switch (brickData->eventType) {
            case BRICK_EVENT_TYPE::bomb:
                m_effectManager->ShowBoomExplosion(*brickData);
                break;
            case BRICK_EVENT_TYPE::bomb_left_right:
            case BRICK_EVENT_TYPE::bomb_up_down:
                m_effectManager->ShowBoomLineExplosion(*brickData);
                break;
            case BRICK_EVENT_TYPE::bomb_4direction:
                m_effectManager->ShowBoomCrossExplosion(*brickData, true);
                break;
            case BRICK_EVENT_TYPE::bomb_x:
                m_effectManager->ShowBoomCrossExplosion(*brickData, false);
                break;
            case BRICK_EVENT_TYPE::gems: {
                const int32_t n = platform::Random::Range(1, 4);
                // A replay takes back the gems of the volley it undoes. A brick an item broke
                // while aiming is not put back by it, so its gems are not the volley's.
                const bool isVolley = data.m_state == GAME_STATE::SHOT;
                Ingame::AddGemCount(n);
                m_effectManager->ShowEffectGetGem(brickData->posiX, brickData->posiY, [n, isVolley] {
                    Ingame::AddGemCount(-n);
                    if (isVolley) Ingame::AddRoundGem(n);
                    Controller::User::AddGem(n);
                    AnalyticsManager::Instance().AddStageGem(n);
                });
                break;
            }
            case BRICK_EVENT_TYPE::key:
                m_effectManager->ShowKeyOpenEvent(*brickData);
                // Calls back a volley in flight. A key broken by an item while aiming has none to
                // call back, and ending the turn then would move the field without a shot.
                if (data.m_state == GAME_STATE::SHOT) m_ballManager->RetrieveBallWaitTime(kKeyRetrieveTime);
                break;
            default:
                break;  // the field acts on the other events itself
        }
    }

    // The last brick that had to break: the volley is called back at once.
    if (m_brickManager->IsClear()) m_ballManager->RetrieveBall();
}

void GameManager::OnCollisionBuff(const std::shared_ptr<GameBuffData>& buffData) {
    if (!buffData) return;
    buffData->isCollision = true;
    const BUFF_TYPE type = buffData->type;
    switch (type) {
        case BUFF_TYPE::ADD_BALL_1:
        case BUFF_TYPE::ADD_BALL_2:
        case BUFF_TYPE::ADD_BALL_3:
        case BUFF_TYPE::ADD_BALL_4:
        case BUFF_TYPE::ADD_BALL_5:
            PlayEffect(SOUND_EFFECT_TYPE::addBallTouch);
            m_ballManager->AddBuffBall(buffData);
            m_brickManager->AddRemoveBuff(buffData);
            Ingame::AddBuffBall(AddBallCount(type));
            break;
        case BUFF_TYPE::LASER_UPDOWN:
        case BUFF_TYPE::LASER_LEFTRIGHT:
        case BUFF_TYPE::LASER_CROSS:
        case BUFF_TYPE::LASER_X:
        case BUFF_TYPE::LASER_CIRCLE: {
            const double now = platform::Time::realtimeSinceStartup();
            if (m_lastPlayLaserSound < 0 || now - m_lastPlayLaserSound >= kLaserSoundInterval) {
                PlayEffect(SOUND_EFFECT_TYPE::buffTouch);
                m_lastPlayLaserSound = now;
            }
            m_brickManager->ApplyBuff(type, buffData->posiX, buffData->posiY);
            break;
        }
        case BUFF_TYPE::RANDOM_90:
        case BUFF_TYPE::RANDOM_360:
            PlayEffect(SOUND_EFFECT_TYPE::brickImpact);
            break;
        case BUFF_TYPE::SPLASH_ENERGY: {
            // A replay restores the energy the volley began with. A tile a blast took outside a
            // volley (an item's, a continue's) is not put back by it, so its energy joins that
            // starting count too.
            const bool isVolley = Data::Ingame().m_state == GAME_STATE::SHOT;
            m_effectManager->ShowEffectGetSplashPoint(buffData->posiX, buffData->posiY, [isVolley] {
                Ingame::AddSplashEnergy();
                if (isVolley) return;
                auto& data = Data::Ingame();
                data.prevSplashEnergyCount =
                    std::min(data.prevSplashEnergyCount + 1, ConstData::splashEnergyMaxCount);
            });
            m_brickManager->AddRemoveBuff(buffData);
            break;
        }
        case BUFF_TYPE::GATE_01_ENTER:
        case BUFF_TYPE::GATE_01_EXIT:
        case BUFF_TYPE::GATE_02_ENTER:
        case BUFF_TYPE::GATE_02_EXIT:
        case BUFF_TYPE::GATE_03_ENTER:
        case BUFF_TYPE::GATE_03_EXIT:
        case BUFF_TYPE::MOVE_LEFT_UP:
        case BUFF_TYPE::MOVE_RIGHT_UP:
        case BUFF_TYPE::MOVE_RIGHT_DOWN:
        case BUFF_TYPE::MOVE_LEFT_DOWN:
            buffData->isCollision = false;  // gates and move tiles stay on the field
            break;
        case BUFF_TYPE::MOVING_BAR:
        case BUFF_TYPE::SPLASH_BALL:
        case BUFF_TYPE::NONE:
            break;
    }
}

void GameManager::UseItem(ItemData& itemData) {
    SaveItem* save = itemData.saveData;
    auto& data = Data::Ingame();
    if (!save || save->state == LOCK_STATE::CLOSE || data.isBombMap) return;
    const ITEM_TYPE type = itemData.type;
    const bool hasTarget = type == ITEM_TYPE::REMOVE_LASTLINE ? m_brickManager->IsEnableRemoveLastLine()
                                                              : m_brickManager->IsAnyBrickInMap();
    if (!hasTarget) return;
    const bool isFree = data.freeItemInfo && data.freeItemInfo->type == type &&
                        data.freeItemInfo->state != FREE_ITEM_STATE::NOT_FREE;

    if (type == ITEM_TYPE::ADD_BALL && data.enableAddBallWithItem) return;  // already used this turn
    if (save->count <= 0 && !isFree) {
        PlayEffect(SOUND_EFFECT_TYPE::button);
        RoundScreens::Get().OpenItemShop(type, {0.9f, true, true});
        return;
    }
    if (type == ITEM_TYPE::REDUCE_HP) RoundScreens::Get().OpenPopup("UIPopupReduceHpEffect", {0, true, true});
    RoundScreens::Get().ClosePopup("UIPopupTutorialFocusItem");
    if (type == ITEM_TYPE::GUADIAN_BRICK && data.enableGuardBrick) return;
    RoundJournal::Action("item", {{"item", std::string(EnumName(type))}});
    ApplyItem(itemData, isFree);
    if (isFree) AnalyticsManager::Instance().UseTutorialItem(data.level, itemData.index);
}

void GameManager::ApplyItem(ItemData& itemData, bool isFree) {
    m_brickManager->ApplyItem(itemData.type, m_ballManager->GetStartBallPosi());
    // An item that took every brick of the row next to the end took the danger with it.
    if (!m_brickManager->IsAlertDie()) SetActive(m_objAlertDie, false);
    m_ballManager->ApplyItem(itemData.type);
    if (isFree)
        Ingame::UseFreeItem(itemData.type);
    else
        Controller::Item::UseItem(itemData.type, 1);
}

void GameManager::RestoreStage() {
    auto& data = Data::Ingame();
    RoundJournal::Action("undo");
    m_brickManager->RestoreStage();
    m_ballManager->RestoreStage();
    m_effectManager->RestoreStage();
    Controller::User::AddGem(-data.roundGem);
    Ingame::SetSplashEnergy(data.prevSplashEnergyCount);
    Ingame::SetRoundGem(0);
    Ingame::SetGemCount(0);
    // The volley hid the danger alert; the field it undoes may stand one row from the end again.
    SetActive(m_objAlertDie, m_brickManager->IsAlertDie());
    ChangeState(GAME_STATE::READY);
}

void GameManager::UpdateRandomAngles(float deltaTime) {
    auto& data = Data::Ingame();
    data.random360 -= kRandom360Speed * deltaTime;
    if (m_isUpRandom90) {
        data.random90 += kRandom90Speed * deltaTime;
        if (data.random90 >= kRandom90Limit) m_isUpRandom90 = false;
    } else {
        data.random90 -= kRandom90Speed * deltaTime;
        if (data.random90 <= -kRandom90Limit) m_isUpRandom90 = true;
    }
}
