/*
 * Plays a recorded round by building the ordinary game scene and answering for the player. Start
 * reads the journal into one shared State, sets up the round from the header and installs three
 * helpers: the driver, which feeds the actions, the screens, which settle the continue question
 * and the end of the round, and the observer, which compares the checks. They move through the
 * journal with two cursors, nextAction and nextCheck, and whichever calls Finish first decides the
 * outcome. The scratch folder has to be in place before the save is loaded, and the tables and
 * save have to be loaded before the round is prepared.
 */
#include "round/RoundReplay.h"

#include <unistd.h>

#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DataFolder.h"
#include "platform/Input.h"
#include "platform/JournalFile.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/TextRenderer.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "progression/ConstData.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "round/GameField.h"
#include "round/GameManager.h"
#include "round/RoundJournal.h"
#include "round/RoundScreens.h"
#include "round/RoundTemplates.h"
#include "save/EnumNames.h"
#include "save/Save.h"
#include "shell/SceneIntro.h"
#include "shell/TranslateManager.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/RuntimeRecords.h"
#include "tables/Table.h"

namespace RoundReplay {
namespace {

namespace fs = std::filesystem;
namespace Ingame = Controller::Ingame;
using Json = nlohmann::ordered_json;

// Everything one replay knows. Start replaces it as a whole, and the two lists are not changed
// after Load, so pointers into them stay valid while the cursors move on. An empty exitCode means
// the replay is still going.
struct State {
    fs::path journal;
    fs::path scratch;
    Json header;
    std::vector<Json> actions;  // "a" records, in order
    std::vector<Json> checks;   // "check" records, in order
    size_t nextAction = 0;
    size_t nextCheck = 0;
    size_t damagedLine = 0;  // 1-based; 0 when every complete line was read
    std::optional<int> exitCode;
    std::string message;
    int speed = 1;
};

State& S() {
    static State state;
    return state;
}

void Finish(int code, std::string message) {
    State& s = S();
    // The first outcome stands: a mismatch found by Observe is not overwritten when the result
    // popup later calls FinishPlayed.
    if (s.exitCode) return;
    s.exitCode = code;
    s.message = std::move(message);
    RoundJournal::StopReplaying();
    platform::Time::SetTimeScale(0);  // the field stays as the replay left it
}

// Ends with code 2 and returns false, so a loading step can refuse and leave in one statement.
bool Refuse(std::string message) {
    Finish(2, std::move(message));
    return false;
}

// Looks at the next action without taking it; null once all are used. Whoever carries the action
// out advances nextAction, because the driver and the screens each take only the kinds they
// handle.
const Json* NextAction() {
    const State& s = S();
    return s.nextAction < s.actions.size() ? &s.actions[s.nextAction] : nullptr;
}

bool IsAimState() {
    const GAME_STATE state = Data::Ingame().m_state;
    return state == GAME_STATE::READY || state == GAME_STATE::FIRST;
}

// Compares what the replayed round writes with what the journal holds.
void Observe(const Json& record) {
    // Two kinds of record matter here: the header of the new round, which must name the same map
    // and seed, and the checks. The map is compared first, so a changed level is reported as such
    // and not as a random stream that differs.
    State& s = S();
    if (record.contains("journal")) {
        if (record.value("map", "") != s.header.value("map", ""))
            Finish(2, "the map of level " + std::to_string(s.header.value("level", 0)) +
                          " has changed since this round was played");
        else if (record.value("seed", uint64_t{0}) != s.header.value("seed", uint64_t{0}))
            Finish(2, "the round's random stream does not match the journal's");
        return;
    }
    // Actions the replayed round reports are ignored; their effect shows in the next check.
    if (!record.contains("check")) return;
    const int turn = record.value("check", 0);
    if (s.nextCheck >= s.checks.size()) return;  // the journal ends earlier: nothing to compare
    // The cursor moves before the comparison, so each check is used once, in journal order. The
    // fallbacks for turn and score differ on purpose between the two sides (-1 against -2 for the
    // score): a value absent from both records counts as a mismatch, not as a match.
    const Json& expected = s.checks[s.nextCheck++];
    if (expected.value("check", 0) == turn && expected.value("turn", 0) == record.value("turn", -1) &&
        expected.value("score", -1) == record.value("score", -2) &&
        expected.value("field", "") == record.value("field", ""))
        return;
    Finish(1, "turn " + std::to_string(expected.value("check", 0)) + " differs: expected turn " +
                  std::to_string(expected.value("check", 0)) + " score " +
                  std::to_string(expected.value("score", 0)) + " field " + expected.value("field", "") +
                  ", seen turn " + std::to_string(turn) + " score " +
                  std::to_string(record.value("score", 0)) + " field " + record.value("field", ""));
}

// The end of the replay: every check of the journal must have been met.
void FinishPlayed() {
    // Reached when the actions run out at an aiming state, when the round is lost with no continue
    // recorded, or when a result popup would open. A damaged line is reported first, because the
    // checks after it were never loaded and a full match would say too much.
    const State& s = S();
    if (s.damagedLine) {
        Finish(1, "line " + std::to_string(s.damagedLine) +
                      " of the journal is damaged; the replay stopped at turn " +
                      std::to_string(Data::Ingame().Turn()) + ", the last one before it");
        return;
    }
    // With five checks and nextCheck at 3, the round ended before the fourth was seen, and
    // checks[3] is the one reported.
    if (s.nextCheck < s.checks.size()) {
        const Json& missing = s.checks[s.nextCheck];
        Finish(1, "turn " + std::to_string(missing.value("check", 0)) + " differs: expected turn " +
                      std::to_string(missing.value("check", 0)) + " score " +
                      std::to_string(missing.value("score", 0)) + ", seen the round end at turn " +
                      std::to_string(Data::Ingame().Turn()) + " score " +
                      std::to_string(Data::Ingame().score));
        return;
    }
    Finish(0, std::to_string(s.checks.size()) + " turns replayed, every check matches");
}

// Feeds the recorded actions to the round when it reaches them.
class ReplayDriver : public platform::Behaviour {
    // Frames a shot may be held back for its recorded phase. After twelve it is released at
    // whatever phase the frame has, so a phase that never comes up cannot stall the replay.
    static constexpr int kMaxPhaseWait = 12;
    int m_phaseWait = 0;
    bool m_isPaused = false;

public:
    // Watching: Space pauses and goes on, Tab steps the speed 1x, 2x, 4x, the back key leaves.
    void OnEnable() override {
        platform::Input::onKeyDown.Subscribe(this, [this](platform::Input::Key key) {
            if (key == platform::Input::Key::Tab) ToggleSpeed();
            // Space does nothing once there is an outcome; otherwise it would set the time scale
            // again and move the field that Finish froze.
            if (key == platform::Input::Key::Space && !S().exitCode) {
                m_isPaused = !m_isPaused;
                platform::Time::SetTimeScale(m_isPaused ? 0.f : static_cast<float>(S().speed));
            }
        });
    }
    void OnDisable() override { platform::Input::onKeyDown.Unsubscribe(this); }

