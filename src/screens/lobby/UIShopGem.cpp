/*
 * Builds the gem cell and switches its action strip between free, advert and waiting looks.
 * SetAdsGem is the central repaint: it reads the free flag and the advert count from the shared
 * user data, shows one strip and starts the countdown if the cell has to wait. It runs when the
 * tab opens and when the advert count changes. A tap is only passed on through the stored action,
 * so the cell itself grants nothing. The countdown and the icon placement are routines, and a
 * running one is stopped before its successor starts.
 */
#include "screens/lobby/UIShopGem.h"

#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerShop.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/LobbyLayout.h"
#include "services/Clock.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kCellSize{560, 600};
constexpr Vec2 kStateSize{400, 108};
// The strip is 108 high, so it spans -244 to -136 and stays above the cell's lower edge at -300.
constexpr float kStateY = -190;
constexpr std::string_view kLightClip = "ShopGemLight";

// One look of the cell's action strip: a pad in the strip's place.
Node* MakeState(Node* parent, std::string_view name, std::string_view pad) {
    Node* state = ui::MakeRect(name, parent, kStateSize, {0, kStateY});
    ui::Image* image = ui::MakeSliced(state, "Pad", pad, 56, kStateSize);
    // The strip lies over the cell's button and must let the tap through to it.
    image->SetRaycastTarget(false);
    return state;
}

// The box is 300 wide in a 400 wide strip, which leaves room at the sides; longer translations are
// fitted to it and not wrapped.
ui::Text* MakeStateText(Node* state, std::string_view name) {
    ui::Text* text = UIStyle::MakeLabel(state, name, 40, {300, 80});
    text->SetWrap(false);
    text->SetBestFit(true, 20);
    return text;
}

}  // namespace

// The three strips are built at the same place and left for SetAdsGem to sort out, so a new cell
// needs that call before it shows a proper state.
Node* UIShopGem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, kCellSize);
    auto* cell = root->AddBehaviour<UIShopGem>();
    cell->m_btnClick = ui::MakeButton(root, "m_btnClick", {"ui/list_cell", "", "", 40}, kCellSize);
    Node* body = cell->m_btnClick->node();

    ui::Image* light = ui::MakeImage(body, "Light", "effects/blast_flash", {380, 380}, {0, 110});
    light->SetColor({1, 0.45f, 0.95f, 0.5f});
    light->SetRaycastTarget(false);
    ui::AnimationClip turn(std::string(kLightClip), 14, true);
    // A linear turn from 0 to 360 degrees ends at the angle where it began, so the repeat has no
    // visible jump. It makes about 26 degrees a second.
    turn.Add("", ui::AnimProperty::Rotation, AnimationCurve::Linear(0, 0, 14, 360));
    auto* lightAnim = light->node()->AddBehaviour<ui::AnimationPlayer>();
    lightAnim->SetUpdateMode(ui::AnimationUpdateMode::RealTime);  // the shop stops game time
    lightAnim->AddClip(std::move(turn));

    // The pack is shown at its own size in a holder drawn larger: the cell's one picture.
    Node* holder = ui::MakeRect("GemHolder", body, {100, 100}, {0, 110});
    // The 100 wide picture box covers 180 in the cell.
    holder->SetLocalScale({1.8f, 1.8f, 1});
    cell->m_imgGemIcon = ui::MakeImage(holder, "m_imgGemIcon", "", {100, 100});
    cell->m_imgGemIcon->SetRaycastTarget(false);
    cell->m_textGemCount = UIStyle::MakeLabel(body, "m_textGemCount", 72, {300, 90}, {30, -40});
    cell->m_textGemCount->SetColor(UIStyle::kYellow);
    cell->m_textGemCount->SetWrap(false);
    ui::Image* smallGem = ui::MakeImage(body, "CountGem", "ui/icon_gem", {64, 64}, {-80, -40});
    smallGem->SetRaycastTarget(false);

    cell->m_objFree = MakeState(body, "m_objFree", "ui/button_pink_normal");
    cell->m_textFree = MakeStateText(cell->m_objFree, "m_textFree");

    cell->m_objAds = MakeState(body, "m_objAds", "ui/button_green_normal");
    cell->m_textAdsFree = MakeStateText(cell->m_objAds, "m_textAdsFree");
    ui::Image* adsIcon = ui::MakeImage(cell->m_objAds, "m_rectAdsIcon", "ui/icon_ad", {60, 60});
    adsIcon->SetRaycastTarget(false);
    cell->m_rectAdsIcon = adsIcon->rectTransform();
    // Being a child of the advert icon, the mark moves with it when the icon is placed beside the
    // text, and hides with the strip.
    ui::Image* noAds = ui::MakeImage(adsIcon->node(), "m_objNoAds", "ui/icon_no_ad", {60, 60});
    noAds->SetRaycastTarget(false);
    cell->m_objNoAds = noAds->node();

    cell->m_objWaitTime = MakeState(body, "m_objWaitTime", "ui/button_blue_disabled");
    ui::Image* clock = ui::MakeImage(cell->m_objWaitTime, "Clock", "ui/icon_clock", {56, 56}, {-80, 0});
    clock->SetRaycastTarget(false);
    cell->m_textTimer = UIStyle::MakeLabel(cell->m_objWaitTime, "m_textTimer", 40, {200, 80}, {30, 0});
    cell->m_textTimer->SetWrap(false);

    ui::Image* alert = ui::MakeImage(body, "m_objAlert", "ui/icon_alert", {64, 64}, {-20, -20}, {1, 1});
    alert->SetRaycastTarget(false);
    cell->m_objAlert = alert->node();
    return root;
}

