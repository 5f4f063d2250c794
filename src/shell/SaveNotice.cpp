/*
 * Runs a save pass and turns failures into one toast per streak, remembered in a single flag.
 */
#include "shell/SaveNotice.h"

#include "save/Save.h"
#include "services/ServiceTexts.h"
#include "services/Toast.h"

namespace SaveNotice {
namespace {

bool s_shown = false;

// Long enough to read a sentence that matters.
constexpr double kNoticeSeconds = 5.0;

}  // namespace

bool SaveProgress() {
    if (Save::SaveData()) {
        // A success re-arms the notice: fail, fail, succeed, fail shows it twice, on the first and
        // the last failure.
        s_shown = false;
        return true;
    }
    if (!s_shown) {
        s_shown = true;
        const bool diskFull = Save::LastSaveOutcome().diskFull;
        services::Toast::Show(services::Texts::Get(diskFull ? services::Texts::kSaveFailedDiskFull
                                                            : services::Texts::kSaveFailed),
                              kNoticeSeconds);
    }
    return false;
}

void Reset() {
    s_shown = false;
}

}  // namespace SaveNotice
