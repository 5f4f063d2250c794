#include "save/Save.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "save/SaveBindings.h"
#include "save/SaveChecksums.h"
#include "save/nrbf/Collections.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

namespace Save {
namespace {

using detail::Binding;
using detail::Bindings;
using detail::SaveChecksums;
namespace Log = platform::Log;

// The checksum of each save file as this process last read or wrote it.
std::map<std::string, uint32_t, std::less<>>& OnDisk() {
    static std::map<std::string, uint32_t, std::less<>> sums;
    return sums;
}

// The value of the binding's file, or an error; nullopt when there is no file at all.
std::optional<nrbf::Result<detail::Commit>> ReadSaveFile(const Binding& b, const std::filesystem::path& path,
                                                         const SaveChecksums& checksums) {
    using Failed = nrbf::Result<detail::Commit>;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    if (std::filesystem::is_directory(path, ec)) return Failed(nrbf::Error{"it is a folder, not a file"});
    auto bytes = platform::DataFolder::ReadFile(path);
    if (!bytes) return Failed(nrbf::Error{"the file cannot be opened"});
    if (bytes->empty()) return Failed(nrbf::Error{"the file is empty"});
    auto doc = nrbf::Read(*bytes);
    if (!doc) return Failed(nrbf::Error{doc.error()});
    auto commit = b.decode(*doc, nrbf::Value::Ref(doc->root));
    if (!commit) return commit;
    // A file that still decodes can hold a changed value; its checksum tells.
    const uint32_t sum = detail::Crc32(*bytes);
    if (!checksums.Accepts(b.name, sum))
        return Failed(
            nrbf::Error{"its checksum does not match the one saved with it (the file was changed)"});
    OnDisk().insert_or_assign(std::string(b.name), sum);
    return commit;
}

void LoadField(const Binding& b, const SaveChecksums& checksums) {
    const auto path = SaveFilePath(b.name);
    if (auto fromFile = ReadSaveFile(b, path, checksums)) {
        if (*fromFile) return (**fromFile)();
        Log::Warning("Save file " + path.string() + " is unreadable: " + fromFile->error() +
                     "; using its preference copy");
    }
    const std::string json = platform::PrefStore::GetString(b.name);
    if (json.empty()) return b.setNew();
    auto fromJson = b.fromJson(json);
    if (fromJson) return (*fromJson)();
    Log::Warning("Preference copy \"" + std::string(b.name) + "\" is unreadable: " + fromJson.error() +
                 "; starting from a new value");
    b.setNew();
}

}  // namespace

std::filesystem::path SaveFilePath(std::string_view name) {
    return platform::DataFolder::Path() / "data" / (std::string(name) + ".data");
}

void LoadData() {
    // A save killed half-way leaves its temporary files; the files they were to replace are whole.
    platform::DataFolder::RemoveLeftoverTemporaryFiles(platform::DataFolder::Path());
    platform::DataFolder::RemoveLeftoverTemporaryFiles(platform::DataFolder::Path() / "data");
    OnDisk().clear();
    const SaveChecksums checksums = SaveChecksums::Read(SaveChecksums::FilePath());
    for (const Binding& b : Bindings()) LoadField(b, checksums);
}

namespace {
std::optional<double> s_lastSaveMilliseconds;
SaveOutcome s_lastOutcome;

struct Encoded {
    const Binding* binding;
    std::string bytes;
    uint32_t checksum;
};

void NoteFailure(SaveOutcome& outcome, std::string_view what, const std::error_code& error) {
    outcome.failed.emplace_back(what);
    if (platform::DataFolder::IsDiskFull(error)) outcome.diskFull = true;
}

// Every holder: its copy in the preference store and its file. A file that cannot be written
// keeps its old content (and its old checksum) and the pass goes on with the others.
SaveOutcome WriteEveryHolder() {
    SaveOutcome outcome;
    std::vector<Encoded> encoded;
    for (const Binding& b : Bindings()) {
        platform::PrefStore::SetString(b.name, b.toJson());
        nrbf::Document doc;
        doc.root = b.encode(doc);
        auto bytes = nrbf::Write(doc);
        if (!bytes) {
            Log::Error("Cannot encode save \"" + std::string(b.name) + "\": " + bytes.error());
            outcome.failed.emplace_back(b.name);
            continue;
        }
        std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        const uint32_t sum = detail::Crc32(text);
        encoded.push_back({&b, std::move(text), sum});
    }

    // Before any file is replaced, its old and its new checksum are both on record.
    const auto checksumPath = SaveChecksums::FilePath();
    SaveChecksums during;
    for (const Encoded& e : encoded) {
        std::vector<uint32_t> sums{e.checksum};
        if (auto it = OnDisk().find(e.binding->name); it != OnDisk().end() && it->second != e.checksum)
            sums.push_back(it->second);
        during.Set(e.binding->name, std::move(sums));
    }
    std::error_code error;
    if (!during.Write(checksumPath, &error)) {
        // Files replaced now could not be told from changed ones at the next start: they keep
        // their old content until a later pass can record them.
        for (const Encoded& e : encoded) NoteFailure(outcome, e.binding->name, error);
        encoded.clear();
    }
    for (const Encoded& e : encoded) {
        error.clear();
        if (platform::DataFolder::WriteFileAtomic(SaveFilePath(e.binding->name), e.bytes, &error))
            OnDisk().insert_or_assign(std::string(e.binding->name), e.checksum);
        else
            NoteFailure(outcome, e.binding->name, error);
    }
    if (!encoded.empty()) {
        SaveChecksums after;
        for (const auto& [name, sum] : OnDisk()) after.Set(name, {sum});
        // Should this fail, the record written above still accepts every file on disk.
        after.Write(checksumPath);
    }

    error.clear();
    if (!platform::PrefStore::Save(&error)) NoteFailure(outcome, "prefs", error);
    outcome.saved = outcome.failed.empty();
    return outcome;
}
}  // namespace

bool SaveData() {
    const auto start = std::chrono::steady_clock::now();
    s_lastOutcome = WriteEveryHolder();
    s_lastSaveMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!s_lastOutcome.saved) {
        std::string names;
        for (const auto& name : s_lastOutcome.failed) names += (names.empty() ? "" : ", ") + name;
        Log::Error(std::string("The save pass could not write ") + names +
                   (s_lastOutcome.diskFull ? " (the disk is full)" : "") +
                   "; their old files stay and the next save tries again");
    }
    return s_lastOutcome.saved;
}

