/*
 * Loads the game's data behind a hidden logo, plays the logo, then leaves for the terms or the
 * title scene. Build makes the objects and hands the logo's player to the behaviour; Awake sets
 * the app-wide screen settings, and Start launches the Intro routine, which runs the remaining
 * steps in sequence. The loading time is kept at file level, so it can still be read after the
 * scene is gone.
 */
#include "shell/SceneIntro.h"

#include <chrono>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerAchievement.h"
#include "progression/ControllerInit.h"
#include "progression/ControllerUser.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "services/GameServiceManager.h"
#include "services/ServicesStartup.h"
#include "shell/CameraRate.h"
#include "shell/Main.h"
#include "shell/SceneTerm.h"
#include "shell/SceneTitle.h"
#include "shell/SoundManager.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "tables/Data.h"
#include "tables/Table.h"

namespace {
using namespace platform;

std::optional<double> s_loadingMilliseconds;

constexpr float kLogoSeconds = 1.2f;   // the "Logo" clip: fade and settle in, then hold
constexpr double kHoldSeconds = 1.5;   // real time after the logo animation
constexpr double kLoginSeconds = 0.5;  // game time after the sign-in was started

ui::AnimationClip LogoClip() {
    ui::AnimationClip clip("Logo", kLogoSeconds);
    // Alpha reaches 1 at 0.6 s and scale reaches 1 at 0.7 s, which leaves 0.5 s of the 1.2 s clip
    // as the hold.
    clip.Add("", ui::AnimProperty::Alpha, AnimationCurve::EaseInOut(0, 0, 0.6f, 1))
        .Add("", ui::AnimProperty::Scale, AnimationCurve::EaseInOut(0, 0.86f, 0.7f, 1));
    return clip;
}

}  // namespace

std::optional<double> SceneIntro::LoadingMilliseconds() {
    return s_loadingMilliseconds;
}

SceneIntro* SceneIntro::Build() {
    World::ConstructionScope scope;
    Main::Instance();

    Node* root = Node::Create("SceneIntro");
    Node* cameraNode = Node::Create("MainCamera", root);
    cameraNode->SetTag("MainCamera");
    cameraNode->SetLocalPosition({0, 0, -10});
    cameraNode->AddBehaviour<Camera>()->SetBackgroundColor(Color::Black());
    cameraNode->AddBehaviour<CameraRate>();

    Node* canvas = ui::MakeCanvas("Canvas", 0);
    canvas->SetParent(root, false);
    canvas->GetBehaviour<ui::Canvas>()->SetMatchMode(ui::ScreenMatchMode::Expand);
    ui::MakeStretch("Black", canvas)->AddBehaviour<ui::Image>()->SetColor(Color::Black());
    ui::Image* logo = ui::MakeImage(canvas, "m_objLogo", "ui/logo", {512, 200}, {0, 40});
    logo->SetPreserveAspect(true);
    auto* anim = logo->node()->AddBehaviour<ui::AnimationPlayer>();
    anim->AddClip(LogoClip());

    auto* intro = root->AddBehaviour<SceneIntro>();
    // Intro reads this pointer once Start has launched it, so it is assigned here, still inside
    // the construction scope.
    intro->m_animLogo = anim;
    return intro;
}

void SceneIntro::Awake() {
    // App-wide settings: one tracked touch is the input's own rule, the game keeps running in
    // the background (nothing stops the frame loop there), 60 frames per second, no dimming.
    Screen::SetTargetFrameRate(60);
    Screen::SetKeepAwake(true);
}

void SceneIntro::Start() {
    m_coroutineIntro = StartRoutine(Intro());
}

void SceneIntro::LoadData() {
    // A steady clock, so a change of the system time during loading cannot distort the measured
    // length.
    auto start = std::chrono::steady_clock::now();
    Table::LoadData();
    Save::LoadData();
    Main::Instance().SetSaveDataLoaded();
    Data::LoadData();
    services::InitSDK();
    Controller::Init();
    // Reads Save::Setting, so it has to come after Save::LoadData.
    ApplySavedSettings();
    s_loadingMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each manager is initialised before its saved values are applied. The save stores "enabled" while
// the sound manager takes "muted", hence the negations: EnableSFX false becomes SetMuteSFX(true).
void SceneIntro::ApplySavedSettings() {
    TranslateManager& translate = TranslateManager::Instance();
    translate.Init();
    const SaveSetting& setting = Save::Setting().saveSetting;
    translate.SetLanguageData(setting.language);
    SoundManager& sound = SoundManager::Instance();
    sound.Init();
    if (!setting.EnableBGM) sound.MuteBGM(true);
    sound.SetMuteSFX(!setting.EnableSFX);
}

// openStage is an index into levelDatas counted from zero: with 5, entries 0 to 4 become COMPLETE,
// entry 5 OPEN and the later ones CLOSE. Stars are written only for the completed entries; the
// others keep the count they had. The loaded save records are changed in place.
void SceneIntro::OpenTestStage(int openStage) {
    auto& levels = Data::Level().levelDatas;
    for (size_t i = 0; i < levels.size(); ++i) {
        SaveLevel* save = levels[i].saveData;
        // An entry without a save record is passed over but still counts towards the index.
        if (!save) continue;
        const int index = static_cast<int>(i);
        if (index < openStage) {
            save->star = 3;
            save->state = LOCK_STATE::COMPLETE;
        } else if (index == openStage) {
            save->state = LOCK_STATE::OPEN;
        } else {
            save->state = LOCK_STATE::CLOSE;
        }
    }
}

Routine SceneIntro::Intro() {
    Node* logo = m_animLogo ? m_animLogo->node() : nullptr;
    // LoadData blocks until everything is loaded, so the logo is hidden first and appears only
    // when its clip starts.
    if (logo) logo->SetActive(false);
    LoadData();
    if (testStage) OpenTestStage(testOpenStage);
    co_await NextFrame();

    if (logo) {
        logo->SetActive(true);
        m_animLogo->Play("Logo", 0);
    }
    SoundManager::Instance().PlayEffectSound(SOUND_EFFECT_TYPE::velmorLogo);
    // A named wait: GCC 12 frees the captures of a lambda written inside a co_await twice.
    ui::AnimationPlayer* anim = m_animLogo;
    // A null player ends this wait at once, so the routine carries on without a logo.
    Wait logoPlaying = WaitWhile([anim] { return anim && anim->normalizedTime() < 1; });
    co_await logoPlaying;

    co_await WaitRealSeconds(kHoldSeconds);

    // The routine goes on after a fixed 0.5 s whatever the sign-in does, so the callback may run
    // after this scene is gone. It therefore captures nothing and reaches the level data and the
    // service through their global accessors.
    GameServiceManager::Instance().Login(
        [](bool isLogin) {
            if (!isLogin) return;
            if (LevelData* last = Data::Level().GetLastClearLevelData())
                GameServiceManager::Instance().ReportLeaderboard(last->level,
                                                                 Controller::Achievement::GetLeaderboardID());
        },
        nullptr);
    co_await WaitSeconds(kLoginSeconds);

    if (Controller::User::IsCheckKRTerm())
        UIManager::Instance().SetScene<SceneTerm>(true);
    else
        UIManager::Instance().SetScene<SceneTitle>(true);
}
