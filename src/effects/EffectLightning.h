#pragma once
// The lightning of a lightning brick: up to five flickering bolts from the brick to the bricks it
// strikes, shown for 0.4 s. Made from the template "EffectLightning" and parented to the brick
// (its root at the brick's local zero).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "tables/TileData.h"

namespace platform {
class Node;
}
class LightningLine;

class EffectLightning : public platform::Behaviour {
public:
    std::vector<LightningLine*> m_arrayLightning;  // one bolt per possible target
    std::vector<platform::Node*> m_arrayStart;     // bolt start points
    std::vector<platform::Node*> m_arrayEnd;       // bolt end points
    platform::RoutineHandle m_coroutineEffect;

    // The root and every start point at local zero; every bolt hidden.
    void Init();
    // Bolt i shown towards targets[i] (end at ((posiX - x) 0.65, (posiY - y) 0.65, 0) relative to
    // the brick at cell (x, y)), the others hidden; all hidden again 0.4 s later (a new call
    // restarts the timer).
    void ShowEffect(int32_t x, int32_t y, const std::vector<std::shared_ptr<BaseBrickData>>& targets);

private:
    platform::Routine HideAfter();
};
