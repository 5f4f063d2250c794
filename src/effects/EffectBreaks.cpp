/*
 * Sets up the parts of break and blast effects: which particles show, where the beams lie and how
 * long they are. Both blasts build a beam the same way, centred half its length from the blast's
 * centre with its sprite stretched to the full length, and turn a node to set the direction.
 */
#include "effects/EffectBreaks.h"

#include <cmath>

#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"

void EffectNoteExplosion::OnEnable() {
    m_shownIndex = platform::Random::Look::Range(0, static_cast<int>(m_arrayParticles.size()));
    // Switches the others off in the same pass, so a node enabled again does not keep its earlier
    // choice.
    for (size_t i = 0; i < m_arrayParticles.size(); ++i)
        m_arrayParticles[i]->SetActive(static_cast<int>(i) == m_shownIndex);
}

void EffectBrickExplosion::SetShape(BRICK_SHAPE shape) {
    bool rect = shape == BRICK_SHAPE::square || shape == BRICK_SHAPE::circle ||
                shape == BRICK_SHAPE::open_and_close || shape == BRICK_SHAPE::transparency;
    bool triangle = shape == BRICK_SHAPE::triangle || shape == BRICK_SHAPE::regular_triangle ||
                    shape == BRICK_SHAPE::diamond;
    m_objRect->SetActive(rect);
    m_objTriangle->SetActive(triangle);
}

namespace {

// A beam half: the node sits halfway along its length with the sprite stretched over it.
void SizeHalf(platform::Node* half, float length, float sign) {
    half->SetLocalPosition({sign * length * 0.5f, 0, 0});
    if (auto* r = half->GetBehaviourInChildren<platform::SpriteRenderer>(true)) r->SetSize({length, 0.5f});
}

}  // namespace

void EffectBoomLine::SetData(bool isHorizontal, float lengthNegative, float lengthPositive) {
    m_transEffect->SetLocalRotationZ(isHorizontal ? 0.f : 90.f);
    // With lengths 5 (negative) and 3 (positive) the halves are centred at -2.5 and 1.5 and
    // together cover -5 to 3.
    SizeHalf(m_transHalfPositive, lengthPositive, 1);
    SizeHalf(m_transHalfNegative, lengthNegative, -1);
}

void EffectBoomCross::SetData(bool isCross, const float armLengths[4]) {
    m_transRoot->SetLocalRotationZ(isCross ? 0.f : 45.f);
    for (int i = 0; i < 4; ++i) {
        platform::Node* arm = m_arrayArms[i];
        float length = armLengths[i];
        // Arms point up, right, down, left; the blast picture runs along its own x axis.
        float angle = 90.f - 90.f * static_cast<float>(i);
        // Indexes 0 to 3 give 90, 0, -90 and -180 degrees; a left arm of length 4 is centred at
        // (-2, 0).
        arm->SetLocalRotationZ(angle);
        float rad = angle * platform::kDeg2Rad;
        arm->SetLocalPosition({std::cos(rad) * length * 0.5f, std::sin(rad) * length * 0.5f, 0});
        if (auto* r = arm->GetBehaviourInChildren<platform::SpriteRenderer>(true)) r->SetSize({length, 0.5f});
    }
}
