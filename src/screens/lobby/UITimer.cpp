/*
 * Puts a clock icon and a label in one row and keeps the label at the time left in the day.
 * Enabling starts a routine that writes the text, waits in real time, then compares the new
 * remainder with the last one; disabling stops it, so this day check runs only while the timer is
 * enabled.
 */
#include "screens/lobby/UITimer.h"

#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerUser.h"
#include "shell/UIStyle.h"

using namespace platform;

UITimer* UITimer::Build(Node* parent, Vec2 size, Vec2 position) {
    Node* root = ui::MakeRect("UITimer", parent, size, position);
    ui::Image* clock = ui::MakeImage(root, "Icon", "ui/icon_clock", {size.y, size.y}, {0, 0}, ui::kLeft);
    clock->SetRaycastTarget(false);
    auto* timer = root->AddBehaviour<UITimer>();
    // The icon is a square of the row's height and the text takes the rest less a gap of 8: a 200
    // by 40 row leaves 152.
    timer->m_textTime = UIStyle::MakeLabel(root, "m_textTime", size.y * 0.75f, {size.x - size.y - 8, size.y});
    ui::RectTransform::Of(timer->m_textTime->node())
        ->Place(ui::kRight, {0, 0}, {size.x - size.y - 8, size.y});
    timer->m_textTime->SetWrap(false);
    timer->m_textTime->SetColor(UIStyle::kCyan);
    return timer;
}

void UITimer::OnEnable() {
    // Stopping the old handle first keeps two loops from running at once.
    StopRoutine(m_coroutineCheckTime);
    m_coroutineCheckTime = StartRoutine(CheckTime());
}

void UITimer::OnDisable() {
    StopRoutine(m_coroutineCheckTime);
}

Routine UITimer::CheckTime() {
    services::Clock::TimeSpan last = Controller::User::GetRemainNextDay();
    while (true) {
        if (m_textTime) UIStyle::SetPlainText(m_textTime, Controller::User::GetStrRemainNextDay());
        co_await WaitRealSeconds(kRefreshSeconds);
        // The time left grows again only once midnight has passed (or the clock was set back,
        // which the day check sees through).
        const services::Clock::TimeSpan left = Controller::User::GetRemainNextDay();
        if (left > last) Controller::User::CheckNewDate();
        last = left;
    }
}
