// The save store's normal paths: first start, saving and loading every holder through its file,
// through its preference copy and through the cloud blob, the JSON text of the copies, the
// record lookups and the device language of a new setting record.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "platform/Log.h"
#include "save/nrbf/Collections.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

namespace {

using namespace savetest;
namespace fs = std::filesystem;

TEST_F(SaveStoreTest, FirstStartGivesNewValuesAndTheFirstSaveCreatesEveryFile) {
    Save::LoadData();
    const Snapshot s = Snapshot::Take();
    EXPECT_TRUE(s.achievements.empty() && s.balls.empty() && s.items.empty() && s.startItems.empty() &&
                s.levels.empty() && s.musics.empty() && s.passes.empty() && s.playTimes.empty());
    EXPECT_EQ(s.setting, (SaveSetting{false, true, false, LANGUAGE_TYPE::KO}));
    EXPECT_EQ(s.coinPig, SaveCoinPig{});
    EXPECT_EQ(s.userData, SaveUserData{});
    EXPECT_TRUE(s.localUserData.isFirstPlay);
    EXPECT_TRUE(s.localUserData.isEnableFreeGem);
    EXPECT_FALSE(s.localUserData.isShowBallSkinPopup || s.localUserData.isShowChangeBricks ||
                 s.localUserData.isShowReviewPopup || s.localUserData.isShowSplashTutorial);
    EXPECT_EQ(s.localUserData.lastLoginDate, DateTime::MinValue());

    ASSERT_TRUE(Save::SaveData());
    for (const char* name : kSaveNames) {
        EXPECT_TRUE(fs::is_regular_file(m_dir.Path() / "data" / (std::string(name) + ".data"))) << name;
        EXPECT_TRUE(platform::PrefStore::HasKey(name)) << name;
    }
    // The 15 files and their checksums.
    EXPECT_TRUE(fs::is_regular_file(m_dir.Path() / "data" / "checksums.json"));
    // The exact count also fails when a temporary file is left behind. prefs.json lies one folder
    // higher and is not counted.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.Path() / "data"), fs::directory_iterator()), 16);
}

TEST_F(SaveStoreTest, EveryHolderRoundTripsThroughItsFile) {
    FillAll();
    const Snapshot saved = Snapshot::Take();
    ASSERT_TRUE(Save::SaveData());
    Restart();
    // This comes after Restart because its reload would read the copies back from prefs.json.
    platform::PrefStore::DeleteAll();  // only the files can give the values back
    Save::LoadData();
    EXPECT_TRUE(Snapshot::Take() == saved);
}

TEST_F(SaveStoreTest, EveryHolderRoundTripsThroughItsPreferenceCopy) {
    FillAll(1);
    const Snapshot saved = Snapshot::Take();
    ASSERT_TRUE(Save::SaveData());
    // Deleting the folder takes the checksums with it, so the copies in prefs.json, one folder
    // higher, are the sole source.
    fs::remove_all(m_dir.Path() / "data");
    Restart();
    Save::LoadData();
    EXPECT_TRUE(Snapshot::Take() == saved);
}

TEST_F(SaveStoreTest, PreferenceCopiesAreJsonFieldsInFileOrder) {
    // Enumerations are written as numbers: COMPLETE as 2, OPEN as 1 and, further down, TR as 15.
    Save::Level().levels = {{1, 3, LOCK_STATE::COMPLETE, false}, {2, 0, LOCK_STATE::OPEN, true}};
    // A local time carries the offset of the fixture's zone, +09:00. The times left at the minimum
    // value get no suffix at all.
    Save::UserData().localUserData.lastLoginDate = Date(2024, 3, 5, 0, 0, 0, 0, DateTimeKind::Local);
    // 1'234'500 ticks of 100 nanoseconds are 0.12345 seconds; the zeros at the end are dropped,
    // and UTC is marked with Z.
    Save::UserData().localUserData.shopAdsRewardTime =
        Date(2024, 3, 5, 18, 30, 0, 1'234'500, DateTimeKind::Utc);
    Save::Setting().saveSetting.language = LANGUAGE_TYPE::TR;
    ASSERT_TRUE(Save::SaveData());
    EXPECT_EQ(
        platform::PrefStore::GetString("level"),
        R"([{"level":1,"star":3,"state":2,"enableAdsSplash":false},{"level":2,"star":0,"state":1,"enableAdsSplash":true}])");
    EXPECT_EQ(
        platform::PrefStore::GetString("setting"),
        R"({"EnableBGM":false,"EnableSFX":true,"EnablePush":false,"language":15,"EnableReduceMotion":false})");
    EXPECT_EQ(
        platform::PrefStore::GetString("localUserData"),
        R"({"lastLoginDate":"2024-03-05T00:00:00+09:00","lobbyAdsRewardTime":"0001-01-01T00:00:00",)"
        R"("shopAdsRewardTime":"2024-03-05T18:30:00.12345Z","shopPopupAdsRewardTime":"0001-01-01T00:00:00",)"
        R"("ingameItemShopAdsTime":"0001-01-01T00:00:00","isShowChangeBricks":false,"isShowBallSkinPopup":false,)"
        R"("isShowReviewPopup":false,"isShowSplashTutorial":false,"isFirstPlay":true,"isEnableFreeGem":true})");
    EXPECT_EQ(platform::PrefStore::GetString("achievement"), "[]");
}

TEST_F(SaveStoreTest, PreferenceCopiesFromOtherWritersAreRead) {
    // Missing fields keep their new value, unknown ones are ignored, an enumeration may be a name,
    // a date-time with an offset becomes local time.
    platform::PrefStore::SetString("setting", R"({"EnableSFX":false,"language":"FR","extra":[1,2]})");
    // Midnight at -05:00 is 05:00 UTC, which is 14:00 in the fixture's zone at +09:00.
    platform::PrefStore::SetString("coinPig", R"({"coin":9,"deleteTime":"2024-03-05T00:00:00-05:00"})");
    // The null element is dropped without spoiling the list, so two records remain. The first has
    // no isSelect and gets false; the second has no state and gets CLOSE.
    platform::PrefStore::SetString("ball", R"([{"index":4,"state":2},null,{"index":5,"isSelect":true}])");
    Save::LoadData();
    EXPECT_EQ(Save::Setting().saveSetting, (SaveSetting{false, false, false, LANGUAGE_TYPE::FR}));
    EXPECT_EQ(Save::CoinPig().saveCoinPig.coin, 9);
    EXPECT_EQ(Save::CoinPig().saveCoinPig.deleteTime, Date(2024, 3, 5, 14, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Save::Ball().saveBalls,
              (Save::SaveList<SaveBall>{{4, BALL_STATE::GET, false}, {5, BALL_STATE::CLOSE, true}}));
}

TEST_F(SaveStoreTest, CloudBlobCarriesTheCloudFieldsAndLeavesLocalOnesAlone) {
    FillAll();
    const Snapshot original = Snapshot::Take();
    const std::vector<uint8_t> blob = Save::GetCloudSaveData();

    auto doc = nrbf::Read(std::span(blob.data(), blob.size()));
    ASSERT_TRUE(doc) << doc.error();
    auto entries = nrbf::dotnet::ReadStringDictionary(*doc, doc->root);
    ASSERT_TRUE(entries) << entries.error();
    std::vector<std::string> keys;
    for (auto& [key, value] : *entries) keys.push_back(key);
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(kCloudNames), std::end(kCloudNames)));
    EXPECT_EQ(
        doc->LayoutOf(*doc->Class(doc->root)).name,
        "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089],[System.Object, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]");
    // HashSize is the bucket count a .NET Dictionary stores beside its pairs. It grows through
    // primes, 3, 7 and then 17, so twelve entries give 17.
    EXPECT_EQ(doc->Member(doc->root, "HashSize")->AsInt32(), 17);

