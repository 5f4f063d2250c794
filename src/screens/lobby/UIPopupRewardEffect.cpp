/*
 * Shows one payout and, for gems, items and start items, can offer it again for an advert. SetData
 * stores the reward and resets the buttons; it has to run before the opening animation ends,
 * because OnCompleteOpenAniamtion then acts on the stored type. Gems keep the buttons dimmed until
 * the fly-in calls ShowButtons, while the other kinds can be pressed from the start. An advert
 * answers through two callbacks: the reward one pays out and starts WaitAdsClosed, which waits for
 * the flag that the closing one sets. The receive button and the back key both end in Receive.
 */
#include "screens/lobby/UIPopupRewardEffect.h"

#include <algorithm>
#include <string>

#include "motion/Tween.h"
#include "platform/AnimationCurve.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIPopupGemEffect.h"
#include "services/AnalyticsManager.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"

using namespace platform;
using Util::EasingCurve::EASING_TYPE;

namespace {

constexpr Vec2 kBodySize{600, 700};
constexpr Vec2 kAdsButtonSize{440, 104};
constexpr Vec2 kReceiveButtonSize{260, 92};
constexpr float kAdsY = -160;
constexpr float kReceiveY = -272;
constexpr float kReceiveAloneY = -200;  // where the receive button sits when no advert is offered
// Shared by the clip made in BuildTemplate and the Play call in OnEnable, which must use the same
// name.
constexpr std::string_view kLightClip = "RewardLight";

// The group sits on a parent node of the button, so fading and blocking go through the group and
// leave the button's own active flag free. PlaceButtons reads that flag to tell whether an advert
// is offered.
ui::CanvasGroup* MakeGroup(Node* body, std::string_view name, Vec2 size, float y) {
    Node* node = ui::MakeRect(name, body, size, {0, y});
    return node->AddBehaviour<ui::CanvasGroup>();
}

void PlayButton() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

}  // namespace

// Builds the node tree and fills the popup's pointers. The picture and the count are left for
// SetData, the translated labels for SetText. OnEnable finds the light by the path Body/Light, so
// renaming that node would stop it turning.
Node* UIPopupRewardEffect::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupRewardEffect>();
    popup->m_transUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);

    // A slowly turning burst of light behind the reward.
    ui::Image* light = ui::MakeImage(shell.body, "Light", "effects/blast_flash", {380, 380}, {0, 110});
    light->SetRaycastTarget(false);
    light->SetColor({1, 0.45f, 0.95f, 0.55f});
    // One whole turn in 12 seconds, 30 degrees a second. It ends at the angle it began with, so
    // starting over shows no jump.
    ui::AnimationClip turn(std::string(kLightClip), 12, true);
    turn.Add("", ui::AnimProperty::Rotation, AnimationCurve::Linear(0, 0, 12, -360));
    auto* lightAnim = light->node()->AddBehaviour<ui::AnimationPlayer>();
    // Real time keeps the light turning while game time is stopped.
    lightAnim->SetUpdateMode(ui::AnimationUpdateMode::RealTime);
    lightAnim->AddClip(std::move(turn));

    popup->m_imgGem = ui::MakeImage(shell.body, "m_imgGem", "", {200, 200}, {0, 110});
    popup->m_imgGem->SetRaycastTarget(false);
    // Gem, item and ball pictures share this square box; keeping the aspect stops a picture that
    // is not square from being stretched.
    popup->m_imgGem->SetPreserveAspect(true);
    popup->m_spriteCoin = Sprite::Load("gems/gem3");
    popup->m_textCount = UIStyle::MakeLabel(shell.body, "m_textCount", 64, {400, 80}, {0, -50});
    popup->m_textCount->SetColor(UIStyle::kYellow);
    popup->m_textCount->SetWrap(false);

    popup->m_groupBtnAds = MakeGroup(shell.body, "m_groupBtnAds", kAdsButtonSize, kAdsY);
    auto ads = UIStyle::MakeButton(popup->m_groupBtnAds->node(), "m_btnAds", UIStyle::ButtonColor::Green,
                                   kAdsButtonSize, {0, 0});
    popup->m_btnAds = ads.button;
    popup->m_textAds = ads.label;
    // Narrower than the 440 wide button, which leaves 110 for the 56 wide icon beside the label.
    if (auto* rect = ui::RectTransform::Of(ads.label->node())) rect->SetSize({330, 80});
    ui::Image* adsIcon = ui::MakeImage(ads.button->node(), "m_rectAdsIcon", "ui/icon_ad", {56, 56});
    adsIcon->SetRaycastTarget(false);
    popup->m_rectAdsIcon = adsIcon->rectTransform();
    // A child of the advert icon and of the same size, so it covers the icon and moves along when
    // the icon is placed beside the text.
    ui::Image* noAds = ui::MakeImage(adsIcon->node(), "m_objNoAds", "ui/icon_no_ad", {56, 56});
    noAds->SetRaycastTarget(false);
    popup->m_objNoAds = noAds->node();

    popup->m_groupBtnRecieve = MakeGroup(shell.body, "m_groupBtnRecieve", kReceiveButtonSize, kReceiveY);
    auto receive = UIStyle::MakeButton(popup->m_groupBtnRecieve->node(), "m_btnReceive",
                                       UIStyle::ButtonColor::Blue, kReceiveButtonSize, {0, 0});
    popup->m_btnReceive = receive.button;
    popup->m_textReceive = receive.label;
    return shell.root;
}

