// Feeds arbitrary bytes to the binary save reader. Besides "no crash, no undefined behaviour, no
// runaway memory" it checks what must hold for every stream the reader accepts: the graph can be
// described, mapped onto the save records (success or a clean error), and - when it can be
// written - written and read back to an equivalent graph.
#include <cstddef>
#include <cstdint>
#include <span>

#include "save/RecordNrbf.h"
#include "save/nrbf/Collections.h"
#include "save/nrbf/Describe.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

namespace {

template <class Record>
void MapOnto(const nrbf::Document& doc, const nrbf::Value& value) {
    (void)Save::detail::DecodeRecord<Record>(doc, value);
    (void)Save::detail::DecodeList<Record>(doc, value);
}

void MapOntoEveryRecord(const nrbf::Document& doc, const nrbf::Value& value) {
    MapOnto<SaveAchievement>(doc, value);
    MapOnto<SaveBall>(doc, value);
    MapOnto<SaveCoinPig>(doc, value);
    MapOnto<SaveDailyBonus>(doc, value);
    MapOnto<SaveDailyFree>(doc, value);
    MapOnto<SaveItem>(doc, value);
    MapOnto<SaveStartItem>(doc, value);
    MapOnto<SaveLevel>(doc, value);
    MapOnto<SaveMusic>(doc, value);
    MapOnto<SavePass>(doc, value);
    MapOnto<SavePlayTime>(doc, value);
    MapOnto<SaveSetting>(doc, value);
    MapOnto<SaveUserData>(doc, value);
    MapOnto<SaveLocalUserData>(doc, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto doc = nrbf::Read(std::span(data, size));
    if (!doc) {
        if (doc.error().empty()) __builtin_trap();  // every refusal says why
        return 0;
    }
    (void)nrbf::Describe(*doc, 4096);
    const nrbf::Value root = nrbf::Value::Ref(doc->root);
    MapOntoEveryRecord(*doc, root);
    if (auto entries = nrbf::dotnet::ReadStringDictionary(*doc, doc->root))
        for (const auto& [key, value] : *entries) MapOntoEveryRecord(*doc, value);

    auto bytes = nrbf::Write(*doc, nrbf::WriteLimits{64, 1u << 20});
    if (!bytes) return 0;
    auto again = nrbf::Read(std::span(bytes->data(), bytes->size()));
    if (!again || !nrbf::Equivalent(*doc, *again)) __builtin_trap();
    return 0;
}
