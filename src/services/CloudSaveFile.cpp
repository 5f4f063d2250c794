/*
 * Keeps one saved game as a JSON file: Write puts a header beside the base64 text of the blob, and
 * Read hands the bytes back only when name, format, size and checksum all agree. Open reads the
 * header for the date and description without checking the blob, so Present does not promise that
 * Read will succeed. CheckFolder tests the folder itself and needs no saved game in it. No state
 * is kept between calls, and the error pointers may be null.
 */
#include "services/CloudSaveFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/DataFolder.h"

namespace services::CloudSaveFile {
namespace {

using Json = nlohmann::json;

// Read accepts exactly this number, so raising it makes every copy written before unreadable
// unless Read learns the old format too.
constexpr int kFormat = 1;
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t b0 = bytes[i];
        const uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        // Missing bytes count as zero and their characters become '='. The single byte 0x4D gives
        // the triple 0x4D0000, whose sixes of bits are 19, 16, 0 and 0, written as "TQ==".
        const uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(triple >> 18) & 63];
        out += kAlphabet[(triple >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=';
    }
    return out;
}

// The strict reverse of Base64: line breaks, blanks and other foreign characters are refused, not
// skipped. Empty text decodes to zero bytes, which is a success and not nullopt.
std::optional<std::vector<uint8_t>> FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<size_t>(k)];
            // Padding only at the very end, and at most two.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++padding;
                continue;
            }
            // Once a '=' was seen, only another may follow in the group, so "TQ=A" is refused. A
            // '=' anywhere else reaches value() and fails there with -1.
            if (padding > 0) return std::nullopt;
            v[k] = value(c);
            if (v[k] < 0) return std::nullopt;
        }
        // "TQ==" gives 19, 16, 0, 0 and so 0x4D0000 again; with padding 2 only the top byte 0x4D
        // is kept.
        const uint32_t triple = (static_cast<uint32_t>(v[0]) << 18) | (static_cast<uint32_t>(v[1]) << 12) |
                                (static_cast<uint32_t>(v[2]) << 6) | static_cast<uint32_t>(v[3]);
        out.push_back(static_cast<uint8_t>(triple >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(triple >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(triple));
    }
    return out;
}

std::string Checksum(const std::vector<uint8_t>& bytes) {
    // FNV-1a, 64 bits: catches a copy that was cut short or changed.
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminator. Leading zeros are kept, and Read compares this text
    // with the stored one, so a change to the hash or its format makes existing copies fail.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The file's own modification time, as local wall-clock time.
DateTime FileTime(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    // A file whose time cannot be read is dated now, so the caller gets a usable date in either
    // case.
    if (error) return DateTime::Now();
    const auto sys = std::chrono::file_clock::to_sys(written);
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(sys));
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, hence the two corrections.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec, 0, DateTimeKind::Local)
        .value_or(DateTime::Now());
}

std::optional<Json> ParseFile(const std::filesystem::path& file, std::string* error) {
    const auto text = platform::DataFolder::ReadFile(file);
    if (!text) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The false turns parse exceptions off: broken JSON comes back as a discarded value, tested
    // next.
    Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = file.string() + " is not a saved game (not a JSON object)";
        return std::nullopt;
    }
    return root;
}

