#pragma once
// The settings screen of the lobby: switches for music, sound effects, the notifications flag,
// whether adverts are available on this machine and reduced motion; the language button (steps to the next
// language, and every open screen follows); sharing the game's link; the store page for a
// review; the cloud copy of the progress (save and load, with sign-in, confirmation and result
// notices; a load restarts at the title scene); the build's version.
//
// The screen keeps no state: every switch shows the saved setting and follows its controller's
// change list, the cloud line follows the game service's saved-game state.
//
//   cloud save   signed out: sign in, then write at once; a cloud copy exists: ask first
//   cloud load   no cloud copy: say so; else ask, read, then "loaded" - its OK applies the copy
//                and restarts at the title scene (the back key there keeps the local progress)
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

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

class UIGem;

class UIPopupSetting : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupSetting"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Button* m_btnSFX = nullptr;
    platform::ui::Image* m_imgSFXIcon = nullptr;
    platform::ui::Text* m_textSFX = nullptr;
    platform::ui::Button* m_btnBGM = nullptr;
    platform::ui::Image* m_imgBGMIcon = nullptr;
    platform::ui::Text* m_textBGM = nullptr;
    platform::ui::Button* m_btnShare = nullptr;
    platform::ui::Text* m_textShare = nullptr;
    platform::ui::Button* m_btnPush = nullptr;
    platform::ui::Text* m_textPush = nullptr;
    platform::ui::Image* m_imgPushIcon = nullptr;
    platform::ui::Button* m_btnLanguage = nullptr;
    platform::ui::Text* m_textLanguage = nullptr;
    platform::ui::Button* m_btnReview = nullptr;
    platform::ui::Text* m_textReview = nullptr;
    platform::ui::Button* m_btnSave = nullptr;
    platform::ui::Text* m_textSave = nullptr;
    platform::ui::Text* m_textLastSaveTime = nullptr;
    platform::ui::Button* m_btnLoad = nullptr;
    platform::ui::Text* m_textLoad = nullptr;
    float m_wideLabelFontSize = 0;  // the font size of the four wide buttons' labels, before fitting
    platform::ui::Text* m_textVersion = nullptr;
    // The advert switch of this machine's local advert provider.
    platform::ui::Button* m_btnAds = nullptr;
    platform::ui::Image* m_imgAdsIcon = nullptr;
    platform::ui::Text* m_textAds = nullptr;
    // Reduced motion: no camera shake, soft flashes at most three times a second.
    platform::ui::Button* m_btnReduceMotion = nullptr;
    platform::ui::Image* m_imgReduceMotionIcon = nullptr;
    platform::ui::Text* m_textReduceMotion = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteEnableSFX;
    std::shared_ptr<const platform::Sprite> m_spriteDisableSFX;
    std::shared_ptr<const platform::Sprite> m_spriteEnableBGM;
    std::shared_ptr<const platform::Sprite> m_spriteDisableBGM;
    std::shared_ptr<const platform::Sprite> m_spriteEnablePush;
    std::shared_ptr<const platform::Sprite> m_spriteDisablePush;
    UIGem* m_uiGem = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    // A label of several words beside an icon: one line, or two when one would shrink it below
    // this share of its size.
    static constexpr float kOneLineShare = 0.65f;
    void SetVersionText();
    void SetCloudLine();
    void SetBGMIcon();
    void SetSFXIcon();
    void SetPushIcon();
    void SetAdsIcon();
    void SetReduceMotionIcon();

    void OnClickClose();
    void OnClickSFX();
    void OnClickBGM();
    void OnClickPush();
    void OnClickAds();
    void OnClickReduceMotion();
    void OnClickLanguage();
    void OnClickShare();
    void OnClickReview();
    void OnClickSave();
    void OnClickLoad();

protected:
    void OnAndroidBackKey() override;

private:
    // The cloud steps (UIPopupSettingCloud.cpp).
    // False, with the notice that says why, when the cloud folder cannot hold the cloud copy.
    static bool CheckCloudFolder();
    static void SignInThen(std::function<void()> onSignedIn);
    static void WriteCloud();
    static void AskLoadCloud();
    static void ReadCloud();
    static void ApplyCloud(const std::vector<uint8_t>& data);

    std::vector<platform::ui::Text*> TranslatedTexts() const;
};
