/*
 * Assembles the round's HUD and ties it to the field it is built for. Build makes the canvas, then
 * the masked area with the speed-up notice, then the two bars from their templates and the
 * retrieve hint. Only after that does it hand the round manager to the bottom bar and the keys,
 * and the HUD's notices to the manager. A bar whose template gives nothing is left null, and the
 * wiring steps allow for that.
 */
#include "screens/round/UIIngame.h"

#include "effects/GameEffectManager.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "round/GameField.h"
#include "round/GameManager.h"
#include "screens/round/RoundScreenTemplates.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIIngameBottom.h"
#include "screens/round/UIIngameKeys.h"
#include "screens/round/UIIngameOverlays.h"
#include "screens/round/UIIngameTop.h"
#include "shell/UIStyle.h"
#include "tables/IngameData.h"

using namespace platform;

namespace {

// Converts world positions to canvas units: a world height of 2.5 becomes 250.
constexpr float kUnitsPerWorld = 100;  // canvas units per world unit (the canvas expands as the camera)

// The retrieve-balls hint: a bubble over the retrieve button (bottom right).
Node* MakeRetrieveGuide(Node* parent) {
    Node* guide = ui::MakeRect("m_objRetrieveBallGuide", parent, {300, 84}, {130, 158}, ui::kBottom);
    ui::Image* pad = ui::MakeSliced(guide, "Pad", "ui/popup_title", 56, {300, 84});
    pad->SetRaycastTarget(false);
    ui::Text* text = RoundUi::MakeLabel(guide, "Text", 26, {270, 70});
    text->SetBestFit(true, 14);
    UIStyle::SetKeyText(text, "Normal177");
    ui::Image* arrow = ui::MakeImage(guide, "Arrow", "guide/arrow", {40, 40}, {150, -28}, ui::kBottom);
    arrow->node()->SetLocalRotationZ(180);
    arrow->SetRaycastTarget(false);
    // The hint starts hidden; Build hands its node to the round manager as m_objRetrieveBallGuide.
    guide->SetActive(false);
    return guide;
}

}  // namespace

UIIngame* UIIngame::Build(GameField::Parts& field, Node* parent) {
    // The bars below are instantiated by name, so their templates must exist before this point.
    RoundScreenTemplates::Register();
    World::ConstructionScope scope;
    Node* root = Node::Create("UIIngame", parent);
    root->AddBehaviour<ui::RectTransform>();
    auto* canvas = root->AddBehaviour<ui::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetMatchMode(ui::ScreenMatchMode::Expand);  // one canvas unit per 0.01 world unit
    auto* hud = root->AddBehaviour<UIIngame>();

    // The field's area in canvas units: overlays that belong to the field stay inside it.
    const float fieldHeight = GameField::FieldHeight(Data::Ingame().mapX);
    // The middle of the field is the floor plus half the height: a floor at -4 with a height of 10
    // gives 1 world unit, so 100 on the canvas.
    const float centerY = (GameField::kFloorY + fieldHeight * 0.5f) * kUnitsPerWorld;
    Node* maskNode = ui::MakeRect("UIIngameMask", root, UIIngameMask::MaskSize(1.7777778f), {0, centerY});
    maskNode->AddBehaviour<ui::RectMask>();
    hud->m_mask = maskNode->AddBehaviour<UIIngameMask>();
    hud->m_mask->m_rectMask = ui::RectTransform::Of(maskNode);
    // The notice is built under the mask node, so it is clipped to the field's area, unlike the
    // bars and the hint, which hang from the root.
    hud->m_speedUp = UIPopupSpeedUp::Build(maskNode);

    Node* bottom = Templates::Instantiate("UIIngameBottom", root);
    hud->m_bottom = bottom ? bottom->GetBehaviour<UIIngameBottom>() : nullptr;
    Node* top = Templates::Instantiate("UIIngameTop", root);
    hud->m_top = top ? top->GetBehaviour<UIIngameTop>() : nullptr;
    hud->m_objRetrieveBallGuide = MakeRetrieveGuide(root);

    if (hud->m_bottom) hud->m_bottom->m_gameManager = field.gameManager;
    auto* keys = root->AddBehaviour<UIIngameKeys>();
    keys->m_gameManager = field.gameManager;
    // The keys share the bottom bar's own retrieve button, so this must come after the bar is
    // made.
    keys->m_btnRetrieve = hud->m_bottom ? hud->m_bottom->m_btnRetrieve : nullptr;
    // The old markers are destroyed before the manager's pointers are overwritten, as afterwards
    // nothing here could reach them. Without a manager the HUD is still built, but its notices
    // stay unconnected.
    if (GameManager* manager = field.gameManager) {
        // The HUD's notices replace the field's own markers.
        for (Node* old : {manager->m_objSpeedUp, manager->m_objRetrieveBallGuide})
            if (old) old->Destroy();
        manager->m_objSpeedUp = hud->m_speedUp->node();
        manager->m_objRetrieveBallGuide = hud->m_objRetrieveBallGuide;
    }
    // The target node belongs to the top bar, so without that bar the effect manager keeps the
    // target it had.
    if (field.effectManager && hud->m_top)
        field.effectManager->SetTargetCoin(hud->m_top->m_transGemTarget, true);
    return hud;
}
