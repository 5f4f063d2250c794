/*
 * Turns level, classic-round and item calls into entries of the local analytics log, written under
 * this backend's name. Two helpers fix the parameter layout, so the level events share one shape
 * and the item events another, while their overrides only choose the event name. Nothing is kept
 * between calls.
 */
#include "services/EngineAnalyticsBackend.h"

#include <string>

#include "services/AnalyticsLog.h"

using services::AnalyticsLog::Append;
using services::AnalyticsLog::Params;

namespace {

void SendLevel(const char* event, int32_t level) {
    Append(EngineAnalyticsBackend::kName, event, {{"level", int64_t{level}}});
}

void SendItem(const char* event, ITEM_TYPE type, int32_t count) {
    // The count is passed on unsigned by direction; only the event name tells gain from spend:
    // using 2 items logs item_spent with amount 2, not -2.
    Append(EngineAnalyticsBackend::kName, event,
           Params{{"currency_type", std::string("soft")},
                  {"transaction_context", std::string("None")},
                  {"amount", int64_t{count}},
                  {"item_id", std::string(EnumName(type))}});
}

}  // namespace

void EngineAnalyticsBackend::LevelStart(int32_t level) {
    SendLevel("level_start", level);
}
void EngineAnalyticsBackend::LevelComplete(int32_t level) {
    SendLevel("level_complete", level);
}
void EngineAnalyticsBackend::LevelFail(int32_t level) {
    SendLevel("level_fail", level);
}
void EngineAnalyticsBackend::ClassicStart() {
    Append(kName, "classic_start", {});
}
void EngineAnalyticsBackend::ClassicEnd(int32_t turn, int32_t score) {
    Append(kName, "classic_end", {{"turn", int64_t{turn}}, {"score", int64_t{score}}});
}
void EngineAnalyticsBackend::GetItem(ITEM_TYPE type, int32_t count) {
    SendItem("item_acquired", type, count);
}
void EngineAnalyticsBackend::UseItem(ITEM_TYPE type, int32_t count) {
    SendItem("item_spent", type, count);
}