// Everything subscribed here is keyed by this popup and removed again in OnDisable. The reward
// itself is not known yet; it comes with SetData.
void UIPopupRewardEffect::OnEnable() {
    PopupBaseAnimation::OnEnable();
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::rewardPopup);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    LobbyAds::FollowNoAdsMark(this, m_objNoAds);
    // Attached on the first opening only and kept for later ones.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transUIGem, false);
    if (auto* light = node()->Find("Body/Light"))
        if (auto* anim = light->GetBehaviour<ui::AnimationPlayer>()) anim->Play(kLightClip);
}

void UIPopupRewardEffect::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    LobbyAds::StopFollowing(this);
    PopupBaseAnimation::OnDisable();
}

// Overwrites the whole state of the previous reward, so the same popup can be filled again. An
// index matters only for items and start items, where it is cast to the matching type and must be
// a valid value of it.
void UIPopupRewardEffect::SetData(REWARD_TYPE type, int count, std::string_view analyticsKey,
                                  bool sendAnalytice, int index, int multiple,
                                  std::function<void()> actionOK) {
    m_analyticsKey = std::string(analyticsKey);
    m_type = type;
    m_rewardCount = count;
    m_rewardIndex = index;
    m_multiple = multiple;
    m_actionReceive = std::move(actionOK);
    m_isCloseRewardAds = false;
    // A fade or advert wait still running for the previous reward would otherwise change the
    // buttons of the new one.
    StopRoutine(m_coroutineFadeAds);
    StopRoutine(m_coroutineFadeReceive);
    StopRoutine(m_coroutineAdsClose);

    // With 30 gems and a multiple of 2, the advert offers 60 more; a multiple of 0 or 1 offers
    // nothing.
    bool offerAds = multiple > 1;
    switch (type) {
        case REWARD_TYPE::GEM:
            LobbyLayout::SetPicture(m_imgGem, m_spriteCoin, 2);
            // Each kind sets its own scale, because a ball shown earlier would have left the
            // picture at 3.
            m_imgGem->node()->SetLocalScale({1, 1, 1});
            // The buttons wait for the gems to land, shown dimmed meanwhile.
            SetButtonGroups(kWaitingAlpha);
            // Only gems are reported; for the other kinds sendAnalytice has no effect.
            if (sendAnalytice) AnalyticsManager::Instance().GetGem(m_analyticsKey, std::to_string(count));
            break;
        case REWARD_TYPE::STARTITEM:
            LobbyLayout::SetPicture(m_imgGem,
                                    SpriteManager::GetStartItem_2(static_cast<START_ITEM_TYPE>(index)));
            m_imgGem->node()->SetLocalScale({1.5f, 1.5f, 1});
            SetButtonGroups(1);
            break;
        case REWARD_TYPE::ITEM:
            LobbyLayout::SetPicture(m_imgGem, SpriteManager::GetItem(static_cast<ITEM_TYPE>(index)));
            m_imgGem->node()->SetLocalScale({1.5f, 1.5f, 1});
            SetButtonGroups(1);
            break;
        case REWARD_TYPE::BALL:
            LobbyLayout::SetPicture(m_imgGem, SpriteManager::GetBallIcon(0));
            m_imgGem->node()->SetLocalScale({3, 3, 1});
            // OnAdsRewarded grants nothing for a ball, so no advert is offered whatever the
            // multiple.
            offerAds = false;
            SetButtonGroups(1);
            break;
    }
    // Must come before PlaceButtons, which reads this flag.
    m_btnAds->node()->SetActive(offerAds);
    PlaceButtons();
    UIStyle::SetPlainText(m_textCount, std::to_string(count));
    SetText();
}