    FillAll(1);  // another device's state
    const Snapshot local = Snapshot::Take();
    ASSERT_TRUE(Save::LoadCloud(blob));
    const Snapshot now = Snapshot::Take();
    Snapshot expected = original;
    // Seeds 0 and 1 differ in all three local fields, so applying one of them from the blob would
    // fail the comparison.
    expected.dailyBonus = local.dailyBonus;
    expected.setting = local.setting;
    expected.localUserData = local.localUserData;
    EXPECT_TRUE(now == expected);
}

// A blob with one entry removed, made from the current state.
std::vector<uint8_t> BlobWithout(const std::string& key) {
    // The blob shows the holders as they are now, so callers fill them before the call and change
    // them after it.
    const std::vector<uint8_t> blob = Save::GetCloudSaveData();
    auto doc = nrbf::Read(std::span(blob.data(), blob.size()));
    EXPECT_TRUE(doc);
    auto pairs = doc->Member(doc->root, "KeyValuePairs");
    auto& array = std::get<nrbf::ArrayNode>(doc->nodes[pairs->node()].body);
    std::erase_if(array.items,
                  [&](const nrbf::Value& v) { return *doc->StringOf(*doc->Member(v.node(), "key")) == key; });
    // The array keeps its length apart from its items, so the two must agree before writing:
    // twelve entries less one give 11.
    array.lengths[0] = static_cast<int32_t>(array.items.size());
    auto bytes = nrbf::Write(*doc);
    EXPECT_TRUE(bytes);
    return *bytes;
}

