/*
 * Builds the row template for the level list and fills a row with its levels. BuildTemplate
 * creates five pads, the path pieces between them and the two rises once; SetData then only hands
 * out data and switches nodes on or off. Both turn a level's position in the row into a place
 * through PlaceOf and PlaceX, so pads and path stay in step. A tap travels from the pad through a
 * lambda to m_actionSelectLevel.
 */
#include "screens/lobby/UILevelScrollItem.h"

#include <string>

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/UILevelItem.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

constexpr float kPathWidth = 8;

// Place 2 is the row's centre, so places 0 to 4 stand at -248, -124, 0, 124 and 248.
float PlaceX(int place) {
    return (static_cast<float>(place) - 2) * UILevelScrollItem::kItemGap;
}

ui::Image* MakePath(Node* row, std::string_view name, Vec2 size, Vec2 position) {
    ui::Image* path = ui::MakeImage(row, name, "", size, position);
    Color color = UIStyle::kMagenta;
    color.a = 0.55f;
    path->SetColor(color);
    path->SetRaycastTarget(false);
    return path;
}

}  // namespace

int UILevelScrollItem::PlaceOf(int rowIndex, int k) {
    // Row 2 ends with k = 4 at place 0, and row 1 above it starts with k = 0 at place 0, so the
    // path can rise straight.
    return rowIndex % 2 == 1 ? k : kLevelsPerRow - 1 - k;
}

Node* UILevelScrollItem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {720, kRowHeight});
    auto* row = root->AddBehaviour<UILevelScrollItem>();
    // Path pieces first, so the pads are drawn over them; each stops at the pads' edges.
    const float half = UILevelItem::kPadSize * 0.5f;
    for (int i = 0; i < kLevelsPerRow - 1; ++i) {
        const float x = (PlaceX(i) + PlaceX(i + 1)) * 0.5f;
        row->m_pathAcross[static_cast<size_t>(i)] =
            MakePath(root, "PathAcross" + std::to_string(i), {kItemGap - 2 * half, kPathWidth}, {x, 0});
    }
    // The gap between pads of two rows: 130 - 112 = 18, centred 56 + 9 = 65 above this row's
    // centre.
    const float rise = kRowHeight - 2 * half;
    row->m_pathUpLeft = MakePath(root, "PathUpLeft", {kPathWidth, rise}, {PlaceX(0), half + rise * 0.5f});
    row->m_pathUpRight =
        MakePath(root, "PathUpRight", {kPathWidth, rise}, {PlaceX(kLevelsPerRow - 1), half + rise * 0.5f});
    for (int place = 0; place < kLevelsPerRow; ++place)
        row->m_arrayLevelItem[static_cast<size_t>(place)] =
            UILevelItem::Build(root, "UILevelItem" + std::to_string(place), PlaceX(place));
    return root;
}

void UILevelScrollItem::SetData(int rowIndex, const std::array<LevelData*, kLevelsPerRow>& levels,
                                std::function<void(LevelData*)> actionSelectLevel) {
    m_actionSelectLevel = std::move(actionSelectLevel);
    // Indexed by place, unlike levels, which is indexed by k, because path pieces join
    // neighbouring places.
    std::array<bool, kLevelsPerRow> filled{};
    for (int k = 0; k < kLevelsPerRow; ++k) {
        const int place = PlaceOf(rowIndex, k);
        UILevelItem* item = m_arrayLevelItem[static_cast<size_t>(place)];
        LevelData* level = levels[static_cast<size_t>(k)];
        filled[static_cast<size_t>(place)] = level != nullptr;
        item->node()->SetActive(level != nullptr);
        if (level)
            item->SetData(level, [this](LevelData* clicked) {
                // Reads the member at tap time, so the pad follows whatever action the row holds
                // then.
                if (m_actionSelectLevel) m_actionSelectLevel(clicked);
            });
    }
    for (int i = 0; i < kLevelsPerRow - 1; ++i)
        m_pathAcross[static_cast<size_t>(i)]->node()->SetActive(filled[static_cast<size_t>(i)] &&
                                                                filled[static_cast<size_t>(i) + 1]);
    // The path leaves the row upwards at the end of its highest level, unless this is the top row.
    const bool leftToRight = PlaceOf(rowIndex, 0) == 0;
    const bool hasRowAbove = rowIndex > 0;
    // A left-to-right row ends at the last place and rises there. If that place is empty, the
    // levels stop inside the row and no rise is shown.
    m_pathUpRight->node()->SetActive(hasRowAbove && leftToRight && filled[kLevelsPerRow - 1]);
    m_pathUpLeft->node()->SetActive(hasRowAbove && !leftToRight && filled[0]);
}

void UILevelScrollItem::SetText() {
    for (UILevelItem* item : m_arrayLevelItem)
        if (item && item->node()->activeSelf()) item->SetText();
}
