#pragma once
// The save store: writes every holder field (SaveHolders.h) to its binary file
// "{data folder}/data/{save name}.data" and to its JSON copy in the preference store, reads them
// back at start-up (file first, then the copy, then a new value; a file whose checksum does not
// match counts as unreadable), and packs the cloud-marked
// fields into the cloud blob and applies such a blob.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Save {

// Loads every holder field. Never fails: what cannot be read falls back as described above
// (problems are logged with the file or key and the reason). Temporary files a killed save left
// in the data folder are removed first.
void LoadData();

// Writes every holder field, holder by holder (JSON copy, then file), records the files'
// checksums beside them (SaveChecksums.h), then flushes the preference store. A file that cannot
// be written (a full disk, a folder in its place) keeps its old content and the pass goes on
// with the others; the next pass tries it again. True when everything was written.
bool SaveData();

// What the last SaveData could not write: save names, and "prefs" for the preference store.
struct SaveOutcome {
    bool saved = true;
    bool diskFull = false;  // some write failed for lack of space
    std::vector<std::string> failed;
};
const SaveOutcome& LastSaveOutcome();
// Milliseconds the last SaveData took (written or failed), once one ran in this process.
std::optional<double> LastSaveMilliseconds();

// The cloud blob: one binary graph whose root is a string-keyed dictionary holding the current
// value of every cloud-marked field under its save name.
std::vector<uint8_t> GetCloudSaveData();

// Applies a cloud blob: every cloud-marked field whose save name is a key is replaced by the
// blob's value; other fields keep theirs. A blob that cannot be decoded, whose root is not a
// string-keyed dictionary, or whose entries are not the records they name changes nothing and
// returns false (logged). Nothing is written until the next SaveData.
bool LoadCloud(const std::vector<uint8_t>& datas);

// Every holder field back to its new value (an empty list or a new record).
void Reset();

// "{data folder}/data/{name}.data"
std::filesystem::path SaveFilePath(std::string_view name);

}  // namespace Save