// Hooks up events and the light only. The strips are not chosen here: the gem tab calls SetAdsGem
// for that.
void UIShopGem::OnEnable() {
    Controller::Shop::m_eventChangeShopAdsRewardCount.Subscribe(this, [this] { SetAdsGem(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    LobbyAds::FollowNoAdsMark(this, m_objNoAds);
    m_btnClick->onClick.Subscribe(this, [this] { OnClick(); });
    // The light is looked up by the node name given in BuildTemplate; if the two names differ, the
    // light silently stays still.
    if (auto* light = m_btnClick->node()->Find("Light"))
        if (auto* anim = light->GetBehaviour<ui::AnimationPlayer>()) anim->Play(kLightClip);
}

// Undoes the subscriptions of OnEnable, with this as the key, so that no handler calls into a
// disabled cell.
void UIShopGem::OnDisable() {
    Controller::Shop::m_eventChangeShopAdsRewardCount.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    LobbyAds::StopFollowing(this);
    m_btnClick->onClick.Unsubscribe(this);
}

// Stores the action without repainting; call SetAdsGem afterwards to show the state.
void UIShopGem::SetAdsMode(std::function<void()> actionAdsClick) {
    m_isAds = true;
    m_actionAdsClick = std::move(actionAdsClick);
}

void UIShopGem::SetAdsGem() {
    // The old countdown goes first, since this method runs again on count changes and two
    // countdowns must not run side by side.
    StopRoutine(m_coroutineCheckAdsTime);
    const auto* local = Data::User().userData.saveLocalData;
    // Missing save data counts as not free, so the advert count alone then picks the strip.
    const bool isFree = local && local->isEnableFreeGem;
    const int count = Data::User().shopAdsRewardCount;
    // The three conditions exclude each other. Free wins whatever the count is; otherwise a count
    // of 2 shows the advert strip and a count of 0 the waiting one.
    m_objFree->SetActive(isFree);
    m_objAds->SetActive(count > 0 && !isFree);
    m_objWaitTime->SetActive(count <= 0 && !isFree);
    UIStyle::SetPlainText(m_textGemCount, std::to_string(kAdsGemCount));
    LobbyLayout::SetPicture(m_imgGemIcon, SpriteManager::GetCoinIcon(1));
    m_objAlert->SetActive(isFree);
    // The countdown is needed only under the waiting strip, and a disabled cell starts none; the
    // next SetAdsGem on an enabled cell does.
    if (!isFree && count <= 0 && isActiveAndEnabled()) m_coroutineCheckAdsTime = StartRoutine(CheckAdsTime());
    SetText();
}

void UIShopGem::SetTimerText() {
    const auto* local = Data::User().userData.saveLocalData;
    // Without save data there is no target time, so the old text stays.
    if (!local) return;
    UIStyle::SetPlainText(m_textTimer,
                          services::Clock::FormatMinSec(services::Clock::Until(local->shopAdsRewardTime)));
}

Routine UIShopGem::CheckAdsTime() {
    SetTimerText();
    for (;;) {
        co_await WaitRealSeconds(kTimerSeconds);
        SetTimerText();
        // A refill notifies, and the cell is set up again (this countdown ends there).
        Controller::Shop::CheckAdsRewardTime();
        // Ends the loop once adverts are back, even if nothing else has stopped this routine.
        if (Data::User().shopAdsRewardCount > 0) co_return;
    }
}

void UIShopGem::SetText() {
    UIStyle::SetKeyText(m_textFree, "Normal20");
    UIStyle::SetKeyText(m_textAdsFree, "Normal20");
    // Only the latest placement may run. It works a frame later, and an older one would still be
    // placing the icon for the previous text.
    StopRoutine(m_coroutinePlaceText);
    if (isActiveAndEnabled())
        m_coroutinePlaceText =
            StartRoutine(LobbyLayout::PlaceIconAndTextNextFrame(m_rectAdsIcon, m_textAdsFree, 8, 3));
}

// The strip shown is not checked here. While waiting, a tap still sounds and reaches the action,
// and the gem tab then ignores it.
void UIShopGem::OnClick() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    if (m_actionAdsClick) m_actionAdsClick();
}
