/*
 * Picks the achievement id at compile time, by target platform.
 */
#include "tables/RuntimeRecords.h"

const std::string& AchievementGameServiceData::GetID() const {
#if defined(__ANDROID__)
    return aos_id;
#else
    return ios_id;
#endif
}
