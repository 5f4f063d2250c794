#pragma once
// The analytics backend of the engine's built-in service: the standard level events and the
// item economy (items acquired and spent, as a soft currency). It sends nothing else.
#include "services/AnalyticsManager.h"

class EngineAnalyticsBackend : public IAnalytics {
public:
    static constexpr const char* kName = "engine";

    void Init() override {}  // the engine's service needs no start
    void LevelStart(int32_t level) override;
    void LevelComplete(int32_t level) override;
    void LevelFail(int32_t level) override;
    void ClassicStart() override;
    void ClassicEnd(int32_t turn, int32_t score) override;
    void GetItem(ITEM_TYPE type, int32_t count) override;
    void UseItem(ITEM_TYPE type, int32_t count) override;
};
