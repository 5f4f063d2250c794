#pragma once
// The piggy bank widget (result popup, piggy bank popup): the pig with its face (normal, smiling
// past the first target, full), the coin gauge "coins/capacity", and while full the time left
// before the bank empties, counted down on real time.
#include <cstdint>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

class UICoinPig : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UICoinPig";
    static constexpr double kRemainRefresh = 0.3;  // real seconds between refreshes of the time left
    static platform::Node* BuildTemplate(platform::Node* parent);
    // Makes one from the template under anchor (placed at the anchor, unscaled).
    static UICoinPig* Attach(platform::Node* anchor);

    float m_pigGaugeStart = 60;
    float m_pigGaugeEnd = 340;
    platform::Node* m_objFull = nullptr;
    platform::Node* m_objFullPig = nullptr;
    platform::ui::Text* m_textFull = nullptr;
    platform::Node* m_transPig = nullptr;
    platform::Node* m_objSmile = nullptr;
    platform::Node* m_objNormal = nullptr;
    platform::Node* m_objGemValue = nullptr;
    platform::ui::RectTransform* m_rectGemCountIcon = nullptr;
    platform::ui::Text* m_textCoinCount = nullptr;
    platform::ui::Text* m_textRemainTime = nullptr;
    platform::ui::RectTransform* m_rectGaugeValue = nullptr;

    // The saved coin count.
    void SetData();
    void SetData(int32_t coinCount);
    // Shows prevCount, fills the gauge up to coinCount over 0.3 s, then SetData(coinCount).
    void SetData(int32_t prevCount, int32_t coinCount);
    // The pig squashes once (a coin went in).
    void GetCoinEffect();

    float GaugeWidth(int32_t coinCount) const;
    int32_t shownCoin() const { return m_shownCoin; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGauge(float width);
    platform::Routine RemainTime();
    platform::Routine PlaceCount();
    platform::Routine FillGauge(int32_t prevCount, int32_t coinCount);
    int32_t m_shownCoin = 0;
    platform::RoutineHandle m_coroutineRemainTime;
    platform::RoutineHandle m_coroutinePlace;
    platform::RoutineHandle m_coroutineGauge;
    platform::RoutineHandle m_coroutineSquash;
};
