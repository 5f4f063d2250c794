#pragma once
// The ready popup's miniature of the level: one row of tiles per cell of the list view. Blocks
// stand 64 units apart (the 11-column design); a row of w tiles is scaled by 11 / w, so every
// row is as wide as an 11-column one and 11 / w x 50 units high in the list.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ui/ListView.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform
struct GameTileData;

// One tile of the miniature: the brick's picture and an overlay (its event, a buff tile, the
// open mark of an open/close brick).
class UIReadyBlock : public platform::Behaviour {
public:
    static constexpr float kCell = 64;  // block spacing in the row's own units
    static constexpr float kBrick = 63;

    platform::ui::Image* m_imgBlock = nullptr;
    platform::ui::Image* m_imgETC = nullptr;

    void SetData(const std::shared_ptr<GameTileData>& tileData);
};

class UIReadyScrollBlocks : public platform::ui::ListCellView {
public:
    static constexpr std::string_view kTemplateName = "UIReadyScrollBlocks";
    static constexpr int kBlockCount = 16;   // more than the widest map has columns
    static constexpr float kRowHeight = 50;  // list units of a row at 11 columns
    static constexpr float kListScale = kRowHeight / UIReadyBlock::kCell;
    static platform::Node* BuildTemplate(platform::Node* parent);

    // A row's height in the list for a map w columns wide.
    static float RowHeight(int mapX);

    platform::Node* m_transRootSize = nullptr;
    std::array<UIReadyBlock*, kBlockCount> m_arrayBlock{};

    void SetData(const std::vector<std::shared_ptr<GameTileData>>& gameTileDatas);
};