// Puts the receive button below the advert button, at -272, or moves it up to -200 when it stands
// alone.
void UIPopupRewardEffect::PlaceButtons() {
    if (auto* rect = ui::RectTransform::Of(m_groupBtnRecieve->node()))
        rect->SetAnchoredPosition({0, m_btnAds->node()->activeSelf() ? kReceiveY : kReceiveAloneY});
}

// Runs from SetData and on each language change. The advert label needs m_multiple to be stored
// first: with 2 it ends in "x2".
void UIPopupRewardEffect::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal25");
    UIStyle::SetKeyText(m_textReceive, "Normal09");
    UIStyle::SetPlainText(m_textAds,
                          Log::Format("{0} x{1}", {TranslateManager::Instance().GetTranslateText("Normal73"),
                                                   std::to_string(m_multiple)}));
    // The icon is placed a frame later, after the text has changed. A placement still pending from
    // an earlier text is dropped, and none is started while the popup is inactive.
    StopRoutine(m_coroutinePlaceText);
    if (isActiveAndEnabled())
        m_coroutinePlaceText =
            StartRoutine(LobbyLayout::PlaceIconAndTextNextFrame(m_rectAdsIcon, m_textAds, 3, 3));
}

// Confirms or animates the grant only now, when the popup is fully open.
void UIPopupRewardEffect::OnCompleteOpenAniamtion() {
    PopupBaseAnimation::OnCompleteOpenAniamtion();
    switch (m_type) {
        case REWARD_TYPE::ITEM:
            Controller::Item::CheckPrevItem();
            break;
        case REWARD_TYPE::STARTITEM:
            Controller::Item::CheckPrevStartItem();
            break;
        case REWARD_TYPE::GEM:
            // The fly-in reports back through ShowButtons. If it cannot be opened, ShowButtons is
            // called directly, or the buttons would stay dimmed and unpressable.
            if (auto* effect = UIManager::Instance().OpenPopup<UIPopupGemEffect>(0, false, false))
                effect->SetData(m_rewardCount, [this] { ShowButtons(); });
            else
                ShowButtons();  // no fly-in: the pending gems arrive at the next start
            break;
        case REWARD_TYPE::BALL:
            break;
    }
}

// One value sets both look and use: only a full alpha of 1 can be pressed, while 0.35 and 0 block
// the buttons.
void UIPopupRewardEffect::SetButtonGroups(float alpha) {
    for (ui::CanvasGroup* group : {m_groupBtnAds, m_groupBtnRecieve}) {
        group->SetAlpha(alpha);
        group->SetInteractable(alpha >= 1);
    }
}

// Fades both groups to full and makes each pressable only when its own fade has ended.
void UIPopupRewardEffect::ShowButtons() {
    auto fade = [this](ui::CanvasGroup* group, float delay, RoutineHandle& handle) {
        StopRoutine(handle);
        // Starts no higher than the dimmed level: dimmed buttons go on from 0.35, those hidden
        // after an advert start from 0.
        const float from = std::min(group->alpha(), kWaitingAlpha);
        group->SetAlpha(from);
        group->SetInteractable(false);
        handle = StartRoutine(Util::Tween::TweenFloat(
            from, 1, kFadeSeconds, delay, true, EASING_TYPE::linear,
            [group] { group->SetInteractable(true); }, [group](float alpha) { group->SetAlpha(alpha); }));
    };
    if (!isActiveAndEnabled()) return;
    fade(m_groupBtnAds, 0, m_coroutineFadeAds);
    // OnAdsRewarded sets the multiple to 0 for gems, so after their advert the receive button
    // comes without the delay.
    fade(m_groupBtnRecieve, m_multiple >= 2 ? kReceiveDelaySeconds : 0, m_coroutineFadeReceive);
}

