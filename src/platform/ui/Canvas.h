#pragma once
// The root of an interface tree: fits the reference canvas (720 x 1280) to the screen.
//
// The canvas scales its node so that one canvas unit is `scaleFactor` screen pixels and gives
// its RectTransform the screen's size in canvas units, centred on the screen. The scale follows
// the match factor between fitting the width (0) and the height (1), blended geometrically:
//   scale = (screenW / refW)^(1 - match) * (screenH / refH)^match.
// In Expand mode the scale is instead the smaller of the two ratios, so the whole reference
// canvas is always on screen and the screen's extra length adds room around it.
// Everything under it draws on the screen layer, after the world; canvases draw in their sorting
// order (higher on top), then in hierarchy order. A canvas under another canvas does not fit
// itself; it only gives its subtree its own sorting order.
//
// Pictures at their own size: interface art is drawn at 2 pixels per canvas unit, so an image's
// native size is its picture's pixel size / spritePixelsPerUnit.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ListenerList.h"
#include "platform/MathTypes.h"

namespace platform::ui {

class RectTransform;

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Behaviour {
public:
    static constexpr Vec2 kReferenceResolution{720, 1280};
    static constexpr float kSpritePixelsPerUnit = 2.f;

    Canvas();
    ~Canvas() override;

    // Every live canvas, in creation order.
    static const std::vector<Canvas*>& All();
    // Lays out every active root canvas now (the event system does so before hit testing).
    static void UpdateAll();

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    float match() const { return m_match; }
    void SetMatch(float match);
    ScreenMatchMode matchMode() const { return m_matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { m_matchMode = mode; }
    Vec2 referenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vec2 reference);
    float spritePixelsPerUnit() const { return m_spritePixelsPerUnit; }
    void SetSpritePixelsPerUnit(float ppu) { m_spritePixelsPerUnit = ppu > 0 ? ppu : kSpritePixelsPerUnit; }

    bool isRootCanvas() const;
    // Screen pixels per canvas unit (of the root canvas this one belongs to).
    float scaleFactor() const;
    // The root canvas of a subtree, or nullptr.
    static Canvas* RootOf(const class Node* node);
    // The canvas whose sorting order a node's drawing takes: the nearest one above it.
    static Canvas* NearestOf(const class Node* node);

    // Fits the root to the screen and lays out the whole tree.
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateLayout(); }

private:
    float ComputeScale() const;

    int m_sortingOrder = 0;
    float m_match = 0.5f;
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vec2 m_reference = kReferenceResolution;
    float m_spritePixelsPerUnit = kSpritePixelsPerUnit;
    RectTransform* m_rect = nullptr;
    ListenerList<>::Id m_resizeId = 0;
};

}  // namespace platform::ui
