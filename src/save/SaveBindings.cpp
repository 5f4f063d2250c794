/*
 * Turns each holder field into a table entry of type-erased functions, so that saving, loading and
 * the cloud blob treat lists and single records alike. Bind captures an accessor to the field, not
 * its value, so encode and toJson read whatever the holder contains when they are called. Decoding
 * from either format builds a separate value and hands back a Commit; the holder changes only when
 * that Commit runs or through setNew.
 */
#include "save/SaveBindings.h"

#include "save/RecordJson.h"
#include "save/RecordNrbf.h"

namespace Save::detail {
namespace {

template <class T>
struct IsSaveList : std::false_type {};
// Matches SaveList alone and exposes its element type, which DecodeList needs as its template
// argument.
template <class R>
struct IsSaveList<SaveList<R>> : std::true_type {
    using Record = R;
};

// A binding for a holder field reached through field(); makeNew gives its new value.
template <class T>
Binding Bind(std::string_view name, bool cloud, T& (*field)(), T (*makeNew)()) {
    Binding b;
    b.name = name;
    b.cloud = cloud;
    b.encode = [field](nrbf::Document& doc) {
        if constexpr (IsSaveList<T>::value)
            return EncodeList(doc, field());
        else
            return EncodeRecord(doc, field());
    };
    b.decode = [field](const nrbf::Document& doc, const nrbf::Value& v) -> nrbf::Result<Commit> {
        auto value = [&] {
            if constexpr (IsSaveList<T>::value)
                return DecodeList<typename IsSaveList<T>::Record>(doc, v);
            else
                return DecodeRecord<T>(doc, v);
        }();
        if (!value) return nrbf::Error{value.error()};
        // The decoded value is moved out of the closure, hence mutable: run a Commit once, since a
        // second call would store a moved-from value.
        return Commit([field, decoded = std::move(*value)]() mutable { field() = std::move(decoded); });
    };
    b.toJson = [field] {
        if constexpr (IsSaveList<T>::value)
            return ListToJson(field()).dump();
        else
            return RecordToJson(field()).dump();
    };
    b.fromJson = [field, makeNew](std::string_view text) -> nrbf::Result<Commit> {
        const Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded()) return nrbf::Error{"not valid JSON"};
        if (j.is_null()) return nrbf::Error{"null"};
        // Fields absent from the JSON keep what makeNew put here, so those of "setting" come from
        // NewSaveSetting rather than from a default-constructed record.
        T value = makeNew();
        std::string problem;
        if constexpr (IsSaveList<T>::value)
            problem = ListFromJson(j, value);
        else
            problem = RecordFromJson(j, value);
        if (!problem.empty()) return nrbf::Error{problem};
        return Commit([field, decoded = std::move(value)]() mutable { field() = std::move(decoded); });
    };
    b.setNew = [field, makeNew] { field() = makeNew(); };
    return b;
}

template <class T>
T New() {
    return T{};
}

// Renaming an entry would leave its existing file, preference copy and checksum unread under the
// old name. Each accessor must return a reference to the holder's own field, because commits
// assign through it. The order here is the order in which fields are loaded and written.
std::vector<Binding> MakeBindings() {
    std::vector<Binding> b;
    b.push_back(Bind<SaveList<SaveAchievement>>(
        "achievement", true, []() -> auto& { return Achievement().saveAchievements; }, New));
    b.push_back(Bind<SaveList<SaveBall>>(
        "ball", true, []() -> auto& { return Ball().saveBalls; }, New));
    b.push_back(Bind<SaveCoinPig>(
        "coinPig", true, []() -> auto& { return CoinPig().saveCoinPig; }, New));
    b.push_back(Bind<SaveDailyBonus>(
        "dailyBonus", false, []() -> auto& { return DailyBonus().saveDailyBonus; }, New));
    b.push_back(Bind<SaveDailyFree>(
        "dailyFree", true, []() -> auto& { return DailyFree().saveDailyFree; }, New));
    b.push_back(Bind<SaveList<SaveItem>>(
        "item", true, []() -> auto& { return Item().itemSaves; }, New));
    b.push_back(Bind<SaveList<SaveStartItem>>(
        "startItem", true, []() -> auto& { return Item().saveStartItems; }, New));
    b.push_back(Bind<SaveList<SaveLevel>>(
        "level", true, []() -> auto& { return Level().levels; }, New));
    b.push_back(Bind<SaveList<SaveMusic>>(
        "music", true, []() -> auto& { return Music().saveMusics; }, New));
    b.push_back(Bind<SaveList<SavePass>>(
        "pass", true, []() -> auto& { return Pass().savePasses; }, New));
    b.push_back(Bind<SaveList<SavePlayTime>>(
        "playTime", true, []() -> auto& { return PlayTime().savePlayTimes; }, New));
    b.push_back(Bind<SaveSetting>(
        "setting", false, []() -> auto& { return Setting().saveSetting; }, NewSaveSetting));
    b.push_back(Bind<SaveUserData>(
        "userData", true, []() -> auto& { return UserData().userSave; }, New));
    b.push_back(Bind<SaveLocalUserData>(
        "localUserData", false, []() -> auto& { return UserData().localUserData; }, New));
    b.push_back(Bind<SaveClassic>(
        "classic", true, []() -> auto& { return Classic().saveClassic; }, New));
    return b;
}

}  // namespace

// Built on the first call and unchanged afterwards, so the Binding pointers a save pass keeps stay
// valid.
const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> bindings = MakeBindings();
    return bindings;
}

}  // namespace Save::detail
