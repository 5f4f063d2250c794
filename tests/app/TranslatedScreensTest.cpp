// Every text a screen shows comes from the translation table and can be drawn: the game is walked
// in each of the sixteen languages - the intro, the title and the first level's game scene with
// its HUD (a first launch), the round's popups over it, the lobby with its bottom bar, and every
// popup template opened in turn over the lobby - and every text drawn on the way must hold no
// "No Key_" and no character that the font chain it is drawn with lacks.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InProcessGame.h"
#include "platform/FontRegistry.h"
#include "platform/Templates.h"
#include "platform/TextRuns.h"
#include "save/LanguageType.h"
#include "shell/PopupBaseAnimation.h"
#include "shell/PopupByName.h"
#include "shell/SceneLobby.h"

namespace apptest {
namespace {

// Frames of a tenth of a second: animations and fades play in a few frames.
constexpr float kStep = 0.1f;

std::string Hex(const std::u32string& chars) {
    std::string out;
    char buffer[16];
    for (char32_t c : chars) {
        std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

class TranslatedScreensTest : public InProcessGame {
protected:
    // Checks every text of the last frame; `where` names the screen for the report.
    void CheckTexts(const std::string& where) {
        for (const platform::DrawItem& item : backend().lastFrame()) {
            if (item.kind != platform::DrawKind::Text || item.text.empty()) continue;
            ++m_checked;
            m_seen.insert(item.text);
            m_seenNow.insert(item.text);
            const std::string font =
                item.font.empty() ? std::string(platform::Fonts::kDefaultFont) : item.font;
            std::u32string missing;
            if (item.text.find("No Key_") != std::string::npos)
                Problem(where, item, "a missing key");
            else if (!platform::Fonts::ProvidesAll(font, item.text, &missing))
                Problem(where, item, font + " lacks" + Hex(missing));
        }
    }
    // Runs frames until the condition holds, checking the texts of each frame.
    bool WalkUntil(const std::function<bool()>& done, const std::string& where, int maxFrames = 150) {
        for (int i = 0; i < maxFrames; ++i) {
            CheckTexts(where);
            if (done()) return true;
            Frame(kStep);
        }
        return done();
    }
    static bool FullyOpen(const std::string& className) {
        PopupBase* popup = PopupByName::FindOpen(className);
        auto* animated = dynamic_cast<PopupBaseAnimation*>(popup);
        return popup && (!animated || animated->popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE);
    }
    // Opens the popup by its class, checks it once it is open, and closes every popup again.
    void VisitPopup(const std::string& className, const std::string& where) {
        if (!PopupByName::Open(className)) {
            ADD_FAILURE() << where << ": " << className << " did not open";
            return;
        }
        WalkUntil([&] { return FullyOpen(className) || !PopupByName::FindOpen(className); },
                  where + " " + className, 30);
        Frame(kStep);
        CheckTexts(where + " " + className);
        UIManager::Instance().CloseAllPopup();
        RunUntil([] { return UIManager::Instance().openPopups().empty(); }, 30, kStep);
    }

    std::vector<std::string> problems;
    int m_checked = 0;
    std::set<std::string> m_seen;
    std::set<std::string> m_seenNow;  // the texts of the language being walked

private:
    void Problem(const std::string& where, const platform::DrawItem& item, const std::string& what) {
        const std::string line = where + ": \"" + item.text + "\" (" + item.nodeName + "): " + what;
        if (m_reported.insert(line).second) problems.push_back(line);
    }
    std::set<std::string> m_reported;
};

TEST_F(TranslatedScreensTest, EveryScreenInEveryLanguageShowsOnlyTranslatedDrawableTexts) {
    // The popups of every screen, by class; the round's own ones are also shown over the round.
    std::vector<std::string> popups;
    {
        platform::Node* holder = platform::Node::Create("Holder");
        holder->SetActive(false);
        for (const std::string& name : platform::Templates::Names())
            if (platform::Node* made = platform::Templates::Instantiate(name, holder))
                if (made->GetBehaviour<PopupBase>()) popups.push_back(name);
        holder->Destroy();
    }
    ASSERT_GT(popups.size(), 30u);
    const std::vector<std::string> roundPopups = {"UIPopupStartEffect",
                                                  "UIPopupTutorialSplash",
                                                  "UIPopupTutorialItem",
                                                  "UIPopupTutorialFocusItem",
                                                  "UIPopupGuideChangeBallSkin",
                                                  "UIPopupReduceHpEffect",
                                                  "UIPopupExclamation",
                                                  "UIPopupItemShop",
                                                  "UIPopupPause",
                                                  "UIPopupContinue",
                                                  "UIPopupResult"};

    for (const std::string_view code : EnumNames<LANGUAGE_TYPE>::names) {
        const std::string lang(code);
        SCOPED_TRACE(lang);
        // A first launch on a device in that language.
        UseDataFolder(dataFolder() / lang);
        Save::SetDeviceLanguageProvider([lang] { return lang; });
        Fresh();
        m_seenNow.clear();
        SceneIntro::Build();
        ASSERT_TRUE(WalkUntil([] { return Scene() == "SceneGame"; }, lang + " start-up", 200));
        ASSERT_EQ(TranslateManager::Instance().current(), *EnumFromName<LANGUAGE_TYPE>(code));
        ASSERT_TRUE(
            WalkUntil([] { return Data::Ingame().m_state == GAME_STATE::READY; }, lang + " SceneGame"));
        for (const std::string& popup : roundPopups) VisitPopup(popup, lang + " SceneGame");

        UIManager::Instance().SetScene<SceneLobby>();
        ASSERT_TRUE(WalkUntil(
            [] {
                return Scene() == "SceneLobby" &&
                       UIManager::Instance().sceneFadeState() == UIManager::FADE_STATE::NONE;
            },
            lang + " SceneLobby"));
        const std::string play = TranslateManager::Instance().GetTranslateText("Normal23") + " 1";
        EXPECT_FALSE(backend().FindTexts(play).empty()) << "the bottom bar's play button: " << play;
        for (const std::string& popup : popups) VisitPopup(popup, lang + " SceneLobby");
        EXPECT_GT(m_seenNow.size(), 150u) << "the walk drew the screens' texts";
    }
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    RecordProperty("textsChecked", m_checked);
}

}  // namespace
}  // namespace apptest
