// Templates of the effects that play once where something broke: the note and coloured breaks,
// the forced break, the blasts, the missile impact, the key opening, the numbers, the laser beam
// and the big-bomb blast. Each effect's node sits at its field position (a cell anchor or a
// brick centre); its pictures sit 0.32 higher, on the cell's centre.
#include <string>

#include "effects/EffectAutoDestroy.h"
#include "effects/EffectBigBoomExplosion.h"
#include "effects/EffectBreaks.h"
#include "effects/EffectLaser.h"
#include "effects/EffectLook.h"
#include "effects/EffectNumbers.h"
#include "effects/EffectPulse.h"
#include "effects/EffectShake.h"
#include "effects/EffectTemplateParts.h"
#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextRenderer.h"

namespace EffectTemplates::Parts {
namespace {

using platform::Color;
using platform::Node;
using platform::ParticleSettings;
using platform::Vec2;
using platform::Vec3;
using namespace EffectLook;

// The parts have to finish within this time or they are cut off. The longest particles here live
// 0.85 s and the longest flash takes 0.9 s.
constexpr float kBreakLifetime = 1.f;
constexpr Vec3 kCentre{0, kCellCentreY, 0};

// The effect's own node with its self-destruction, and the part on the cell centre.
Node* EffectRoot(Node* parent, std::string_view name, Node** visual, float lifetime = kBreakLifetime) {
    Node* root = Node::Create(name, parent);
    // The timer sits on the root, so the pictures and particles below it go together with it.
    root->AddBehaviour<EffectAutoDestroy>(lifetime);
    *visual = Child(root, "Visual", kCentre);
    // The visual part has been written by now, which is why the builders can pass in an
    // uninitialised pointer.
    return root;
}

// A sprite that flashes once: grows and fades out.
void Flash(Node* parent, std::string_view name, std::string_view path, float size, Color color, float time,
           float scaleFrom, float scaleTo, float delay = 0, float alphaFrom = 1) {
    platform::SpriteRenderer* r = Sprite(parent, name, path, {}, {size, size}, color);
    // The visible size is the sprite's size times the animated scale, so a flash of size 2 scaled
    // from 0.3 to 1 grows from 0.6 to 2 units. The alpha ends at 0, which leaves the sprite
    // invisible until the root is destroyed.
    r->node()->AddBehaviour<EffectPulse>(r, delay, time, scaleFrom, scaleTo, alphaFrom, 0.f);
}

// The soft glow under every break.
void BreakGlow(Node* visual, Color color) {
    // Grows from 0.45 to 1.26 units across, from inside one 0.65 cell to well over its edges.
    Flash(visual, "Glow", "effects/particle_dot", 0.9f, color * 0.9f, 0.3f, 0.5f, 1.4f);
}

// Note pictures that drift rather than drop: they leave in an arc from 25 to 155 degrees, are
// slowed by drag and fall with a third of the gravity of the shards.
ParticleSettings NoteBurst(std::string_view path, Color color) {
    ParticleSettings s;
    s.sprite = platform::Sprite::Load(path);
    s.duration = 0.1f;
    s.bursts = {{0, 6}};
    s.startLifetime = {0.55f, 0.85f};
    s.startSpeed = {1.0f, 2.2f};
    s.startSize = {0.2f, 0.3f};
    // A small tilt keeps the notes recognisable, where sparks and shards start at any angle.
    s.startRotation = {-25, 25};
    s.angularVelocity = {-120, 120};
    s.startColor = color;
    s.startColorAlt = Color::White();
    s.shapeRadius = 0.1f;
    s.arcStart = 25;
    s.arc = 130;
    s.gravity = {0, -2.5f};
    s.drag = 1.f;
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetimeEnd = 0.7f;
    return s;
}

Node* BuildNoteExplosion(Node* parent) {
    Node* visual;
    Node* root = EffectRoot(parent, "EffectNoteExplosion", &visual);
    BreakGlow(visual, kCyan);
    auto* effect = root->AddBehaviour<EffectNoteExplosion>();
    // The three note bursts are handed to the behaviour as nodes, 18 pictures in total. The sparks
    // below are not part of that list.
    effect->m_arrayParticles = {
        Particles(visual, "Notes", {}, NoteBurst("effects/particle_note", kCyan))->node(),
        Particles(visual, "Beamed", {}, NoteBurst("effects/particle_notes", kHotPink))->node(),
        Particles(visual, "Picks", {}, NoteBurst("effects/particle_pick", kAmber))->node(),
    };
    Particles(visual, "Sparks", {}, SparkBurst(8, {1.5f, 3.f}, 0.14f, Color::White(), 0.35f));
    return root;
}

// One builder serves the five colours. The name becomes the root node's name, so it has to be
// passed along with the colour.
Node* BuildBrickExplosion(Node* parent, std::string_view name, Color color) {
    Node* visual;
    Node* root = EffectRoot(parent, name, &visual);
    BreakGlow(visual, color);
    Flash(visual, "Ring", "effects/blast_ring", 0.7f, color, 0.3f, 0.4f, 1.1f);
    auto* effect = root->AddBehaviour<EffectBrickExplosion>();
    // The behaviour gets the nodes of both shard shapes, 12 shards apiece; glow, ring and sparks
    // are not handed to it.
    effect->m_objRect = Particles(visual, "Rect", {}, ShardBurst("effects/shard_rect", 12, color))->node();
    effect->m_objTriangle =
        Particles(visual, "Triangle", {}, ShardBurst("effects/shard_tri", 12, color))->node();
    Particles(visual, "Sparks", {}, SparkBurst(6, {1.5f, 3.f}, 0.12f, color, 0.3f));
    return root;
}

// Needs no behaviour beyond the timer, because flash and particles take no data from the caller.
Node* BuildForceExplosion(Node* parent) {
    Node* visual;
    Node* root = EffectRoot(parent, "EffectBrickExplosionForce", &visual);
    Flash(visual, "Flash", "effects/blast_flash", 0.9f, Color::White(), 0.35f, 0.4f, 1.2f);
    Particles(visual, "Shards", {}, ShardBurst("effects/shard_rect", 10, kAmber));
    Particles(visual, "Sparks", {}, SparkBurst(10, {2.f, 4.f}, 0.14f, kYellow, 0.35f));
    return root;
}

Node* BuildBoom(Node* parent) {
    Node* visual;
    Node* root = EffectRoot(parent, "EffectBoom", &visual);
    // The bomb blasts its eight neighbours: the burst covers three cells.
    Flash(visual, "Flash", "effects/blast_flash", 2.0f, Color::White(), 0.4f, 0.3f, 1.0f);
    // Ends at 2.2 units, slightly outside the flash at 2.0; three cells of 0.65 are 1.95 units
    // wide.
    Flash(visual, "Ring", "effects/blast_ring", 2.2f, kAmber, 0.5f, 0.2f, 1.0f);
    Particles(visual, "Sparks", {}, SparkBurst(18, {2.5f, 5.f}, 0.18f, kAmber, 0.5f));
    return root;
}

// A blast beam half: a node halfway along it with the beam picture stretched over its length.
Node* BeamHalf(Node* parent, std::string_view name, Color color) {
    Node* half = Child(parent, name);
    platform::SpriteRenderer* r = Sprite(half, "Beam", "effects/blast_line", {}, {1, 0.5f}, color);
    // The pulse keeps the scale at 1 and fades the alpha, holding full brightness for 0.05 s and
    // reaching zero at 0.45 s. It rewrites the scale of the beam's own node on each update, so a
    // length set there would be lost; the parent node is returned for placing and stretching
    // instead.
    r->node()->AddBehaviour<EffectPulse>(r, 0.05f, 0.4f, 1.f, 1.f, 1.f, 0.f);
    return half;
}

Node* BuildBoomLine(Node* parent) {
    Node* visual;
    Node* root = EffectRoot(parent, "EffectBoomLine", &visual);
    auto* effect = root->AddBehaviour<EffectBoomLine>();
    effect->m_transEffect = Child(visual, "Effect");
    effect->m_transHalfPositive = BeamHalf(effect->m_transEffect, "Positive", kAmber);
    effect->m_transHalfNegative = BeamHalf(effect->m_transEffect, "Negative", kAmber);
    // Gives the beam a starting reach of one cell step, 0.65, to both sides. It comes after the
    // three nodes are assigned so that the behaviour has them when it is called.
    effect->SetData(true, 0.65f, 0.65f);
    Flash(visual, "Flash", "effects/blast_flash", 1.0f, Color::White(), 0.3f, 0.4f, 1.1f);
    Particles(visual, "Sparks", {}, SparkBurst(10, {2.f, 4.f}, 0.14f, kYellow, 0.4f));
    return root;
}

Node* BuildBoomCross(Node* parent) {
    Node* visual;
    Node* root = EffectRoot(parent, "EffectBoomCross", &visual);
    auto* effect = root->AddBehaviour<EffectBoomCross>();
    effect->m_transRoot = Child(visual, "Root");
    const char* names[4] = {"Up", "Right", "Down", "Left"};
    // The index is the direction, in the order up, right, down, left, and the lengths below follow
    // the same order.
    for (int i = 0; i < 4; ++i) effect->m_arrayArms[i] = BeamHalf(effect->m_transRoot, names[i], kHotPink);
    const float arms[4] = {0.65f, 0.65f, 0.65f, 0.65f};
    effect->SetData(true, arms);
    // The cross hangs under the same node as the arms, so moving or turning that node carries it
    // along, while ring and sparks stay with the visual part.
    platform::SpriteRenderer* cross =
        Sprite(effect->m_transRoot, "Cross", "effects/blast_cross", {}, {1.4f, 1.4f}, kHotPink);
    // Grows from 0.56 to 1.68 units with no delay and is gone at 0.4 s, just before the arms.
    cross->node()->AddBehaviour<EffectPulse>(cross, 0, 0.4f, 0.4f, 1.2f, 1.f, 0.f);
    Flash(visual, "Ring", "effects/blast_ring", 1.4f, kAmber, 0.45f, 0.3f, 1.0f);
    Particles(visual, "Sparks", {}, SparkBurst(12, {2.f, 4.f}, 0.15f, kHotPink, 0.4f));
    return root;
}

Node* BuildMissileExplosion(Node* parent) {
    Node* visual;
    Node* root = EffectRoot(parent, "EffectMissileExplosion", &visual);
    // Grows from 0.33 to 1.21 units, close to two cells across, so the impact reads as a hit on
    // one brick.
    Flash(visual, "Burst", "effects/missile_explosion", 1.1f, Color::White(), 0.4f, 0.3f, 1.1f);
    Particles(visual, "Sparks", {}, SparkBurst(12, {2.f, 4.f}, 0.15f, kAmber, 0.4f));
    return root;
}

Node* BuildOpenKey(Node* parent) {
    Node* visual;
    Node* root = EffectRoot(parent, "EffectOpenKey", &visual);
    platform::SpriteRenderer* key =
        Sprite(visual, "Key", "effects/key_open", {}, {1.0f, 1.0f}, Color::White());
    // Pops in fast and fades out slowly over its second.
    key->node()->AddBehaviour<EffectPulse>(key, 0, 0.9f, 0.3f, 1.1f, 1.f, 0.f);
    // The glow is over at 0.5 s, while the key itself goes on fading until 0.9 s.
    Flash(visual, "Glow", "effects/particle_dot", 1.4f, kGold, 0.5f, 0.4f, 1.4f);
    Particles(visual, "Sparks", {}, SparkBurst(14, {1.5f, 3.5f}, 0.16f, kGold, 0.6f));
    return root;
}

// Does without the raised visual part of the other breaks, since the rise sets the text's local
// position itself.
Node* BuildRisingText(Node* parent, std::string_view name, Color color, bool isScore) {
    Node* root = Node::Create(name, parent);
    root->AddBehaviour<EffectAutoDestroy>(kBreakLifetime);
    // The height of 0.2 equals the start of the rise in EffectRisingText; a different value here
    // could make the text jump when the motion begins.
    platform::TextRenderer* text = Text(root, "Text", {0, 0.2f, 0}, color, 0.34f);
    if (isScore) {
        // The class decides the behaviour: a score shrinks while it fades, the hit-point number
        // keeps its size. Both need the text assigned before their OnEnable uses it.
        root->AddBehaviour<EffectScore>()->m_text = text;
    } else {
        root->AddBehaviour<EffectReduceHp>()->m_text = text;
    }
    return root;
}

// The beam of a laser tile, and the one-shot sweep of the lowest-line item. The node sits where
// the beam crosses its cell.
Node* BuildLaser(Node* parent) {
    // Gets no self-destruction timer, because a laser tile keeps its beam and shows it again and
    // again.
    Node* root = Node::Create("EffectLaser", parent);
    auto* laser = root->AddBehaviour<EffectLaser>();
    laser->m_objLine = Child(root, "Line");
    // The width matches the default of m_laserWidth. The length of 1 is provisional until SetData
    // sizes the beam for its cell and field.
    laser->m_spriteLineTop =
        Sprite(laser->m_objLine, "Top", "effects/laser_beam", {}, {0.26f, 1}, Color::White());
    laser->m_spriteLineBottom =
        Sprite(laser->m_objLine, "Bottom", "effects/laser_beam", {}, {0.26f, 1}, Color::White());
    // The core is a child of the line part, so it appears and disappears with the beam segments;
    // the cross has its own, slightly larger one.
    Sprite(laser->m_objLine, "Core", "effects/laser_core", {}, {0.5f, 0.5f}, Color::White());
    laser->m_objCross = Child(root, "Cross");
    const char* names[4] = {"Up", "Right", "Down", "Left"};
    // The arms are stored as up, right, down, left, the order m_spriteCrossArms is declared with.
    for (int i = 0; i < 4; ++i)
        laser->m_spriteCrossArms[i] =
            Sprite(laser->m_objCross, names[i], "effects/laser_beam", {}, {0.26f, 1}, Color::White());
    Sprite(laser->m_objCross, "Core", "effects/laser_core", {}, {0.55f, 0.55f}, Color::White());
    // Hides the two parts and leaves the root's own state alone, so either kind of beam can be
    // shown later by switching on its part.
    laser->m_objLine->SetActive(false);
    laser->m_objCross->SetActive(false);
    return root;
}

Node* BuildBigBoom(Node* parent) {
    Node* root = Node::Create("EffectBigBoomExplosion", parent);
    auto* effect = root->AddBehaviour<EffectBigBoomExplosion>();
    // The shaking part: its local zero is the blast's cell.
    Node* shakeRoot = Child(root, "Root");
    // The shake has a node of its own because a local shake overwrites the local position and ends
    // at zero. On the root it would lose the blast's field position, and on the visual part the
    // 0.32 offset to the cell centre.
    effect->m_effectShake = shakeRoot->AddBehaviour<EffectShake>();
    Node* visual = Child(shakeRoot, "Visual", kCentre);
    // Everything reads within the 0.3 s the blast lasts.
    Flash(visual, "Burst", "effects/big_boom", 4.5f, Color::White(), 0.3f, 0.3f, 1.1f);
    // Ends at 6 units, beyond the burst's 4.95, so the ring is seen leaving the fireball.
    Flash(visual, "Ring", "effects/blast_ring", 5.0f, kRed, 0.3f, 0.2f, 1.2f);
    // The sparks live 0.18 to 0.3 s, so the last ones end together with the burst and the ring.
    Particles(visual, "Sparks", {}, SparkBurst(30, {4.f, 8.f}, 0.24f, kRed, 0.3f));
    return root;
}

}  // namespace

// Ties the template names to their builders. The names are the lookup keys and are repeated as the
// root nodes' names, so a rename has to change both places.
void RegisterBlasts() {
    using platform::Templates::Register;
    Register("EffectNoteExplosion", BuildNoteExplosion);
    // The builder takes a name and a colour as well as the parent, so a small lambda supplies them
    // for each colour.
    Register("EffectBrickExplosionGreen",
             [](Node* p) { return BuildBrickExplosion(p, "EffectBrickExplosionGreen", kLime); });
    Register("EffectBrickExplosionBlue",
             [](Node* p) { return BuildBrickExplosion(p, "EffectBrickExplosionBlue", kCyan); });
    Register("EffectBrickExplosionViolet",
             [](Node* p) { return BuildBrickExplosion(p, "EffectBrickExplosionViolet", kViolet); });
    Register("EffectBrickExplosionRed",
             [](Node* p) { return BuildBrickExplosion(p, "EffectBrickExplosionRed", kRed); });
    Register("EffectBrickExplosionYellow",
             [](Node* p) { return BuildBrickExplosion(p, "EffectBrickExplosionYellow", kYellow); });
    Register("EffectBrickExplosionForce", BuildForceExplosion);
    Register("EffectBoom", BuildBoom);
    Register("EffectBoomLine", BuildBoomLine);
    Register("EffectBoomCross", BuildBoomCross);
    Register("EffectMissileExplosion", BuildMissileExplosion);
    Register("EffectOpenKey", BuildOpenKey);
    // The last argument picks the class: true builds an EffectScore, false an EffectReduceHp.
    Register("EffectScore", [](Node* p) { return BuildRisingText(p, "EffectScore", kYellow, true); });
    Register("EffectReduceHp", [](Node* p) { return BuildRisingText(p, "EffectReduceHp", kHotPink, false); });
    Register("EffectLaser", BuildLaser);
    Register("EffectBigBoomExplosion", BuildBigBoom);
}

}  // namespace EffectTemplates::Parts
