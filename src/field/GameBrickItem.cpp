// The behaviour the normal brick kinds share: binding, hit points and colour stages, the fade-in,
// the hit and splash flashes, the reduce-HP animation and the squash after a field move.
#include "field/GameBrickItem.h"

#include "effects/SplashLightningEffect.h"
#include "field/BrickAnimation.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/PhysicsTypes.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextRenderer.h"
#include "progression/MotionRules.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

namespace {

using platform::Color;
using platform::Vec3;
using EASE = Util::EasingCurve::EASING_TYPE;

constexpr float kAppearTime = 0.5f;
// The hit flash lasts kFlashDelay + kFlashTime = 0.05 + 0.06 = 0.11 s, and HitFlash subtracts the
// same sum from the reduced-motion hold, so both constants feed both places.
constexpr float kFlashDelay = 0.05f;
constexpr float kFlashTime = 0.06f;
constexpr float kFlashAlpha = 0.9f;
constexpr float kPulseTime = 0.1f;
constexpr float kSplashFlashTime = 0.1f;
constexpr float kMoveDownDelay = 0.1f;
constexpr float kMoveDownTime = 0.5f;

}  // namespace

// Maps the record to the key that GetGameBrick passes to Templates::Instantiate, so each string
// has to match a template name letter for letter. The shape alone decides, except for square,
// where the record type separates a big brick from a single-cell one. The switch has no default: a
// shape it doesn't list falls through to nullptr.
const char* GameBrickItem::GetTemplateName(const BaseBrickData& brickData) {
    switch (brickData.type) {
        case BRICK_SHAPE::square:
            return brickData.As<GameBigBrickData>() ? "GameBigBrick" : "GameSquareBrick";
        case BRICK_SHAPE::triangle:
        case BRICK_SHAPE::regular_triangle:
        case BRICK_SHAPE::diamond:
            return "GamePolygonBrick";
        case BRICK_SHAPE::circle:
            return "GameCircleBrick";
        case BRICK_SHAPE::open_and_close:
            return "GameOpenCloseBrick";
        case BRICK_SHAPE::unbreakable:
            return "GameUnbreakeBrick";
        case BRICK_SHAPE::transparency:
            return "GameTransparentBrick";
        case BRICK_SHAPE::bomb:
            return "GameBombBrick";
    }
    return nullptr;
}

// The returned object isn't bound to the record yet; the caller still has to call SetData. The
// result is also nullptr when instantiation fails or the node carries no GameBrickItem.
GameBrickItem* GameBrickItem::GetGameBrick(const BaseBrickData& brickData, platform::Node* parent) {
    const char* name = GetTemplateName(brickData);
    if (!name) return nullptr;
    platform::Node* node = platform::Templates::Instantiate(name, parent);
    return node ? node->GetBehaviour<GameBrickItem>() : nullptr;
}

// --- lifecycle --------------------------------------------------------------------------------

void GameBrickItem::OnEnable() {
    if (m_transRoot) m_transRoot->SetLocalPosition({0, 0, 0});
    if (m_textHP) m_textHP->node()->SetLocalScale({1, 1, 1});
    if (m_spriteCollisionEffectFront) m_spriteCollisionEffectFront->node()->SetActive(false);
    // StartHitFlash ignores hits while this handle reports a running routine, so a handle left
    // from earlier use must not survive into the new one.
    m_coroutineCollisionEffect.reset();
    StopRoutine(m_coroutineSplashEffect);
    if (m_objEffectSplash) m_objEffectSplash->SetActive(false);
    if (m_splashLightningEffect) m_splashLightningEffect->node()->SetActive(false);
}

void GameBrickItem::OnDisable() {
    // Routines stop with the node; put the parts back so a reused object starts clean.
    if (m_transRoot) {
        m_transRoot->SetLocalPosition({0, 0, 0});
        // The squash may have been cut off partway, with the y scale still away from 1.
        m_transRoot->SetLocalScale({1, 1, 1});
    }
    if (m_textHP) m_textHP->node()->SetLocalScale({1, 1, 1});
    // HitFlash hides the front sprite only in its last steps, so a flash that was cut short would
    // leave it showing.
    if (m_spriteCollisionEffectFront) m_spriteCollisionEffectFront->node()->SetActive(false);
    m_coroutineCollisionEffect.reset();
    m_coroutineSplashEffect.reset();
    if (m_objEffectSplash) m_objEffectSplash->SetActive(false);
}

