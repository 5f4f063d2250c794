// Score and hit-point numbers, the choice of break template, the start item flight.
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "effects/EffectBreaks.h"
#include "effects/EffectNumbers.h"
#include "effects/EffectStartItem.h"
#include "platform/TextRenderer.h"

namespace effectstest {
namespace {

using platform::Vec3;

// Looks only at the direct children of root and keeps their order, so the tests below can match
// result i to the i-th effect they asked for. A node that is marked destroyed but still attached
// is left out.
std::vector<platform::Node*> Named(platform::Node* root, std::string_view name) {
    std::vector<platform::Node*> out;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->name() == name && !root->GetChild(i)->IsDestroyed())
            out.push_back(root->GetChild(i));
    return out;
}

// Nine bricks in nine columns break in the same frame, so each score needs its own node and text.
// A shared or reused effect would fail the count of nine.
TEST_F(EffectTest, NineBreaksShowRisingShrinkingScores) {
    for (int k = 1; k <= 9; ++k) {
        auto brick = Brick(k, 4);
        manager->ShowScoreEffect(*brick, 10 * k);
    }
    std::vector<platform::Node*> scores = Named(manager->root(), "EffectScore");
    ASSERT_EQ(scores.size(), 9u);
    std::vector<platform::TextRenderer*> texts;
    for (size_t i = 0; i < scores.size(); ++i) {
        // The effect sits on its brick's cell, 0.65 units a column and row: the first score, for
        // the brick at (1, 4), is at x 0.65 and y 2.6. Index i belongs to the brick in column i +
        // 1, which scored 10 * (i + 1).
        EXPECT_EQ(scores[i]->localPosition(), (Vec3{0.65f * static_cast<float>(i + 1), 0.65f * 4, 100}));
        texts.push_back(scores[i]->GetBehaviour<EffectScore>()->m_text);
        EXPECT_EQ(texts.back()->text(), std::to_string(10 * (i + 1)));
    }
    // The rise moves the text inside the effect, whose own node stays on the cell, so it is
    // measured on the text's local position. It runs from 0.2 to 0.5 in half a second, 0.01 a
    // frame, and the tolerance of 0.011 leaves room for the one step already taken.
    platform::Node* text = texts[0]->node();
    // The first step of the rise is taken at once.
    EXPECT_NEAR(text->localPosition().y, 0.2f, 0.011f);

    Frames(15);  // a quarter second: rising, still whole
    EXPECT_NEAR(text->localPosition().y, 0.35f, 0.02f);
    EXPECT_EQ(text->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(texts[0]->color().a, 1.f);
    Frames(15);  // half a second: at the top
    EXPECT_NEAR(text->localPosition().y, 0.5f, 1e-4f);
    Frames(12);  // 0.7 s: half-way through the shrink and fade
    // The shrink lasts from 0.5 s to 0.9 s, 24 frames, so an even pace changes the scale by about
    // 0.042 a frame. The tolerance allows for one frame.
    EXPECT_NEAR(text->localScale().x, 0.5f, 0.05f);
    EXPECT_EQ(text->localScale().x, text->localScale().y);
    EXPECT_EQ(text->localScale().z, 1.f);
    // Alpha is compared with the scale and not with 0.5, since both must come from the same
    // progress. That holds whichever frame the shrink has reached, so the tolerance can be tight.
    EXPECT_NEAR(texts[0]->color().a, text->localScale().x, 1e-6f);
    Frames(12);  // 0.9 s: nothing left to see
    // The pointer was taken at the start, so the effect must still exist at 0.9 s, even though it
    // can no longer be seen.
    EXPECT_EQ(texts[8]->color().a, 0.f);
}

// The 42 frames are the same 0.7 s at which a score is half faded. The fade matches that of the
// score, but the scale has to stay whole.
TEST_F(EffectTest, HitPointLossFadesWithoutShrinking) {
    auto brick = Brick(2, 2);
    manager->ShowReduceHpEffect(*brick, 7);
    platform::Node* effect = FindEffect("EffectReduceHp");
    ASSERT_NE(effect, nullptr);
    platform::TextRenderer* text = effect->GetBehaviour<EffectReduceHp>()->m_text;
    // The caller passes the loss as a positive number and the effect adds the minus sign.
    EXPECT_EQ(text->text(), "-7");
    Frames(42);
    EXPECT_NEAR(text->color().a, 0.5f, 0.05f);
    EXPECT_EQ(text->node()->localScale(), (Vec3{1, 1, 1}));
}

// One row of the table below: the brick's colour and shape go in, and the template name and the
// visible shard group are expected back.
struct BreakCase {
    BRICK_COLOR_TYPE color;
    BRICK_SHAPE shape;
    const char* templateName;
    // Exactly one of the two is true in each row, so a brick never bursts into both kinds of
    // shards.
    bool rect, triangle;
};

class BreakChoiceTest : public EffectTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakChoiceTest, ColourPicksTheTemplateAndShapeItsShards) {
    const BreakCase& c = GetParam();
    auto brick = Brick(3, 3, BRICK_EVENT_TYPE::NONE, c.color);
    // The shape is set on the finished record, and this must happen before the explosion is asked
    // for, because the shards are chosen by it.
    brick->type = c.shape;
    manager->ShowBlockExplosion(*brick);
    platform::Node* effect = FindEffect(c.templateName);
    ASSERT_NE(effect, nullptr) << c.templateName;
    auto* explosion = effect->GetBehaviour<EffectBrickExplosion>();
    EXPECT_EQ(explosion->m_objRect->activeSelf(), c.rect);
    EXPECT_EQ(explosion->m_objTriangle->activeSelf(), c.triangle);
    // Finding the expected template is not enough: a second effect started for the same brick
    // would go unnoticed without this count.
    EXPECT_EQ(LiveEffects(), 1);
}

// The template is named differently from the brick colour in these rows, yellow excepted: blue and
// green share Green, lightgreen and mint share Blue, red and yellow share Yellow. It can't be
// built from the colour's name. Squares and circles break into rectangles, while triangles and
// diamonds break into triangles.
INSTANTIATE_TEST_SUITE_P(
    Colours, BreakChoiceTest,
    ::testing::Values(
        BreakCase{BRICK_COLOR_TYPE::blue, BRICK_SHAPE::square, "EffectBrickExplosionGreen", true, false},
        BreakCase{BRICK_COLOR_TYPE::green, BRICK_SHAPE::triangle, "EffectBrickExplosionGreen", false, true},
        BreakCase{BRICK_COLOR_TYPE::lightgreen, BRICK_SHAPE::circle, "EffectBrickExplosionBlue", true, false},
        BreakCase{BRICK_COLOR_TYPE::mint, BRICK_SHAPE::diamond, "EffectBrickExplosionBlue", false, true},
        BreakCase{BRICK_COLOR_TYPE::orange, BRICK_SHAPE::regular_triangle, "EffectBrickExplosionViolet",
                  false, true},
        BreakCase{BRICK_COLOR_TYPE::pink, BRICK_SHAPE::square, "EffectBrickExplosionRed", true, false},
        BreakCase{BRICK_COLOR_TYPE::purple, BRICK_SHAPE::square, "EffectBrickExplosionRed", true, false},
        BreakCase{BRICK_COLOR_TYPE::red, BRICK_SHAPE::square, "EffectBrickExplosionYellow", true, false},
        BreakCase{BRICK_COLOR_TYPE::yellow, BRICK_SHAPE::circle, "EffectBrickExplosionYellow", true, false}));

TEST_F(EffectTest, KindsWithoutColourBurstIntoNotes) {
    // A transparent brick breaks red, in rectangles; the dynamite of a bomb brick in notes.
    auto glass = std::make_shared<GameTransparentBrickData>();
    glass->type = BRICK_SHAPE::transparency;
    manager->ShowBlockExplosion(*glass);
    // This is the template that a red brick gets in the table above, which is why the node is
    // called red here although its name says Yellow.
    platform::Node* red = FindEffect("EffectBrickExplosionYellow");
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->GetBehaviour<EffectBrickExplosion>()->m_objRect->activeSelf());