// A missing key and a value of another type both give empty text. Calling get on a wrong type
// would throw, so a damaged header must go through this test.
std::string Text(const Json& root, const char* key) {
    auto it = root.find(key);
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::filesystem::path PathIn(const std::filesystem::path& folder) {
    return folder / (std::string(kSaveName) + ".json");
}

std::string DescribeTime(const DateTime& time) {
    const DateTime::Civil c = time.ToCivil();
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return text;
}

// The status starts as Failed, so the early returns for a bad folder or file only have to fill in
// the error.
OpenResult Open(const std::filesystem::path& folder) {
    OpenResult result;
    const auto file = PathIn(folder);
    std::error_code error;
    const auto folderStatus = std::filesystem::status(folder, error);
    if (std::filesystem::exists(folderStatus) && !std::filesystem::is_directory(folderStatus)) {
        result.error = folder.string() + " is not a folder";
        return result;
    }
    const auto fileStatus = std::filesystem::status(file, error);
    if (!std::filesystem::exists(fileStatus)) {
        result.status = OpenStatus::Missing;
        return result;
    }
    // The file is read here just to see that it can be, so one that is there but unreadable is
    // reported as Failed and not taken for a new saved game.
    if (!std::filesystem::is_regular_file(fileStatus) || !platform::DataFolder::ReadFile(file)) {
        result.error = "cannot read " + file.string();
        return result;
    }
    result.status = OpenStatus::Present;
    // The header gives the time of the write; a damaged file still counts as a copy (a load then
    // reports it), dated by the file itself.
    std::optional<DateTime> modified;
    if (auto root = ParseFile(file, nullptr)) {
        modified = ParseIsoString(Text(*root, "lastModified"));
        result.metadata.description = Text(*root, "description");
    }
    // Metadata holds local time. Only the kind is changed here; the ticks stay as parsed.
    if (modified && modified->kind != DateTimeKind::Local) modified->kind = DateTimeKind::Local;
    result.metadata.lastModified = modified ? *modified : FileTime(file);
    return result;
}

FolderState CheckFolder(const std::filesystem::path& folder, bool mustExist, std::string* error) {
    namespace fs = std::filesystem;
    // Lets each failing check store its reason and return its state in one statement.
    auto fail = [error](FolderState state, std::string why) {
        if (error) *error = std::move(why);
        return state;
    };
    std::error_code ec;
    const auto status = fs::status(folder, ec);
    if (!fs::exists(status)) {
        // Below a file, or behind a folder that may not be entered: there, but out of reach.
        if (ec && ec != std::errc::no_such_file_or_directory)
            return fail(FolderState::Unreachable, folder.string() + " cannot be reached: " + ec.message());
        // The missing folder is told apart from the unreachable one first, since only a missing
        // one may still be made.
        if (mustExist) return fail(FolderState::NotSetUp, folder.string() + " does not exist");
        // The default folder is made on the first save; it only has to be makeable.
        fs::path existing = folder.parent_path();
        // Climbs to the nearest folder that exists: for /home/a/b/c with only /home there, it
        // tries /home/a/b, /home/a and stops at /home. The root is its own parent, so the last
        // comparison keeps the loop from running forever.
        while (!existing.empty() && !fs::exists(existing, ec) && existing != existing.parent_path())
            existing = existing.parent_path();
        if (existing.empty() || !fs::is_directory(existing, ec))
            return fail(FolderState::Unreachable, folder.string() + " cannot be made");
        return FolderState::Ready;
    }
    if (!fs::is_directory(status))
        return fail(FolderState::Unreachable, folder.string() + " is not a folder");
    // The iterator is never advanced; opening it shows whether the folder can be listed.
    fs::directory_iterator listing(folder, ec);
    if (ec) return fail(FolderState::Unreachable, folder.string() + " cannot be read: " + ec.message());
    // Writing is tried for real: permissions alone do not tell (read-only mounts, other owners).
    const fs::path probe = folder / ".riffbreak-write-check";
    // The probe goes through the same writer as Write, so it meets the obstacles a real save would
    // meet.
    if (!platform::DataFolder::WriteFileAtomic(probe, std::string_view("ok")))
        return fail(FolderState::Unreachable, folder.string() + " cannot be written");
    fs::remove(probe, ec);
    return FolderState::Ready;
}

bool Write(const std::filesystem::path& folder, const std::vector<uint8_t>& data, const DateTime& modified,
           std::string* error) {
    Json root = Json::object();
    root["name"] = kSaveName;
    root["format"] = kFormat;
    root["lastModified"] = ToIsoString(modified);
    root["description"] = DescribeTime(modified);
    // Size and checksum describe the raw bytes, not the base64 text, so Read can compare them only
    // after decoding. The size is stored unsigned, as Read requires.
    root["size"] = data.size();
    root["checksum"] = Checksum(data);
    root["data"] = Base64(data);
    const auto file = PathIn(folder);
    if (!platform::DataFolder::WriteFileAtomic(file, root.dump(1))) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& folder, std::string* error) {
    const auto file = PathIn(folder);
    auto root = ParseFile(file, error);
    if (!root) return std::nullopt;
    auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = file.string() + " is damaged: " + why;
        return std::nullopt;
    };
    // The checks run from the outside in: name and format before the data is decoded, then length,
    // then checksum. The first that fails gives the reason, so a shortened blob is reported by its
    // length.
    if (Text(*root, "name") != kSaveName) return fail("it is not the saved game \"saveFile\"");
    const auto format = root->find("format");
    // The type is tested before get, which would throw on text or a missing number.
    if (format == root->end() || !format->is_number_integer() || format->get<int>() != kFormat)
        return fail("unknown format");
    auto bytes = FromBase64(Text(*root, "data"));
    if (!bytes) return fail("the data is not base64");
    const auto size = root->find("size");
    if (size == root->end() || !size->is_number_unsigned() || size->get<uint64_t>() != bytes->size())
        return fail("the data is not as long as recorded");
    if (Text(*root, "checksum") != Checksum(*bytes)) return fail("the checksum does not match");
    return bytes;
}

}  // namespace services::CloudSaveFile
