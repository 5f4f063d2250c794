/*
 * Free helpers without state of their own: number and colour formatting, short cuts to the sound,
 * save and advert services, and wrappers for nodes, labels and images. The node and image helpers
 * accept null where a screen may lack the part, so callers need not test first. ShowRewardOrNotice
 * ties the advert helpers together by checking readiness and then either showing the advert or the
 * notice.
 */
#include "screens/round/RoundUi.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/AdManager.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIPopupNotice.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

namespace RoundUi {

std::string LevelText(int32_t level) {
    return platform::Log::Format(
        "{0} {1}", {TranslateManager::Instance().GetTranslateText("Normal23"), std::to_string(level)});
}

std::string GroupDigits(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 1200 that is
        // before the second digit, with three left, giving "1,200". The test on i prevents a
        // leading comma in 123.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string PadDigits(int64_t value, int width) {
    // The sign is set aside and does not count towards the width: -7 with width 4 becomes "-0007".
    // Longer numbers are kept whole.
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

platform::Color ParseHtmlColor(std::string_view html) {
    // The lengths include the '#', so six or eight hex digits pass.
    if (html.empty() || html.front() != '#' || (html.size() != 7 && html.size() != 9))
        return platform::Color::White();
    unsigned value = 0;
    for (char c : html.substr(1)) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) return platform::Color::White();
        // Each digit shifts the earlier ones up by four bits; eight digits fill exactly 32 bits.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // The flag tells Hex whether the value ends in an alpha byte.
    return platform::Color::Hex(value, html.size() == 9);
}

void Play(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

int32_t Gems() {
    const SaveUserData* save = Data::User().userData.saveData;
    return save ? save->gem : 0;
}

bool IsRewardReady() {
    return AdManager::Instance().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS;
}

void ShowNoAdNotice() {
    UIPopupNotice::ShowMessage("Normal99", "Normal196");
}

bool ShowRewardOrNotice(std::function<void()> onRewarded) {
    if (!IsRewardReady()) {
        ShowNoAdNotice();
        return false;
    }
    // Only the last callback is filled in. When the notice is shown instead, onRewarded is dropped
    // without being run.
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, {}, std::move(onRewarded));
    return true;
}

void SetActive(platform::Node* node, bool isActive) {
    if (node) node->SetActive(isActive);
}

void SetActive(const platform::Behaviour* behaviour, bool isActive) {
    // Goes through the overload above, which also covers a behaviour whose node is null.
    if (behaviour) SetActive(behaviour->node(), isActive);
}

bool IsActive(const platform::Behaviour* behaviour) {
    return behaviour && behaviour->node() && behaviour->node()->activeSelf();
}

platform::ui::Text* MakeLabel(platform::Node* parent, std::string_view name, float fontSize,
                              platform::Vec2 size, platform::Vec2 position, platform::Vec2 anchor) {
    platform::ui::Text* text = UIStyle::MakeLabel(parent, name, fontSize, size, position);
    // UIStyle::MakeLabel is not given the anchor, so the rect is placed again here with it.
    if (auto* rect = platform::ui::RectTransform::Of(text->node())) rect->Place(anchor, position, size);
    return text;
}

platform::ui::Image* MakeIcon(platform::Node* parent, std::string_view name, std::string_view sprite,
                              platform::Vec2 position) {
    platform::ui::Image* image = platform::ui::MakeImage(parent, name, sprite, {10, 10}, position);
    image->SetRaycastTarget(false);
    // Replaces the 10 by 10 the image was created with.
    image->SetNativeSize();
    return image;
}

float ShownWidth(const platform::ui::Text* text) {
    const auto* rect = text ? platform::ui::RectTransform::Of(text->node()) : nullptr;
    if (!rect) return 0;
    // A text laid out 180 wide in a box of 150 counts as 150; a null text gives 0.
    return std::min(text->RenderedSize().x, rect->size().x);
}

void SetNativeSprite(platform::ui::Image* image, std::shared_ptr<const platform::Sprite> sprite) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    // Asks the image, since the parameter has been moved from by now.
    if (image->sprite()) image->SetNativeSize();
}

}  // namespace RoundUi
