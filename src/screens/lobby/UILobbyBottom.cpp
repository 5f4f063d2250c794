/*
 * Builds the lobby's bottom bar and answers its buttons. Build creates the nodes and stores
 * pointers to them in the members, which the other methods work on. OnEnable subscribes to clicks,
 * data events and screen resizes and then brings marks, texts and width up to date; OnDisable
 * takes the same subscriptions back. The click handlers play the button sound first and then hand
 * over to a popup, the game service or the classic round.
 */
#include "screens/lobby/UILobbyBottom.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerAchievement.h"
#include "progression/ControllerClassic.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIPopupDailyFree.h"
#include "screens/lobby/UIPopupLevelList.h"
#include "screens/lobby/UIPopupPremiumPass.h"
#include "screens/lobby/UIPopupSetting.h"
#include "screens/lobby/UIPopupShop.h"
#include "screens/round/UIPopupClassicResult.h"
#include "screens/round/UIPopupReady.h"
#include "services/GameServiceManager.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBarSize{720, 560};
constexpr float kFunctionY = 92;       // centre of the function buttons above the bar's bottom
constexpr float kFunctionLabelY = 22;  // centre of the label under each of them
constexpr float kFunctionLabelSize = 22;
constexpr float kFunctionGap = 114;  // between the centres of two function buttons
constexpr float kFunctionSize = 100;
constexpr Vec2 kPlaySize{460, 128};
constexpr float kPlayY = 480;  // above the stage's amplifiers
constexpr Vec2 kClassicSize{340, 104};
constexpr float kClassicY =
    606;  // just above the play button, below the stage's strings on short screens too

struct FunctionButton {
    ui::Button* button;
    Node* alert;
    ui::Text* label;
};

// A round neon pad with its icon and the alert mark at its top right.
FunctionButton MakeFunction(Node* bar, std::string_view name, std::string_view alertName,
                            std::string_view icon, int slot) {
    // Six slots spread evenly around the bar's centre: slot 0 lands at (0 - 2.5) * 114 = -285 and
    // slot 5 at 285.
    const float x = (static_cast<float>(slot) - 2.5f) * kFunctionGap;
    // kFunctionY is a centre, while a position from ui::kBottom is given for the lower edge, hence
    // 92 - 50 = 42. The label below is placed the same way, at 22 - 15 = 7.
    ui::Button* button = ui::MakeButton(bar, name, {"ui/button_round"}, {kFunctionSize, kFunctionSize},
                                        {x, kFunctionY - kFunctionSize / 2}, ui::kBottom);
    ui::Image* image = ui::MakeImage(button->node(), "Icon", icon, {66, 66});
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    ui::Image* alert = ui::MakeImage(button->node(), alertName, "ui/icon_alert", {40, 40}, {-2, -2}, {1, 1});
    alert->SetRaycastTarget(false);
    // substr(5) drops the "m_btn" prefix, so "m_btnShop" gives "ShopLabel". A name shorter than
    // five characters would make substr throw.
    ui::Text* label = UIStyle::MakeLabel(bar, std::string(name.substr(5)) + "Label", kFunctionLabelSize,
                                         {kFunctionGap - 4, 30});
    if (auto* rect = label->rectTransform())
        rect->Place(ui::kBottom, {x, kFunctionLabelY - 15}, {kFunctionGap - 4, 30});
    // A label may not wrap into a second line, so a long translation has to shrink into its 110
    // units. That width is 4 less than the slot gap, which keeps neighbouring labels apart.
    label->SetWrap(false);
    label->SetBestFit(true, 15);
    label->SetRaycastTarget(false);
    return {button, alert->node(), label};
}

void PlayButtonSound() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

// Sends the number of the last cleared level to the leaderboard. A player who has cleared nothing
// has no such level, and then nothing is sent.
void ReportLastClearLevel() {
    if (LevelData* last = Data::Level().GetLastClearLevelData())
        GameServiceManager::Instance().ReportLeaderboard(last->level,
                                                         Controller::Achievement::GetLeaderboardID());
}

}  // namespace

