#pragma once
// The texts of the interface in sixteen languages, read once from the translation table
// "Table/translate", and the font rule that goes with the language.
//
// Screens hold text keys, never texts: they call GetTranslateText when they are shown and again
// when the language changes (Controller::Setting::m_eventChangeLanguage), and ChangeFont on each
// text view right after setting its text. Thai is drawn with its own font; every other language
// uses the default font. Both are logical fonts of the engine's font registry, each a fallback
// chain of Noto faces, so mixed-script texts (a Thai text with Latin digits) render completely.
//
// One process-wide instance, made on first use; making it installs it as the translation facade
// the controllers talk to and as the lookup of the service screens' texts (services::Texts).
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "save/LanguageType.h"
#include "shell/TranslateFacade.h"

class TranslateManager : public ITranslateManager {
public:
    using LanguageMap = std::unordered_map<std::string, std::string>;

    static TranslateManager& Instance();
    // Replaces the instance by a fresh one (no table, language EN), installed in the facade.
    static void Reset();

    // Start-up: clears the font-change flag, resolves both fonts, loads the table.
    void Init();
    // Reads "Table/translate" into one map per language; a later row with the same key replaces
    // the earlier texts. A table that is missing or malformed is logged and leaves every map
    // empty (every lookup then shows its key).
    void LoadData();

    void SetLanguageData(LANGUAGE_TYPE language) override;
    // The text of the key in the current language (possibly empty), or "No Key_" + key.
    std::string GetTranslateText(std::string_view key);

    // Gives a text view (an interface text or a text in the world: anything with SetFont) the
    // current language's font: Thai gets the Thai font; while a language change is announced,
    // Italian (the language after Thai) gets the default font back. Any other case leaves the font
    // as it is.
    template <class TextView>
    void ChangeFont(TextView& text) const {
        if (const std::string* font = FontForCurrentLanguage()) text.SetFont(*font);
    }
    void SetChangeFont(bool isEnable) override { m_changeFont = isEnable; }

    LANGUAGE_TYPE current() const { return m_current; }
    bool changeFont() const { return m_changeFont; }
    const std::string& defaultFont() const { return m_defaultFont; }
    const std::string& thaiFont() const { return m_thaiFont; }

private:
    // The font ChangeFont gives a text view now; null to leave it alone.
    const std::string* FontForCurrentLanguage() const;

    std::map<LANGUAGE_TYPE, LanguageMap> dicTotalLanguege;
    const LanguageMap* dic_language = nullptr;  // the map of m_current; null until a language is set
    LANGUAGE_TYPE m_current = LANGUAGE_TYPE::EN;
    std::string m_defaultFont;
    std::string m_thaiFont;
    bool m_changeFont = false;
    std::unordered_set<std::string> m_reportedMissing;  // keys already logged as missing
};
