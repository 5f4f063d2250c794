#pragma once
// A fresh game and interface for the popup manager tests: a headless screen, empty save and
// runtime data, the translation manager without a table, a recorder in place of the sound
// manager, and small popups and scenes that record what they are told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "save/Save.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/SceneBase.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

namespace uimanagertest {

using namespace platform;

// What happened, in order ("A focus", "scene defocus", ...).
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

template <const char* Name>
struct PlainPopup : PopupBase {
    static constexpr std::string_view ClassName() { return Name; }
    static Node* BuildTemplate(Node* parent) {
        Node* root = ui::MakeStretch(Name, parent);
        root->AddBehaviour<PlainPopup>();
        return root;
    }
    void AndroidBackKey() override { Events().push_back(std::string(Name) + " back"); }
    void OnFocus() override { Events().push_back(std::string(Name) + " focus"); }
    void OnDefocus() override { Events().push_back(std::string(Name) + " defocus"); }
};

inline constexpr char kPopupA[] = "TestPopupA";
inline constexpr char kPopupB[] = "TestPopupB";
inline constexpr char kPopupC[] = "TestPopupC";
using PopupA = PlainPopup<kPopupA>;
using PopupB = PlainPopup<kPopupB>;
using PopupC = PlainPopup<kPopupC>;

// A popup class whose template nobody registered.
struct MissingPopup : PopupBase {
    static constexpr std::string_view ClassName() { return "TestPopupMissing"; }
};

// An animated popup with one button that closes it; the back key does what the button does.
struct AnimatedPopup : PopupBaseAnimation {
    static constexpr std::string_view ClassName() { return "TestAnimatedPopup"; }
    static Node* BuildTemplate(Node* parent) {
        UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), {500, 400});
        auto* popup = shell.root->AddBehaviour<AnimatedPopup>();
        UIStyle::MakePad(shell.body);
        popup->m_btnClose =
            UIStyle::MakeButton(shell.body, "Close", UIStyle::ButtonColor::Green, {240, 90}, {0, -120})
                .button;
        return shell.root;
    }
    void AddButtonEvent() override {
        m_btnClose->onClick.Subscribe(this, [this] {
            Events().push_back("animated close button");
            Close();
        });
    }
    void RemoveButtonEvent() override { m_btnClose->onClick.Unsubscribe(this); }
    void OnCompleteCloseAniamtion() override {
        PopupBaseAnimation::OnCompleteCloseAniamtion();
        Events().push_back("animated closed");
    }
    void OnAndroidBackKey() override {
        Events().push_back("animated back");
        Close();
    }
    ui::Button* m_btnClose = nullptr;
};

template <const char* Name>
struct SampleScene : SceneBase {
    static constexpr std::string_view SceneName() { return Name; }
    static void BuildScene() {
        Node* root = ui::MakeCanvas(Name, 0);
        // A full-screen button stands for whatever the scene lets the player touch.
        ui::Button* button = ui::MakeButton(root, "SceneButton", {}, {720, 1280});
        button->onClick.Subscribe([] { Events().push_back(std::string(Name) + " button"); });
        root->AddBehaviour<SampleScene>();
    }
    void OnLoadedComplete() override { Events().push_back(std::string(Name) + " loaded"); }
    void AndroidBackKey() override { Events().push_back(std::string(Name) + " back"); }
    void OnFocus() override { Events().push_back(std::string(Name) + " focus"); }
    void OnDefocus() override { Events().push_back(std::string(Name) + " defocus"); }
};

inline constexpr char kSceneOne[] = "TestSceneOne";
inline constexpr char kSceneTwo[] = "TestSceneTwo";
using SceneOne = SampleScene<kSceneOne>;
using SceneTwo = SampleScene<kSceneTwo>;

struct RecordingSound : ISoundManager {
    std::vector<SOUND_EFFECT_TYPE> effects;
    void PlayEffectSound(SOUND_EFFECT_TYPE type) override { effects.push_back(type); }
};

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
        Input::Reset();
        ui::EventSystem::Reset();
        Time::SetTimeScale(1);
        backend = std::make_unique<HeadlessBackend>(540, 960);
        World::Get().SetBackend(backend.get());
        Save::Reset();
        Data::Reset();
        TranslateManager::Reset();
        SoundFacade::Set(&sound);
        Events().clear();
        Frame();
    }
    void TearDown() override {
        World::Reset();
        World::Get().SetBackend(nullptr);
        backend.reset();
        SoundFacade::Set(nullptr);
        Time::SetTimeScale(1);
        Input::Reset();
        ui::EventSystem::Reset();
        Screen::Reset();
    }
    void Frame(float dt = 1 / 60.f) { World::Get().RunFrame(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // A tap at a canvas point of the 720 x 1280 reference (the test screen shows it at 0.75).
    void Tap(Vec2 canvas) {
        Input::QueuePointerDown(canvas * 0.75f);
        Frame();
        Input::QueuePointerUp(canvas * 0.75f);
        Frame();
    }
    UIManager& Manager() { return UIManager::Instance(); }
    // Loads a sample scene at once (without the manager's change).
    template <class S>
    void StartIn() {
        S::BuildScene();
        Frame();
    }

    std::unique_ptr<HeadlessBackend> backend;
    RecordingSound sound;
};

}  // namespace uimanagertest
