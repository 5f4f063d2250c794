/*
 * Builds the piggy bank popup and keeps its texts in step with the bank's saved coins, level and
 * bonus. OnEnable subscribes to coin and language changes, and both lead back to SetText, which
 * refills the labels and then starts PlaceLevelBonus to line up the two bonus texts a frame later.
 * OnDisable undoes the subscriptions and stops that routine. A buy tap asks the coin pig
 * controller for the reward first and opens the reward popup after it is granted.
 */
#include "screens/lobby/UIPopupCoinBank.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIPopupCoinBankInfo.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/round/UICoinPig.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{640, 920};
constexpr float kBonusGap = 12;  // between the two parts of the level-bonus line

void PlayButtonSound() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

}  // namespace

Node* UIPopupCoinBank::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupCoinBank>();
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    // Centred near the body's top left corner: x = -320 + 18 = -302 and y = 460 - 18 = 442.
    popup->m_btnInfo = UIStyle::MakeIconButton(shell.body, "m_btnInfo", "ui/icon_help",
                                               {-kBodySize.x * 0.5f + 18, kBodySize.y * 0.5f - 18}, 80);

    popup->m_transRootUICoinPig = ui::MakeRect("m_transRootUICoinPig", shell.body, {400, 360}, {0, 140});

    Node* bonus = ui::MakeRect("LevelBonus", shell.body, {560, 56}, {0, -90});
    popup->m_textLevelBonus = UIStyle::MakeLabel(bonus, "m_textLevelBonus", 36, {270, 56});
    popup->m_textLevelBonusValue = UIStyle::MakeLabel(bonus, "m_textLevelBonusValue", 36, {270, 56});
    // Both texts stay on one line and shrink to fit instead of wrapping, since PlaceLevelBonus
    // sets them side by side by their drawn widths.
    for (ui::Text* text : {popup->m_textLevelBonus, popup->m_textLevelBonusValue}) {
        text->SetWrap(false);
        text->SetBestFit(true, 20);
    }
    popup->m_textLevelBonusValue->SetColor(UIStyle::kYellow);

    popup->m_textExplain = UIStyle::MakeLabel(shell.body, "m_textExplain", 30, {540, 150}, {0, -200});
    popup->m_textExplain->SetBestFit(true, 18);
    popup->m_textExplain->SetLineSpacing(1.1f);

    auto buy = UIStyle::MakeButton(shell.body, "m_btnBuy", UIStyle::ButtonColor::Pink, {320, 104}, {0, -350});
    popup->m_btnBuy = buy.button;
    popup->m_textBuy = buy.label;
    return shell.root;
}

// The gem counter and the pig are attached at the first opening and kept for later ones, while the
// pig's SetData runs at each opening so that a kept pig is filled again.
void UIPopupCoinBank::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::CoinPig::m_eventChangeCoinPig.Subscribe(this, [this] { SetText(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    SetText();
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    if (!m_coinPig) m_coinPig = UICoinPig::Attach(m_transRootUICoinPig);
    if (m_coinPig) m_coinPig->SetData();
}

void UIPopupCoinBank::OnDisable() {
    // The subscribed lambdas hold this popup's pointer, so they are taken off here, under the same
    // key they were added with.
    Controller::CoinPig::m_eventChangeCoinPig.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    StopRoutine(m_coroutinePlace);
    PopupBaseAnimation::OnDisable();
}

void UIPopupCoinBank::SetText() {
    TranslateManager& translate = TranslateManager::Instance();
    const CoinPigData& bank = Data::CoinPig().coinPigData;
    // Full means the coin count equals the second target exactly; a count below it, or a bank
    // without save data, gets the ordinary explanation.
    const bool isFull = bank.m_saveData && bank.m_saveData->coin == bank.target_02;
    UIStyle::SetKeyText(m_textTitle, "Normal117");
    UIStyle::SetKeyText(m_textExplain, isFull ? "Normal140" : "Normal118");
    UIStyle::SetKeyText(m_textBuy, "Normal98");
    // The bonus is shown as a whole number, its fraction dropped (12.5 % shows 12).
    const int bonus = static_cast<int>(bank.bonus);
    UIStyle::SetPlainText(m_textLevelBonus, Log::Format("{0} {1}", {translate.GetTranslateText("Normal23"),
                                                                    std::to_string(bank.level)}));
    UIStyle::SetPlainText(
        m_textLevelBonusValue,
        Log::Format("{0} {1}%", {translate.GetTranslateText("Normal22"), std::to_string(bonus)}));
    // A coin change and a language change can come close together. Stopping the earlier routine
    // leaves one pending placement, for the newest texts. An inactive popup starts none; OnEnable
    // calls SetText again.
    StopRoutine(m_coroutinePlace);
    if (isActiveAndEnabled()) m_coroutinePlace = StartRoutine(PlaceLevelBonus());
}

// Runs one frame after the texts were set and measures them as drawn, so the pair stays centred
// whatever the language or the number of digits.
Routine UIPopupCoinBank::PlaceLevelBonus() {
    co_await NextFrame();
    auto* left = ui::RectTransform::Of(m_textLevelBonus->node());
    auto* right = ui::RectTransform::Of(m_textLevelBonusValue->node());
    const float a = LobbyLayout::ShownWidth(*m_textLevelBonus);
    const float b = LobbyLayout::ShownWidth(*m_textLevelBonusValue);
    // The two texts centred together as one line.
    const float start = -(a + kBonusGap + b) * 0.5f;
    // Positions are the middles of the texts. With a = 100 and b = 140 the line is 252 wide and
    // starts at -126, so the left text goes to -76 and the right one to 56, ending at 126.
    left->SetAnchoredPosition({start + a * 0.5f, 0});
    right->SetAnchoredPosition({start + a + kBonusGap + b * 0.5f, 0});
}

void UIPopupCoinBank::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
    m_btnInfo->onClick.Subscribe(this, [this] { OnClickInfo(); });
    m_btnBuy->onClick.Subscribe(this, [this] { OnClickBuy(); });
}

void UIPopupCoinBank::RemoveButtonEvent() {
    m_btnClose->onClick.Unsubscribe(this);
    m_btnInfo->onClick.Unsubscribe(this);
    m_btnBuy->onClick.Unsubscribe(this);
}

void UIPopupCoinBank::OnClickClose() {
    PlayButtonSound();
    Close();
}

// The back key takes the close button's path, sound included.
void UIPopupCoinBank::OnAndroidBackKey() {
    OnClickClose();
}

void UIPopupCoinBank::OnClickInfo() {
    PlayButtonSound();
    UIManager::Instance().OpenPopup<UIPopupCoinBankInfo>();
}

void UIPopupCoinBank::OnClickBuy() {
    PlayButtonSound();
    // Both calls must succeed before the reward popup opens: EnableReward asks whether the bank
    // can be broken, GetReward does it. If either refuses, the tap does nothing beyond its sound
    // and this popup stays as it was.
    if (!Controller::CoinPig::EnableReward()) return;
    if (!Controller::CoinPig::GetReward()) return;
    // The gems wait as pending gems; the reward popup's fly-in moves them into the balance.
    if (auto* reward = UIManager::Instance().OpenPopup<UIPopupRewardEffect>())
        reward->SetData(REWARD_TYPE::GEM, Data::CoinPig().coinReward, "piggybank", false, 0, 0, {});
}
