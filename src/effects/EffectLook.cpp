/*
 * Builds the small pieces that effect templates are assembled from. Sprite, Particles and Text
 * hang a new node under the parent through Child, add one renderer to it and return that renderer,
 * so the caller can reach the node from it. SparkBurst, ShardBurst and Trail create no nodes; they
 * fill in settings that the caller passes to Particles. Nothing is kept between calls.
 */
#include "effects/EffectLook.h"

#include "platform/Node.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"

namespace EffectLook {

using platform::Color;
using platform::Node;
using platform::ParticleSettings;
using platform::Vec2;
using platform::Vec3;

Node* Child(Node* parent, std::string_view name, Vec3 local) {
    Node* n = Node::Create(name, parent);
    n->SetLocalPosition(local);
    return n;
}

platform::SpriteRenderer* Sprite(Node* parent, std::string_view name, std::string_view path, Vec3 local,
                                 Vec2 size, Color color, int sortingOrder) {
    Node* n = Child(parent, name, local);
    auto* r = n->AddBehaviour<platform::SpriteRenderer>();
    // An empty path leaves the renderer without a picture from here.
    if (!path.empty()) r->SetSprite(path);
    // Both sides must be positive: a size of (1, 0) is ignored just like (0, 0).
    if (size.x > 0 && size.y > 0) r->SetSize(size);
    r->SetColor(color);
    r->SetSortingOrder(sortingOrder);
    return r;
}

platform::ParticleSystem* Particles(Node* parent, std::string_view name, Vec3 local,
                                    ParticleSettings settings, int sortingOrder) {
    Node* n = Child(parent, name, local);
    auto* p = n->AddBehaviour<platform::ParticleSystem>(std::move(settings));
    p->SetSortingOrder(sortingOrder);
    return p;
}

platform::TextRenderer* Text(Node* parent, std::string_view name, Vec3 local, Color color, float size,
                             int sortingOrder) {
    Node* n = Child(parent, name, local);
    auto* t = n->AddBehaviour<platform::TextRenderer>();
    t->SetColor(color);
    t->SetFontSize(size);
    t->SetAnchor(platform::TextAnchor::MiddleCenter);
    t->SetSortingOrder(sortingOrder);
    return t;
}

ParticleSettings SparkBurst(int count, platform::ParticleRange speed, float size, Color color,
                            float lifetime) {
    ParticleSettings s;
    s.sprite = platform::Sprite::Load("effects/particle_spark");
    s.duration = 0.1f;
    s.bursts = {{0, count}};
    // The given lifetime and size are upper bounds, and the lower bound is 60% of them: a lifetime
    // of 0.5 gives sparks lasting 0.3 to 0.5 s.
    s.startLifetime = {lifetime * 0.6f, lifetime};
    s.startSpeed = speed;
    s.startSize = {size * 0.6f, size};
    s.startRotation = {0, 360};
    s.angularVelocity = {-180, 180};
    s.startColor = color;
    s.startColorAlt = Color::White();
    s.drag = 2.5f;
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetimeEnd = 0.3f;
    return s;
}

ParticleSettings ShardBurst(std::string_view spritePath, int count, Color color) {
    ParticleSettings s;
    s.sprite = platform::Sprite::Load(spritePath);
    s.duration = 0.1f;
    s.bursts = {{0, count}};
    s.startLifetime = {0.45f, 0.8f};
    s.startSpeed = {1.2f, 2.8f};
    s.startSize = {0.08f, 0.16f};
    s.startRotation = {0, 360};
    s.angularVelocity = {-540, 540};
    s.startColor = color;
    // The second colour is a paler tint of the first: a channel of 0.2 becomes 0.15 + 0.25 = 0.4.
    s.startColorAlt = color * 0.75f + Color::White() * 0.25f;
    s.shapeRadius = 0.12f;
    // The arc spans -20 to 200 degrees, centred on 90, so the shards start mostly upwards before
    // gravity pulls them down.
    s.arcStart = -20;
    s.arc = 220;
    s.gravity = {0, -7.5f};
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetimeEnd = 0.6f;
    return s;
}

ParticleSettings Trail(Color color, float size, float rate) {
    ParticleSettings s;
    s.sprite = platform::Sprite::Load("effects/particle_dot");
    s.duration = 1;
    s.loop = true;
    // In local space the particles would travel along with the moving node and leave no trail.
    s.worldSpace = true;
    // Rate and lifetime together set the density: at 40 per second and at most 0.35 s of life,
    // about 14 are alive at once.
    s.rateOverTime = rate;
    s.startLifetime = {0.2f, 0.35f};
    s.startSpeed = {0, 0.2f};
    s.startSize = {size * 0.7f, size};
    s.startColor = color;
    s.startColorAlt = Color::White();
    s.colorOverLifetimeEnd = {1, 1, 1, 0};
    s.sizeOverLifetimeEnd = 0.2f;
    return s;
}

}  // namespace EffectLook