TEST_F(SaveStoreTest, BlobWithoutAKeyLeavesThatHolderUntouched) {
    FillAll();
    const std::vector<uint8_t> blob = BlobWithout("pass");
    const Snapshot cloud = Snapshot::Take();
    FillAll(1);
    // Seed 0 has passes 1 and 2, seed 1 has 1 and 3, so a list taken from the blob would not equal
    // this copy.
    const auto localPasses = Save::Pass().savePasses;
    ASSERT_TRUE(Save::LoadCloud(blob));
    EXPECT_EQ(Save::Pass().savePasses, localPasses);
    EXPECT_EQ(Save::Level().levels, cloud.levels);
    EXPECT_EQ(Save::UserData().userSave, cloud.userData);
    EXPECT_EQ(Save::CoinPig().saveCoinPig, cloud.coinPig);
}

TEST_F(SaveStoreTest, AppliedCloudValuesReachTheFilesAtTheNextSave) {
    FillAll();
    const std::vector<uint8_t> blob = Save::GetCloudSaveData();
    const Snapshot cloud = Snapshot::Take();
    // Without this Reset the values of FillAll would still be in memory, and a LoadCloud that did
    // nothing would pass.
    Save::Reset();
    ASSERT_TRUE(Save::LoadCloud(blob));
    ASSERT_TRUE(Save::SaveData());
    Restart();
    Save::LoadData();
    EXPECT_EQ(Save::Level().levels, cloud.levels);
    EXPECT_EQ(Save::Ball().saveBalls, cloud.balls);
}

