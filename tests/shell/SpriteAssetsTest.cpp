// Every sprite the game can ask for exists as a visible picture in the resource store: the paths
// the sprite catalogue makes from enumerations and table rows, and every template picture listed
// in the sprite generator's manifest.
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "tables/BrickTypes.h"
#include "tables/BuffType.h"
#include "tables/ItemTypes.h"
#include "tables/Table.h"

namespace {
namespace fs = std::filesystem;

// What a PNG file holds, as far as the checks need it.
struct PngInfo {
    // Set only after the last row has been decoded, so each early return leaves the file rejected.
    bool ok = false;
    // Holds the reason without the file's name; CheckPicture puts the resource path in front.
    std::string error;
    uint32_t width = 0, height = 0;
    int maxAlpha = 0;  // 0..255 over all pixels
};

// PNG stores its numbers with the highest byte first: 00 00 01 00 is 256. Each byte is widened
// before the shift, since a high byte of 0x80 or more would not fit a signed int.
uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// nearest to a + b - c. For a=100, b=50, c=60 the estimate is 90 and the distances are 10, 40 and
// 30, so a is taken. Ties go to a, then b; another order would decode wrong pixels.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Decodes an 8-bit RGBA, non-interlaced PNG (the format the sprite generator writes) far enough
// to know its size and whether any pixel can be seen.
PngInfo ReadPng(const fs::path& file) {
    PngInfo info;
    // A file that cannot be opened gives no bytes and so fails the signature check below, with no
    // separate test for existence.
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, data.begin())) {
        info.error = "not a PNG file";
        return info;
    }
    std::vector<uint8_t> packed;
    bool sawEnd = false;
    // A chunk is a 4-byte length, a 4-byte type, the body and a 4-byte checksum, so twelve bytes
    // surround each body.
    for (size_t pos = 8; pos + 12 <= data.size();) {
        uint32_t length = BigEndian(&data[pos]);
        // Leaving the loop here means the end chunk was not reached, and the check after the loop
        // reports the file as truncated.
        if (pos + 12 + length > data.size()) break;
        std::string type(reinterpret_cast<const char*>(&data[pos + 4]), 4);
        const uint8_t* body = &data[pos + 8];
        if (type == "IHDR" && length >= 13) {
            info.width = BigEndian(body);
            info.height = BigEndian(body + 4);
            // Depth 8, colour type 6 (RGBA) and no interlacing: the row arithmetic below holds for
            // four bytes per pixel in plain row order only.
            if (body[8] != 8 || body[9] != 6 || body[12] != 0) {
                info.error = "not 8-bit non-interlaced RGBA";
                return info;
            }
        } else if (type == "IDAT") {
            // The pixel data is one zlib stream that may be split over several chunks, so the
            // pieces are joined before inflating.
            packed.insert(packed.end(), body, body + length);
        } else if (type == "IEND") {
            sawEnd = true;
        }
        pos += 12 + length;
    }
    // The size stays 0 when no header chunk was read, so this also catches a file without one.
    if (!sawEnd || info.width == 0 || info.height == 0) {
        info.error = "truncated or without a header";
        return info;
    }
    const size_t stride = size_t(info.width) * 4;
    // Each row starts with one filter byte: a picture 4 pixels wide takes 17 bytes per row, not
    // 16.
    std::vector<uint8_t> raw((stride + 1) * info.height);
    // Goes in as the room in the buffer and comes back as the number of bytes written. Too little
    // data still inflates with Z_OK, so the size has to be compared as well.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        info.error = "pixel data does not inflate to the picture's size";
        return info;
    }
    // The row above the first one counts as zeros, as the filters require.
    std::vector<uint8_t> prev(stride, 0), cur(stride);
    for (uint32_t y = 0; y < info.height; ++y) {
        const uint8_t* row = &raw[(stride + 1) * y];
        uint8_t filter = row[0];
        for (size_t i = 0; i < stride; ++i) {
            // The neighbours are the same channel one pixel away, hence four bytes back, and count
            // as 0 left of the first pixel. cur[i - 4] is already decoded at this point.
            int a = i >= 4 ? cur[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0, x = row[1 + i];
            switch (filter) {
                case 0:
                    cur[i] = static_cast<uint8_t>(x);
                    break;
                case 1:
                    // The filters add modulo 256, which the cast does: 200 + 100 gives 44.
                    cur[i] = static_cast<uint8_t>(x + a);
                    break;
                case 2:
                    cur[i] = static_cast<uint8_t>(x + b);
                    break;
                case 3:
                    // The sum is taken as an int, so 200 and 100 average to 150 without losing the
                    // carry.
                    cur[i] = static_cast<uint8_t>(x + (a + b) / 2);
                    break;
                case 4:
                    cur[i] = static_cast<uint8_t>(x + Paeth(a, b, c));
                    break;
                default:
                    info.error = "unknown row filter";
                    return info;
            }
        }
        // Alpha is the fourth byte of each pixel. It is read after the filter is undone, because
        // the stored byte may be only a difference.
        for (size_t i = 3; i < stride; i += 4) info.maxAlpha = std::max(info.maxAlpha, int(cur[i]));
        // The finished row becomes the upper neighbour of the next; the old one is overwritten
        // from left to right.
        prev.swap(cur);
    }
    info.ok = true;
    return info;
}

