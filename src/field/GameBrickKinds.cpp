/*
 * Sets up and refreshes the bricks whose parts or turn behaviour differ from GameBrickItem.
 * SetData ties a brick record to the scene parts: the big, polygon, circle and open/close bricks
 * go through GameBrickItem::SetData, while the transparent and unbreakable ones store the record
 * and collision action themselves and pick their own sprites. From then on the record is the
 * shared state. On a new round the open/close and transparent bricks read its flags again and
 * bring nodes, collider and colours in line, so the flags must change before SetNextRound is
 * called. Parts are optional pointers, and a missing one is skipped.
 */
#include "field/GameBrickKinds.h"

#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "shell/SpriteManager.h"
#include "tables/Data.h"

namespace {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

constexpr float kCellCenter = 0.32f;  // a cell's centre above its anchor

// The label position of (shape, rotation) raised to the cell centre.
Vec3 LabelPosition(BRICK_SHAPE shape, BRICK_ROTATION_TYPE rotation) {
    // Without a table entry the label falls back to (0, 0, -4), which the raise below turns into
    // (0, 0.32, -4).
    const BrickHpPosiData* label = Data::Brick().GetBrickHpPosiData(shape, rotation);
    Vec3 p = label ? label->posi : Vec3{0, 0, -4};
    return {p.x, p.y + kCellCenter, p.z};
}

}  // namespace

// --- big brick ----------------------------------------------------------------------------------

GameBigBrick::BlockLayout GameBigBrick::GetBlockLayout(int32_t width, int32_t height) {
    // For 2 x 1 cells the sprite is 0.63 * 2 + 0.02 = 1.28 wide and 0.63 high, the collider is
    // 1.29 by 0.64, and the centre is (0.325, 0.32). At any size the collider is 0.01 larger than
    // the sprite on both axes.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    BlockLayout layout;
    layout.spriteSize = {0.63f * w + 0.02f * (w - 1), 0.63f * h + 0.02f * (h - 1)};
    layout.colliderSize = {0.64f * w + 0.01f * (w - 1), 0.64f * h + 0.01f * (h - 1)};
    // Each cell beyond the first shifts the centre by half the cell pitch, 0.65 / 2, so a single
    // cell keeps x at 0.
    layout.center = {(w - 1) * 0.325f, (h - 1) * 0.325f + kCellCenter};
    return layout;
}

void GameBigBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                           ActionCollisionBlock actionCollisionBlock) {
    GameBrickItem::SetData(std::move(brickData), std::move(actionCollisionBlock));
    // brickData has been moved from by now, so the record is read through m_brickData from here
    // on.
    auto* big = m_brickData->As<GameBigBrickData>();
    // A record of another type is laid out as a single cell.
    const int32_t width = big ? big->width : 1, height = big ? big->height : 1;
    BlockLayout layout = GetBlockLayout(width, height);
    auto place = [&](platform::SpriteRenderer* sprite, float z) {
        if (!sprite) return;
        sprite->SetSize(layout.spriteSize);
        sprite->node()->SetLocalPosition({layout.center.x, layout.center.y, z});
    };
    place(m_spriteRenderBlock, 0);
    // The hit overlay lies at z -2, between the block sprite at 0 and the text at -4.
    place(m_spriteCollisionEffectFront, -2);
    place(m_spriteSplashEffect, 0);
    if (m_boxCollider) {
        m_boxCollider->SetOffset(layout.center);
        m_boxCollider->SetSize(layout.colliderSize);
    }
    SetSplashOutline(BRICK_SHAPE::square, BRICK_ROTATION_TYPE::ROTATION_0, width, height);
    if (m_textHP)
        m_textHP->node()->SetLocalPosition({m_brickData->centerX, m_brickData->centerY + kCellCenter, -4});
}

// --- polygon brick ------------------------------------------------------------------------------

void GamePolygonBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                               ActionCollisionBlock actionCollisionBlock) {
    GameBrickItem::SetData(std::move(brickData), std::move(actionCollisionBlock));
    auto* normal = m_brickData->As<GameNormalBrickData>();
    const BRICK_ROTATION_TYPE rotation = normal ? normal->rotation : BRICK_ROTATION_TYPE::ROTATION_0;
    // The enum's number counts quarter turns: a rotation with value 3 turns the sprites by 270
    // degrees.
    const float turn = static_cast<float>(static_cast<int32_t>(rotation)) * 90.f;
    // Only the sprites are turned. The collider points and the label position are looked up for
    // this rotation, so turning their nodes as well would apply the rotation twice.
    for (platform::SpriteRenderer* sprite :
         {m_spriteRenderBlock, m_spriteCollisionEffectFront, m_spriteSplashEffect})
        if (sprite) sprite->node()->SetLocalRotationZ(turn);
    const BrickShapeData* outline = Data::Brick().GetBrickShapeData(m_brickData->type, rotation);
    // With no outline in the table the collider keeps the points it already has.
    if (m_polygonCollider && outline) {
        std::vector<Vec2> points;
        points.reserve(outline->arrayPoints.size());
        // The table's points are relative to the anchor, so they get the same raise as the label.
        for (Vec2 p : outline->arrayPoints) points.push_back({p.x, p.y + kCellCenter});
        m_polygonCollider->SetPoints(std::move(points));
    }
    SetSplashOutline(m_brickData->type, rotation, 1, 1);
    if (m_textHP) m_textHP->node()->SetLocalPosition(LabelPosition(m_brickData->type, rotation));
}

