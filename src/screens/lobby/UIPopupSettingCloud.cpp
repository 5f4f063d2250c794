// The settings screen's cloud copy: sign-in when needed, the confirmation and result notices,
// writing and reading the cloud saved game, and the restart at the title scene after a load.
// A cloud folder that cannot hold the copy is reported before anything starts: past the sign-in
// the service would otherwise stop without a word (opening the saved game fails silently).
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "progression/ControllerAchievement.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/UIPopupSetting.h"
#include "services/CloudSaveFile.h"
#include "services/GameServiceManager.h"
#include "services/ServiceOptions.h"
#include "shell/SceneTitle.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "shell/UIPopupNotice.h"
#include "tables/Data.h"

namespace {

constexpr std::string_view kTitle = "Normal99";
constexpr std::string_view kNoCloudFolder = "Riff12";
constexpr std::string_view kCloudFolderUnreachable = "Riff13";

IGameService& Service() {
    return GameServiceManager::Instance();
}

}  // namespace

bool UIPopupSetting::CheckCloudFolder() {
    namespace cloud = services::CloudSaveFile;
    std::string error;
    const cloud::FolderState state = cloud::CheckFolder(services::Options::CloudFolder(),
                                                        services::Options::IsCloudFolderChosen(), &error);
    if (state == cloud::FolderState::Ready) return true;
    platform::Log::Warning("Cloud save: " + error);
    UIPopupNotice::ShowMessage(
        kTitle, state == cloud::FolderState::NotSetUp ? kNoCloudFolder : kCloudFolderUnreachable);
    return false;
}

void UIPopupSetting::SignInThen(std::function<void()> onSignedIn) {
    Service().Login(
        [](bool isLogin) {
            platform::PrefStore::SetInt("IsLogin", isLogin ? 1 : 0);
            if (!isLogin) return;
            if (LevelData* last = Data::Level().GetLastClearLevelData())
                Service().ReportLeaderboard(last->level, Controller::Achievement::GetLeaderboardID());
        },
        // Runs once the saved game is open (at once after a failed sign-in, never when opening it
        // failed): only a signed-in player goes on.
        [onSignedIn = std::move(onSignedIn)] {
            if (Service().IsLogin() && onSignedIn) onSignedIn();
        });
}

void UIPopupSetting::OnClickSave() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    if (!CheckCloudFolder()) return;
    if (!Service().IsLogin()) {
        // A player who just signed in is not asked before the first write.
        SignInThen([] { WriteCloud(); });
        return;
    }
    if (Service().GetSaveDataValid().isValid) {
        UIPopupNotice::ShowQuestion(kTitle, "Normal95", [] { WriteCloud(); }, {});
        return;
    }
    WriteCloud();
}

void UIPopupSetting::WriteCloud() {
    Service().SaveData(Controller::Setting::SaveCloudData(), [](bool isSuccess) {
        UIPopupNotice::ShowMessage(kTitle, isSuccess ? "Normal90" : "Normal96");
    });
}

void UIPopupSetting::OnClickLoad() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    if (!CheckCloudFolder()) return;
    if (!Service().IsLogin()) {
        SignInThen([] { AskLoadCloud(); });
        return;
    }
    AskLoadCloud();
}

void UIPopupSetting::AskLoadCloud() {
    if (!Service().GetSaveDataValid().isValid) {
        UIPopupNotice::ShowMessage(kTitle, "Normal91");
        return;
    }
    TranslateManager& translate = TranslateManager::Instance();
    const std::string contents = platform::Log::Format(
        "{0}\n{1}", {translate.GetTranslateText("Normal92"), translate.GetTranslateText("Normal93")});
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>())
        notice->SetData(false, translate.GetTranslateText(kTitle), contents, [] { ReadCloud(); }, {}, {}, {});
}

void UIPopupSetting::ReadCloud() {
    Service().LoadData([](bool isSuccess, std::vector<uint8_t> data) {
        if (!isSuccess) {
            UIPopupNotice::ShowMessage(kTitle, "Normal97");
            return;
        }
        // Applied only through this notice's OK; its back key leaves the local progress alone.
        UIPopupNotice::ShowMessage(kTitle, "Normal94", [data = std::move(data)] { ApplyCloud(data); });
    });
}

void UIPopupSetting::ApplyCloud(const std::vector<uint8_t>& data) {
    UIManager& manager = UIManager::Instance();
    manager.CloseAllPopup();
    if (!Controller::Setting::LoadCloudData(data)) {
        // Nothing was changed: say so instead of restarting as if the progress had been loaded.
        UIPopupNotice::ShowMessage(kTitle, "Normal97");
        return;
    }
    manager.SetScene<SceneTitle>();
}