UILobbyBottom* UILobbyBottom::Build(Node* parent) {
    Node* bar = ui::MakeRect("UILobbyBottom", parent, kBarSize, {0, 0}, ui::kBottom);
    auto* self = bar->AddBehaviour<UILobbyBottom>();

    // Made before the buttons so that it is drawn behind them; it takes no taps.
    ui::Image* shelf = ui::MakeSliced(bar, "Shelf", "ui/panel_inset", 32, {700, 150}, {0, 6}, ui::kBottom);
    shelf->SetRaycastTarget(false);

    auto shop = MakeFunction(bar, "m_btnShop", "m_objAlertShop", "ui/icon_shop", 0);
    auto dailyFree = MakeFunction(bar, "m_btnDailyFree", "m_objAlertDailyFree", "ui/icon_gift", 1);
    auto pass = MakeFunction(bar, "m_btnPass", "m_objAlertPass", "ui/icon_pass", 2);
    auto rank = MakeFunction(bar, "m_btnRank", "m_objAlertRank", "ui/icon_leaderboard", 3);
    auto setting = MakeFunction(bar, "m_btnSetting", "m_objAlertSetting", "ui/icon_settings", 4);
    auto levelList = MakeFunction(bar, "m_btnLevelList", "m_objAlertLevelList", "ui/icon_level_list", 5);
    self->m_btnShop = shop.button;
    self->m_objAlertShop = shop.alert;
    self->m_btnDailyFree = dailyFree.button;
    self->m_objAlertDailyFree = dailyFree.alert;
    self->m_btnPass = pass.button;
    self->m_objAlertPass = pass.alert;
    self->m_btnRank = rank.button;
    self->m_objAlertRank = rank.alert;
    self->m_btnSetting = setting.button;
    self->m_objAlertSetting = setting.alert;
    self->m_btnLevelList = levelList.button;
    self->m_objAlertLevelList = levelList.alert;
    // This order must match kFunctionKeys in SetText, which pairs labels and keys by index.
    self->m_arrayTextFunction = {shop.label, dailyFree.label, pass.label,
                                 rank.label, setting.label,   levelList.label};

    // The button is placed again from the bar's bottom: its lower edge is at 480 - 64 = 416 and
    // its top at 544. The classic button starts at 606 - 52 = 554, which leaves 10 between them,
    // so a change to either height or size must keep that gap.
    auto play = UIStyle::MakeButton(bar, "m_btnPlay", UIStyle::ButtonColor::Green, kPlaySize, {0, kPlayY});
    if (auto* rect = ui::RectTransform::Of(play.button->node()))
        rect->Place(ui::kBottom, {0, kPlayY - kPlaySize.y / 2}, kPlaySize);
    ui::Image* playIcon =
        ui::MakeImage(play.button->node(), "Icon", "ui/icon_play", {72, 72}, {40, 0}, ui::kLeft);
    playIcon->SetRaycastTarget(false);
    play.label->node()->SetName("m_textLevel");
    // Moved 30 to the right of the centre to leave room for the play icon at the left edge.
    if (auto* rect = ui::RectTransform::Of(play.label->node())) rect->Place(ui::kCenter, {30, 2}, {320, 100});
    play.label->SetFontSize(52);
    self->m_btnPlay = play.button;
    self->m_textLevel = play.label;

    auto classic =
        UIStyle::MakeButton(bar, "m_btnClassic", UIStyle::ButtonColor::Pink, kClassicSize, {0, kClassicY});
    if (auto* rect = ui::RectTransform::Of(classic.button->node()))
        rect->Place(ui::kBottom, {0, kClassicY - kClassicSize.y / 2}, kClassicSize);
    classic.label->node()->SetName("m_textClassic");
    // The name sits 16 above the button's centre and the best turn 24 below it, so both lines fit
    // on one button.
    if (auto* rect = ui::RectTransform::Of(classic.label->node()))
        rect->Place(ui::kCenter, {0, 16}, {300, 54});
    classic.label->SetFontSize(40);
    ui::Text* best = UIStyle::MakeLabel(classic.button->node(), "m_textClassicBest", 26, {300, 34}, {0, -24});
    best->SetRaycastTarget(false);
    self->m_btnClassic = classic.button;
    self->m_textClassic = classic.label;
    self->m_textClassicBest = best;
    return self;
}