// Changes no hit points itself: it plays the impact sound and hands the record and the other
// object's layer to the listener. The call to the listener comes last, so nothing here depends on
// the brick's state after the hit.
void GameBrickItem::OnCollisionEnter(const platform::Collision& collision) {
    SoundFacade::Get().PlayEffectSound(Data::Ingame().enableSplash ? SOUND_EFFECT_TYPE::brickImpact_useSkill
                                                                   : SOUND_EFFECT_TYPE::brickImpact);
    if (m_actionCollisionBlock && m_brickData) m_actionCollisionBlock(m_brickData, collision.layer);
}

// --- record and colour ------------------------------------------------------------------------

BRICK_COLOR_TYPE* GameBrickItem::RecordColor() {
    if (!m_brickData) return nullptr;
    if (auto* normal = m_brickData->As<GameNormalBrickData>()) return &normal->color;
    if (auto* big = m_brickData->As<GameBigBrickData>()) return &big->color;
    if (auto* openClose = m_brickData->As<GameOpenCloseBrickData>()) return &openClose->color;
    return nullptr;
}

const HpRateValue* GameBrickItem::RecordHpRate() const {
    if (!m_brickData) return nullptr;
    if (auto* normal = m_brickData->As<GameNormalBrickData>()) return &normal->hpRateValue;
    if (auto* big = m_brickData->As<GameBigBrickData>()) return &big->hpRateValue;
    if (auto* openClose = m_brickData->As<GameOpenCloseBrickData>()) return &openClose->hpRateValue;
    return nullptr;
}

// The record must not be null, since its type is read without a check. After the move the
// parameter is empty, so everything below goes through m_brickData.
void GameBrickItem::SetData(std::shared_ptr<BaseBrickData> brickData,
                            ActionCollisionBlock actionCollisionBlock) {
    m_brickData = std::move(brickData);
    m_actionCollisionBlock = std::move(actionCollisionBlock);
    // Has to precede SetHp: with -1, SetBrickImage can't return early and GetColor starts again at
    // the first threshold. A reused object would otherwise keep the sprite and stage of its
    // previous record.
    m_colorIndex = -1;
    // The base case is one unrotated cell; a kind that is larger or rotated has to set its own
    // outline.
    SetSplashOutline(m_brickData->type, BRICK_ROTATION_TYPE::ROTATION_0, 1, 1);
    SetHp();
    // Clears any partial alpha or tint a fade-in left on the sprite or the text.
    SetOpaqueWhite();
}

void GameBrickItem::SetHp() {
    ShowHpText();
    SetBrickImage();
}

void GameBrickItem::ShowHpText() {
    if (!m_textHP || !m_brickData) return;
    m_textHP->node()->SetActive(true);
    m_textHP->SetText(std::to_string(m_brickData->hp));
}

// Skips the sprite change while hp is still at or above the threshold at m_colorIndex. With that
// threshold at 50, hp 50 keeps the sprite and hp 49 goes on to ChangeBrickType. An index of -1 or
// a record without thresholds always goes on.
void GameBrickItem::SetBrickImage() {
    const HpRateValue* rates = RecordHpRate();
    if (rates && m_colorIndex >= 0 && m_colorIndex < static_cast<int32_t>(rates->size()) &&
        m_brickData->hp >= (*rates)[static_cast<size_t>(m_colorIndex)])
        return;
    ChangeBrickType();
}

