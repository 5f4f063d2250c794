/*
 * Draws one row of the level miniature from a row of tile data. UIReadyScrollBlocks::SetData
 * scales the row to a fixed width, places a block per column and hands each tile to
 * UIReadyBlock::SetData, which picks the brick picture and overlay by tile type. Rows and blocks
 * are filled again with new data, so each call has to undo what the last tile left behind:
 * rotation, size, position and visibility.
 */
#include "screens/round/UIReadyScrollBlocks.h"

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "shell/SpriteManager.h"
#include "tables/TileData.h"

using namespace platform;

namespace {

// Sets size and position together, because a block that last showed a big brick or a bomb still
// has that tile's larger, shifted rectangle.
void ResetRect(ui::Image* image, Vec2 size, Vec2 position) {
    if (auto* rect = ui::RectTransform::Of(image->node())) {
        rect->SetSize(size);
        rect->SetAnchoredPosition(position);
    }
}

// The picture at its own size, centred.
void Native(ui::Image* image, std::shared_ptr<const Sprite> sprite) {
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
    ResetRect(image, image->NativeSize(), {0, 0});
}

bool IsMoveTile(BUFF_TYPE type) {
    return type == BUFF_TYPE::MOVE_LEFT_UP || type == BUFF_TYPE::MOVE_RIGHT_UP ||
           type == BUFF_TYPE::MOVE_RIGHT_DOWN || type == BUFF_TYPE::MOVE_LEFT_DOWN;
}

}  // namespace

// Starts from a plain, unrotated, centred brick with the overlay hidden; the branches below then
// change only what their tile type needs.
void UIReadyBlock::SetData(const std::shared_ptr<GameTileData>& tileData) {
    Node* brick = m_imgBlock->node();
    brick->SetLocalRotationZ(0);
    ResetRect(m_imgBlock, {kBrick, kBrick}, {0, 0});
    brick->SetActive(true);
    m_imgETC->node()->SetActive(false);

    GameTileData* tile = tileData.get();
    if (!tile) {
        brick->SetActive(false);
        return;
    }
    if (auto* buff = tile->As<GameBuffData>()) {
        brick->SetActive(false);
        // A buff tile has no brick under it, so a move tile, which gets no overlay either, leaves
        // its cell blank.
        if (!IsMoveTile(buff->type)) {
            Native(m_imgETC, SpriteManager::GetReadyBuff(buff->type));
            m_imgETC->node()->SetActive(true);
        }
    } else if (auto* normal = tile->As<GameNormalBrickData>()) {
        Native(m_imgBlock, SpriteManager::GetBrick(normal->type, normal->color));
        // The rotation's enum value counts quarter turns: a value of 3 turns the brick by 270
        // degrees.
        brick->SetLocalRotationZ(static_cast<float>(static_cast<int32_t>(normal->rotation)) * 90.f);
        if (normal->eventType != BRICK_EVENT_TYPE::NONE) {
            Native(m_imgETC, SpriteManager::GetReadyEventBrick(normal->eventType));
            m_imgETC->node()->SetActive(true);
        }
    } else if (auto* big = tile->As<GameBigBrickData>()) {
        m_imgBlock->SetSprite(SpriteManager::GetBrick(big->type, big->color));
        // The origin cell draws the whole brick, so the picture grows over its neighbours to the
        // right and up. A brick 2 wide and 3 high measures 127.28 by 191.56 and its centre moves
        // by (32, 64) from the origin cell's centre.
        const float w = static_cast<float>(big->width), h = static_cast<float>(big->height);
        ResetRect(m_imgBlock, {w * kBrick + (w - 1) * 1.28f, h * kBrick + (h - 1) * 1.28f},
                  {(w - 1) * 0.5f * kCell, (h - 1) * 0.5f * kCell});
    } else if (auto* openClose = tile->As<GameOpenCloseBrickData>()) {
        Native(m_imgBlock, SpriteManager::GetBrick(openClose->type, openClose->color));
        Native(m_imgETC, Sprite::Load("block/Block_open"));
        m_imgETC->node()->SetActive(true);
    } else if (tile->As<GameUnbreakBrickData>()) {
        Native(m_imgBlock, SpriteManager::GetBrick(BRICK_SHAPE::unbreakable, BRICK_COLOR_TYPE::blue));
    } else if (tile->As<GameTransparentBrickData>()) {
        Native(m_imgBlock, SpriteManager::GetBrick(BRICK_SHAPE::transparency, BRICK_COLOR_TYPE::blue));
    } else if (tile->As<GameBombBrickData>()) {
        m_imgBlock->SetSprite(SpriteManager::GetBrick(BRICK_SHAPE::bomb, BRICK_COLOR_TYPE::blue));
        // Moved half a cell sideways, the bomb picture straddles two columns, like a brick two
        // cells wide.
        ResetRect(m_imgBlock, {128, 139}, {32, 40});
    } else {
        brick->SetActive(false);  // the other cells of a big brick: drawn by its origin
    }
}

