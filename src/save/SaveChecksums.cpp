/*
 * Computes the CRC-32 of a save file's bytes and keeps, per save name, the list of checksums its
 * file may have. A list lets a save pass record the old and the new value before it replaces a
 * file, so a pass cut short leaves either version acceptable. The lists are stored as a JSON
 * object of number arrays, and reading leaves out entries it cannot use.
 */
#include "save/SaveChecksums.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace Save::detail {
namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // For i = 128, seven shifts bring c down to 1, and the eighth step then gives table[128] =
        // 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::filesystem::path SaveChecksums::FilePath() {
    return platform::DataFolder::Path() / "data" / "checksums.json";
}

SaveChecksums SaveChecksums::Read(const std::filesystem::path& file) {
    SaveChecksums sums;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return sums;
    auto text = platform::DataFolder::ReadFile(file);
    // Bad text parses to a discarded value instead of throwing, and a failed read gives null;
    // neither is an object.
    const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        platform::Log::Warning("Save checksums " + file.string() +
                               " are unreadable; the save files are loaded unchecked");
        return sums;
    }
    for (const auto& [name, list] : json.items()) {
        if (!list.is_array()) continue;
        std::vector<uint32_t> values;
        for (const auto& v : list)
            if (v.is_number_unsigned() && v.get<uint64_t>() <= 0xFFFFFFFFu)
                values.push_back(static_cast<uint32_t>(v.get<uint64_t>()));
        // A name left without a usable number is dropped, so Accepts treats it as unrecorded; an
        // empty list would refuse every checksum.
        if (!values.empty()) sums.m_accepted[name] = std::move(values);
    }
    return sums;
}

bool SaveChecksums::Write(const std::filesystem::path& file, std::error_code* error) const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, values] : m_accepted) json[name] = values;
    return platform::DataFolder::WriteFileAtomic(file, json.dump(), error);
}

bool SaveChecksums::Accepts(std::string_view name, uint32_t checksum) const {
    auto it = m_accepted.find(name);
    if (it == m_accepted.end()) return true;
    return std::find(it->second.begin(), it->second.end(), checksum) != it->second.end();
}

// Replaces the name's list rather than adding to it, so pass all its accepted checksums at once.
void SaveChecksums::Set(std::string_view name, std::vector<uint32_t> checksums) {
    m_accepted.insert_or_assign(std::string(name), std::move(checksums));
}

}  // namespace Save::detail
