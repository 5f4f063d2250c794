#pragma once
// The app's first scene: the maker's logo over black while every table, save file, runtime
// record, service, translation and sound is loaded, then the game-service sign-in (not waited
// for) and the change to the consent scene (Korean players who have not agreed yet) or to the
// title scene.
//
// The loading step runs inside the first frame (so that frame is long); its length is kept for
// the scripted driver's dump.
#include <optional>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class AnimationPlayer;
}
}  // namespace platform

class SceneIntro : public platform::Behaviour {
public:
    // Builds the intro scene (its root "SceneIntro", camera and logo) and the app-lifetime Main.
    static SceneIntro* Build();
    // Milliseconds the last loading step took, once one ran in this process.
    static std::optional<double> LoadingMilliseconds();

    // Loads everything the game needs, in start-up order, and applies the saved settings.
    static void LoadData();
    // The translations and the sound manager made ready with the saved language and mutes (the
    // last part of LoadData; the developer's level entry runs it too).
    static void ApplySavedSettings();
    // The developer level unlock: levels before testOpenStage cleared with three stars, that
    // one open, the rest closed.
    static void OpenTestStage(int testOpenStage);

    platform::ui::AnimationPlayer* m_animLogo = nullptr;  // on the logo object
    bool testStage = false;                               // developer option
    int testOpenStage = 0;                                // developer option

    void Awake() override;
    void Start() override;

private:
    platform::Routine Intro();
    platform::RoutineHandle m_coroutineIntro;
};