void UIPopupRewardEffect::AddButtonEvent() {
    m_btnReceive->onClick.Subscribe(this, [this] { OnClickReceive(); });
    m_btnAds->onClick.Subscribe(this, [this] { OnClickAds(); });
}

void UIPopupRewardEffect::RemoveButtonEvent() {
    m_btnReceive->onClick.Unsubscribe(this);
    m_btnAds->onClick.Unsubscribe(this);
}

void UIPopupRewardEffect::OnClickReceive() {
    PlayButton();
    Receive();
}

// Same way out as the receive button, without the click sound.
void UIPopupRewardEffect::OnAndroidBackKey() {
    Receive();
}

// Grants nothing itself: it runs the caller's action, if there is one, and then closes.
void UIPopupRewardEffect::Receive() {
    if (m_actionReceive) {
        // Copied: the listener may open this popup again with a new one.
        std::function<void()> action = m_actionReceive;
        action();
    }
    Close();
}

// The flag is cleared first because an earlier advert may have left it set. The callbacks may come
// in either order: if the closing one is first, WaitAdsClosed finds the flag already set. Without
// a reward, the popup keeps its buttons as they were.
void UIPopupRewardEffect::OnClickAds() {
    PlayButton();
    m_isCloseRewardAds = false;
    LobbyAds::ShowReward([this] { m_isCloseRewardAds = true; }, [this] { OnAdsRewarded(); });
}

void UIPopupRewardEffect::OnAdsRewarded() {
    // Hides and blocks both buttons, so nothing can be pressed while the extra reward is paid out.
    SetButtonGroups(0);
    // Taken before the gem case resets the multiple. The total comes on top of the first payout:
    // 30 gems times 2 adds 60.
    const int total = m_rewardCount * m_multiple;
    // Gems bring their buttons back with their fly-in; the other kinds once the advert is gone.
    const bool isGem = m_type == REWARD_TYPE::GEM;
    StopRoutine(m_coroutineAdsClose);
    m_coroutineAdsClose = StartRoutine(WaitAdsClosed(!isGem));
    switch (m_type) {
        case REWARD_TYPE::GEM: {
            m_multiple = 0;
            // The gems must be pending before the fly-in opens, since the fly-in moves them into
            // the real balance.
            Controller::User::AddPrevGem(total);
            const std::string gems = std::to_string(total);
            // The key is searched for a part, not compared whole. A daily bonus of 60 is reported
            // as "dailyBonus_60"; a key with neither part reports nothing.
            if (m_analyticsKey.find("dailybonus") != std::string::npos)
                AnalyticsManager::Instance().ShowRewardAds("dailyBonus_" + gems, gems);
            else if (m_analyticsKey.find("playtime") != std::string::npos)
                AnalyticsManager::Instance().ShowRewardAds("playtime_" + gems, gems);
            if (auto* effect = UIManager::Instance().OpenPopup<UIPopupGemEffect>(0, false, false))
                effect->SetData(total, [this] { ShowButtons(); });
            else
                ShowButtons();
            break;
        }
        case REWARD_TYPE::STARTITEM:
            // Items and start items are added directly, with no fly-in to wait for.
            Controller::Item::AddStartItem(m_rewardIndex, total);
            break;
        case REWARD_TYPE::ITEM:
            Controller::Item::AddItem(m_rewardIndex, total);
            break;
        case REWARD_TYPE::BALL:
            break;
    }
    // Removes the offer until the next SetData, so each reward can be multiplied once. The group
    // around the button still fades in, but with nothing to show.
    m_btnAds->node()->SetActive(false);
}

// Holds the reward sound back until the advert is gone. Gems pass false, as their fly-in brings
// the buttons back.
Routine UIPopupRewardEffect::WaitAdsClosed(bool showButtons) {
    co_await WaitUntil([this] { return m_isCloseRewardAds; });
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::rewardPopup);
    if (showButtons) ShowButtons();
}
