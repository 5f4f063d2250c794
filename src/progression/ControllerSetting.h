#pragma once
// The player's settings (music, sound effects, notifications flag, language, reduced motion) and the entry
// points of the cloud copy.
#include <cstdint>
#include <vector>

#include "platform/ListenerList.h"

namespace Controller::Setting {

extern platform::SharedListenerList<> m_eventChangeLanguage;  // screens re-translate and swap fonts
extern platform::SharedListenerList<> m_eventChangeBGM;
extern platform::SharedListenerList<> m_eventChangeSFX;
extern platform::SharedListenerList<> m_eventChangePush;
extern platform::SharedListenerList<> m_eventChangeReduceMotion;

void ChangeBGM();           // toggles the music and (un)mutes it
void ChangeSFX();           // toggles the sound effects and (un)mutes them
void ChangePush();          // toggles the stored notifications flag
void ChangeReduceMotion();  // toggles reduced motion: no camera shake, soft and rare flashes
// Reduced motion is on (false before the settings are loaded).
bool IsReduceMotion();
// The next language, after the last one the first again; loads it and lets every screen
// re-translate while the font-change flag is up.
void ChangeLanguage();

// The cloud blob of the current save.
std::vector<uint8_t> SaveCloudData();
// Applies a cloud blob, then rebuilds the runtime data and runs the start-up bookkeeping. A blob
// that cannot be applied changes nothing and returns false.
bool LoadCloudData(const std::vector<uint8_t>& saveData);

}  // namespace Controller::Setting
