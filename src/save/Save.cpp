/*
 * Keeps each binding's data in two forms, a binary file and a JSON preference copy, and packs the
 * bindings marked for the cloud into one blob. Loading tries the file, then the preference copy,
 * then a new value. Decoding yields a commit, a callable that is run only after decoding succeeds,
 * so unreadable input is dropped before it is applied. Saving and both load paths walk the same
 * Bindings() list.
 */
#include "save/Save.h"

#include <chrono>
#include <optional>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "save/SaveBindings.h"
#include "save/nrbf/Collections.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

namespace Save {
namespace {

using detail::Binding;
using detail::Bindings;
namespace Log = platform::Log;

// The value of the binding's file, or an error; nullopt when there is no file at all.
std::optional<nrbf::Result<detail::Commit>> ReadSaveFile(const Binding& b,
                                                         const std::filesystem::path& path) {
    // This overload reports a failed lookup through ec instead of throwing, so one bad path does
    // not end the loop over the other bindings.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto bytes = platform::DataFolder::ReadFile(path);
    if (!bytes) return nrbf::Result<detail::Commit>(nrbf::Error{"the file cannot be opened"});
    if (bytes->empty()) return nrbf::Result<detail::Commit>(nrbf::Error{"the file is empty"});
    auto doc = nrbf::Read(*bytes);
    if (!doc) return nrbf::Result<detail::Commit>(nrbf::Error{doc.error()});
    return b.decode(*doc, nrbf::Value::Ref(doc->root));
}

void LoadField(const Binding& b) {
    const auto path = SaveFilePath(b.name);
    if (auto fromFile = ReadSaveFile(b, path)) {
        // Two layers are unwrapped here: the optional says whether a file exists, the Result
        // whether it decoded. A missing file moves on to the preference copy without a warning.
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
    for (const Binding& b : Bindings()) LoadField(b);
}

namespace {
// Empty until SaveData first finishes; a failed save sets it too.
std::optional<double> s_lastSaveMilliseconds;

// Stops at the first failure without undoing earlier work. If the second of three bindings fails,
// the first file is already new, the third keeps its old contents and PrefStore::Save is not
// reached.
bool WriteEveryHolder() {
    for (const Binding& b : Bindings()) {
        platform::PrefStore::SetString(b.name, b.toJson());
        // A fresh document for each binding makes its file a complete graph with its own root.
        nrbf::Document doc;
        doc.root = b.encode(doc);
        auto bytes = nrbf::Write(doc);
        if (!bytes) {
            Log::Error("Cannot encode save \"" + std::string(b.name) + "\": " + bytes.error());
            return false;
        }
        const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (!platform::DataFolder::WriteFileAtomic(SaveFilePath(b.name), view)) return false;
    }
    return platform::PrefStore::Save();
}
}  // namespace

bool SaveData() {
    const auto start = std::chrono::steady_clock::now();
    const bool saved = WriteEveryHolder();
    s_lastSaveMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return saved;
}

std::optional<double> LastSaveMilliseconds() { return s_lastSaveMilliseconds; }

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
