/*
 * Turns game events into "progression" and "resource" records appended to the analytics log under
 * kName. Numbered levels go through Progression and items through Resource, while the classic mode
 * appends its own records. Each path drops the event until Init has set m_isStarted.
 */
#include "services/ProgressAnalyticsBackend.h"

#include <cstdio>
#include <string>

#include "services/AnalyticsLog.h"

using services::AnalyticsLog::Append;
using services::AnalyticsLog::Params;

void ProgressAnalyticsBackend::Progression(const char* status, int32_t level) {
    if (!m_isStarted) return;
    char progression[32];
    // Pads to at least four digits: 7 becomes "Level_0007" and 12345 stays "Level_12345". Any
    // int32_t fits the buffer, needing at most 18 bytes with the terminator.
    std::snprintf(progression, sizeof progression, "Level_%04d", level);
    Append(kName, "progression",
           Params{{"status", std::string(status)}, {"progression", std::string(progression)}});
}

void ProgressAnalyticsBackend::Resource(const char* flow, ITEM_TYPE type, int32_t count) {
    if (!m_isStarted) return;
    // The item's enum name serves as both item_type and item_id.
    const std::string item(EnumName(type));
    Append(kName, "resource",
           Params{{"flow", std::string(flow)},
                  {"currency", std::string("count")},
                  {"amount", int64_t{count}},
                  {"item_type", item},
                  {"item_id", item}});
}

void ProgressAnalyticsBackend::LevelStart(int32_t level) {
    Progression("Start", level);
}
void ProgressAnalyticsBackend::LevelComplete(int32_t level) {
    Progression("Complete", level);
}
void ProgressAnalyticsBackend::LevelFail(int32_t level) {
    Progression("Fail", level);
}
// The classic mode is one progression of its own; its end is a fail at the turn reached.
void ProgressAnalyticsBackend::ClassicStart() {
    // Checked here too, because the fixed name "Classic" bypasses Progression, which only formats
    // level numbers.
    if (!m_isStarted) return;
    Append(kName, "progression",
           Params{{"status", std::string("Start")}, {"progression", std::string("Classic")}});
}
void ProgressAnalyticsBackend::ClassicEnd(int32_t turn, int32_t score) {
    if (!m_isStarted) return;
    Append(kName, "progression",
           Params{{"status", std::string("Fail")},
                  {"progression", std::string("Classic")},
                  {"turn", int64_t{turn}},
                  {"score", int64_t{score}}});
}
void ProgressAnalyticsBackend::GetItem(ITEM_TYPE type, int32_t count) {
    Resource("Source", type, count);
}
void ProgressAnalyticsBackend::UseItem(ITEM_TYPE type, int32_t count) {
    // The count is passed on unchanged, so the direction is carried by the flow name alone, not by
    // a sign.
    Resource("Sink", type, count);
}
