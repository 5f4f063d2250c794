#pragma once
// Music tracks: opened by reaching their level, bought with gems, chosen as background music.
//
// Gem contract: OpenMusic spends only when the balance covers the price; the music screen opens
// the gem shop instead when it does not.
#include <cstdint>

#include "platform/ListenerList.h"

struct MusicData;

namespace Controller::Music {

extern platform::SharedListenerList<> m_eventChangeMusic;

// Opens every closed track whose level is reached (the finished level or the last cleared one,
// whichever is higher), queuing each in Data::Music().listOpenMusic for its announcement.
void ClearLevel(int32_t level);
// Buys an OPEN track the player can afford, owns and selects it. False when refused.
bool OpenMusic(MusicData& musicData);
// Chooses an owned track that is not already chosen and starts it. False when refused.
bool SelectMusic(MusicData& musicData);
// When the chosen index names no owned track, chooses the first owned one.
void CheckSelectedMusic();
void Init();  // CheckSelectedMusic
void SetAlert(bool isActive);

}  // namespace Controller::Music