// Despite its name this writes: it advances m_colorIndex and the record's colour together. With
// thresholds 75, 50, 25, 0 and index 0, hp 40 passes 75 and 50, so the colour steps twice and the
// index stops at 2. A second call with the same hp changes nothing. A negative hp takes no step,
// and a record without colour or thresholds gives blue.
BRICK_COLOR_TYPE GameBrickItem::GetColor() {
    BRICK_COLOR_TYPE* color = RecordColor();
    const HpRateValue* rates = RecordHpRate();
    if (!color || !rates) return BRICK_COLOR_TYPE::blue;
    if (m_colorIndex == -1) m_colorIndex = 0;
    if (m_brickData->hp >= 0) {
        // The last threshold is 0, so the walk stops there at the latest.
        const auto last = static_cast<int32_t>(rates->size()) - 1;
        while (m_colorIndex < last && m_brickData->hp < (*rates)[static_cast<size_t>(m_colorIndex)]) {
            ++m_colorIndex;
            *color = NextBrickColor(*color);
        }
    }
    return *color;
}

void GameBrickItem::ChangeBrickType() {
    if (!m_brickData) return;
    const BRICK_SHAPE shape = m_brickData->type;
    auto sprite = SpriteManager::GetBrick(shape, GetColor());
    if (m_spriteRenderBlock) m_spriteRenderBlock->SetSprite(sprite);
    // The front sprite gets the same image as the block, so the hit flash covers exactly the
    // brick's shape.
    if (m_spriteCollisionEffectFront) m_spriteCollisionEffectFront->SetSprite(sprite);
    if (m_spriteSplashEffect) m_spriteSplashEffect->SetSprite(SpriteManager::GetSplash(shape));
}

// A shape without outline data passes an empty point list, which replaces the outline of an
// earlier record instead of leaving it in place.
void GameBrickItem::SetSplashOutline(BRICK_SHAPE shape, BRICK_ROTATION_TYPE rotation, int32_t width,
                                     int32_t height) {
    if (!m_splashLightningEffect) return;
    const BrickShapeData* outline = Data::Brick().GetBrickShapeData(shape, rotation);
    m_splashLightningEffect->SetData(outline ? outline->arrayPoints : std::vector<platform::Vec2>{}, width,
                                     height);
}

void GameBrickItem::SetOpaqueWhite() {
    if (m_spriteRenderBlock) m_spriteRenderBlock->SetColor(Color::White());
    if (m_textHP) m_textHP->SetColor(Color::White());
}

// --- effects ----------------------------------------------------------------------------------

void GameBrickItem::AppearNewBlock() {
    FadeIn(1.f, Color::White());
}

void GameBrickItem::FadeIn(float alpha, Color textColor) {
    if (!isActiveAndEnabled()) return;
    // Two fades running together would both write the alpha, so the earlier one ends first.
    StopRoutine(m_coroutineAppear);
    platform::Ref<GameBrickItem> self(this);
    m_coroutineAppear = StartRoutine(
        Util::Tween::TweenFloat(0.f, alpha, kAppearTime, false, EASE::linear, {}, [self, textColor](float a) {
            GameBrickItem* brick = self.get();
            if (!brick) return;
            if (brick->m_spriteRenderBlock) brick->m_spriteRenderBlock->SetAlpha(a);
            if (brick->m_textHP) {
                Color c = textColor;
                c.a = a;
                brick->m_textHP->SetColor(c);
            }
        }));
}

// ReduceBrickHp calls this only for a hit the brick survives, and before SetHp, so the flash
// starts on the old colour's sprite and a new one may be swapped in while it runs.
void GameBrickItem::CollisionEffect(bool isSplash) {
    StartHitFlash();
    if (isSplash) StartSplashFlash();
}

void GameBrickItem::StartHitFlash() {
    // Hits during a running flash get neither flash nor number pulse. The routine also counts as
    // running through the hold at the end of HitFlash, which is how reduced motion limits the
    // rate.
    if (!isActiveAndEnabled() || m_coroutineCollisionEffect.IsRunning()) return;
    m_coroutineCollisionEffect = StartRoutine(HitFlash());
    if (m_textHP) {
        // Without a front sprite HitFlash finishes at once and no longer holds back further hits,
        // so an earlier pulse can still be running here.
        StopRoutine(m_coroutineTextPulse);
        m_coroutineTextPulse = StartRoutine(Util::Tween::TweenScalePingPong(
            m_textHP->node(), {1, 1, 1}, {1.7f, 1.7f, 1}, kPulseTime, false, EASE::linear));
    }
}