const SaveOutcome& LastSaveOutcome() {
    return s_lastOutcome;
}

std::optional<double> LastSaveMilliseconds() {
    return s_lastSaveMilliseconds;
}

std::vector<uint8_t> GetCloudSaveData() {
    using nrbf::dotnet::TypeArg;
    nrbf::Document doc;
    std::vector<std::pair<nrbf::Value, nrbf::Value>> entries;
    for (const Binding& b : Bindings()) {
        if (!b.cloud) continue;
        const nrbf::Value key = nrbf::Value::Ref(doc.AddString(std::string(b.name)));
        // Cloud bindings are all encoded into the one document, because the dictionary's
        // references must point to nodes of the graph that is written.
        entries.emplace_back(key, nrbf::Value::Ref(b.encode(doc)));
    }
    doc.root = nrbf::dotnet::AddDictionary(doc, TypeArg::String(), TypeArg::Object(), std::move(entries));
    auto bytes = nrbf::Write(doc);
    if (!bytes) {
        Log::Error("Cannot encode the cloud save data: " + bytes.error());
        // An empty vector is the failure signal; callers should check for it before uploading.
        return {};
    }
    return std::move(*bytes);
}

bool LoadCloud(const std::vector<uint8_t>& datas) {
    auto fail = [](const std::string& problem) {
        Log::Error("Cloud save data rejected: " + problem);
        return false;
    };
    auto doc = nrbf::Read(std::span(datas.data(), datas.size()));
    if (!doc) return fail(doc.error());
    auto entries = nrbf::dotnet::ReadStringDictionary(*doc, doc->root);
    if (!entries) return fail(entries.error());
    // Decode everything first: a blob with one bad entry changes nothing.
    std::vector<detail::Commit> commits;
    for (const auto& [key, value] : *entries) {
        for (const Binding& b : Bindings()) {
            // Keys that match no cloud binding are ignored, and a binding whose key is absent gets
            // no commit, so a blob with one known key replaces just that binding's value.
            if (!b.cloud || b.name != key) continue;
            auto commit = b.decode(*doc, value);
            if (!commit) return fail("\"" + key + "\": " + commit.error());
            commits.push_back(std::move(*commit));
        }
    }
    // Reached only when each matched entry has decoded. SaveData is not called here, so writing
    // the result to the save files is a separate step.
    for (auto& commit : commits) commit();
    return true;
}

}  // namespace Save