float UIReadyScrollBlocks::RowHeight(int mapX) {
    // A width of zero or less counts as the 11-column design, which also avoids dividing by zero.
    // Width 11 gives a height of 50, width 16 gives 34.375.
    if (mapX <= 0) mapX = 11;
    return 11.f / static_cast<float>(mapX) * kRowHeight;
}

Node* UIReadyScrollBlocks::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {11 * kRowHeight, kRowHeight});
    auto* row = root->AddBehaviour<UIReadyScrollBlocks>();
    // The design's 64-unit blocks drawn at the list's 50-unit rows.
    Node* fixed = ui::MakeRect("Scale", root, {11 * UIReadyBlock::kCell, UIReadyBlock::kCell});
    // This constant scale of 50 / 64 sits on its own node, so SetData can overwrite the scale of
    // m_transRootSize below it without losing the list scale.
    fixed->SetLocalScale({kListScale, kListScale, 1});
    row->m_transRootSize =
        ui::MakeRect("m_transRootSize", fixed, {11 * UIReadyBlock::kCell, UIReadyBlock::kCell});
    for (int i = 0; i < kBlockCount; ++i) {
        Node* cell = ui::MakeRect("m_arrayBlock_" + std::to_string(i), row->m_transRootSize,
                                  {UIReadyBlock::kCell, UIReadyBlock::kCell});
        auto* block = cell->AddBehaviour<UIReadyBlock>();
        block->m_imgBlock =
            ui::MakeImage(cell, "m_imgBlock", "", {UIReadyBlock::kBrick, UIReadyBlock::kBrick});
        block->m_imgETC = ui::MakeImage(cell, "m_imgETC", "", {UIReadyBlock::kBrick, UIReadyBlock::kBrick});
        block->m_imgBlock->SetRaycastTarget(false);
        block->m_imgETC->SetRaycastTarget(false);
        row->m_arrayBlock[static_cast<size_t>(i)] = block;
    }
    return root;
}

// Columns are centred on the row's middle. With 13 tiles the first stands at (0 - 6) x 64 = -384
// and the last at 384, and the scale of 11 / 13 brings the width of 832 back to 704, that of 11
// columns. Tiles beyond kBlockCount are not drawn, though they still count towards the scale.
void UIReadyScrollBlocks::SetData(const std::vector<std::shared_ptr<GameTileData>>& gameTileDatas) {
    const int count = static_cast<int>(gameTileDatas.size());
    const float scale = count > 0 ? 11.f / static_cast<float>(count) : 1.f;
    m_transRootSize->SetLocalScale({scale, scale, 1});
    for (int i = 0; i < kBlockCount; ++i) {
        UIReadyBlock* block = m_arrayBlock[static_cast<size_t>(i)];
        // Blocks past the end of this row may still show tiles of a wider one, so they are hidden.
        if (i >= count) {
            block->node()->SetActive(false);
            continue;
        }
        const auto& tile = gameTileDatas[static_cast<size_t>(i)];
        // A null tile hides its block but keeps its column, so the tiles after it do not close up.
        block->node()->SetActive(tile != nullptr);
        if (auto* rect = ui::RectTransform::Of(block->node()))
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * UIReadyBlock::kCell, 0});
        if (tile) block->SetData(tile);
    }
}