// Each subscription is keyed by this and its lambda captures this, so each one added here needs
// its counterpart in OnDisable; otherwise an event could still call into a bar that is disabled or
// gone.
void UILobbyBottom::OnEnable() {
    Controller::DailyFree::m_eventChangeDailyFree.Subscribe(this, [this] { RefreshAlert(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    // Connects one button to one handler. The member pointer is captured by value because the
    // lambda outlives this call, and a null button is skipped.
    auto wire = [this](ui::Button* button, void (UILobbyBottom::*action)()) {
        if (button) button->onClick.Subscribe(this, [this, action] { (this->*action)(); });
    };
    wire(m_btnShop, &UILobbyBottom::OnClickShop);
    wire(m_btnDailyFree, &UILobbyBottom::OnClickDailyFree);
    wire(m_btnPass, &UILobbyBottom::OnClickPass);
    wire(m_btnRank, &UILobbyBottom::OnClickRank);
    wire(m_btnSetting, &UILobbyBottom::OnClickSetting);
    wire(m_btnLevelList, &UILobbyBottom::OnClickLevelList);
    wire(m_btnPlay, &UILobbyBottom::OnClickPlay);
    wire(m_btnClassic, &UILobbyBottom::OnClickClassic);
    Controller::Classic::m_eventChangeClassicBest.Subscribe(this, [this] { SetText(); });
    // The events only report changes from now on, so whatever changed while the bar was disabled
    // is picked up here.
    RefreshAlert();
    SetText();
    Screen::onResize.Subscribe(this, [this] { FitWidth(); });
    FitWidth();
}

void UILobbyBottom::OnDisable() {
    Screen::onResize.Unsubscribe(this);
    Controller::DailyFree::m_eventChangeDailyFree.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    Controller::Classic::m_eventChangeClassicBest.Unsubscribe(this);
    // Must list the same buttons that OnEnable wires.
    for (ui::Button* button : {m_btnShop, m_btnDailyFree, m_btnPass, m_btnRank, m_btnSetting, m_btnLevelList,
                               m_btnPlay, m_btnClassic})
        if (button) button->onClick.Unsubscribe(this);
}

void UILobbyBottom::RefreshAlert() {
    for (Node* alwaysHidden :
         {m_objAlertShop, m_objAlertPass, m_objAlertRank, m_objAlertSetting, m_objAlertLevelList})
        if (alwaysHidden) alwaysHidden->SetActive(false);
    if (m_objAlertDailyFree) m_objAlertDailyFree->SetActive(Data::DailyFree().enableAlert);
}

void UILobbyBottom::FitWidth() {
    const ui::Canvas* canvas = ui::Canvas::RootOf(node());
    const float scale = canvas ? canvas->scaleFactor() : 0;
    // Without a canvas, a positive scale or a screen width there is nothing to compute from, so
    // the bar keeps its present scale until the next call.
    if (scale <= 0 || Screen::width() <= 0) return;
    // Screen pixels turned into canvas units: 1080 pixels at scale factor 2 are 540 units, and 540
    // / 720 shrinks the bar to 0.75. The cap of 1 keeps it from growing on wide screens.
    const float width = static_cast<float>(Screen::width()) / scale;
    const float fit = std::min(1.f, width / kBarSize.x);
    node()->SetLocalScale({fit, fit, 1});
}

void UILobbyBottom::SetText() {
    // Stands for the whole bar: without the level text, none of the other texts is touched either.
    if (!m_textLevel) return;
    // With no open level the button shows level 1. OnClickPlay uses the same fallback, and the two
    // must agree so that the button names the level it starts.
    LevelData* open = Data::Level().GetLastOpenLevelData();
    TranslateManager& translate = TranslateManager::Instance();
    std::string text = Log::Format(
        "{0} {1}", {translate.GetTranslateText("Normal23"), std::to_string(open ? open->level : 1)});
    m_textLevel->SetText(text);
    translate.ChangeFont(*m_textLevel);
    // The labels under the function buttons, in their order.
    constexpr std::string_view kFunctionKeys[] = {"Riff61",    "Riff62", "Riff63",
                                                  "Normal188", "Riff64", "Riff65"};
    // The loop is bounded by the labels, not the keys, so a label added to the array needs a key
    // as well, or the read runs past the end of kFunctionKeys.
    for (size_t i = 0; i < m_arrayTextFunction.size(); ++i) {
        if (ui::Text* label = m_arrayTextFunction[i]) {
            // Back to the full size first, since the last call may have left the labels smaller.
            // Without this, a change from a long language to a short one would keep the small
            // size.
            label->SetFontSize(kFunctionLabelSize);
            UIStyle::SetKeyText(label, kFunctionKeys[i]);
        }
    }
    // One size for the row, the one its longest label needs.
    LobbyLayout::ShareSmallestSize({m_arrayTextFunction.begin(), m_arrayTextFunction.end()});
    UIStyle::SetKeyText(m_textClassic, "Classic01");
    // Here the translated text is itself the pattern, so each language decides where the number
    // stands.
    UIStyle::SetPlainText(m_textClassicBest,
                          Log::Format(translate.GetTranslateText("Classic02"),
                                      {std::to_string(Controller::Classic::GetBestTurn())}));
}

void UILobbyBottom::OnClickShop() {
    PlayButtonSound();
    // The popup is told which goods to show only if opening it returned one.
    if (auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>()) shop->SetData(SHOP_TYPE::GEM);
}

void UILobbyBottom::OnClickDailyFree() {
    PlayButtonSound();
    UIManager::Instance().OpenPopup<UIPopupDailyFree>();
}

void UILobbyBottom::OnClickPass() {
    PlayButtonSound();
    UIManager::Instance().OpenPopup<UIPopupPremiumPass>();
}

// A player who is logged in sees the leaderboard at once. Otherwise a login is started, and the
// rest happens in its callback.
void UILobbyBottom::OnClickRank() {
    PlayButtonSound();
    IGameService& service = GameServiceManager::Instance();
    if (service.IsLogin()) {
        service.ShowLeaderboard();
        return;
    }
    // The callback captures nothing, so it does not depend on the bar still existing when the
    // login answers.
    service.Login(
        [](bool isLogin) {
            // Both outcomes are stored, a refused login as 0. Only a successful one goes on to the
            // leaderboard.
            PrefStore::SetInt("IsLogin", isLogin ? 1 : 0);
            if (!isLogin) return;
            // Reported before the leaderboard is shown, so the request to send the level goes out
            // first.
            ReportLastClearLevel();
            GameServiceManager::Instance().ShowLeaderboard(Controller::Achievement::GetLeaderboardID());
        },
        nullptr);
}

void UILobbyBottom::OnClickSetting() {
    PlayButtonSound();
    UIManager::Instance().OpenPopup<UIPopupSetting>();
}

void UILobbyBottom::OnClickLevelList() {
    PlayButtonSound();
    UIManager::Instance().OpenPopup<UIPopupLevelList>();
}

void UILobbyBottom::OnClickClassic() {
    PlayButtonSound();
    UIPopupClassicResult::StartNewRound();
}

void UILobbyBottom::OnClickPlay() {
    PlayButtonSound();
    LevelData* open = Data::Level().GetLastOpenLevelData();
    // The level is chosen before the popup opens, so it is already set when the popup starts up.
    Controller::Ingame::SetLevel(open ? open->level : 1);
    UIManager::Instance().OpenPopup<UIPopupReady>();
}