    // Set by Start after the driver is added, so Update has to allow for null.
    platform::TextRenderer* m_textMark = nullptr;  // "Replay 2x" over the field

    void Update() override {
        if (platform::Input::GetBackKeyDown()) platform::Input::RequestQuit();
        if (m_textMark)
            m_textMark->SetText(TranslateManager::Instance().GetTranslateText("Riff97") + "  " +
                                (m_isPaused ? std::string("||") : std::to_string(S().speed) + "x"));
        if (S().exitCode) return;
        GameManager* manager = GameManager::Current();
        // Shots, items and undo are fed only while the round waits for an aim. During a volley the
        // driver acts through FixedUpdate alone.
        if (!manager || !IsAimState()) return;
        const Json* action = NextAction();
        if (!action) {
            FinishPlayed();
            return;
        }
        // The waiting round must be at the turn the action was recorded in. A retrieve of turn 3
        // that is still pending when the round waits at turn 4 also ends here.
        if (action->value("t", 0) != Data::Ingame().Turn()) {
            Finish(1, "turn " + std::to_string(action->value("t", 0)) +
                          " differs: the journal acts there, "
                          "seen the round waiting at turn " +
                          std::to_string(Data::Ingame().Turn()));
            return;
        }
        const std::string name = action->value("a", "");
        // A shot waits for the frame whose phase against the physics steps is the recorded one, so
        // the volley's timed effects fall between the same steps (a few frames at most).
        if (name == "shot" && action->contains("phase") && m_phaseWait < kMaxPhaseWait &&
            std::fabs(platform::World::Get().fixedStepPhase() - action->value("phase", 0.f)) > 1e-5f) {
            ++m_phaseWait;
            return;
        }
        // Cleared once the action goes ahead, so the next shot has its own twelve frames to wait.
        m_phaseWait = 0;
        // The stream as it stood: the aiming may have lasted other frames than when it was played.
        if (action->contains("draws") && name != "continue")
            platform::Random::SetDraws(action->value("draws", uint64_t{0}));
        if (name == "shot") {
            // The cursor moves before the round is called, since the screens read the same cursor
            // and must find the following record. The action pointer still refers to the shot.
            ++S().nextAction;
            // Splash is switched on before the release if the journal's shot had it and the round
            // does not. The second argument is true while the energy count is below its maximum.
            auto& d = Data::Ingame();
            if (action->value("splash", false) && !d.enableSplash)
                Ingame::SetSplash(true, d.splashEnergyCount < ConstData::splashEnergyMaxCount);
            // The two angles and the direction flag come from the record, because the volley
            // depends on where the random tiles stood at the release.
            manager->ReplayShot({action->value("x", 0.f), action->value("y", 0.f), 0},
                                action->value("r90", 0.f), action->value("r360", 0.f),
                                action->value("up", false));
        } else if (name == "item") {
            ++S().nextAction;
            const std::optional<ITEM_TYPE> type = EnumFromName<ITEM_TYPE>(action->value("item", ""));
            // An item name this game does not know ends the replay, as going on without its effect
            // would only show up later as a differing check.
            if (!type) {
                Finish(1, "turn " + std::to_string(action->value("t", 0)) + ": unknown item in the journal");
                return;
            }
            if (ItemData* item = Data::Item().GetItemData(*type)) {
                // The scratch save has none of the player's items: lend the one the journal used.
                if (item->saveData && item->saveData->count <= 0) item->saveData->count = 1;
                manager->UseItem(*item);
            }
        } else if (name == "undo") {
            ++S().nextAction;
            manager->RestoreStage();
        } else {
            // Unknown action names are passed over here too, so they do not block the records
            // behind them.
            ++S().nextAction;  // retrieve and continue are taken where they happen
        }
    }

