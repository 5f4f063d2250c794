#pragma once
// The in-round tutorials: the item a level lends (its name, picture and explanation, "free on
// this level"), the splash skill once its gauge is first full, and the focus overlay that follows
// either one, covering the other item buttons and pointing at the one to use.
#include <array>
#include <string_view>

#include "shell/PopupBase.h"
#include "shell/PopupBaseAnimation.h"
#include "tables/ItemTypes.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform
struct ItemData;
class UIFreeItem;
class UIInfiniteFreeItem;

class UIPopupTutorialItem : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupTutorialItem"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Image* m_imgItemIcon = nullptr;
    platform::ui::Text* m_textItemExplain = nullptr;
    platform::ui::Text* m_textFree = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Text* m_textOK = nullptr;
    ItemData* m_itemData = nullptr;
    // The badge on the picture: "Free", with the infinity mark when lent without limit.
    UIFreeItem* m_freeBadge = nullptr;
    UIInfiniteFreeItem* m_infiniteBadge = nullptr;

    void SetData(ITEM_TYPE type);

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

protected:
    void OnAndroidBackKey() override;

private:
    void RefreshTexts();
    void OnClickOK();
};

class UIPopupTutorialSplash : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupTutorialSplash"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textItemExplain = nullptr;
    platform::ui::Text* m_textFree = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Text* m_textOK = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

protected:
    void OnAndroidBackKey() override;

private:
    void RefreshTexts();
    void OnClickOK();
};

// Opened with a clear backdrop that lets touches through: the covers block the other item
// buttons, a hand points at the item (or at the splash button). It ignores the back key; the round
// manager closes it when the item or the splash is used.
class UIPopupTutorialFocusItem : public PopupBase {
public:
    static constexpr std::string_view ClassName() { return "UIPopupTutorialFocusItem"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Button* m_btnClose = nullptr;
    std::array<platform::Node*, 4> m_arrayBtnItems{};  // covers over the item buttons
    std::array<platform::Node*, 4> m_objHands{};
    platform::Node* m_objSplashHand = nullptr;

    void SetData(ITEM_TYPE type);
    void SetSplash();

    void OnEnable() override;
    void OnDisable() override;
};
