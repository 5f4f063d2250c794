/*
 * Shows the gem count with a shop button and an optional, short-lived mark for the difference
 * after a change. Attach registers the template when needed, instantiates it under an anchor and
 * sets the button's visibility. While enabled, the display listens for gem changes, reads the
 * count anew from the save data and compares it with m_prevGem. The shop is opened through one
 * action shared by all displays.
 */
#include "shell/UIGem.h"

#include <string>

#include "motion/TransformUtil.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerUser.h"
#include "shell/SoundFacade.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr std::string_view kChangeClip = "GemChange";

// Read at each click, so an action set later also reaches displays that already exist.
std::function<void()>& OpenShop() {
    static std::function<void()> open;
    return open;
}

// Counts as 0 while there is no save data.
int CurrentGem() {
    const auto* save = Data::User().userData.saveData;
    return save ? save->gem : 0;
}

}  // namespace

void UIGem::SetOpenShopAction(std::function<void()> openShop) {
    OpenShop() = std::move(openShop);
}

Node* UIGem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {236, 70});
    auto* gem = root->AddBehaviour<UIGem>();
    ui::Image* pad = ui::MakeSliced(root, "Pad", "ui/panel_inset", 32, {236, 64});
    pad->SetRaycastTarget(false);
    ui::Image* icon = ui::MakeImage(root, "GemIcon", "ui/icon_gem", {58, 58}, {10, 0}, ui::kLeft);
    icon->SetRaycastTarget(false);
    gem->m_transGemIcon = icon->node();
    gem->m_textGemCount = UIStyle::MakeLabel(root, "GemCount", 34, {120, 56}, {-6, 0});
    // One line only: a long count shrinks from size 34 towards 18 instead of wrapping.
    gem->m_textGemCount->SetWrap(false);
    gem->m_textGemCount->SetBestFit(true, 18);
    gem->m_btnShop = ui::MakeButton(root, "m_btnShop", {"ui/button_round"}, {56, 56}, {-4, 0}, ui::kRight);
    ui::Text* plus = UIStyle::MakeLabel(gem->m_btnShop->node(), "Plus", 44, {56, 56}, {0, 3});
    plus->SetText("+");
    plus->SetColor(UIStyle::kYellow);

    gem->m_objChangeGem = ui::MakeRect("ChangeGem", root, {160, 44}, {20, -44}, ui::kBottom);
    gem->m_textChangeGem = UIStyle::MakeLabel(gem->m_objChangeGem, "ChangeText", 30, {160, 44});
    gem->m_textChangeGem->SetWrap(false);
    gem->m_objChangeGem->SetActive(false);

    // The mark pops in, stays a moment and fades; it is hidden at the next change.
    ui::AnimationClip change(std::string(kChangeClip), 1.6f);
    // The paths repeat the node names given above, so renaming a node means changing its path too.
    change.Add("ChangeGem", ui::AnimProperty::Scale, AnimationCurve{{0, 1.4f}, {0.18f, 1.f}})
        .Add("ChangeGem/ChangeText", ui::AnimProperty::Alpha, AnimationCurve{{0, 1}, {1.1f, 1}, {1.6f, 0}});
    gem->m_anim = root->AddBehaviour<ui::AnimationPlayer>();
    // Real time lets the mark play out while game time is stopped.
    gem->m_anim->SetUpdateMode(ui::AnimationUpdateMode::RealTime);
    gem->m_anim->AddClip(std::move(change));
    return root;
}

platform::Node* UIGem::MakeColumnAnchor(platform::Node* parent) {
    constexpr platform::Vec2 kSize{236, 70};
    constexpr float kRightInset = 140, kTopInset = 52;
    // Measured from the top centre: half the reference width less 140 + 118 = 258, which leaves
    // the right edge 140 units inside the reference width.
    const float x = platform::ui::Canvas::kReferenceResolution.x * 0.5f - kRightInset - kSize.x * 0.5f;
    return platform::ui::MakeRect("RootUIGem", parent, kSize, {x, -kTopInset}, platform::ui::kTop);
}

UIGem* UIGem::Attach(Node* anchor, bool isShopActive) {
    if (!Templates::Has(kTemplateName)) Templates::Register(kTemplateName, &UIGem::BuildTemplate);
    Node* made = Templates::Instantiate(kTemplateName, anchor);
    UIGem* gem = made ? made->GetBehaviour<UIGem>() : nullptr;
    if (!gem) return nullptr;
    Util::Transform::SetParent(made, anchor);
    if (auto* rt = ui::RectTransform::Of(made)) rt->SetAnchoredPosition({0, 0});
    gem->SetShopButton(isShopActive);
    return gem;
}

void UIGem::SetShopButton(bool isActive) {
    if (m_btnShop) m_btnShop->node()->SetActive(isActive);
}

void UIGem::OnEnable() {
    // The present count becomes the baseline, so gems gained or spent while the display was
    // disabled raise no mark.
    m_prevGem = CurrentGem();
    if (m_textGemCount) UIStyle::SetPlainText(m_textGemCount, std::to_string(m_prevGem));
    if (m_objChangeGem) m_objChangeGem->SetActive(false);
    if (m_btnShop) m_btnShop->onClick.Subscribe(this, [this] { OnClickShop(); });
    Controller::User::m_eventChangeGem.Subscribe(this, [this] { OnChangeGem(); });
}

void UIGem::OnDisable() {
    // Both listeners capture this, so they must go here; OnEnable adds them again.
    if (m_btnShop) m_btnShop->onClick.Unsubscribe(this);
    Controller::User::m_eventChangeGem.Unsubscribe(this);
}

void UIGem::OnChangeGem() {
    const int gem = CurrentGem();
    if (m_textGemCount) UIStyle::SetPlainText(m_textGemCount, std::to_string(gem));
    // With the effect off m_prevGem stays as it was, so the next mark covers the whole difference:
    // 100 to 150 unmarked, then 170 marked, shows 70.
    if (!m_isChangeEffect) return;
    if (m_objChangeGem) m_objChangeGem->SetActive(false);
    if (gem == m_prevGem) return;
    const int diff = gem - m_prevGem;
    if (m_objChangeGem && m_textChangeGem) {
        m_objChangeGem->SetActive(true);
        // A loss carries its own minus sign and a gain has no plus: 120 to 90 shows -30, 90 to 140
        // shows 50.
        m_textChangeGem->SetText(std::to_string(diff));
        m_textChangeGem->SetColor(diff > 0 ? UIStyle::kYellow : UIStyle::kMinus);
        if (m_anim) m_anim->Play(kChangeClip);
    }
    m_prevGem = gem;
}

void UIGem::OnClickShop() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // Calling an empty std::function would throw, so without an action the click only logs a
    // warning.
    if (auto& open = OpenShop())
        open();
    else
        Log::Warning("UIGem: no gem shop has been set up to open");
}
