#pragma once
// The app-lifetime object: routes the back key (to a service screen open over the game - an
// advert, the leaderboard - else to the popup manager), counts play time and saves
// everything when the app goes to the background (a desktop window losing focus or being
// minimised) and when it quits (the window closed, the exit popup's yes).
//
// Nothing is saved before the intro has loaded the save files: a window that loses focus in
// the first frame would otherwise write new, empty records over the player's files.
#include "platform/Behaviour.h"

class Main : public platform::Behaviour {
public:
    // The instance on the persistent object "Main", made when there is none.
    static Main& Instance();

    // The intro calls this once the save files are loaded; saving is allowed from then on.
    void SetSaveDataLoaded() { m_isSaveDataLoaded = true; }
    bool isSaveDataLoaded() const { return m_isSaveDataLoaded; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool ttt = false;  // carries no behaviour

private:
    void OnApplicationPause(bool isPause);
    void OnApplicationQuit();
    void SaveData();

    bool m_isSaveDataLoaded = false;
};
