#pragma once
// The pause popup: stops game time (one frame after it opens, until it closes; its own animation
// runs on real time) and offers resume, restart, the lobby (after a question), help and the music
// and sound-effect switches. Restart and lobby leave through a faded scene change, during which
// an interstitial advert may be shown.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class UIPopupPause : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupPause"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    enum CloseType : int32_t { kLobby = 0, kRestart = 1, kResume = 2 };

    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Button* m_btnBGM = nullptr;
    platform::ui::Image* m_imgBGM = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteEnableBGM;
    std::shared_ptr<const platform::Sprite> m_spriteDisableBGM;
    platform::ui::Button* m_btnSFX = nullptr;
    platform::ui::Image* m_imgSFX = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteEnableSFX;
    std::shared_ptr<const platform::Sprite> m_spriteDisableSFX;
    platform::ui::Button* m_btnLobby = nullptr;
    platform::ui::Button* m_btnRestart = nullptr;
    platform::ui::Button* m_btnHelp = nullptr;
    platform::ui::Button* m_btnContinue = nullptr;
    platform::ui::Text* m_textContinue = nullptr;
    int32_t m_closeType = kResume;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void OnCompleteCloseAniamtion() override;

protected:
    void OnAndroidBackKey() override;

private:
    void RefreshTexts();
    void RefreshBGM();
    void RefreshSFX();
    void CloseAs(int32_t closeType);
    void OnClickLobby();
    platform::Routine StopTime();
    platform::RoutineHandle m_coroutineTime;
};
