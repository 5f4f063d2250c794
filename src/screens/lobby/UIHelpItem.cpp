/*
 * Builds a help page and fills it from a HelpData record. SetData keeps the pointer, sets the
 * picture and hands over to SetText, which reads name and explanation from the kept record;
 * SetText can therefore be run again by itself when the language changes. The page holds no copy,
 * so the record must stay alive as long as the page may refresh its texts.
 */
#include "screens/lobby/UIHelpItem.h"

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/LobbyLayout.h"
#include "shell/SpriteManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

Node* UIHelpItem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {kPageWidth, kPageHeight});
    auto* item = root->AddBehaviour<UIHelpItem>();
    ui::Image* frame = ui::MakeSliced(root, "Frame", "ui/panel_inset", 32, {230, 180}, {0, -30}, ui::kTop);
    frame->SetRaycastTarget(false);
    item->m_imgIcon = ui::MakeImage(frame->node(), "m_imgIcon", "", {160, 120});
    item->m_imgIcon->SetRaycastTarget(false);
    item->m_textTitle = UIStyle::MakeLabel(root, "m_textTitle", 40, {kPageWidth - 20, 60});
    ui::RectTransform::Of(item->m_textTitle->node())->Place(ui::kTop, {0, -236}, {kPageWidth - 20, 60});
    item->m_textTitle->SetWrap(false);
    // The title may not wrap, so a long translation shrinks, down to size 22, to stay on its line.
    item->m_textTitle->SetBestFit(true, 22);
    item->m_textTitle->SetColor(UIStyle::kCyan);
    item->m_textExplain = UIStyle::MakeLabel(root, "m_textExplain", 30, {kPageWidth - 30, 250});
    ui::RectTransform::Of(item->m_textExplain->node())->Place(ui::kTop, {0, -306}, {kPageWidth - 30, 250});
    item->m_textExplain->SetBestFit(true, 18);
    item->m_textExplain->SetLineSpacing(1.1f);
    item->m_textExplain->SetAlignment(TextAnchor::UpperCenter);
    return root;
}

void UIHelpItem::SetData(const HelpData* helpData) {
    m_helpData = helpData;
    // Null is stored before this return, so later SetText calls do nothing, while the picture and
    // texts already on the page stay as they are.
    if (!helpData) return;
    // The picture at its own size, so every page's art keeps its pixels.
    LobbyLayout::SetPicture(m_imgIcon, SpriteManager::GetHelpIcon(helpData->index));
    SetText();
}

void UIHelpItem::SetText() {
    if (!m_helpData) return;
    UIStyle::SetKeyText(m_textTitle, m_helpData->name);
    UIStyle::SetKeyText(m_textExplain, m_helpData->explain);
}
