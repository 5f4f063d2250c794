#pragma once
// The breaks and blasts that play once and are gone after a second (EffectAutoDestroy): their
// parts and the choices a show makes among them.
#include <vector>

#include "platform/Behaviour.h"
#include "tables/BrickTypes.h"

namespace platform {
class Node;
}

// A note break: one of its particle objects, chosen uniformly at random when shown, plays.
class EffectNoteExplosion : public platform::Behaviour {
public:
    std::vector<platform::Node*> m_arrayParticles;
    void OnEnable() override;
    int shownIndex() const { return m_shownIndex; }

private:
    int m_shownIndex = -1;
};

// A coloured break: its rectangle shards for square-like shapes, its triangle shards for the
// pointed ones, neither for the others.
class EffectBrickExplosion : public platform::Behaviour {
public:
    platform::Node* m_objRect = nullptr;
    platform::Node* m_objTriangle = nullptr;
    void SetShape(BRICK_SHAPE shape);
};

// A line blast: its effect part runs along a row (0 degrees) or a column (90 degrees); the two
// halves reach from the brick to the field's edges.
class EffectBoomLine : public platform::Behaviour {
public:
    platform::Node* m_transEffect = nullptr;
    platform::Node* m_transHalfPositive = nullptr;  // right (up when turned)
    platform::Node* m_transHalfNegative = nullptr;  // left (down when turned)
    // lengthNegative / lengthPositive: field units from the blast's centre to each end.
    void SetData(bool isHorizontal, float lengthNegative, float lengthPositive);
};

// A cross blast: its root turned 0 degrees for the row and column, 45 for the diagonals; each arm
// is sized to reach the field's edge.
class EffectBoomCross : public platform::Behaviour {
public:
    platform::Node* m_transRoot = nullptr;
    platform::Node* m_arrayArms[4] = {};  // up, right, down, left before the turn
    void SetData(bool isCross, const float armLengths[4]);
};
