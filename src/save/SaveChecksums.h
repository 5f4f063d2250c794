#pragma once
// The integrity record beside the save files: "{data folder}/data/checksums.json" keeps, for each
// save name, the CRC-32 checksums its file may have. The save files themselves stay exactly as
// the binary format has them; a file whose bytes match none of its checksums was changed outside
// the game (a flipped bit, a bad sector) and is treated as unreadable.
//
// A save pass records the old and the new checksum of every file before it replaces any, and
// only the new one afterwards, so a pass cut short at any point leaves each file matching.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Save::detail {

uint32_t Crc32(std::string_view bytes);

class SaveChecksums {
public:
    // The record of the data folder; an empty one (which accepts every file) when there is none,
    // as for saves made before it existed, or when it cannot be read (logged).
    static SaveChecksums Read(const std::filesystem::path& file);
    bool Write(const std::filesystem::path& file, std::error_code* error = nullptr) const;

    // False only when the name has checksums and none of them is this one.
    bool Accepts(std::string_view name, uint32_t checksum) const;
    void Set(std::string_view name, std::vector<uint32_t> checksums);

    static std::filesystem::path FilePath();

private:
    std::map<std::string, std::vector<uint32_t>, std::less<>> m_accepted;
};

}  // namespace Save::detail
