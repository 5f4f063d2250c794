#pragma once
// The title scene: the stage backdrop and the logo under a black cover, for a moment. On the
// very first launch it starts the music, runs the day-change check and goes straight into
// level 1 (no fade); on every later launch it fades into the lobby.
#include <string_view>

#include "platform/Routine.h"
#include "shell/SceneBase.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class SceneTitle : public SceneBase {
public:
    static constexpr std::string_view SceneName() { return "SceneTitle"; }
    static void BuildScene();

    platform::Node* m_objGauge = nullptr;  // loading gauge group (stays hidden)
    platform::Node* m_objBlack = nullptr;  // full-screen black cover
    platform::ui::Image* m_imgGauge = nullptr;
    platform::ui::Text* m_textPercent = nullptr;
    platform::ui::Text* m_textVersion = nullptr;

    void Start() override;

private:
    platform::Routine Title();
    platform::RoutineHandle m_coroutineTitle;
};