// --- circle brick -------------------------------------------------------------------------------

void GameCircleBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                              ActionCollisionBlock actionCollisionBlock) {
    GameBrickItem::SetData(std::move(brickData), std::move(actionCollisionBlock));
    if (m_textHP)
        m_textHP->node()->SetLocalPosition(
            LabelPosition(BRICK_SHAPE::circle, BRICK_ROTATION_TYPE::ROTATION_0));
}

// --- open/close brick ---------------------------------------------------------------------------

void GameOpenCloseBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                                 ActionCollisionBlock actionCollisionBlock) {
    // Copied rather than moved, because brickData is still handed to the base call below. The
    // record has to be in place first, since CheckOpenClose reads it.
    m_brickData = brickData;
    CheckOpenClose();
    GameBrickItem::SetData(std::move(brickData), std::move(actionCollisionBlock));
}

void GameOpenCloseBrick::SetNextRound() {
    // The field has flipped isOpen in the record by this time; this only makes the nodes follow.
    CheckOpenClose();
    GameBrickItem::SetNextRound();
}

void GameOpenCloseBrick::CheckOpenClose() {
    auto* record = m_brickData ? m_brickData->As<GameOpenCloseBrickData>() : nullptr;
    // A missing record, or one of another type, counts as closed, so exactly one of the two nodes
    // is shown when both exist.
    const bool isOpen = record && record->isOpen;
    if (m_objOpen) m_objOpen->SetActive(isOpen);
    if (m_objClose) m_objClose->SetActive(!isOpen);
}

// --- transparent brick --------------------------------------------------------------------------

void GameTransparentBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                                   ActionCollisionBlock actionCollisionBlock) {
    m_brickData = std::move(brickData);
    m_actionCollisionBlock = std::move(actionCollisionBlock);
    SetSplashOutline(m_brickData->type, BRICK_ROTATION_TYPE::ROTATION_0, 1, 1);
    // Overridden to refresh the text alone, which leaves the sprite and its colour to the code
    // below.
    SetHp();
    auto sprite = SpriteManager::GetBrick(BRICK_SHAPE::transparency, BRICK_COLOR_TYPE::blue);
    if (m_spriteRenderBlock) m_spriteRenderBlock->SetSprite(sprite);
    if (m_spriteCollisionEffectFront) m_spriteCollisionEffectFront->SetSprite(sprite);
    if (m_spriteSplashEffect)
        m_spriteSplashEffect->SetSprite(SpriteManager::GetSplash(BRICK_SHAPE::transparency));
    // Runs last so that the collider, sprite and text start out matching the record's current
    // transparency.
    CheckTransparent();
}

void GameTransparentBrick::SetHp() {
    ShowHpText();
}

float GameTransparentBrick::CurrentAlpha() const {
    auto* record = m_brickData ? m_brickData->As<GameTransparentBrickData>() : nullptr;
    // The one place that maps the flag to an alpha: 0.25 while transparent, otherwise 1.
    // CheckTransparent and the fade-in both use it, so they agree on the final look.
    return record && record->isTransparent ? kTransparentAlpha : 1.f;
}

void GameTransparentBrick::CheckTransparent() {
    auto* record = m_brickData ? m_brickData->As<GameTransparentBrickData>() : nullptr;
    const bool transparent = record && record->isTransparent;
    // With the collider off, balls pass through, and so no hit reaches the brick during a
    // transparent turn.
    if (m_boxCollider) m_boxCollider->SetEnabled(!transparent);
    const float alpha = CurrentAlpha();
    if (m_spriteRenderBlock) m_spriteRenderBlock->SetColor({1, 1, 1, alpha});
    if (m_textHP) m_textHP->SetColor({1, 1, 1, alpha});
}

void GameTransparentBrick::AppearNewBlock() {
    // Fading to the current alpha instead of 1 keeps a brick that enters transparent from ending
    // up opaque.
    FadeIn(CurrentAlpha(), Color::White());
}

void GameTransparentBrick::SetNextRound() {
    CheckTransparent();
    ShowMoveDownEffect();
}

// --- unbreakable brick --------------------------------------------------------------------------

void GameUnbreakeBrick::SetData(std::shared_ptr<BaseBrickData> brickData,
                                ActionCollisionBlock actionCollisionBlock) {
    m_brickData = std::move(brickData);
    m_actionCollisionBlock = std::move(actionCollisionBlock);
    SetHp();
}

void GameUnbreakeBrick::SetHp() {
    // The text is hidden before the sprite check, so it goes away even on a brick without a
    // sprite.
    if (m_textHP) m_textHP->node()->SetActive(false);
    if (!m_spriteRenderBlock) return;
    m_spriteRenderBlock->SetSprite(SpriteManager::GetBrick(BRICK_SHAPE::unbreakable, BRICK_COLOR_TYPE::blue));
    m_spriteRenderBlock->SetColor(Color::White());
}

void GameUnbreakeBrick::AppearNewBlock() {
    // The sprite alone fades in: there is no text.
    FadeIn(1.f, Color::White());
}

void GameUnbreakeBrick::SetNextRound() {
    ShowMoveDownEffect();
}
