// Share codes: a level's code reads back as the level, a real level's code is short enough for a
// chat, and damaged or hostile codes are each refused with their reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ShareCode.h"
#include "platform/Compression.h"
#include "platform/DataFolder.h"

namespace {

using editor::ShareCode::Decode;
using editor::ShareCode::Encode;

// Leaves the proof and the dates unset; the round trip compares name, author and map.
editor::UserLevel Sample() {
    editor::UserLevel level;
    level.name = "Gates — بوابات";
    level.author = "Noor";
    level.map.w = 11;
    level.map.h = 16;
    for (int32_t x = 0; x < 11; ++x) {
        TableGameBrick b;
        b.x = x, b.y = 3, b.hp = 10 + x, b.w = 1, b.h = 1;
        // Colours run from 0 to 8, as the decoder refuses 9, so column 9 starts again at 0 and
        // column 10 gets 1.
        b.c = static_cast<BRICK_COLOR_TYPE>(x % 9);
        b.e = x == 5 ? BRICK_EVENT_TYPE::laser : BRICK_EVENT_TYPE::NONE;
        level.map.br.push_back(b);
    }
    TableGameBrick bomb;
    // Covers columns 4 to 5 and rows 6 to 7, clear of the bricks in row 3 and the gate in row 8.
    bomb.x = 4, bomb.y = 6, bomb.hp = 300, bomb.w = 2, bomb.h = 2, bomb.t = BRICK_SHAPE::bomb;
    level.map.br.push_back(bomb);
    level.map.bu = {{0, 8, BUFF_TYPE::GATE_01_ENTER}, {10, 15, BUFF_TYPE::GATE_01_EXIT}};
    return level;
}

TEST(ShareCode, ACodeReadsBackAsItsLevel) {
    const std::string code = Encode(Sample());
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(code.rfind("RB-", 0), 0u);
    // White space around a code is ignored; a space inside one is refused, as the hostile cases
    // show.
    auto decoded = Decode("  " + code + "\n");  // as pasted from a chat
    ASSERT_TRUE(decoded.level.has_value()) << decoded.problem;
    EXPECT_EQ(decoded.level->name, Sample().name);
    EXPECT_EQ(decoded.level->author, "Noor");
    EXPECT_EQ(decoded.level->map, Sample().map);
}

TEST(ShareCode, ARealLevelsCodeIsShortAndReadsBack) {
    for (const char* file : {"level_0100.json", "level_0500.json", "level_1000.json"}) {
        auto text =
            platform::DataFolder::ReadFile(std::string(RB_SOURCE_DIR) + "/resources/Table/Output/" + file);
        ASSERT_TRUE(text.has_value()) << file;
        std::string problem;
        auto level = editor::ReadUserLevel(*text, problem);
        ASSERT_TRUE(level.has_value()) << problem;
        const std::string code = Encode(*level);
        // Puts the length into the test report, where it can be followed from run to run.
        RecordProperty(file, static_cast<int>(code.size()));
        std::printf("%s: %zu bricks, %zu tiles, code of %zu characters (map file %zu bytes)\n", file,
                    level->map.br.size(), level->map.bu.size(), code.size(), text->size());
        // The bound is an eighth of the map file's size.
        EXPECT_LT(code.size(), text->size() / 8) << file;
        auto decoded = Decode(code);
        ASSERT_TRUE(decoded.level.has_value()) << decoded.problem;
        level->map.l = 0;  // the pack's level number is the pack's; a code does not carry it
        EXPECT_EQ(decoded.level->map, level->map) << file;
    }
}

// The writer's framing and numbers, to build codes whose checksum holds but whose contents lie.
void PutInt(std::string& out, int64_t n) {
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -5
    // and 5 become 0, 1, 2, 9 and 10. The shift by 63 gives all ones for a negative number and
    // zero otherwise.
    uint64_t u = (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63);
    // Seven bits at a time, lowest first, with the top bit set while more follow. 100 folds to 200
    // and is written as C8 01.
    for (; u >= 0x80; u >>= 7) out += static_cast<char>((u & 0x7F) | 0x80);
    // Written even for zero, so each number takes at least one byte.
    out += static_cast<char>(u);
}

// The numbers follow each other without separators, so the reader has to know the order and the
// counts.
std::string Body(std::vector<int64_t> numbers) {
    std::string out;
    for (int64_t n : numbers) PutInt(out, n);
    return out;
}

// Uses '-' and '_' for the last two values and adds no '=' at the end.
std::string Base64(std::string_view bytes) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : bytes) {
        // The cast keeps a byte of 0x80 or more from being widened as a negative number, which
        // would set all the bits above it. Old bits may run off the top, as only the few not yet
        // written matter.
        acc = (acc << 8) | static_cast<uint8_t>(ch);
        // The index lowers bits by six as it picks each character. Three bytes leave 2, then 4,
        // then 0 bits over, and give four characters.
        for (bits += 8; bits >= 6;) out += kAlphabet[(acc >> (bits -= 6)) & 63];
    }
    // Leftover bits are filled up with zeros on the right: the single byte 01 gives "AQ".
    if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63];
    return out;
}