// Pads to at least two digits: 7 becomes "07", 12 stays "12" and 100 keeps all three.
std::string Num2(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Checks one resource path; returns the fault, or "" when the picture is there and visible.
std::string CheckPicture(const std::string& path) {
    auto file = platform::Resources::Find(path, {".png"});
    if (!file) return path + ": missing";
    PngInfo png = ReadPng(*file);
    if (!png.ok) return path + ": " + png.error;
    if (png.maxAlpha == 0) return path + ": fully transparent";
    return "";
}

void ExpectPictures(const std::vector<std::string>& paths) {
    // An empty list would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    // The lists repeat paths where several values share a picture; each file is decoded and
    // reported once. A fault does not end the loop, so one run names all the bad pictures.
    std::set<std::string> unique(paths.begin(), paths.end());
    for (const auto& path : unique) {
        std::string fault = CheckPicture(path);
        EXPECT_EQ(fault, "");
    }
}

// The path climbs out of the fixture folder to the generator's own manifest. If it cannot be read,
// the text is empty and parse throws, which fails the test.
nlohmann::json Manifest() {
    std::ifstream in(testsupport::Fixture("../../tools/spritegen/manifest.json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

constexpr int kColorCount = static_cast<int>(BRICK_COLOR_TYPE::MAX);
// The loops cast 0 to count - 1 to the enumeration, so its values must run from 0 without gaps and
// each must have a name.
constexpr int kEventCount = static_cast<int>(EnumNames<BRICK_EVENT_TYPE>::names.size());
constexpr int kBuffCount = static_cast<int>(EnumNames<BUFF_TYPE>::names.size());

// These events share the first event mark but have a ready icon each.
bool IsBombEvent(BRICK_EVENT_TYPE e) {
    using enum BRICK_EVENT_TYPE;
    return e == bomb || e == bomb_left_right || e == bomb_up_down || e == bomb_4direction || e == bomb_x;
}

// These buffs share ready icon 0 but have a tile each.
bool IsAddBall(BUFF_TYPE t) {
    using enum BUFF_TYPE;
    return t == ADD_BALL_1 || t == ADD_BALL_2 || t == ADD_BALL_3 || t == ADD_BALL_4 || t == ADD_BALL_5;
}

}  // namespace

TEST(SpritePicturesCheck, RejectsMissingBrokenAndInvisibleFiles) {
    // The checks below are only worth something if a bad file fails them.
    EXPECT_FALSE(ReadPng(testsupport::Fixture("sprites/truncated.png")).ok);
    EXPECT_FALSE(ReadPng(testsupport::Fixture("sprites/no-such-file.png")).ok);
    PngInfo clear = ReadPng(testsupport::Fixture("sprites/transparent.png"));
    // Must hold first: a failed decode also leaves maxAlpha at 0 and would look like a transparent
    // picture.
    ASSERT_TRUE(clear.ok) << clear.error;
    EXPECT_EQ(clear.maxAlpha, 0);
    // One opaque pixel in the last row behind the "up" row filter.
    PngInfo dot = ReadPng(testsupport::Fixture("sprites/one_pixel_up_filter.png"));
    // The pixel shows only if every row is walked and the filter undone, so a reader that stopped
    // early would miss it.
    ASSERT_TRUE(dot.ok) << dot.error;
    EXPECT_EQ(dot.width, 4u);
    EXPECT_EQ(dot.maxAlpha, 255);
    EXPECT_NE(CheckPicture("block/no_such_sprite"), "");
}

TEST(SpriteAssets, EveryBrickColourShapeAndSplashLook) {
    std::vector<std::string> paths = {"block/Unbreakable", "block/Transparancy", "block/Dynamite",
                                      "block/Block_open"};
    for (int shape = 0; shape < static_cast<int>(EnumNames<BRICK_SHAPE>::names.size()); ++shape) {
        auto s = static_cast<BRICK_SHAPE>(shape);
        // Open/close bricks show the square's picture; the three fixed kinds have their own.
        int number = s == BRICK_SHAPE::open_and_close ? 1 : shape + 1;
        // Colours and shapes count from 1 in the file names, so the first of each is brick_1_1.
        // These three kinds do not vary by colour.
        if (s != BRICK_SHAPE::unbreakable && s != BRICK_SHAPE::transparency && s != BRICK_SHAPE::bomb)
            for (int color = 0; color < kColorCount; ++color)
                paths.push_back("block/brick_" + std::to_string(color + 1) + "_" + std::to_string(number));
        // The splash picture follows the shape alone. Transparent and bomb bricks need one too,
        // and open/close bricks use the square's.
        if (s != BRICK_SHAPE::unbreakable) paths.push_back("block/SkillEffect" + Num2(number));
    }
    ExpectPictures(paths);
}

TEST(SpriteAssets, EveryEventMarkBuffTileAndReadyIcon) {
    std::vector<std::string> paths;
    for (int e = 0; e < kEventCount; ++e) {
        auto event = static_cast<BRICK_EVENT_TYPE>(e);
        // Marks count from 1 and ready icons from 0: a non-bomb event of value 7 needs event_08
        // here and ready/event_07 below.
        paths.push_back("eventbrick/event_" + Num2(IsBombEvent(event) ? 1 : e + 1));
        paths.push_back("ready/event_" + Num2(e));
    }
    for (int t = 0; t < kBuffCount; ++t) {
        paths.push_back("buffbrick/buff_" + Num2(t + 1));
        // A buff of value 7 outside the add-ball group has tile buff_08 and ready icon buff_07.
        paths.push_back("ready/buff_" + Num2(IsAddBall(static_cast<BUFF_TYPE>(t)) ? 0 : t));
    }
    for (size_t t = 0; t < EnumNames<ITEM_TYPE>::names.size(); ++t)
        paths.push_back("item/item_icon_" + Num2(int(t) + 1));
    for (size_t t = 0; t < EnumNames<START_ITEM_TYPE>::names.size(); ++t)
        paths.push_back("item/starItem_icon_" + Num2(int(t) + 1));
    ExpectPictures(paths);
}

TEST(SpriteAssets, EveryBallSkinMusicTrackAndHelpPageOfTheTables) {
    Table::Reset();
    Table::LoadData();
    const auto& balls = Table::Ball().tableBalls;
    const auto& tracks = Table::Music().tableMusics;
    const auto& pages = Table::Help().tableHelps;
    ASSERT_FALSE(balls.empty());
    ASSERT_FALSE(tracks.empty());
    ASSERT_FALSE(pages.empty());
    std::vector<std::string> paths;
    for (const auto& ball : balls) paths.push_back("balls/ball_" + Num2(ball.index));
    for (const auto& track : tracks) {
        // The music list asks for index + 1, the unlock announcement for the index itself.
        for (int n : {track.index, track.index + 1}) {
            // A track of index 3 needs guitar3 and guitar4, each also in black. The next track
            // asks for guitar4 again, which ExpectPictures checks once.
            paths.push_back("music/guitar" + std::to_string(n));
            paths.push_back("music/guitar" + std::to_string(n) + "_black");
        }
    }
    for (const auto& page : pages) paths.push_back("help/" + Num2(page.index));
    ExpectPictures(paths);
    // Drops the loaded tables so that later tests do not start with them.
    Table::Reset();
}

TEST(SpriteAssets, EveryTemplatePictureFlagAndGemPackOfTheManifest) {
    nlohmann::json manifest = Manifest();
    std::vector<std::string> paths;
    for (const auto& code : manifest.at("flags")) paths.push_back("flag/" + code.get<std::string>());
    // Gem packs count from 0: a value of 3 asks for gem0 to gem2.
    for (int g = 0; g < manifest.at("gemPacks").get<int>(); ++g)
        paths.push_back("gems/gem" + std::to_string(g));
    // The gem picture of the shop's gem cell.
    paths.push_back("gems/gem1");
    ExpectPictures(paths);

    ASSERT_FALSE(manifest.at("templates").empty());
    for (const auto& t : manifest.at("templates")) {
        std::string path = t.at("path").get<std::string>();
        std::string fault = CheckPicture(path);
        EXPECT_EQ(fault, "");
        // Without a readable picture there is no size to compare, and the lookup below must have
        // found a file before it is dereferenced.
        if (!fault.empty()) continue;
        // The listed size is what docs/sprites.md promises the code engineers.
        PngInfo png = ReadPng(*platform::Resources::Find(path, {".png"}));
        EXPECT_EQ(png.width, t.at("size").at(0).get<uint32_t>()) << path;
        EXPECT_EQ(png.height, t.at("size").at(1).get<uint32_t>()) << path;
    }
}
