/*
 * Moves tracks from CLOSE to OPEN by level and from OPEN to COMPLETE by purchase, where COMPLETE
 * means owned. The chosen track is kept by index in the user save, and SelectMusic is the one
 * place here that changes it and starts playback.
 */
#include "progression/ControllerMusic.h"

#include <algorithm>
#include <string>

#include "progression/ControllerUser.h"
#include "services/AnalyticsManager.h"
#include "shell/SoundFacade.h"
#include "tables/Data.h"

namespace Controller::Music {

platform::SharedListenerList<> m_eventChangeMusic{"m_eventChangeMusic"};

namespace {

SaveUserData& UserSave() {
    return *Data::User().userData.saveData;
}

}  // namespace

void ClearLevel(int32_t level) {
    const LevelData* lastClear = Data::Level().GetLastClearLevelData();
    // Replaying level 12 with level 20 as the last clear still gives 20. With no cleared level,
    // the argument stands alone.
    const int32_t reached = std::max(level, lastClear ? lastClear->level : level);
    auto& holder = Data::Music();
    for (MusicData& track : holder.musicDatas) {
        if (track.saveData->state != LOCK_STATE::CLOSE || track.openLevel > reached) continue;
        track.saveData->state = LOCK_STATE::OPEN;
        // The queue holds pointers into musicDatas, so the tracks must not move in memory while
        // entries wait.
        holder.listOpenMusic.push_back(&track);
        SetAlert(true);
        m_eventChangeMusic.Notify();
    }
}

bool OpenMusic(MusicData& musicData) {
    if (musicData.saveData->state != LOCK_STATE::OPEN || UserSave().gem < musicData.openGem) return false;
    Controller::User::AddGem(-musicData.openGem);
    AnalyticsManager::Instance().UseGem("music_" + std::to_string(musicData.index));
    // Must come before SelectMusic, which refuses a track that is not COMPLETE.
    musicData.saveData->state = LOCK_STATE::COMPLETE;
    SetAlert(true);
    SelectMusic(musicData);
    return true;
}

bool SelectMusic(MusicData& musicData) {
    if (musicData.saveData->state != LOCK_STATE::COMPLETE || UserSave().selectMusic == musicData.index)
        return false;
    UserSave().selectMusic = musicData.index;
    SoundFacade::Get().PlayBGM(musicData.bgm);
    m_eventChangeMusic.Notify();
    return true;
}

void CheckSelectedMusic() {
    auto& tracks = Data::Music().musicDatas;
    const int32_t selected = UserSave().selectMusic;
    const auto owned = [](const MusicData& track) { return track.saveData->state == LOCK_STATE::COMPLETE; };
    if (std::any_of(tracks.begin(), tracks.end(),
                    [&](const MusicData& track) { return track.index == selected && owned(track); }))
        return;
    const auto first = std::find_if(tracks.begin(), tracks.end(), owned);
    // This track cannot be the chosen one, or the check above would have returned, so SelectMusic
    // accepts it. With no owned track the saved index stays.
    if (first != tracks.end()) SelectMusic(*first);
}

void Init() {
    CheckSelectedMusic();
}

void SetAlert(bool isActive) {
    Data::Music().enableAlert = isActive;
    m_eventChangeMusic.Notify();
}

}  // namespace Controller::Music
