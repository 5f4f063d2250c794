#include "guide/GuideTemplates.h"

#include <string_view>

#include "guide/BallDirectionLine.h"
#include "guide/GuideLineDontMove.h"
#include "guide/UIGuideAim.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace GuideTemplates {
namespace {

using platform::Node;
using platform::Vec2;

// Sizes in world units (the pictures are drawn at 200 px per unit).
constexpr Vec2 kDotSize{0.12f, 0.12f};
constexpr Vec2 kHalfDotSize{0.10f, 0.10f};
constexpr Vec2 kBounceSize{0.16f, 0.16f};  // scaled 2x where it is shown
constexpr Vec2 kArrowSize{0.26f, 0.26f};
constexpr Vec2 kHandSize{64, 80};  // canvas units: the picture at its own size

Node* Marker(Node* parent, std::string_view name, std::string_view path, Vec2 size, int order) {
    Node* node = Node::Create(name, parent);
    auto* sprite = node->AddBehaviour<platform::SpriteRenderer>();
    sprite->SetSprite(path);
    sprite->SetSize(size);
    sprite->SetSortingOrder(order);
    return node;
}

}  // namespace

BallDirectionLine* CreateDirectionLine(Node* parent) {
    Node* node = Node::Create("BallDirectionLine", parent);
    auto* line = node->AddBehaviour<BallDirectionLine>();
    Node* drawerNode = Node::Create("GuideLineDontMove", node);
    auto* drawer = drawerNode->AddBehaviour<GuideLineDontMove>();
    drawer->m_objAim = [](Node* p) { return Marker(p, "Aim", "guide/aim_dot", kDotSize, kSortLine); };
    drawer->m_objAimHalf = [](Node* p) {
        return Marker(p, "AimHalf", "guide/aim_dot_half", kHalfDotSize, kSortLine);
    };
    // The bounce ring over the dots it joins.
    drawer->m_objBigAim = [](Node* p) {
        return Marker(p, "BigAim", "guide/bounce_marker", kBounceSize, kSortLine + 1);
    };
    drawer->m_objArrow = Marker(drawerNode, "Arrow", "guide/arrow", kArrowSize, kSortLine);
    drawer->m_objArrow->SetActive(false);
    line->m_guideLineDontMove = drawer;
    node->SetActive(false);
    return line;
}

UIGuideAim* CreateGuideAim(Node* parent, UIGuideAim::AimLine aimLine) {
    Node* node = Node::Create("UIGuideAim", parent);
    node->AddBehaviour<platform::ui::RectTransform>();
    node->AddBehaviour<platform::ui::Canvas>()->SetSortingOrder(kSortHandCanvas);
    auto* guide = node->AddBehaviour<UIGuideAim>();
    guide->m_aimLine = std::move(aimLine);
    // Eases into the release; the sweep rises to its top halfway and comes back down.
    guide->curve = platform::AnimationCurve{{0.f, 0.f}, {0.35f, 0.15f}, {1.f, 1.f}};
    guide->curveHeight = platform::AnimationCurve{{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}};

    Node* hands = Node::Create("Hands", node);
    auto* rect = hands->AddBehaviour<platform::ui::RectTransform>();
    // Pivot on the fingertip: the line points there and the hand turns about it.
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.f}, {UIGuideAim::kSweepLeft, UIGuideAim::kHandY},
              kHandSize);
    auto* image = hands->AddBehaviour<platform::ui::Image>();
    image->SetSprite("guide/tutorial_hand");
    image->SetRaycastTarget(false);
    guide->m_transHands = hands;
    guide->m_imgHands = image;
    node->SetActive(false);
    return guide;
}

}  // namespace GuideTemplates
