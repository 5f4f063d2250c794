/*
 * Runs the bar below the field: item buttons, the splash button with its gauge, and the retrieve
 * and restore buttons. Enabling subscribes to the buttons and to the round's events, makes the
 * item buttons once and then refreshes, since changes made while disabled raised no call here.
 * Game state changes lead to RefreshState, which switches the ready and shot groups; splash
 * changes lead to RefreshSplash. Taps act through the game manager, which UIIngame::Build sets
 * after the bar is made, so it is checked at each use.
 */
#include "screens/round/UIIngameBottom.h"

#include <algorithm>

#include "motion/TransformUtil.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "progression/ConstData.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerLevel.h"
#include "progression/ControllerUser.h"
#include "round/GameManager.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIIngameItem.h"
#include "services/AnalyticsManager.h"
#include "tables/Data.h"

using namespace platform;

namespace {

namespace Ingame = Controller::Ingame;

// A level without a record or without save data counts as having no advert splash.
bool IsAdsSplash() {
    const LevelData* level = Data::Level().GetLevelData(Data::Ingame().level);
    return level && level->saveData && level->saveData->enableAdsSplash;
}

}  // namespace

// The four slots leave a wide gap in the middle, from -140 to 140. An index outside 0 to 3 gets
// the last slot's x, 280.
Vec3 UIIngameBottom::GetItemBtnPosi(int32_t index) {
    static constexpr float kX[] = {-280, -140, 140, 280};
    return {index >= 0 && index < 4 ? kX[index] : 280.f, 0, 0};
}

// Both counts are cast first, because integer division would give 0 for any part-filled gauge. The
// result is not capped here and passes 1 when energy exceeds the maximum.
float UIIngameBottom::SplashGaugeFill(int32_t energy) {
    return static_cast<float>(energy) / static_cast<float>(ConstData::splashEnergyMaxCount);
}

// The icon does not fill evenly: none at 0 energy, full from 5, and between 0.27 and 0.75 in
// between. With a maximum of 10, an energy of 3 gives 0.27 + 0.3 * 0.48 = 0.414.
float UIIngameBottom::SplashIconFill(int32_t energy) {
    if (energy <= 0) return 0;
    if (energy > 4) return 1;
    return 0.27f + std::min(SplashGaugeFill(energy), 1.f) * 0.48f;
}

void UIIngameBottom::OnEnable() {
    // The handlers capture this, so each subscription made here needs its match in OnDisable; the
    // owner pointer is the key that removes it.
    if (m_btnRetrieve) m_btnRetrieve->onClick.Subscribe(this, [this] { OnClickRetrieve(); });
    if (m_btnRestoreStage) m_btnRestoreStage->onClick.Subscribe(this, [this] { OnClickRestoreStage(); });
    if (m_btnSplash) m_btnSplash->onClick.Subscribe(this, [this] { OnClickSplash(); });
    Ingame::m_eventChangeGameState.Subscribe(this, [this] { RefreshState(); });
    Ingame::m_eventChangeSplash.Subscribe(this, [this] { RefreshSplash(); });
    Controller::Level::m_eventChangeEnableSplashAds.Subscribe(this, [this] { RefreshSplash(); });
    MakeItemButtons();
    m_isReadyOn = m_isShotOn = false;
    RefreshState();
    RefreshSplash();
}

void UIIngameBottom::OnDisable() {
    if (m_btnRetrieve) m_btnRetrieve->onClick.Unsubscribe(this);
    if (m_btnRestoreStage) m_btnRestoreStage->onClick.Unsubscribe(this);
    if (m_btnSplash) m_btnSplash->onClick.Unsubscribe(this);
    Ingame::m_eventChangeGameState.Unsubscribe(this);
    Ingame::m_eventChangeSplash.Unsubscribe(this);
    Controller::Level::m_eventChangeEnableSplashAds.Unsubscribe(this);
}

void UIIngameBottom::MakeItemButtons() {
    // The bar can be enabled many times but makes its buttons once. With no ready group the flag
    // stays unset, so a later enable can try again.
    if (m_isMadeItems || !m_cavasGroupReady) return;
    m_isMadeItems = true;
    if (!Templates::Has(UIIngameItem::kTemplateName))
        Templates::Register(UIIngameItem::kTemplateName, &UIIngameItem::BuildTemplate);
    // Left to right in the order the items unlock.
    std::vector<ItemData*> items;
    for (ItemData& item : Data::Item().items) items.push_back(&item);
    // Sorting pointers leaves the item table itself in order, and the stable sort keeps items with
    // the same openLevel in table order: levels 5, 3, 5 become 3, first 5, second 5.
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemData* a, const ItemData* b) { return a->openLevel < b->openLevel; });
    for (int32_t i = 0; i < 4; ++i) {
        Node* made = Templates::Instantiate(UIIngameItem::kTemplateName, m_cavasGroupReady->node());
        auto* button = made ? made->GetBehaviour<UIIngameItem>() : nullptr;
        if (!button) continue;
        made->SetName("m_arrayBtnItems_" + std::to_string(i));
        Util::Transform::SetParent(made, m_cavasGroupReady->node(), false, GetItemBtnPosi(i));
        if (auto* rect = ui::RectTransform::Of(made)) {
            // The buttons stand on the bottom edge of the bar, at their x.
            rect->Place(ui::kBottom, {GetItemBtnPosi(i).x, 36}, rect->size());
        }
        m_arrayBtnItems[static_cast<size_t>(i)] = button;
        // With fewer than four items the remaining buttons are given null; items past the fourth
        // get no button.
        ItemData* item = i < static_cast<int32_t>(items.size()) ? items[static_cast<size_t>(i)] : nullptr;
        // The tap handler holds a Ref instead of the raw pointer and checks both bar and manager
        // when it runs, so a tap does nothing once either is null.
        Ref<UIIngameBottom> self(this);
        button->SetData(item, [self](ItemData& itemData) {
            if (UIIngameBottom* bar = self.get())
                if (GameManager* manager = bar->m_gameManager.get()) manager->UseItem(itemData);
        });
    }
}

