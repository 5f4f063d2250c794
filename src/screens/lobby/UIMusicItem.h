#pragma once
// One track of the music list: its guitar (dark and padlocked while locked), and on the right
// what the track is to the player: "In Use" with a glow and rising notes for the playing track,
// "Use" for another owned one, the gem price for one that can be bought, the level that opens
// it for a locked one. A tap hands the track to the list.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Routine.h"
#include "platform/ui/ListView.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

struct MusicData;

class UIMusicItem : public platform::ui::ListCellView {
public:
    static constexpr std::string_view kTemplateName = "UIMusicItem";
    static constexpr float kCellHeight = 180;

    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Button* m_btnMusic = nullptr;
    platform::ui::Image* m_imgPad = nullptr;
    platform::ui::Image* m_imgMusic = nullptr;
    platform::Node* m_objActiveEffect = nullptr;
    platform::Node* m_objActiveParticle = nullptr;
    platform::ui::Image* m_imgStatePad = nullptr;
    platform::Node* m_objSelected = nullptr;
    platform::ui::Text* m_textSelected = nullptr;
    platform::Node* m_objComplete = nullptr;
    platform::ui::Text* m_textComplete = nullptr;
    platform::Node* m_objOpen = nullptr;
    platform::ui::RectTransform* m_rectOpenGemIcon = nullptr;
    platform::ui::Text* m_textPrice = nullptr;
    platform::Node* m_objLock = nullptr;
    platform::ui::RectTransform* m_rectLock = nullptr;
    platform::ui::Text* m_textOpenLevel = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteSelectedPad;
    std::shared_ptr<const platform::Sprite> m_spriteNotSelectedPad;
    std::shared_ptr<const platform::Sprite> m_spriteGetPad;
    std::shared_ptr<const platform::Sprite> m_spriteNotOpenPad;
    MusicData* m_musicData = nullptr;
    std::function<void(MusicData*)> m_actionClickMusic;

    void SetData(MusicData* musicData, std::function<void(MusicData*)> actionClickMusic);
    // Shows the track's current state and texts again.
    void RefreshCellView() override;

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine PlaceTexts();
    platform::RoutineHandle m_coroutinePlace;
};