// Layout: the version byte, four checksum bytes, then the packed contents. The checksum covers the
// version and the contents but not itself.
std::string Framed(uint8_t version, const std::string& packed) {
    std::string checked(1, static_cast<char>(version));
    checked += packed;
    const uint32_t crc = platform::Compression::Crc32(checked);
    std::string bytes(1, static_cast<char>(version));
    // The highest byte of the checksum goes first.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((crc >> shift) & 0xFF);
    return "RB-" + Base64(bytes + packed);
}

// The body is packed as it is, however wrong, so a bad map gets past the checksum and unpacking to
// the checks behind them.
std::string Coded(const std::string& body, uint8_t version = 1) {
    return Framed(version, platform::Compression::Deflate(body));
}

// Name "", author "", the grid, then the bricks (9 numbers each) and the tiles (3 each).
std::string MapBody(int64_t w, int64_t h, std::vector<std::vector<int64_t>> bricks,
                    std::vector<std::vector<int64_t>> tiles = {}) {
    // The two leading zeros are the lengths of the empty name and author.
    std::vector<int64_t> n = {0, 0, w, h, static_cast<int64_t>(bricks.size())};
    for (auto& b : bricks) n.insert(n.end(), b.begin(), b.end());
    // The tile count is written even when there are no tiles, because the reader expects it after
    // the bricks.
    n.push_back(static_cast<int64_t>(tiles.size()));
    for (auto& t : tiles) n.insert(n.end(), t.begin(), t.end());
    return Body(n);
}

