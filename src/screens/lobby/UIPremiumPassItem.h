#pragma once
// One milestone of the pass: its level, and the free (10 gems) and premium (100 gems) tracks.
// Until the level is cleared the row shows a padlock and no track buttons; a collected track
// shows its check mark on a dimmed pad. A tap on a track hands the row to the pass popup.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/ListView.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

struct PassData;

class UIPremiumPassItem : public platform::ui::ListCellView {
public:
    static constexpr std::string_view kTemplateName = "UIPremiumPassItem";
    static constexpr float kRowHeight = 110;
    // Centres of the two track buttons in the row.
    static constexpr float kFreeX = 0;
    static constexpr float kPayX = 195;

    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Text* m_textLevel = nullptr;
    platform::Node* m_objLock = nullptr;
    platform::ui::Button* m_btnFree = nullptr;
    platform::ui::Image* m_imgFreePad = nullptr;
    platform::Node* m_objFreeGemIcon = nullptr;
    platform::ui::Text* m_textFreeGemCount = nullptr;
    platform::Node* m_objFreeCheck = nullptr;
    platform::ui::Button* m_btnPay = nullptr;
    platform::ui::Image* m_imgPayPad = nullptr;
    platform::Node* m_objPayGemIcon = nullptr;
    platform::ui::Text* m_textPayGemCount = nullptr;
    platform::Node* m_objPayCheck = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteFreeEnablePad;
    std::shared_ptr<const platform::Sprite> m_spriteFreeDisablePad;
    std::shared_ptr<const platform::Sprite> m_spritePayEnablePad;
    std::shared_ptr<const platform::Sprite> m_spritePayDisablePad;
    PassData* m_passData = nullptr;
    int m_lastClearLevel = 0;
    std::function<void(PassData*)> m_actionClickPremium;
    std::function<void(PassData*)> m_actionClickFree;

    void SetData(PassData* passData, int lastClearLevel, std::function<void(PassData*)> actionClickFree,
                 std::function<void(PassData*)> actionClickPremium);
    void SetText();
    // The two tracks' looks from the row's collected flags.
    void SetTracks();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
