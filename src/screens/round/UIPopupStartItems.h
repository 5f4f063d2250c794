#pragma once
// The ready popup's three helpers for start items: the start-item shop (one for gems or for a
// rewarded advert), the guide shown once when a start item becomes available, and the page that
// explains every start item.
#include <array>
#include <string_view>
#include <vector>

#include "platform/MathTypes.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform
struct StartItemData;
class UIReadyItem;

class UIPopupShopStartItem : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupShopStartItem"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Button* m_btnBuyGem = nullptr;
    platform::ui::Image* m_imgItemIconByGem = nullptr;
    platform::ui::Text* m_textItemCount = nullptr;
    platform::ui::Text* m_textPrice = nullptr;
    platform::ui::Button* m_btnBuyAds = nullptr;
    platform::Node* m_objNoAds = nullptr;
    platform::ui::Image* m_imgItemIconByAds = nullptr;
    StartItemData* m_startItemData = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textFree = nullptr;
    platform::ui::Image* m_imgStockIcon = nullptr;  // beside the count the player holds

    void SetData(StartItemData* startItemData);
    // Every way of closing: the close animation starts, and the item is chosen for the round if
    // the player now holds one.
    void Close() override;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

protected:
    void OnAndroidBackKey() override;

private:
    void Refresh();
    void SetNoAds();
    void OnClickBuyGem();
    void OnClickBuyAds();
};

// Opened over the ready popup (half-dark backdrop, not sorted under it): a hand points at the new
// start item; once it is tapped (and chosen when the player holds one) the hand moves to the play
// button. It ignores the back key.
class UIPopupGuideStartItem : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupGuideStartItem"; }
    static platform::Node* BuildTemplate(platform::Node* parent);
    // Where the hand points (its centre, fingertip down): at the item row, then at play.
    static constexpr float kHandY = -30;
    static constexpr platform::Vec2 kPlayHand{170, -315};

    platform::Node* m_objPad = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::Node* m_objHand = nullptr;
    platform::ui::Button* m_btnPlay = nullptr;
    std::array<UIReadyItem*, 3> m_arrayReadyItems{};
    StartItemData* m_startItemData = nullptr;

    void SetData(StartItemData* startItemData);

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

private:
    void RefreshTexts();
    void OnClickItem(StartItemData& item);
    void OnClickPlay();
};

// The explanation of every start item: a row each with its picture, name and text.
class UIPopupExplainItem : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupExplainItem"; }
    static platform::Node* BuildTemplate(platform::Node* parent);
    static constexpr float kRowHeight = 140;

    struct UIExplainItem {
        platform::Node* root = nullptr;
        platform::ui::Image* m_imgIcon = nullptr;
        platform::ui::Text* m_textName = nullptr;
        platform::ui::Text* m_textExplain = nullptr;
    };

    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::RectTransform* m_rectPad = nullptr;
    std::vector<UIExplainItem> m_arrayExplainItem;

    void SetData(bool isStartItem);

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

protected:
    void OnAndroidBackKey() override;

private:
    void Refresh();
    bool m_isStartItem = true;
};