    auto bomb = std::make_shared<GameBombBrickData>();
    bomb->type = BRICK_SHAPE::bomb;
    bomb->posiX = 4;
    bomb->posiY = 5;
    // The centre offset is added to the cell position: x is 0.65 * 4 + 0.1625 = 2.7625 and y is
    // 0.65 * 5 + 0.1625 = 3.4125.
    bomb->centerX = bomb->centerY = 0.1625f;
    manager->ShowBlockExplosion(*bomb);
    platform::Node* notes = FindEffect("EffectNoteExplosion");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->localPosition(), (Vec3{0.65f * 4 + 0.1625f, 0.65f * 5 + 0.1625f, 0}));
    auto* explosion = notes->GetBehaviour<EffectNoteExplosion>();
    int shown = 0;
    // Counting over the whole array proves that the other notes are hidden. The check after it
    // ties the one visible note to shownIndex().
    for (platform::Node* p : explosion->m_arrayParticles) shown += p->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(explosion->m_arrayParticles[static_cast<size_t>(explosion->shownIndex())]->activeSelf());
}

TEST_F(EffectTest, LineAndCrossBlastsTurnByTheirEvent) {
    // Both bricks stand in the same cell, so only the event can account for the different angles.
    auto row = Brick(4, 6, BRICK_EVENT_TYPE::bomb_left_right);
    auto column = Brick(4, 6, BRICK_EVENT_TYPE::bomb_up_down);
    manager->ShowBoomLineExplosion(*row);
    manager->ShowBoomLineExplosion(*column);
    // This call takes a cell and no brick, so there is no event to turn the blast and it stays at
    // angle 0.
    manager->ShowContinueBoomLineExplosion(5, 0);
    std::vector<platform::Node*> lines = Named(manager->root(), "EffectBoomLine");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->GetBehaviour<EffectBoomLine>()->m_transEffect->localRotationZ(), 0.f);
    EXPECT_EQ(lines[1]->GetBehaviour<EffectBoomLine>()->m_transEffect->localRotationZ(), 90.f);
    EXPECT_EQ(lines[2]->GetBehaviour<EffectBoomLine>()->m_transEffect->localRotationZ(), 0.f);
    EXPECT_EQ(lines[2]->localPosition(), (Vec3{0.65f * 5, 0, 0}));

    // The same brick is used twice, so the flag alone decides between the upright cross and the
    // one turned by 45 degrees.
    manager->ShowBoomCrossExplosion(*row, true);
    manager->ShowBoomCrossExplosion(*row, false);
    std::vector<platform::Node*> crosses = Named(manager->root(), "EffectBoomCross");
    ASSERT_EQ(crosses.size(), 2u);
    EXPECT_EQ(crosses[0]->GetBehaviour<EffectBoomCross>()->m_transRoot->localRotationZ(), 0.f);
    EXPECT_EQ(crosses[1]->GetBehaviour<EffectBoomCross>()->m_transRoot->localRotationZ(), 45.f);
}

