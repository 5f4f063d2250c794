/*
 * Connects a behaviour to the World singleton: destruction, enabling and routines all pass through
 * it, after checks on the node and its active state.
 */
#include "platform/Behaviour.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace platform {

Behaviour::~Behaviour() {
    World::Get().routines().StopAllOf(this);
    World::Get().Unregister(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && m_node && m_node->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // While the node is inactive only the flag changes and nothing is queued, because OnEnable and
    // OnDisable follow the combined state of flag and node.
    if (!m_node || !m_node->activeInHierarchy()) return;
    std::vector<Behaviour*> list{this};
    World::Get().QueueActivation(list, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!m_node || !m_node->activeInHierarchy()) {
        Log::Warning("Routine not started: '" + (m_node ? m_node->name() : std::string("?")) +
                     "' is inactive");
        return {};
    }
    return World::Get().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    World::Get().routines().Stop(handle);
    handle.reset();
}

void Behaviour::StopAllRoutines() {
    World::Get().routines().StopAllOf(this);
}

}  // namespace platform
