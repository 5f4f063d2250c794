// The ready popup's template: title with its note and hard mark, close button, the miniature in
// its scroll view, the three start items with the guide button, extra balls and play.
#include "motion/TransformUtil.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIPopupReady.h"
#include "screens/round/UIReadyItem.h"
#include "screens/round/UIReadyScrollBlocks.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{660, 1120};
// The width follows the row height: eleven rows' height plus 20 to spare. A change to kRowHeight
// therefore changes the list and the frame around it too.
constexpr Vec2 kListSize{11 * UIReadyScrollBlocks::kRowHeight + 20, 500};
constexpr float kListY = 185;
constexpr float kItemsY = -190;
constexpr float kButtonsY = -430;

// Builds the frame first and the view after it as its sibling, so the rows draw over the frame,
// which is 24 larger both ways and shows a border of 12 on each side. The view node carries the
// mask, the scroll and the returned list together.
ui::ListView* MakeMiniature(Node* body) {
    ui::Image* frame = ui::MakeSliced(body, "MiniatureFrame", "ui/panel_inset", 32,
                                      {kListSize.x + 24, kListSize.y + 24}, {0, kListY});
    frame->SetRaycastTarget(false);
    Node* view = ui::MakeRect("scroller", body, kListSize, {0, kListY});
    view->AddBehaviour<ui::Image>()->SetColor({0, 0, 0, 0});  // takes the drags between rows
    view->AddBehaviour<ui::RectMask>();
    auto* scroll = view->AddBehaviour<ui::ScrollRect>();
    scroll->SetAxes(false, true);
    // The content hangs from the view's top edge and starts with no height; no rows are made here.
    Node* content = ui::MakeRect("Content", view, {kListSize.x, 0}, {}, ui::kTop);
    scroll->SetContent(ui::RectTransform::Of(content));
    return view->AddBehaviour<ui::ListView>();
}

}  // namespace

Node* UIPopupReady::BuildTemplate(Node* parent) {
    // The item template has to be registered before the loop below instantiates it. The check
    // keeps a second build of this popup from registering it again.
    if (!Templates::Has(UIReadyItem::kTemplateName))
        Templates::Register(UIReadyItem::kTemplateName, &UIReadyItem::BuildTemplate);
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupReady>();
    Node* body = shell.body;
    UIStyle::MakePad(body);
    popup->m_textTitle = UIStyle::MakeTitle(body, kBodySize.x);
    // The note hangs on the title's parent, not on the body, so it moves with the ribbon.
    Node* ribbon = popup->m_textTitle->node()->parent();
    ui::Image* note = ui::MakeImage(ribbon, "m_rectTitleNote", "ui/icon_music", {54, 54});
    note->SetRaycastTarget(false);
    note->SetPreserveAspect(true);
    popup->m_rectTitleNote = ui::RectTransform::Of(note->node());
    popup->m_textHard = RoundUi::MakeLabel(body, "m_textHard", 28, {240, 40}, {0, -70}, ui::kTop);
    popup->m_textHard->SetColor(UIStyle::kMinus);
    popup->m_textHard->SetWrap(false);
    popup->m_btnClose = UIStyle::MakeIconButton(body, "m_btnClose", "ui/icon_close", {-18, -18}, 80);
    // Replaces the position given above: the button now sits 14 outside the corner instead of 18
    // inside it.
    if (auto* rect = ui::RectTransform::Of(popup->m_btnClose->node()))
        rect->Place({1, 1}, {14, 14}, {80, 80});

    popup->scroller = MakeMiniature(body);

    // Needs one x for each slot of m_arrayReadyItems, since the loop runs over the array's size
    // and not over this table's.
    static constexpr float kItemX[3] = {-190, 0, 190};
    for (size_t i = 0; i < popup->m_arrayReadyItems.size(); ++i) {
        Node* made = Templates::Instantiate(UIReadyItem::kTemplateName, body);
        // A failed instantiation leaves that slot as it was, and the other items are still built.
        if (!made) continue;
        made->SetName("m_arrayReadyItems_" + std::to_string(i));
        Util::Transform::SetParent(made, body, false, {kItemX[i], kItemsY, 0});
        if (auto* rect = ui::RectTransform::Of(made)) rect->SetAnchoredPosition({kItemX[i], kItemsY});
        popup->m_arrayReadyItems[i] = made->GetBehaviour<UIReadyItem>();
    }
    // Ends up at y -70, above and to the right of the third item at x 190.
    popup->m_btnExplainItem =
        UIStyle::MakeIconButton(body, "m_btnExplainItem", "ui/icon_help", {290, kItemsY + 120}, 64);

    auto addBall =
        UIStyle::MakeButton(body, "m_btnAddBall", UIStyle::ButtonColor::Pink, {300, 110}, {-160, kButtonsY});
    popup->m_btnAddBall = addBall.button;
    popup->m_textAddball = addBall.label;
    // Makes room for the ad icon: the label spans -66 to 134 and the icon, 64 wide around -100,
    // spans -132 to -68.
    if (auto* rect = ui::RectTransform::Of(addBall.label->node()))
        rect->Place(ui::kCenter, {34, 2}, {200, 80});
    ui::Image* adIcon =
        ui::MakeImage(addBall.button->node(), "m_rectAdsIcon", "ui/icon_ad", {64, 64}, {-100, 2});
    adIcon->SetRaycastTarget(false);
    popup->m_rectAdsIcon = ui::RectTransform::Of(adIcon->node());
    // A child of the ad icon, so hiding the icon hides this mark with it.
    ui::Image* noAds = ui::MakeImage(adIcon->node(), "m_objNoAds", "ui/icon_no_ad", {64, 64});
    noAds->SetRaycastTarget(false);
    popup->m_objNoAds = noAds->node();

    auto play =
        UIStyle::MakeButton(body, "m_btnPlay", UIStyle::ButtonColor::Green, {260, 110}, {170, kButtonsY});
    popup->m_btnPlay = play.button;
    // Play shows an icon alone; its label is switched off and not kept in the popup.
    play.label->node()->SetActive(false);
    ui::Image* playIcon = ui::MakeImage(play.button->node(), "Icon", "ui/icon_play", {80, 80}, {0, 4});
    playIcon->SetRaycastTarget(false);
    return shell.root;
}