TEST_F(EffectTest, StartItemFliesInLandsAndBursts) {
    const Vec3 from{0, 2.32f, -200};
    const Vec3 to{1.5f, 4.f, -5};
    int completions = 0;
    double start = Now();
    // The completion is counted and not just noted, although the run ends at the first call.
    manager->ShowStartItemEffect(START_ITEM_TYPE::ROCKET, from, to, [&] { ++completions; });
    platform::Node* item = FindEffect("EffectStartItem");
    ASSERT_NE(item, nullptr);
    auto* effect = item->GetBehaviour<EffectStartItem>();
    EXPECT_FALSE(effect->m_arrayIcon[0]->activeSelf());
    // The item type picks the icon: ROCKET shows index 1 and leaves index 0 hidden.
    EXPECT_TRUE(effect->m_arrayIcon[1]->activeSelf());
    EXPECT_FALSE(effect->m_objParticle->activeSelf());
    EXPECT_NEAR(item->position().y, from.y, 1e-4f);

    // Completion comes after the bounce, not at the landing. Each of the four phases can end up to
    // a frame late, which the tolerance of 4.5 frames covers.
    double done = RunUntil([&] { return completions > 0; }, 3);
    // 0.2 s wait, 0.4 s growth, 0.5 s flight, 0.2 s bounce.
    EXPECT_NEAR(done - start, 1.3, 4.5 * kFrame);
    EXPECT_NEAR(item->position().x, to.x, 1e-4f);
    EXPECT_NEAR(item->position().y, to.y, 1e-4f);
    EXPECT_NEAR(item->position().z, to.z, 1e-4f);
    EXPECT_EQ(item->localScale(), (Vec3{1, 1, 1}));
    ASSERT_EQ(sound.Count(SOUND_EFFECT_TYPE::gemstoneLanding), 1);
    // The landing sound belongs to the end of the flight, 0.2 + 0.4 + 0.5 = 1.1 s after the start
    // and 0.2 s before completion. Only three phases have passed, hence the smaller tolerance.
    EXPECT_NEAR(sound.played[0].time - start, 1.1, 3.5 * kFrame);
    // At completion the burst takes the place of the icon.
    EXPECT_TRUE(effect->m_objParticle->activeSelf());
    EXPECT_FALSE(effect->m_arrayIcon[1]->activeSelf());

    // The effect stays for another second after its completion, so a caller must not take the
    // callback to mean that the node is gone. The item and effect pointers are not used after this
    // wait.
    double gone = RunUntil([&] { return FindEffect("EffectStartItem") == nullptr; }, 2);
    EXPECT_NEAR(gone - done, 1.0, 1.5 * kFrame);
}

}  // namespace
}  // namespace effectstest
