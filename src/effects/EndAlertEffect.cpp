/*
 * Fits a row of warning marks and a glow to the current field when its object is shown, then
 * starts a sound routine and a colour pulse side by side. The field size is read afresh on each
 * activation, so a changed map needs the object to be hidden and shown again.
 */
#include "effects/EndAlertEffect.h"

#include "effects/EffectLook.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "shell/SoundFacade.h"
#include "tables/IngameData.h"

namespace {
constexpr float kFieldWidth = 7.15f;  // world units covered by the glow, whatever the map width
constexpr float kFieldHeight = 9.05f;
constexpr float kCellGap = 0.65f;
constexpr float kSecondWarning = 0.3f;
constexpr float kPulseTime = 0.5f;
constexpr platform::Vec2 kMarkSize{0.42f, 0.42f};
}  // namespace

void EndAlertEffect::EnsureMarks(int count) {
    // The list's size is the next column's number, so marks must be stored in column order. Going
    // from 11 to 13 columns adds x 7.15 and 7.8. Surplus marks are kept for later maps.
    while (static_cast<int>(m_arraySpriteRenderAlert.size()) < count) {
        int column = static_cast<int>(m_arraySpriteRenderAlert.size());
        m_arraySpriteRenderAlert.push_back(
            EffectLook::Sprite(node(), "Alert", "effects/alert_mark",
                               {kCellGap * static_cast<float>(column), EffectLook::kCellCentreY, 0},
                               kMarkSize, platform::Color::White(), EffectLook::kSortAlertMark));
    }
}

void EndAlertEffect::OnEnable() {
    const Data::IngameData& ingame = Data::Ingame();
    int mapX = ingame.mapX;
    // Must come before the loop below, which can only show marks that exist.
    EnsureMarks(mapX);
    for (size_t i = 0; i < m_arraySpriteRenderAlert.size(); ++i)
        m_arraySpriteRenderAlert[i]->node()->SetActive(static_cast<int>(i) < mapX);
    if (m_spriteRenderArea) {
        float ratio = static_cast<float>(mapX) / 11.f;
        // Undoes the field root's 11 / mapX scale: 13 columns give a local width of 8.45.
        m_spriteRenderArea->SetSize({kFieldWidth * ratio, kFieldHeight * ratio});
        // Centred on the field: columns 0 .. mapX - 1, rows 0 .. mapY - 1.
        m_spriteRenderArea->node()->SetLocalPosition({kCellGap * static_cast<float>(mapX - 1) * 0.5f,
                                                      kCellGap * static_cast<float>(ingame.mapY) * 0.5f, 0});
    }

    StartRoutine(PlayWarning());
    // The callback holds its own copy of this list, since it runs long after OnEnable has
    // returned. Hidden marks are included and pulse unseen.
    std::vector<platform::SpriteRenderer*> targets = m_arraySpriteRenderAlert;
    if (m_spriteRenderArea) targets.push_back(m_spriteRenderArea);
    m_coroutineChangeAlpha = StartRoutine(Util::Tween::TweenColorPingPong(
        platform::Color{1, 1, 1, 1}, platform::Color{1, 1, 1, 0}, kPulseTime, true,
        Util::EasingCurve::EASING_TYPE::linear, {}, [targets](platform::Color c) {
            for (platform::SpriteRenderer* r : targets) r->SetColor(c);
        }));
}

void EndAlertEffect::OnDisable() {
    // Deactivation stops the routines; the marks are left opaque for the next showing.
    StopRoutine(m_coroutineChangeAlpha);
    // The pulse may stop at any alpha. White also replaces any tint given to these sprites
    // elsewhere.
    for (platform::SpriteRenderer* r : m_arraySpriteRenderAlert) r->SetColor(platform::Color::White());
    if (m_spriteRenderArea) m_spriteRenderArea->SetColor(platform::Color::White());
}

platform::Routine EndAlertEffect::PlayWarning() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::warning);
    // Hiding the alert during this wait drops the second sound.
    co_await platform::WaitSeconds(kSecondWarning);
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::warning);
}