void UIIngameBottom::RefreshState() {
    const auto& round = Data::Ingame();
    const GAME_STATE s = round.m_state;
    const bool lent = s == GAME_STATE::FIRST && round.freeItemInfo.has_value();
    // The states are compared by number, so the order of GAME_STATE decides when the splash button
    // shows. A first turn with a lent item shows it too and also counts as ready.
    const bool splash = static_cast<int32_t>(s) >= static_cast<int32_t>(GAME_STATE::SHOT) || lent;
    RoundUi::SetActive(m_btnSplash, splash);
    const bool ready = s == GAME_STATE::READY || lent;
    const bool shot = s == GAME_STATE::SHOT;
    SetGroup(m_cavasGroupReady, m_animReady, ready);
    SetGroup(m_cavasGroupShot, m_animShot, shot);
    if (ready) {
        // Each refresh in the ready state restarts the delay, and leaving that state cancels a
        // shine still waiting.
        StopRoutine(m_coroutineShine);
        m_coroutineShine = StartRoutine(ShineItems());
    } else {
        StopRoutine(m_coroutineShine);
    }
    m_isReadyOn = ready;
    m_isShotOn = shot;
}

void UIIngameBottom::SetGroup(ui::CanvasGroup* group, ui::AnimationPlayer* anim, bool isOn) {
    if (!group) return;
    if (anim) {
        anim->SetEnabled(isOn);
        if (!isOn) anim->Stop();
    }
    group->SetInteractable(isOn);
    group->SetBlocksRaycasts(isOn);
    // Alpha goes to 0 whether the group turns on or off. The clip starts only after this reset,
    // and nothing else in this method raises the alpha.
    group->SetAlpha(0);
    if (isOn && anim) anim->Play(kBottomAnimation);
}

Routine UIIngameBottom::ShineItems() {
    co_await WaitSeconds(kShineDelay);
    for (UIIngameItem* item : m_arrayBtnItems)
        if (item) item->ShowShineWhenStocked();
}

void UIIngameBottom::RefreshSplash() {
    const int32_t energy = Data::Ingame().splashEnergyCount;
    if (m_imgSplashGauge) m_imgSplashGauge->SetFillAmount(SplashGaugeFill(energy));
    if (m_imgSplashIcon) m_imgSplashIcon->SetFillAmount(SplashIconFill(energy));
    // The splash is ready from 5 energy: at 4 both marks stay off. OnClickSplash tests the same
    // limit, so the two must change together.
    RoundUi::SetActive(m_objSplashEnable, energy > 4);
    RoundUi::SetActive(m_splashEnableParticle, energy > 4);
    RoundUi::SetActive(m_objSplashAdsIcon, IsAdsSplash());
}

void UIIngameBottom::OnClickSplash() {
    const GAME_STATE s = Data::Ingame().m_state;
    if (s != GAME_STATE::READY && s != GAME_STATE::FIRST) return;
    // The advert route is tested first, so on such a level the stored energy is not looked at. The
    // splash is set only from the reward callback; an advert closed early gives nothing.
    if (IsAdsSplash()) {
        RoundUi::ShowRewardOrNotice([] {
            RoundUi::Play(SOUND_EFFECT_TYPE::skillBall);
            Ingame::SetSplash(true, true);
        });
        return;
    }
    if (Data::Ingame().splashEnergyCount > 4) {
        RoundUi::Play(SOUND_EFFECT_TYPE::skillBall);
        if (GameManager* manager = m_gameManager.get()) manager->CloseTutorailPopup();
        Ingame::SetSplash(true, false);
    }
}

void UIIngameBottom::OnClickRetrieve() {
    RoundUi::Play(SOUND_EFFECT_TYPE::ballCollect);
    if (GameManager* manager = m_gameManager.get()) manager->RetrieveBall();
}

void UIIngameBottom::OnClickRestoreStage() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    // Checked before anything is taken: the balance never goes below zero here.
    if (RoundUi::Gems() < kRestoreStagePrice) {
        RoundLinks::OpenShop(SHOP_TYPE::GEM);
        return;
    }
    Controller::User::AddGem(-kRestoreStagePrice);
    // The level becomes part of the key: level 12 reports replay_12.
    AnalyticsManager::Instance().UseGem(Log::Format("replay_{0}", {std::to_string(Data::Ingame().level)}));
    if (GameManager* manager = m_gameManager.get()) manager->RestoreStage();
}