    // Before each physics step, so the balls are called back between the same two steps as
    // when the round was played.
    void FixedUpdate() override {
        if (S().exitCode) return;
        GameManager* manager = GameManager::Current();
        const Json* action = NextAction();
        if (!manager || !action || action->value("a", "") != "retrieve") return;
        if (Data::Ingame().m_state != GAME_STATE::SHOT) return;
        // Steps are counted from the release of the shot. With shotStep 1000 and vstep 240, the
        // balls are called back once the clock reads 1240. The test below is "fewer than", so a
        // step count already past the mark still triggers the call.
        const int64_t steps = platform::World::Get().clock().physicsSteps - manager->shotStep();
        if (steps < action->value("vstep", int64_t{0})) return;
        ++S().nextAction;
        manager->RetrieveBall();
    }
};

// The round's screens during a replay: none opens; the continue question is answered as the
// journal answered it, and the result ends the replay.
class ReplayScreens final : public IRoundScreens {
public:
    bool OpenPopup(const std::string& className, PopupBackdrop) override {
        if (className == "UIPopupContinue") {
            const Json* action = NextAction();
            if (action && action->value("a", "") == "continue") {
                ++S().nextAction;
                auto& d = Data::Ingame();
                // A record without "gems" leaves the count as it is. An ad continue switches off
                // isEnableContinueAds, which marks it as used.
                d.continueGemCount = action->value("gems", d.continueGemCount);
                d.isEnableContinueAds = !action->value("ads", false);
                // Requests the retry directly, in place of the popup's button.
                GameManager::RequestState(GAME_STATE::RETRY);
            } else {
                // No continue comes next in the journal, so the recorded round went no further
                // than this question.
                FinishPlayed();
            }
            return true;
        }
        if (className == "UIPopupResult" || className == kClassicResultPopup) FinishPlayed();
        // Every other popup is reported as opened although nothing is shown, and IsOpen below
        // answers false, so the round does not find one to wait for. The item tutorial and the
        // shop arrive here as well, through the base class defaults.
        return true;
    }
    bool IsOpen(const std::string&) override { return false; }
    void ClosePopup(const std::string&) override {}
};

// RoundScreens::Set does not take ownership, so the object is a static that outlives the scene.
ReplayScreens& Screens() {
    static ReplayScreens screens;
    return screens;
}

bool Load(const fs::path& file) {
    State& s = S();
    platform::JournalLines read = platform::ReadJournalLines(file);
    if (!read.readable) return Refuse("cannot read " + file.string());
    if (read.lines.empty()) return Refuse(file.string() + " holds no journal");
    // Parsing runs without exceptions: broken text gives a discarded value, which fails the
    // is_object test below.
    s.header = Json::parse(read.lines.front(), nullptr, false);
    if (!s.header.is_object() || !s.header.contains("journal"))
        return Refuse(file.string() + " is not a round journal");
    if (s.header.value("journal", 0) != RoundJournal::kFormat)
        return Refuse("journal format " + std::to_string(s.header.value("journal", 0)) +
                      " is not this game's (" + std::to_string(RoundJournal::kFormat) + ")");
    if (s.header.value("game", "") != RoundJournal::GameVersion())
        return Refuse("the round was played with game version " + s.header.value("game", "?") +
                      "; this is version " + RoundJournal::GameVersion());
    // A header without a mode counts as a level round.
    if (s.header.value("mode", "LEVEL") != "LEVEL") return Refuse("only level rounds replay");
    for (size_t i = 1; i < read.lines.size(); ++i) {
        Json record = Json::parse(read.lines[i], nullptr, false);
        if (!record.is_object()) {
            s.damagedLine = i + 1;
            break;
        }
        if (record.contains("a"))
            s.actions.push_back(std::move(record));
        else if (record.contains("check"))
            s.checks.push_back(std::move(record));
    }
    return true;
}

// The round as the journal's header describes its start.
bool PrepareRound() {
    // Needs the tables and the scratch save loaded. The level is set before InitData, and the
    // header's values go in after it so that they are the ones that stay.
    const Json& h = S().header;
    const int32_t level = h.value("level", 0);
    if (!Data::Level().GetLevelData(level))
        return Refuse("level " + std::to_string(level) + " does not exist");
    Ingame::SetLevel(level);
    if (!Ingame::InitData()) return Refuse("level " + std::to_string(level) + " cannot be played");
    auto& d = Data::Ingame();
    // Only the journal's start items may count. Entries that are not strings or whose names are
    // unknown are skipped.
    d.m_listEnableStartItem.clear();
    for (const Json& item : h.value("startItems", Json::array())) {
        if (!item.is_string()) continue;
        if (auto type = EnumFromName<START_ITEM_TYPE>(item.get<std::string>()))
            d.m_listEnableStartItem.push_back(*type);
    }
    d.splashEnergyCount = h.value("splash", 0);
    d.continueGemCount = h.value("continuesUsed", 0);
    d.enableAddBallWithAds = h.value("adsBalls", false);
    // The volley as it was: the scratch save's cleared levels and ball differ from the player's.
    const BallData* ball = Data::Ball().GetSelectBall();
    // Works out the balls this save would give and puts the difference into the buff. If base,
    // cleared levels and ball give 30 + 5 + 2 = 37 and the journal says 50, the buff is 13; it is
    // negative when the journal has fewer. The ad flag must be set before this, because it adds
    // the base count once more. Without "balls" the buff is 0.
    int32_t own =
        ConstData::baseBallCount + Ingame::GetAddballCountByClearLevel() + (ball ? ball->addBallCount : 0);
    if (d.enableAddBallWithAds) own += ConstData::baseBallCount;
    d.addBallWithBuff = h.value("balls", own) - own;
    platform::Random::SetRunSeed(h.value("runSeed", uint64_t{0}));
    return true;
}

}  // namespace

bool Start(const fs::path& journal) {
    State& s = S();
    // Drops whatever an earlier replay left, including its outcome, which would otherwise make
    // Finish ignore the new one.
    s = State{};
    std::error_code ec;
    s.journal = fs::absolute(journal, ec);
    // The journal is judged first, so a refused file leaves no scratch folder and loads no tables.
    if (!Load(s.journal)) return false;

    // A scratch data folder: the replay books nothing into the player's save.
    s.scratch = fs::temp_directory_path(ec) / ("riffbreak-replay-" + std::to_string(::getpid()));
    // Clears a folder left by an earlier process that had the same id, so the replay starts from
    // an empty save.
    fs::remove_all(s.scratch, ec);
    fs::create_directories(s.scratch, ec);
    // Must come before Save::LoadData, which would otherwise read the player's own folder.
    platform::DataFolder::SetOverride(s.scratch);

    platform::Screen::SetTargetFrameRate(60);
    Table::LoadData();
    Save::LoadData();
    Data::LoadData();
    Controller::Init();
    SceneIntro::ApplySavedSettings();
    RoundTemplates::PrepareGameScene();
    if (!PrepareRound()) return false;
    // Set before the scene is built, so that the new round's header already goes to Observe and is
    // not written as a journal.
    RoundJournal::SetReplaying(Observe);

    platform::World::ConstructionScope scope;
    platform::Node* root = platform::Node::Create("SceneGame");
    auto* driver = root->AddBehaviour<ReplayDriver>();
    RoundScreens::Set(&Screens());
    GameField::BuildGameField(root);
    // The mark that tells a replay from a round in play, above the field.
    platform::Node* mark = platform::Node::Create("ReplayMark", root);
    mark->SetPosition({0, GameField::kFloorY + GameField::FieldHeight(Data::Ingame().mapX) + 0.45f, -2});
    driver->m_textMark = mark->AddBehaviour<platform::TextRenderer>();
    driver->m_textMark->SetFontSize(0.34f);
    driver->m_textMark->SetColor(platform::Color{1.f, 0.85f, 0.3f, 1.f});
    driver->m_textMark->SetSortingOrder(25);
    return true;
}

void Close() {
    std::error_code ec;
    // The path is empty when Start refused the journal before making the folder, and again after a
    // first Close, so a second call does nothing. Errors go into ec and are dropped.
    if (!S().scratch.empty()) fs::remove_all(S().scratch, ec);
    S().scratch.clear();
}

std::optional<int> ExitCode() {
    return S().exitCode;
}

const std::string& Message() {
    return S().message;
}

int Speed() {
    return S().speed;
}

void ToggleSpeed() {
    State& s = S();
    // Steps 1, 2, 4 and back to 1. While paused the time scale is 0, so only the number changes
    // and Space applies it on resuming; after the outcome the field stays frozen.
    s.speed = s.speed >= 4 ? 1 : s.speed * 2;
    if (!s.exitCode && platform::Time::timeScale() > 0)
        platform::Time::SetTimeScale(static_cast<float>(s.speed));
}

}  // namespace RoundReplay
