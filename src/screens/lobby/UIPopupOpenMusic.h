#pragma once
// The announcement of a track that became available after a level: its guitar, the
// congratulation and where to get it. OK and the back key close it; the close action runs after
// the close animation (the round then announces the next one, or shows the result).
#include <functional>
#include <string_view>

#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

struct MusicData;

class UIPopupOpenMusic : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupOpenMusic"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Image* m_imgIcon = nullptr;
    platform::ui::Text* m_textCongrats = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Text* m_textOK = nullptr;
    MusicData* m_musicData = nullptr;
    std::function<void()> m_actionClose;

    // Opens the announcement for the track (standard popup parameters); false when it could not
    // be opened, and then actionClose is not called.
    static bool Open(MusicData* musicData, std::function<void()> actionClose);

    void SetData(MusicData* musicData, std::function<void()> actionClose);
    void SetText();

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void OnCompleteCloseAniamtion() override;

    void OnClickOK();

protected:
    void OnAndroidBackKey() override;
};
