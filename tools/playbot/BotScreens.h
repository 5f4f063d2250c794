#pragma once
// The round's screens as the bot meets them. Nothing is drawn: each popup the round opens is
// noted, and the two that ask for a decision (the continue question and the result) are left
// pending until the bot's frame loop answers them, as a player's press would in a later frame.
//
// The others need no answer from a player who plays on: the opening effect and the combo
// exclamation close themselves (here at once, so the round does not wait their animation), the
// tutorials and guides only explain, the item shop is never asked for (the bot buys no items),
// and announcements of newly opened tracks are skipped, so the result follows at once.
#include <map>
#include <string>

#include "round/RoundScreens.h"

namespace playbot {

class BotScreens final : public IRoundScreens {
public:
    bool OpenPopup(const std::string& className, PopupBackdrop backdrop) override;
    bool IsOpen(const std::string& className) override;
    void ClosePopup(const std::string& className) override;

    // The pending question, taken once: true when the round asked it since the last take.
    bool TakeContinue();
    bool TakeResult();

    // How often each popup was opened since the last Clear.
    const std::map<std::string, int>& opened() const { return m_opened; }
    void Clear();

private:
    std::map<std::string, int> m_opened;
    bool m_continue = false;
    bool m_result = false;
};

}  // namespace playbot
