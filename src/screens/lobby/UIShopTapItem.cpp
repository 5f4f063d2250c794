/*
 * Lays out the ball cells in a vertically scrolling grid and handles the choice of a ball. The
 * cells are made when the tab is first enabled and bound to the ball records again on each
 * opening. A tap goes from the cell to OnClickBall, which changes the selection through the shop
 * and then refreshes all cells.
 */
#include "screens/lobby/UIShopTapItem.h"

#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerShop.h"
#include "screens/lobby/UIShopBall.h"
#include "tables/Data.h"

using namespace platform;

namespace {
constexpr float kTopPadding = 12;
}

UIShopTapItem* UIShopTapItem::Build(Node* parent, Vec2 size) {
    Node* page = ui::MakeRect("UIShopTapItem", parent, size);
    auto* tab = page->AddBehaviour<UIShopTapItem>();
    ui::Image* frame = ui::MakeSliced(page, "Frame", "ui/panel_inset", 32, size);
    frame->SetRaycastTarget(false);
    Node* viewport = ui::MakeStretch("Viewport", page, {8, 8, 8, 8});
    viewport->AddBehaviour<ui::RectMask>();
    // A clear picture over the whole viewport: a drag between the cells scrolls too.
    viewport->AddBehaviour<ui::Image>()->SetColor({0, 0, 0, 0});
    auto* scroll = viewport->AddBehaviour<ui::ScrollRect>();
    scroll->SetAxes(false, true);
    scroll->SetViewport(ui::RectTransform::Of(viewport));
    // The width leaves out the viewport's insets of 8 on both sides. The height starts at 0 and is
    // set once the cells are made.
    tab->m_transBalls = ui::MakeRect("m_transBalls", viewport, {size.x - 16, 0});
    ui::RectTransform::Of(tab->m_transBalls)->Set(ui::kTop, ui::kTop, ui::kTop, {0, 0}, {size.x - 16, 0});
    scroll->SetContent(ui::RectTransform::Of(tab->m_transBalls));
    page->SetActive(false);
    return tab;
}

void UIShopTapItem::OnEnable() {
    // Must be a reference: the cells keep pointers to these elements, so the list must not be
    // rebuilt while they are in use.
    auto& balls = Data::Ball().ballDatas;
    if (m_arrayBalls.empty()) {
        if (!Templates::Has(UIShopBall::kTemplateName))
            Templates::Register(UIShopBall::kTemplateName, &UIShopBall::BuildTemplate);
        for (size_t i = 0; i < balls.size(); ++i) {
            Node* made = Templates::Instantiate(UIShopBall::kTemplateName, m_transBalls);
            auto* cell = made ? made->GetBehaviour<UIShopBall>() : nullptr;
            // If a cell cannot be made the grid ends there, and the height below counts just the
            // cells that exist.
            if (!cell) break;
            const int column = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            const Vec2 size = ui::RectTransform::Of(made)->size();
            // Column 1 lies on the centre line, with column 0 one step to its left and column 2
            // one step to its right, so the formula suits three columns. Rows go down, hence the
            // negative y.
            ui::RectTransform::Of(made)->Place(ui::kTop,
                                               {static_cast<float>(column - 1) * kCellStep.x,
                                                -kTopPadding - static_cast<float>(row) * kCellStep.y},
                                               size);
            m_arrayBalls.push_back(cell);
        }
        // Rounds up, so a partly filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3
        // rows.
        const int rows = (static_cast<int>(m_arrayBalls.size()) + kColumns - 1) / kColumns;
        // Rows are one step apart, but the last needs a full cell height: 3 rows take two steps,
        // one cell and the padding at top and bottom.
        if (auto* content = ui::RectTransform::Of(m_transBalls))
            content->SetHeight(kTopPadding * 2 + static_cast<float>(rows - 1) * kCellStep.y +
                               UIShopBall::kCellSize.y);
    }
    // Runs on each opening, so changes made while the tab was closed show up. Both sizes bound the
    // loop, as the grid may hold fewer cells than there are balls.
    for (size_t i = 0; i < m_arrayBalls.size() && i < balls.size(); ++i)
        m_arrayBalls[i]->SetData(&balls[i], [this](BallData* ball) { OnClickBall(ball); });
}

// Leaving the tab counts as having seen the new balls.
void UIShopTapItem::OnDisable() {
    Controller::Shop::ShowNewOpenBall();
}

void UIShopTapItem::OnClickBall(BallData* ballData) {
    if (!ballData) return;
    Controller::Shop::SelectBall(ballData->index);
    Controller::Shop::ShowNewOpenBall();
    // All cells are refreshed, not just the tapped one, because the ball selected before must lose
    // its mark too.
    for (UIShopBall* cell : m_arrayBalls) cell->Refresh();
}
