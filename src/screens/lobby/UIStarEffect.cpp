/*
 * Places four star images, all dark at first, and lights them one at a time from a routine. Build
 * fills the list of star nodes, OnEnable starts the routine that walks it, and OnDisable darkens
 * every star.
 */
#include "screens/lobby/UIStarEffect.h"

#include <string>

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
// Spots as fractions of the half box, and sizes: round the edge of the day, clear of the texts.
struct Spot {
    float x, y, size;
};
constexpr Spot kSpots[] = {{-0.8f, 0.55f, 34}, {0.78f, 0.7f, 26}, {0.82f, -0.35f, 30}, {-0.75f, -0.6f, 24}};
}  // namespace

UIStarEffect* UIStarEffect::Build(Node* parent, float width, float height) {
    Node* root = ui::MakeRect("m_objStars", parent, {width, height});
    auto* effect = root->AddBehaviour<UIStarEffect>();
    int i = 0;
    for (const Spot& spot : kSpots) {
        // Spots scale with half the box from its centre: x of -0.8 in a box 200 wide gives -80.
        ui::Image* star =
            ui::MakeImage(root, "Star" + std::to_string(i++), "effects/particle_spark",
                          {spot.size, spot.size}, {spot.x * width * 0.5f, spot.y * height * 0.5f});
        star->SetColor(UIStyle::kYellow);
        star->SetRaycastTarget(false);
        star->node()->SetActive(false);
        effect->m_arrayStars.push_back(star->node());
    }
    return effect;
}

void UIStarEffect::OnEnable() {
    // Stopping the former routine first keeps two of them from stepping the same stars.
    StopRoutine(m_coroutineStar);
    m_coroutineStar = StartRoutine(Twinkle());
}

void UIStarEffect::OnDisable() {
    for (Node* star : m_arrayStars) star->SetActive(false);
}

Routine UIStarEffect::Twinkle() {
    if (m_arrayStars.empty()) co_return;
    size_t current = m_arrayStars.size() - 1;  // the first step lights the first star
    for (;;) {
        m_arrayStars[current]->SetActive(false);
        // The modulo closes the circle: with four stars the index starts at 3, and (3 + 1) % 4
        // gives 0.
        current = (current + 1) % m_arrayStars.size();
        m_arrayStars[current]->SetActive(true);
        co_await WaitSeconds(kStepSeconds);
    }
}
