/*
 * Offers the player the game's store page, at most once per save. CheckOpen, called at the end of
 * the result popup's clear sequence, decides whether to open it and marks it as shown. Once
 * enabled, the popup keeps its texts in the current language, and either button or the back key
 * closes it, with OK opening the store page first.
 */
#include "screens/round/UIPopupReview.h"

#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/round/RoundUi.h"
#include "services/StoreLinks.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {
constexpr Vec2 kBody{600, 600};
}

Node* UIPopupReview::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBody);
    auto* popup = shell.root->AddBehaviour<UIPopupReview>();
    // Hangs on the root instead of the body, so it is placed from the root's top right corner and
    // not from the panel's.
    popup->m_transRootGem = ui::MakeRect("m_transRootGem", shell.root, {236, 70}, {-140, -70}, {1, 1});
    Node* body = shell.body;
    UIStyle::MakePad(body);
    // A holder of 1 by 1 that gives the five stars a common origin at y 170.
    ui::Image* stars = ui::MakeImage(body, "Stars", "", {1, 1}, {0, 170});
    stars->SetRaycastTarget(false);
    for (int i = 0; i < 5; ++i) {
        // Centred by the index minus 2: x runs -168, -84, 0, 84, 168. With stars 72 wide that
        // leaves gaps of 12, and the middle one is raised by 14.
        ui::Image* star = ui::MakeImage(stars->node(), "Star" + std::to_string(i), "ui/star_filled", {72, 72},
                                        {(static_cast<float>(i) - 2) * 84, i == 2 ? 14.f : 0.f});
        star->SetRaycastTarget(false);
    }
    popup->m_textExplain = RoundUi::MakeLabel(body, "m_textExplain", UIStyle::kBodySize, {520, 200}, {0, 10});
    popup->m_textExplain->SetBestFit(true, 18);
    popup->m_textExplain->SetLineSpacing(1.1f);
    auto later = UIStyle::MakeButton(body, "m_btnLater", UIStyle::ButtonColor::Blue, {240, 96}, {-135, -200});
    popup->m_btnLater = later.button;
    popup->m_textLater = later.label;
    auto ok = UIStyle::MakeButton(body, "m_btnOK", UIStyle::ButtonColor::Green, {240, 96}, {135, -200});
    popup->m_btnOK = ok.button;
    popup->m_textOK = ok.label;
    return shell.root;
}

// Opens only if kReviewLevel is complete, local data exists and the popup was not shown before;
// the null checks must stay ahead of the reads they guard.
bool UIPopupReview::CheckOpen() {
    const LevelData* level = Data::Level().GetLevelData(kReviewLevel);
    SaveLocalUserData* local = Data::User().userData.saveLocalData;
    if (!level || !level->saveData || level->saveData->state != LOCK_STATE::COMPLETE || !local ||
        local->isShowReviewPopup)
        return false;
    // Set before opening and not taken back, so choosing later does not bring the popup up again.
    local->isShowReviewPopup = true;
    RoundUi::Play(SOUND_EFFECT_TYPE::popup_open);
    return UIManager::Instance().OpenPopup<UIPopupReview>() != nullptr;
}

void UIPopupReview::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // Attached on the first enable and kept for later ones.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootGem, true);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    RefreshTexts();
}

void UIPopupReview::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

void UIPopupReview::RefreshTexts() {
    UIStyle::SetKeyText(m_textExplain, "Normal71");
    UIStyle::SetKeyText(m_textLater, "Normal84");
    UIStyle::SetKeyText(m_textOK, "Normal09");
}

// Uses both buttons without a null check, so BuildTemplate must have set them. RemoveButtonEvent
// relies on the same.
void UIPopupReview::AddButtonEvent() {
    m_btnLater->onClick.Subscribe(this, [this] {
        RoundUi::Play(SOUND_EFFECT_TYPE::button);
        Close();
    });
    m_btnOK->onClick.Subscribe(this, [this] {
        RoundUi::Play(SOUND_EFFECT_TYPE::button);
        services::StoreLinks::OpenGameStorePage();
        Close();
    });
}

void UIPopupReview::RemoveButtonEvent() {
    m_btnLater->onClick.Unsubscribe(this);
    m_btnOK->onClick.Unsubscribe(this);
}

// Acts like the later button: the store page is not opened.
void UIPopupReview::OnAndroidBackKey() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    Close();
}
