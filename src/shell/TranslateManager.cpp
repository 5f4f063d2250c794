#include "shell/TranslateManager.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "platform/FontRegistry.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"
#include "platform/Resources.h"
#include "platform/TextLayout.h"
#include "services/ServiceTexts.h"
#include "shell/TranslateTable.h"

namespace {

constexpr std::string_view kTablePath = "Table/translate";

// Thai, Latin and Cyrillic texts share no ideographs, so only these languages pick the regional
// forms of the CJK faces; everything else keeps the Korean ones.
platform::Fonts::CjkRegion RegionOf(LANGUAGE_TYPE language) {
    switch (language) {
        case LANGUAGE_TYPE::JA:
            return platform::Fonts::CjkRegion::Japanese;
        case LANGUAGE_TYPE::SC:
            return platform::Fonts::CjkRegion::SimplifiedChinese;
        case LANGUAGE_TYPE::TC:
            return platform::Fonts::CjkRegion::TraditionalChinese;
        default:
            return platform::Fonts::CjkRegion::Korean;
    }
}

std::unique_ptr<TranslateManager>& Slot() {
    static std::unique_ptr<TranslateManager> instance;
    return instance;
}

}  // namespace

TranslateManager& TranslateManager::Instance() {
    if (!Slot()) Reset();
    return *Slot();
}

void TranslateManager::Reset() {
    auto fresh = std::make_unique<TranslateManager>();
    TranslateFacade::Set(fresh.get());
    // The service screens (advert overlay, game-service screen, notices) read their texts here.
    services::Texts::SetLookup(
        [manager = fresh.get()](std::string_view key) { return manager->GetTranslateText(key); });
    Slot() = std::move(fresh);
}

void TranslateManager::Init() {
    m_changeFont = false;
    m_defaultFont = std::string(platform::Fonts::kDefaultFont);
    m_thaiFont = std::string(platform::Fonts::kThaiFont);
    for (const std::string* font : {&m_defaultFont, &m_thaiFont}) {
        // Resolving now logs any face that is not installed at start-up rather than mid-game.
        if (platform::Fonts::ResolvedFaces(*font).empty())
            platform::Log::Error("Font " + *font +
                                 ": no face of its chain is installed; texts will not show");
    }
    LoadData();
}

void TranslateManager::LoadData() {
    dicTotalLanguege.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(LANGUAGE_TYPE::MAX); ++i)
        dicTotalLanguege[static_cast<LANGUAGE_TYPE>(i)] = {};
    m_reportedMissing.clear();
    // The maps were made anew; the current language's pointer must follow.
    if (dic_language) dic_language = &dicTotalLanguege[m_current];

    const auto text = platform::Resources::LoadText(kTablePath);
    if (!text) {
        platform::Log::Error(std::string(kTablePath) + ": no such resource; every text shows its key");
        return;
    }
    auto table = TranslateTable::Parse(*text, kTablePath);
    if (!table) return;
    for (auto& [language, texts] : *table) dicTotalLanguege[language] = std::move(texts);
}

void TranslateManager::SetLanguageData(LANGUAGE_TYPE language) {
    m_current = language;
    auto it = dicTotalLanguege.find(language);
    dic_language = it != dicTotalLanguege.end() ? &it->second : nullptr;

    const platform::Fonts::CjkRegion region = RegionOf(language);
    if (platform::Fonts::cjkRegion() != region) {
        platform::Fonts::SetCjkRegion(region);
        // Cached layouts were drawn with the other region's glyph forms.
        platform::TextLayout::ClearCache();
    }
}

std::string TranslateManager::GetTranslateText(std::string_view key) {
    if (!key.empty() && dic_language) {
        if (auto it = dic_language->find(std::string(key)); it != dic_language->end()) return it->second;
    }
    std::string shown = "No Key_" + std::string(key);
    // Screens look their texts up again on every refresh; one line per key is enough.
    if (m_reportedMissing.insert(shown).second) platform::Log::Warning(shown);
    return shown;
}

const std::string* TranslateManager::FontForCurrentLanguage() const {
    const std::string* font = nullptr;
    if (m_changeFont && m_current == LANGUAGE_TYPE::IT)
        font = &m_defaultFont;
    else if (m_current == LANGUAGE_TYPE::TH)
        font = &m_thaiFont;
    // Before Init the fonts are not named yet; a text keeps what it has.
    return font && !font->empty() ? font : nullptr;
}

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Facades, "TranslateManager", &TranslateManager::Reset);
}  // namespace
