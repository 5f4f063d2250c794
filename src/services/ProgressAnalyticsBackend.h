#pragma once
// The analytics backend of the game-analytics service: level progression (start, complete, fail
// of "Level_NNNN") and resource flows (items as sources and sinks of the currency "count").
#include "services/AnalyticsManager.h"

class ProgressAnalyticsBackend : public IAnalytics {
public:
    static constexpr const char* kName = "progress";

    // Starts the service; events before it are dropped.
    void Init() override { m_isStarted = true; }
    void LevelStart(int32_t level) override;
    void LevelComplete(int32_t level) override;
    void LevelFail(int32_t level) override;
    void ClassicStart() override;
    void ClassicEnd(int32_t turn, int32_t score) override;
    void GetItem(ITEM_TYPE type, int32_t count) override;
    void UseItem(ITEM_TYPE type, int32_t count) override;

private:
    void Progression(const char* status, int32_t level);
    void Resource(const char* flow, ITEM_TYPE type, int32_t count);
    bool m_isStarted = false;
};