TEST(ShareCode, DamagedAndHostileCodesAreRefusedWithTheirReason) {
    const std::string good = Encode(Sample());
    // Shows that the helpers above build codes the decoder accepts, so the refusals below come
    // from what each case changes and not from wrong framing.
    ASSERT_TRUE(Decode(Coded(MapBody(11, 4, {{1, 1, 5, 1, 1, 0, 0, 0, -1}}))).level.has_value());
    std::string changed = good;
    // Always puts in a different character: an 'A' becomes 'B' and anything else becomes 'A'.
    changed[good.size() / 2] = changed[good.size() / 2] == 'A' ? 'B' : 'A';
    // In order: column, row, hit points, width, height, shape, colour, rotation and event. The
    // cases below each spoil one of these places.
    const std::vector<int64_t> square = {1, 1, 5, 1, 1, 0, 0, 0, -1};
    struct Case {
        const char* what;
        std::string code;
        const char* reason;
    };
    // Runs from the outer layers inwards: prefix, alphabet, checksum, version, unpacking, counts,
    // then the map check. The square map's body is 15 bytes, one per number, so keeping 9 ends
    // after four of the brick's nine numbers. The zeros come to 3 MiB yet pack small, so the
    // unpacker's size limit must stop them. Counts are refused against the bytes that remain: a
    // billion bricks with nothing behind them. 2^40 hit points fit the code's numbers but not a
    // brick's 32 bits.
    const Case cases[] = {
        {"nothing", "", "not a level code"},
        {"a chat line", "look at my level!", "not a level code"},
        {"the prefix alone", "RB-", "cut short"},
        {"a character outside the alphabet", good.substr(0, 20) + "!" + good.substr(20),
         "character no level code has: '!'"},
        {"a space inside", good.substr(0, 20) + " " + good.substr(20), "character no level code has: ' '"},
        {"one character changed", changed, "checksum does not match"},
        {"the end cut off", good.substr(0, good.size() - 6), "checksum does not match"},
        {"two characters added", good + "AB", "checksum does not match"},
        {"a newer version", Coded(MapBody(11, 4, {square}), 2), "newer version of the game (code version 2"},
        {"the last version there is", Coded(MapBody(11, 4, {square}), 255), "code version 255"},
        {"version 0", Coded(MapBody(11, 4, {square}), 0), "no version"},
        {"contents that are no deflate stream", Framed(1, "\xff\xfe\xfd\xfc"), "does not unpack"},
        {"a stream that unpacks to megabytes", Coded(std::string(size_t{3} << 20, '\0')), "does not unpack"},
        {"bytes after the map", Coded(MapBody(11, 4, {square}) + "xyz"), "bytes follow its map"},
        {"a map cut short", Coded(MapBody(11, 4, {square}).substr(0, 9)), "cut short"},
        {"a grid too wide", Coded(MapBody(100, 10, {})), "the grid 100 x 10 is larger than a level may be"},
        {"a grid too long", Coded(MapBody(11, 100000, {})), "the grid 11 x 100000 is larger"},
        {"a grid of no columns", Coded(MapBody(0, 10, {})), "the grid 0 x 10 is larger"},
        {"a brick count meant to exhaust memory", Coded(Body({0, 0, 11, 4, 1'000'000'000})),
         "claims 1000000000 bricks"},
        {"a tile count past its bytes", Coded(Body({0, 0, 11, 4, 0, 40})), "claims 40 buff tiles"},
        {"an unknown brick shape", Coded(MapBody(11, 4, {{1, 1, 5, 1, 1, 40, 0, 0, -1}})),
         "unknown shape t = 40"},
        {"an unknown colour", Coded(MapBody(11, 4, {{1, 1, 5, 1, 1, 0, 9, 0, -1}})), "unknown colour c = 9"},
        {"an unknown event", Coded(MapBody(11, 4, {{1, 1, 5, 1, 1, 0, 0, 0, 17}})), "unknown event e = 17"},
        {"an unknown tile", Coded(MapBody(11, 4, {}, {{2, 2, 99}})), "unknown buff type 99"},
        {"two bricks on one cell", Coded(MapBody(11, 4, {square, square})), "cell (1, 1) is covered twice"},
        {"a brick outside the grid", Coded(MapBody(11, 4, {{1, 4, 5, 1, 1, 0, 0, 0, -1}})),
         "lies outside the 11 x 4 grid"},
        {"a number past 32 bits", Coded(MapBody(11, 4, {{1, 1, int64_t{1} << 40, 1, 1, 0, 0, 0, -1}})),
         "hit point count out of range"},
        {"negative hit points", Coded(MapBody(11, 4, {{1, 1, -5, 1, 1, 0, 0, 0, -1}})), "-5 hit points"},
    };
    for (const Case& c : cases) {
        auto decoded = Decode(c.code);
        EXPECT_FALSE(decoded.level.has_value()) << c.what;
        // Looks for a piece of the message, so a refusal for another reason fails the case as
        // well.
        EXPECT_NE(decoded.problem.find(c.reason), std::string::npos) << c.what << ": " << decoded.problem;
    }
}

}  // namespace