platform::Routine GameBrickItem::HitFlash() {
    if (!m_spriteCollisionEffectFront) co_return;
    platform::SpriteRenderer* front = m_spriteCollisionEffectFront;
    front->node()->SetActive(true);
    platform::Routine fade =
        Util::Tween::TweenFloat(MotionRules::FlashStrength(kFlashAlpha), 0.f, kFlashTime, kFlashDelay, false,
                                EASE::linear, {}, [front](float a) { front->SetAlpha(a); });
    co_await fade;
    front->node()->SetActive(false);
    // Reduced motion: the next hit flash (and number pulse) waits until a third of a second on.
    const double hold = MotionRules::FlashHold(kFlashDelay + kFlashTime) - (kFlashDelay + kFlashTime);
    // If FlashHold gives a third of a second, this waits about 0.333 - 0.11 = 0.22 s with the
    // front sprite already hidden. A result of zero or less means no extra wait.
    if (hold > 0) co_await platform::WaitRealSeconds(hold);
}

void GameBrickItem::StartSplashFlash() {
    if (!isActiveAndEnabled()) return;
    // A running flash restarts on every hit, unless motion is reduced: then it runs out first.
    if (MotionRules::IsReduced() && m_coroutineSplashEffect.IsRunning()) return;
    // Stopping the routine leaves the splash parts switched on; the new SplashFlash takes them
    // over and hides them at its own end, so repeated hits prolong the flash.
    StopRoutine(m_coroutineSplashEffect);
    m_coroutineSplashEffect = StartRoutine(SplashFlash());
}

platform::Routine GameBrickItem::SplashFlash() {
    if (m_objEffectSplash) m_objEffectSplash->SetActive(true);
    if (m_splashLightningEffect) m_splashLightningEffect->node()->SetActive(true);
    co_await platform::WaitSeconds(kSplashFlashTime);
    if (m_objEffectSplash) m_objEffectSplash->SetActive(false);
    if (m_splashLightningEffect) m_splashLightningEffect->node()->SetActive(false);
    const double hold = MotionRules::FlashHold(kSplashFlashTime) - kSplashFlashTime;
    if (hold > 0) co_await platform::WaitRealSeconds(hold);
}

void GameBrickItem::EffectReduceHpItem() {
    if (m_animReduceHpEffect) {
        m_animReduceHpEffect->node()->SetActive(true);
        m_animReduceHpEffect->Play("BrickReduceHpAnimation");
    }
}

// The turn's colour step leaves m_colorIndex alone, so it adds to the damage steps: a brick that
// passes one threshold and one turn has moved on two colours. ChangeBrickType must follow the
// step, as it reads the new colour through GetColor.
void GameBrickItem::SetNextRound() {
    if (BRICK_COLOR_TYPE* color = RecordColor()) *color = NextBrickColor(*color);
    ChangeBrickType();
    ShowMoveDownEffect();
}

void GameBrickItem::ShowMoveDownEffect() {
    if (!isActiveAndEnabled() || !m_transRoot) return;
    StopRoutine(m_coroutineMoveDown);
    platform::Node* root = m_transRoot;
    // The routine works on its own copy of the curve. An empty curve gives a constant scale of 1,
    // so the brick shows no squash.
    platform::AnimationCurve curve = m_curveMoveDown;
    m_coroutineMoveDown = StartRoutine(Util::Tween::TweenFloat(
        0.f, 1.f, kMoveDownTime, kMoveDownDelay, false, EASE::linear,
        [root] {
            root->SetLocalScale({1, 1, 1});
        },
        [root, curve](float v) {
            root->SetLocalScale({1, curve.length() ? curve.Evaluate(v) : 1.f, 1});
        }));
}

// Empty on purpose for kinds without a lock: UnlockBlock calls this on each normal brick that has
// a scene object, whether or not it is locked.
void GameBrickItem::Unlock(const std::shared_ptr<BaseBrickData>&) {}
