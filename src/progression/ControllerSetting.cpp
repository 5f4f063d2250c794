/*
 * Each toggle flips its flag in the loaded settings record, hands the new value to the sound
 * manager where sound is concerned, and only then notifies, so a listener that reads the record
 * already sees the change. The language switch follows the same pattern but brackets its
 * notification with the font-change flag. The cloud functions pass the blob to and from Save, and
 * a successful load rebuilds the runtime data.
 */
#include "progression/ControllerSetting.h"

#include "progression/ControllerInit.h"
#include "save/Save.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateFacade.h"
#include "tables/Data.h"

namespace Controller::Setting {

platform::SharedListenerList<> m_eventChangeLanguage{"m_eventChangeLanguage"};
platform::SharedListenerList<> m_eventChangeBGM{"m_eventChangeBGM"};
platform::SharedListenerList<> m_eventChangeSFX{"m_eventChangeSFX"};
platform::SharedListenerList<> m_eventChangePush{"m_eventChangePush"};
platform::SharedListenerList<> m_eventChangeReduceMotion{"m_eventChangeReduceMotion"};

namespace {

SaveSetting& SettingSave() {
    return *Data::Setting().settingData.saveData;
}

}  // namespace

void ChangeBGM() {
    SaveSetting& setting = SettingSave();
    setting.EnableBGM = !setting.EnableBGM;
    SoundFacade::Get().MuteBGM(!setting.EnableBGM);
    m_eventChangeBGM.Notify();
}

void ChangeSFX() {
    SaveSetting& setting = SettingSave();
    setting.EnableSFX = !setting.EnableSFX;
    SoundFacade::Get().SetMuteSFX(!setting.EnableSFX);
    m_eventChangeSFX.Notify();
}

void ChangePush() {
    SaveSetting& setting = SettingSave();
    setting.EnablePush = !setting.EnablePush;
    m_eventChangePush.Notify();
}

void ChangeReduceMotion() {
    SaveSetting& setting = SettingSave();
    setting.EnableReduceMotion = !setting.EnableReduceMotion;
    m_eventChangeReduceMotion.Notify();
}

bool IsReduceMotion() {
    // Reads the pointer directly because SettingSave() dereferences it unchecked, which would
    // crash a caller that asks before the settings are loaded.
    const SaveSetting* setting = Data::Setting().settingData.saveData;
    return setting && setting->EnableReduceMotion;
}

void ChangeLanguage() {
    SaveSetting& setting = SettingSave();
    const auto count = static_cast<int32_t>(LANGUAGE_TYPE::MAX);
    // Relies on the enum running from 0 to MAX - 1: with n languages, index n - 1 gives n % n = 0,
    // the first again.
    setting.language = static_cast<LANGUAGE_TYPE>((static_cast<int32_t>(setting.language) + 1) % count);
    ITranslateManager& translate = TranslateFacade::Get();
    // The new texts must be in place before the notification, since listeners fetch them while it
    // runs.
    translate.SetLanguageData(setting.language);
    translate.SetChangeFont(true);
    m_eventChangeLanguage.Notify();
    translate.SetChangeFont(false);
}

std::vector<uint8_t> SaveCloudData() {
    return Save::GetCloudSaveData();
}

bool LoadCloudData(const std::vector<uint8_t>& saveData) {
    if (!Save::LoadCloud(saveData)) return false;
    // Init works on the rebuilt data, so it has to come second.
    Data::LoadData();
    Controller::Init();
    return true;
}

}  // namespace Controller::Setting
