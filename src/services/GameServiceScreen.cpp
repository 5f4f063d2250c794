/*
 * Builds the board's labels once, then only repositions and resizes them. Awake creates the
 * widgets from m_board and finishes with Layout, which turns reference-canvas positions into
 * pixels; Update runs Layout again whenever the screen size changes. Texts and the number of rows
 * are settled in Awake, so Layout never adds or removes a label. Both use the same two spacing
 * helpers, which keeps the rows that were created in step with the pitch they are drawn at.
 */
#include "services/GameServiceScreen.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/Screen.h"
#include "services/ServiceTexts.h"

namespace services {

using platform::TextAnchor;
using platform::Vec2;
using Widgets::ToPixels;
using Widgets::ToScreen;

namespace {

// Reference-canvas layout.
constexpr float kTitleY = 1170;
constexpr float kHeadingY = 1090;
constexpr float kFirstRankY = 1035;
constexpr float kRankStep = 58;
constexpr size_t kMaxRankRows = 3;
constexpr float kAchievementGap = 90;
constexpr float kAchievementStep = 46;
constexpr float kMinAchievementStep = 32;  // rows close up to this before the list is cut
constexpr float kLowestRowY = 230;
constexpr Vec2 kCloseCenter{360, 130};
constexpr Vec2 kCloseSize{300, 90};

// The achievements heading sits below the leaderboard rows (or the empty line).
float AchievementTitleY(size_t rankRows) {
    // Rows go down as y falls. The heading lands kAchievementGap below the last rank row: with
    // three rows that one is at 919, and 1035 - 174 - 32 gives 829. Zero rows count as one,
    // because the empty line takes the first row's place.
    return kFirstRankY - kRankStep * static_cast<float>(std::max<size_t>(rankRows, 1)) -
           (kAchievementGap - kRankStep);
}

// The pitch of the achievement rows: the usual one, or closer so that `count` rows fit.
float AchievementStep(size_t rankRows, size_t count) {
    // Avoids dividing by zero below.
    if (count == 0) return kAchievementStep;
    const float room = std::max(0.f, AchievementTitleY(rankRows) - kLowestRowY);
    // With three ranks the room is 829 - 230 = 599. Ten achievements keep the usual 46, fifteen
    // close up to about 39.9, and twenty would need 29.95, so they get the minimum of 32 and
    // overflow the room.
    return std::clamp(room / static_cast<float>(count), kMinAchievementStep, kAchievementStep);
}

}  // namespace

void GameServiceScreen::Awake() {
    const int order = Widgets::kOrderBoard;
    platform::Node* root = node();
    m_dim = Widgets::AddRect(root, "Dim", order);
    m_card.Build(root, "Card", order);
    m_title = Widgets::AddLabel(root, "Title", order);
    m_title->SetText(m_board.title);

    m_headings = {Widgets::AddLabel(root, "RankHeading", order, TextAnchor::MiddleLeft),
                  Widgets::AddLabel(root, "ScoreHeading", order, TextAnchor::MiddleRight)};
    m_headings.left->SetText(m_board.rankHeading);
    m_headings.right->SetText(m_board.scoreHeading);
    const size_t ranks = std::min(m_board.ranks.size(), kMaxRankRows);
    for (size_t i = 0; i < ranks; ++i) {
        RowLabels row{Widgets::AddLabel(root, "Rank", order, TextAnchor::MiddleLeft),
                      Widgets::AddLabel(root, "Score", order, TextAnchor::MiddleRight)};
        row.left->SetText(m_board.ranks[i].rank);
        row.right->SetText(m_board.ranks[i].score);
        m_rankRows.push_back(row);
    }
    if (ranks == 0) {
        m_empty = Widgets::AddLabel(root, "Empty", order);
        m_empty->SetText(m_board.emptyText);
    }

    m_achievementTitle = Widgets::AddLabel(root, "AchievementTitle", order);
    m_achievementTitle->SetText(m_board.achievementTitle);
    const float step = AchievementStep(ranks, m_board.achievements.size());
    // Truncated to whole rows: twenty achievements at a pitch of 32 give 599 / 32 = 18.7, so 18
    // are shown and the last two are left out.
    const auto fit = static_cast<size_t>(std::max(0.f, (AchievementTitleY(ranks) - kLowestRowY) / step));
    const std::string done = Texts::Get(Texts::kAchievementDone);
    const std::string locked = Texts::Get(Texts::kAchievementLocked);
    for (size_t i = 0; i < std::min(fit, m_board.achievements.size()); ++i) {
        const auto& achievement = m_board.achievements[i];
        RowLabels row{Widgets::AddLabel(root, "Achievement", order, TextAnchor::MiddleLeft),
                      Widgets::AddLabel(root, "Mark", order, TextAnchor::MiddleRight), achievement.unlocked};
        row.left->SetText(achievement.title);
        row.right->SetText(achievement.unlocked ? done : locked);
        m_achievementRows.push_back(row);
    }

    m_closeCard.Build(root, "CloseButton", order);
    m_closeLabel = Widgets::AddLabel(root, "CloseLabel", order);
    m_closeLabel->SetText(Texts::Get(Texts::kClose));
    // The shield takes the button's place in reference units, whereas m_closeTarget is set in
    // pixels by Layout.
    m_shield.Build(root, order, kCloseCenter, kCloseSize, [this] { Close(); });
    Layout();
}

void GameServiceScreen::OnEnable() {
    Widgets::AddBackKeyTarget(this);
}

void GameServiceScreen::OnDisable() {
    Widgets::RemoveBackKeyTarget(this);
}

void GameServiceScreen::Close() {
    node()->Destroy();
}

void GameServiceScreen::Update() {
    if (platform::Screen::width() != m_layoutWidth || platform::Screen::height() != m_layoutHeight) Layout();
}

void GameServiceScreen::Layout() {
    // Recording the size is what keeps Update from laying out again on every frame.
    m_layoutWidth = platform::Screen::width();
    m_layoutHeight = platform::Screen::height();
    const float s = Widgets::Scale();
    const Vec2 screen{static_cast<float>(m_layoutWidth), static_cast<float>(m_layoutHeight)};
    platform::Color dim = Widgets::kNight;
    dim.a = 0.94f;
    Widgets::PlaceRect(m_dim, screen * 0.5f, screen, dim);
    m_card.Place(ToScreen({360, 660}), ToPixels({640, 1160}), Widgets::kCyan, 5 * s);
    Widgets::PlaceLabel(m_title, ToScreen({360, kTitleY}), 52 * s, Widgets::kMagenta);

    Widgets::PlaceLabel(m_headings.left, ToScreen({90, kHeadingY}), 28 * s, Widgets::kDimText);
    Widgets::PlaceLabel(m_headings.right, ToScreen({630, kHeadingY}), 28 * s, Widgets::kDimText);
    float y = kFirstRankY;
    for (const RowLabels& row : m_rankRows) {
        Widgets::PlaceLabel(row.left, ToScreen({90, y}), 36 * s, Widgets::kYellow);
        Widgets::PlaceLabel(row.right, ToScreen({630, y}), 36 * s, Widgets::kCyan);
        y -= kRankStep;
    }
    // Without rank rows the loop above has not moved y, so the empty line sits at kFirstRankY.
    if (m_empty) Widgets::PlaceLabel(m_empty, ToScreen({360, y}), 32 * s, Widgets::kDimText);

    y = AchievementTitleY(m_rankRows.size());
    Widgets::PlaceLabel(m_achievementTitle, ToScreen({360, y}), 44 * s, Widgets::kMagenta);
    // Takes the board's full count, as Awake does, not the number of rows shown. With 18 of 20
    // shown, the smaller count would give about 33.3 instead of the 32 used to cut the list.
    const float step = AchievementStep(m_rankRows.size(), m_board.achievements.size());
    // Text shrinks with the pitch, but a little later: it stays at 30 down to a pitch of about
    // 41.4, and at 32 it is about 23.9.
    const float rowSize = 30 * std::min(1.f, step / kAchievementStep + 0.1f) * s;
    for (const RowLabels& row : m_achievementRows) {
        // Stepping first puts the first row one pitch below the heading; 18 rows at 32 end at 829
        // - 576 = 253, still above kLowestRowY.
        y -= step;
        Widgets::PlaceLabel(row.left, ToScreen({90, y}), rowSize,
                            row.unlocked ? Widgets::kText : Widgets::kDimText);
        Widgets::PlaceLabel(row.right, ToScreen({630, y}), rowSize,
                            row.unlocked ? Widgets::kYellow : Widgets::kDimText);
    }

    const Vec2 closeCenter = ToScreen(kCloseCenter);
    const Vec2 closeSize = ToPixels(kCloseSize);
    m_closeCard.Place(closeCenter, closeSize, Widgets::kCyan, 4 * s);
    Widgets::PlaceLabel(m_closeLabel, closeCenter, 38 * s, Widgets::kText);
    m_closeTarget.Set(closeCenter, closeSize);
}

}  // namespace services
