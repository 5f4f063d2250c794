// The ranking builders: country flags and a generated ranking list. The real ranking is the
// game service's leaderboard; this list only gives the ranking holder plausible content.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Random.h"
#include "tables/DataLoad.h"
#include "tables/Table.h"

namespace {

// Country codes of the flags, in the order the flag images are listed.
constexpr std::array<std::string_view, 30> kCountryCodes{
    "KR", "US", "JP", "CN", "TW", "HK", "DE", "FR", "GB", "ES", "IT", "NL", "SE", "PL", "TR",
    "RU", "BR", "MX", "AR", "CA", "AU", "IN", "ID", "TH", "VN", "PH", "MY", "SG", "SA", "EG",
};

constexpr std::array<std::string_view, 16> kNameHeads{
    "Riff", "Chord", "Fret",  "Pick", "Strum", "Tempo", "Bass",   "Echo",
    "Amp",  "Drop",  "Slide", "Tone", "Beat",  "Solo",  "Groove", "Neon",
};
constexpr std::array<std::string_view, 12> kNameTails{
    "Master", "Rider", "Hero", "Fox", "Star", "Wolf", "Jay", "Kid", "Ace", "Storm", "Spark", "Nova",
};

constexpr int kRankRows = 100;

std::string FlagName(std::string_view code) {
    return "flag_" + std::string(code);
}

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& list) {
    return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

std::vector<std::string> DataLoadFlag::GetValue() const {
    std::vector<std::string> flags;
    flags.reserve(kCountryCodes.size());
    for (auto code : kCountryCodes) flags.push_back(FlagName(code));
    return flags;
}

std::vector<RankData> DataLoadRank::GetValue() const {
    const int levelCount = std::max<int>(1, static_cast<int>(Table::Level().tableLevels.size()));
    std::vector<RankData> rows(kRankRows);
    for (auto& row : rows) {
        row.contry = FlagName(Pick(kCountryCodes));
        row.name = std::string(Pick(kNameHeads)) + std::string(Pick(kNameTails)) +
                   std::to_string(platform::Random::Range(1, 100));
        row.lv = platform::Random::Range(1, levelCount + 1);
        row.star = platform::Random::Range(row.lv, 3 * row.lv + 1);  // 1 to 3 stars per level
    }
    // Higher levels rank first, then more stars.
    std::sort(rows.begin(), rows.end(), [](const RankData& a, const RankData& b) {
        return a.lv != b.lv ? a.lv > b.lv : a.star > b.star;
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int32_t>(i) + 1;
    return rows;
}
