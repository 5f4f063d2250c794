#pragma once
// The scene object of one brick: a behaviour on the brick's node that shows its record (sprite,
// hit points, colour stage), carries the collider balls bounce off, reports every contact to the
// field and plays the brick's small effects (fade-in, hit flash, splash flash, reduce-HP
// animation, squash when the field moves down).
//
// The record holds the state; the object derives everything it shows from the record in SetData,
// SetHp, SetNextRound and Unlock. The only state kept here is m_colorIndex, the routine handles and
// the kind's effect objects.
//
// This base class is the behaviour the normal kinds share (square, big, polygon, circle,
// open/close, transparent); the kinds in GameBrickKinds.h, GameSquareBrick.h and GameBombBrick.h
// override what differs. The node hierarchy is made by the templates (BrickTemplates.h):
//
//   brick node        layer "block", this behaviour and the brick's collider (offset from the
//                     cell anchor, the middle of the cell's bottom edge)
//     Root            m_transRoot, scaled by the squash
//       Block         m_spriteRenderBlock at the cell centre (0, 0.32)
//       Front         m_spriteCollisionEffectFront, in front of the brick (hit flash)
//       Splash        m_objEffectSplash: m_spriteSplashEffect and the splash outline
//       ReduceHp      m_animReduceHpEffect
//       HP            m_textHP (white), z -4
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "tables/TileData.h"

namespace platform {
class Node;
class SpriteRenderer;
class TextRenderer;
struct Collision;
}  // namespace platform
class SplashLightningEffect;
class BrickAnimation;

class GameBrickItem : public platform::Behaviour {
public:
    // The field's hit listener: the brick's record and the layer of the object that touched it.
    using ActionCollisionBlock =
        std::function<void(const std::shared_ptr<BaseBrickData>& brickData, int32_t layer)>;

    // The template name of a record's kind ("GameSquareBrick", "GameBigBrick", ...), or nullptr
    // for a record of no kind.
    static const char* GetTemplateName(const BaseBrickData& brickData);
    // Instantiates the template of the record's kind under parent; nullptr when there is none.
    static GameBrickItem* GetGameBrick(const BaseBrickData& brickData, platform::Node* parent = nullptr);

    // Binds the record and the hit listener and shows the brick's state.
    virtual void SetData(std::shared_ptr<BaseBrickData> brickData, ActionCollisionBlock actionCollisionBlock);
    // The hit flash; isSplash adds the splash flash.
    virtual void CollisionEffect(bool isSplash);
    // Shows the current hit points and the damage colour.
    virtual void SetHp();
    // The per-turn change after the field moved: next colour and the squash.
    virtual void SetNextRound();
    // The reduce-HP item's animation ("BrickReduceHpAnimation").
    virtual void EffectReduceHpItem();
    // The fade-in of a brick entering the field or coming back with an undo.
    virtual void AppearNewBlock();
    // A key brick has broken (only square bricks react).
    virtual void Unlock(const std::shared_ptr<BaseBrickData>& keyBrick);
    // An undo: a key still flying to this brick stops without opening it.
    virtual void StopUnlock() {}

    const std::shared_ptr<BaseBrickData>& brickData() const { return m_brickData; }
    int32_t colorIndex() const { return m_colorIndex; }
    bool IsCollisionEffectRunning() const { return m_coroutineCollisionEffect.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const platform::Collision& collision) final;

    // Parts, wired by the template builder.
    platform::Node* m_transRoot = nullptr;
    platform::TextRenderer* m_textHP = nullptr;
    platform::SpriteRenderer* m_spriteRenderBlock = nullptr;
    platform::SpriteRenderer* m_spriteCollisionEffectFront = nullptr;
    platform::SpriteRenderer* m_spriteSplashEffect = nullptr;
    platform::Node* m_objEffectSplash = nullptr;
    SplashLightningEffect* m_splashLightningEffect = nullptr;
    BrickAnimation* m_animReduceHpEffect = nullptr;
    platform::AnimationCurve m_curveMoveDown;  // squash: y scale over the move's progress

protected:
    // SetHp's colour part: a new sprite only when hp fell below the next threshold.
    void SetBrickImage();
    // Brick, front flash and splash sprites for the record's shape and current colour.
    virtual void ChangeBrickType();
    // Steps the colour once per damage threshold passed; returns the record's colour.
    BRICK_COLOR_TYPE GetColor();
    // Sizes the splash outline to the outline of (shape, rotation) over width x height cells.
    void SetSplashOutline(BRICK_SHAPE shape, BRICK_ROTATION_TYPE rotation, int32_t width, int32_t height);
    // The text shows hp; active.
    void ShowHpText();
    // Brick sprite and text to opaque white.
    void SetOpaqueWhite();
    // The alpha fade of AppearNewBlock up to `alpha`, for the brick sprite and the text (tinted).
    void FadeIn(float alpha, platform::Color textColor);
    // The squash routine after a field move.
    void ShowMoveDownEffect();
    void StartHitFlash();
    void StartSplashFlash();
    // The record's colour field, or nullptr for a kind without colour.
    BRICK_COLOR_TYPE* RecordColor();
    const HpRateValue* RecordHpRate() const;

    std::shared_ptr<BaseBrickData> m_brickData;
    ActionCollisionBlock m_actionCollisionBlock;
    int32_t m_colorIndex = -1;  // index of the next damage threshold; -1 before the first colour
    platform::RoutineHandle m_coroutineCollisionEffect;
    platform::RoutineHandle m_coroutineSplashEffect;
    platform::RoutineHandle m_coroutineTextPulse;
    platform::RoutineHandle m_coroutineAppear;
    platform::RoutineHandle m_coroutineMoveDown;

private:
    platform::Routine HitFlash();
    platform::Routine SplashFlash();
};