TEST_F(SaveStoreTest, LookupsFindTheFirstMatchOrAppendANewRecord) {
    auto& balls = Save::Ball();
    SaveBall& first = balls.GetSaveBall(3);
    // A lookup that finds nothing appends a record with the key and default values and returns a
    // reference to it, so the change below is made in the list itself.
    EXPECT_EQ(first, (SaveBall{3, BALL_STATE::CLOSE, false}));
    first.state = BALL_STATE::GET;
    // The reference taken above must survive these 190 appends, so the list cannot be a container
    // that moves its elements when it grows, as std::vector does. With index 3 that makes 191
    // records.
    for (int32_t i = 10; i < 200; ++i) balls.GetSaveBall(i);  // appends never move earlier records
    EXPECT_EQ(&balls.GetSaveBall(3), &first);
    EXPECT_EQ(balls.saveBalls.size(), 191u);

    balls.saveBalls.push_back({3, BALL_STATE::OPEN, true});  // a duplicate key: the first one wins
    EXPECT_EQ(balls.GetSaveBall(3).state, BALL_STATE::GET);

    EXPECT_EQ(Save::Item().GetSaveItem(2, 5), (SaveItem{2, LOCK_STATE::CLOSE, 5, 0}));
    Save::Item().GetSaveItem(2, 5).count = 1;
    // The call with 9 returns the record made by the call with 5, so the count just set is still
    // there.
    EXPECT_EQ(Save::Item().GetSaveItem(2, 9).count, 1);
    EXPECT_EQ(Save::Item().GetSaveStartItem(1, 2), (SaveStartItem{1, LOCK_STATE::CLOSE, 2, 0}));
    // New music records do not all start closed: (0, 0) gives COMPLETE, while (1, 20) gives CLOSE.
    EXPECT_EQ(Save::Music().GetSaveMusic(0, 0).state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(Save::Music().GetSaveMusic(1, 20).state, LOCK_STATE::CLOSE);
    EXPECT_EQ(Save::Pass().GetSavePass(4), (SavePass{4, false, false}));
    EXPECT_EQ(Save::PlayTime().GetSavePlayTime(2), (SavePlayTime{2, REWARD_STATE::WAIT}));
    EXPECT_EQ(Save::Achievement().GetSaveAchievement(6), (SaveAchievement{6, 0, 0}));
    // The lookup above added this record: asking for a missing one changes the holder.
    EXPECT_EQ(Save::Achievement().saveAchievements.size(), 1u);
}

TEST_F(SaveStoreTest, NewSettingTakesTheDeviceLanguageByExactName) {
    // The match is exact and respects case: KO is found, but ko and KOR are not. Codes that match
    // no language, among them the empty one and MAX, give EN.
    const std::pair<const char*, LANGUAGE_TYPE> cases[] = {
        {"KO", LANGUAGE_TYPE::KO}, {"JA", LANGUAGE_TYPE::JA},  {"TR", LANGUAGE_TYPE::TR},
        {"EN", LANGUAGE_TYPE::EN}, {"ZH", LANGUAGE_TYPE::EN},  {"ko", LANGUAGE_TYPE::EN},
        {"", LANGUAGE_TYPE::EN},   {"MAX", LANGUAGE_TYPE::EN}, {"KOR", LANGUAGE_TYPE::EN}};
    for (auto [code, language] : cases) {
        Save::SetDeviceLanguageProvider([code = std::string(code)] { return code; });
        // Each load replaces the setting record, so the cases need no Reset between them.
        Save::LoadData();  // nothing stored: a new setting record
        EXPECT_EQ(Save::Setting().saveSetting.language, language) << code;
    }
}

TEST_F(SaveStoreTest, LocaleDefaultReadsTheLocaleVariablesInPrecedence) {
    struct Env {
        const char* name;
        std::optional<std::string> old;
    } vars[] = {{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
    for (auto& v : vars)
        if (const char* value = std::getenv(v.name)) v.old = value;
    // A null argument unsets the variable, while an empty string sets it to empty, so the two
    // cases can be tested apart.
    auto set = [](const char* lcAll, const char* lcMessages, const char* lang) {
        auto put = [](const char* n, const char* v) { v ? ::setenv(n, v, 1) : ::unsetenv(n); };
        put("LC_ALL", lcAll);
        put("LC_MESSAGES", lcMessages);
        put("LANG", lang);
        return Save::LocaleLanguageCode();
    };
    EXPECT_EQ(set(nullptr, nullptr, "ko_KR.UTF-8"), "KO");
    EXPECT_EQ(set(nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8"), "JA");
    // LC_ALL wins over the other two, and the modifier after @ is not part of the code.
    EXPECT_EQ(set("fr_FR@euro", "ja_JP", "ko_KR"), "FR");
    // Empty variables are passed over like unset ones, so LANG decides.
    EXPECT_EQ(set("", "", "de"), "DE");
    // C is returned as it stands; NewSaveSetting turns a code that names no language into EN, as
    // the POSIX case below shows.
    EXPECT_EQ(set(nullptr, nullptr, "C"), "C");
    EXPECT_EQ(set(nullptr, nullptr, nullptr), "");
    Save::SetDeviceLanguageProvider(nullptr);  // the default provider is the locale
    set(nullptr, nullptr, "th_TH.UTF-8");
    EXPECT_EQ(Save::NewSaveSetting().language, LANGUAGE_TYPE::TH);
    set(nullptr, nullptr, "POSIX");
    EXPECT_EQ(Save::NewSaveSetting().language, LANGUAGE_TYPE::EN);
    // The checks above use EXPECT, which goes on after a failure, so this restore is still
    // reached; a failed ASSERT would return first and leave the variables changed for later tests.
    for (auto& v : vars) v.old ? ::setenv(v.name, v.old->c_str(), 1) : ::unsetenv(v.name);
}

TEST_F(SaveStoreTest, ResetGivesEveryHolderItsNewValue) {
    FillAll();
    Save::Reset();
    // Value initialization gives each record the defaults of its type. The language is set by hand
    // because a new setting takes it from the device, here the fixture's KO.
    Snapshot fresh{};
    fresh.setting.language = LANGUAGE_TYPE::KO;
    EXPECT_TRUE(Snapshot::Take() == fresh);
}

}  // namespace
