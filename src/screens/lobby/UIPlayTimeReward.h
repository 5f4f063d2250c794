#pragma once
// One play-time milestone: its minutes under the gauge, its tick on the gauge (lit once reached)
// and its gems above it, waiting, ready to collect (glowing) or collected (checked).
#include <functional>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

struct PlayTimeData;

class UIPlayTimeReward : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIPlayTimeReward";
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::Color m_waitBarColor = platform::Color::Hex(0x5E587E);
    platform::ui::Button* m_btnPlayTime = nullptr;
    platform::ui::Image* m_imgBar = nullptr;
    platform::ui::Text* m_textTime = nullptr;
    platform::Node* m_objWait = nullptr;
    platform::ui::RectTransform* m_rectWaitGemIcon = nullptr;
    platform::ui::Text* m_textWaitRerward = nullptr;
    platform::Node* m_objEnable = nullptr;
    platform::ui::RectTransform* m_rectEnableGemIcon = nullptr;
    platform::ui::Text* m_textEnableRerward = nullptr;
    platform::Node* m_objComplete = nullptr;
    PlayTimeData* m_playTimeData = nullptr;
    std::function<void(PlayTimeData*)> m_actionClickPlayTime;
    bool m_isLast = false;

    void SetData(PlayTimeData* playTimeData, bool isLast, std::function<void(PlayTimeData*)> actionClick);
    void Refresh();
    void SetText();

    void OnEnable() override;
    void OnDisable() override;
};
