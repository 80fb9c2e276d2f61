// Rewrites one of a logged-in player's records at a time with hostile content, logs in again and visits
// every screen that reads it. No screen may fault, and each must lead back by its own button.

#include <numeric>
#include <regex>

#include "data/records/progress.h"
#include "engine/core/random.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/records/binary_records.h"
#include "platform/records/json_records.h"
#include "support/battle_player.h"
#include "support/drill_scale.h"
#include "support/game_test.h"
#include "support/hub_player.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

using platform::Json;

// The ways to damage a record. The test draws plain numbers and casts them to this type, so the
// values must run from 0 without gaps and agree with kSpoils and kSpoilNames.
enum class Spoil {
    UnknownIds,
    Empty,
    EmptyEntries,
    MissingFields,
    WrongTypes,
    Negative,
    Huge,
    TenThousand,
    TenThousandCopies,
    LongTexts,
};
// The number of values in Spoil. The test draws from 0 up to one less than this, so a new spoil
// that is not counted here would never be drawn.
constexpr int kSpoils = 10;

// Indexed by the number of the spoil, so the order must be that of the enum. The text appears only
// in the trace of a failure.
constexpr const char* kSpoilNames[kSpoils] = {"unknown ids",
                                              "an empty object",
                                              "empty entries",
                                              "missing fields",
                                              "wrong types",
                                              "negative numbers",
                                              "huge numbers",
                                              "10,000 entries",
                                              "10,000 copies of an entry",
                                              "texts of 5,000 characters"};

// Tells by its name whether a member refers to something by id. The match minds case: "SkinId"
// passes by its ending, while "SkinID" does not, because only the whole name "ID" is taken in
// capitals.
bool IsReference(std::string_view member) {
    return member == "ID" || member == "ItemIdList" || member.ends_with("Id") || member.starts_with("Gyro");
}

// The value written out again with the spoil in it. `member` is the name that the value stands under.
void Write(const Json& value, Spoil spoil, std::string_view member, std::string& out) {
    // Objects and arrays are walked in depth, and the spoil strikes wherever a value fits it. What
    // no branch changes is dumped as it was, so the result stays well-formed JSON.
    if (value.IsObject()) {
        out += '{';
        bool first = true;
        for (std::size_t i = 0; i < value.Keys().size(); ++i) {
            // Drops the second, fourth and further even-placed members, at each depth that the
            // walk reaches. Of the keys a, b, c and d, a and c stay; an object with a single key
            // keeps it.
            if (spoil == Spoil::MissingFields && i % 2 == 1) continue;
            const std::string& key = value.Keys()[i];
            // The comma hangs on what has been written, not on the index, so that skipped members
            // leave no stray commas.
            if (!std::exchange(first, false)) out += ',';
            // The key goes through Json so that quotes and backslashes in it come out escaped.
            out += Json(key).Dump() + ':';
            Write(value[key], spoil, key, out);
        }
        out += '}';
    } else if (value.IsArray()) {
        out += '[';
        const bool is_copied = spoil == Spoil::TenThousandCopies;
        const bool is_long = spoil == Spoil::TenThousand || is_copied;
        // The two long spoils fix the length at 10,000 whatever the array held. For the others an
        // empty array stays empty.
        const std::size_t count = is_long ? 10'000 : value.Items().size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) out += ',';
            // The sound items are repeated in turn: of three, index 4 takes item 1. An empty array
            // has none to repeat, so an empty object stands in, which also keeps the remainder
            // from dividing by zero.
            const Json& item =
                value.Items().empty() ? Json::Object() : value.Items()[i % value.Items().size()];
            // Only objects that stand directly in an array are emptied, and the array keeps its
            // length. Objects under a member name are walked as usual.
            if (spoil == Spoil::EmptyEntries && item.IsObject()) {
                out += "{}";
            } else if (is_copied) {
                // Dumped unchanged, ids included, so that the reader meets the same id thousands
                // of times. This check has to come before the one that numbers the copies.
                out += item.Dump();
            } else if (is_long && item.IsObject() && !item["ID"].IsNull()) {
                // Sound copies with ids of their own, so that none is left out as a double.
                out += std::regex_replace(item.Dump(), std::regex(R"("ID":-?\d+)"),
                                          fmt::format(R"("ID":{})", i + 1),
                                          std::regex_constants::format_first_only);
            } else if (is_long && item.IsNumber()) {
                // Plain numbers in a list become 1 to 10,000, so that a list of ids has no doubles
                // either.
                out += std::to_string(i + 1);
            } else {
                // Items have no name of their own and pass under that of the array. This is how
                // the numbers in "ItemIdList" count as references. An object without an ID also
                // comes here, so for the TenThousand spoil an array inside it grows too.
                Write(item, spoil, member, out);
            }
        }
        out += ']';
    } else if (value.IsNumber()) {
        switch (spoil) {
            // Only numbers under a reference name change; counts, scores and the like stay sound,
            // so that a lookup by id is what fails.
            case Spoil::UnknownIds: out += IsReference(member) ? "987654" : value.Dump(); break;
            case Spoil::WrongTypes: out += R"("七")"; break;
            // The ends of the 32-bit range replace all numbers that the walk reaches, also those
            // that the record keeps as fractions.
            case Spoil::Negative: out += "-2147483648"; break;
            case Spoil::Huge: out += "2147483647"; break;
            default: out += value.Dump();
        }
    } else if (spoil == Spoil::WrongTypes && (value.IsText() || value.IsBool())) {
        // A text becomes an array and a flag an object, kinds that a reader of simple values does
        // not expect. Null has no branch here and stays null.
        out += value.IsText() ? "[7]" : "{}";
    } else if (spoil == Spoil::LongTexts && value.IsText()) {
        std::string text;
        // Pieces 0, 7, 14 and so on are opening tags that are never closed: 715 tags among 4,285
        // wide characters. The text thus tries the layout and the markup reader at once.
        for (int i = 0; i < 5000; ++i) text += i % 7 == 0 ? "<b>" : "旋";
        out += Json(text).Dump();
    } else if (spoil == Spoil::UnknownIds && value.IsText() && IsReference(member)) {
        // A text stays a text, with digits in it, so the type is right and only the id is unknown.
        out += R"("987654")";
    } else {
        out += value.Dump();
    }
}

std::string Spoiled(const std::string& sound, Spoil spoil) {
    // Comes before the check for an absent key, so this spoil writes "{}" even where nothing was
    // stored.
    if (spoil == Spoil::Empty) return "{}";
    // A key that is not there stays away.
    if (sound.empty()) return sound;
    std::string out;
    // The outermost value has no member name and so never counts as a reference. A key that holds
    // a bare number, such as 1250, keeps it under UnknownIds and becomes 2147483647 under Huge.
    Write(Json::ParseLenient(sound), spoil, "", out);
    return out;
}

// What a file of the player would hold, spoiled: the record written in the binary form where the text
// still reads as one, and else the bytes of the text, which is damage of another kind.
using FileWriter = std::string (*)(const std::string& text, Spoil spoil);

// The JSON form knows only the base of an offer's row; the file holds the row of its kind.
std::shared_ptr<PropInfoBase> AsRow(const PropInfoBase& base) {
    std::shared_ptr<PropInfoBase> row;
    if (base.type == AllEnum::PropType::Skin) {
        row = std::make_shared<GyroSkinBaseInfo>();
    } else if (base.type == AllEnum::PropType::Design) {
        row = std::make_shared<GyroDesignBaseInfo>();
    } else if (base.type == AllEnum::PropType::Glue) {
        row = std::make_shared<GlueBaseInfo>();
    } else {
        row = std::make_shared<PropInfoBase>();
    }
    // Assigning through the base copies the base members alone. The row keeps its derived type,
    // and the members that the derived type adds keep their defaults.
    static_cast<PropInfoBase&>(*row) = base;
    return row;
}

// The binary form, unlike JSON, carries numbers that are not finite.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The fallback for records without an overload below; a plain function wins over a template when
// both fit equally. The overloads must stand above FileOf, because a name in an unnamed namespace
// is not found through the argument's type later on.
template <class T>
void MakeNotFinite(T&) {}

void MakeNotFinite(UserTreasureBoxInfos& boxes) {
    for (const auto& box : boxes.InfosList) {
        // Spoiled lists may hold null entries, so the overloads check each pointer before they
        // write through it.
        if (box) box->TotalLockTime = box->LockTime = kNaN;
    }
}

void MakeNotFinite(UserGyroAllInfos& gyros) {
    for (const auto& gyro : gyros.InfosList) {
        if (gyro) gyro->Complete = gyro->ComInfo_1.Score = kNaN;
    }
}

void MakeNotFinite(UserShopAllInfos& shop) {
    for (const auto& offer : shop.InfosList) {
        // A null offer, a null row and a row of another kind all end as a null pointer and are
        // passed over. The cast can find a skin only after Prepare has given the row its derived
        // type.
        if (auto* skin = offer ? dynamic_cast<GyroSkinBaseInfo*>(offer->propInfoBase.get()) : nullptr)
            skin->Durability = skin->attribute.Attack = kNaN;
    }
}

// Does nothing for most records; the shop is the one whose rows need work between reading and
// writing. The overload below is chosen in the same way as those of MakeNotFinite.
template <class T>
void Prepare(T&) {}

// Swaps each base row for one of the kind that its type names. It replaces the pointer, so the
// loop may run over the offers themselves.
void Prepare(UserShopAllInfos& shop) {
    for (const auto& offer : shop.InfosList) {
        if (offer && offer->propInfoBase) offer->propInfoBase = AsRow(*offer->propInfoBase);
    }
}

// Turns spoiled JSON into the bytes of a file by way of the record type T. A text that T refuses
// is written as it is, so the loader finds JSON where it expects the binary form.
template <class T>
std::string FileOf(const std::string& text, Spoil spoil) {
    try {
        auto record = platform::FromJson<T>(text);
        Prepare(*record);
        // Must follow Prepare, which makes the skin rows, and precede ToBinary. The two spoils of
        // extreme numbers are the ones that also carry NaN.
        if (spoil == Spoil::Huge || spoil == Spoil::Negative) MakeNotFinite(*record);
        return platform::ToBinary(*record);
    } catch (const platform::FormatError&) {
        return text;
    }
}

// The screens that read a record.
enum Screen : unsigned {
    // Each screen is a bit of its own, so a key can name several: kLineUp | kProfile is 8 + 32 =
    // 40, and Visit tests the bits one by one. A new screen needs the next free power of two.
    kShelf = 1,
    kCollections = 2,
    kCatalogue = 4,
    kLineUp = 8,
    kRanks = 16,
    kProfile = 32,
    kSignIn = 64,
    kShop = 128,
    kSeason = 256,
    kMatch = 512,
};

// Tells SpoilKey which store to damage. LocalCopy and DeviceOnly are the two that lead to a file
// on the device.
enum class Where {
    // The player's key on the server.
    Server,
    // The local file of a record that the server also keeps, whose key is then blanked there, so that
    // the login takes the file and uploads it.
    LocalCopy,
    // A file kept on the device alone.
    DeviceOnly,
    // The keys of every opponent that the ladder may find.
    Opponents,
    // The player's ladder score and games, which the server keeps apart from the keys.
    Standing,
};

// One row of the table, and one test. `file` and `write` are used for LocalCopy and DeviceOnly
// alone and must both be set there, since SpoilKey calls `write` without a check. For those rows
// SoundJson must also know `name`.
struct Key {
    std::string name;
    unsigned screens;
    Where where = Where::Server;
    // Under the folder of the player's records.
    std::string file;
    FileWriter write = nullptr;
};

// Lets the test framework print a parameter by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Key& key) {
    return out << key.name;
}

// Carries the month of the start time that Install sets, May 2024, so the two change together. It
// must stay above kKeys, which copies it while the globals of this file are set up in order.
const std::string kMonthKey = "CurrentMaxScore_202405";

constexpr unsigned kProfileScreens = kShelf | kLineUp | kProfile | kRanks | kSeason | kMatch;
constexpr unsigned kGyroScreens = kCollections | kLineUp | kProfile | kMatch;

// A name may stand here twice, once for the server's key and once for the local file, because the
// two reach the game by different ways. A screen left out of a row is not visited for that row.
const std::vector<Key> kKeys = {
    {"Data", kShelf},
    {"UserInfo", kProfileScreens},
    {"UserGyroInfo", kGyroScreens},
    {"UserGyroInfo_1", kGyroScreens},
    {"UserGyroDesignInfo", kCollections | kCatalogue | kShop | kSignIn},
    {"UserGyroSkinInfo", kCollections | kCatalogue | kShop},
    {"UserGlueInfo", kCollections},
    {"UserTreasureBoxInfo", kShelf},
    {"UserBattleRecordInfo", kLineUp | kProfile},
    {"UserDefineInfo", kSeason},
    {"GyroMain", kRanks | kProfile},
    {"GyroVice_1", kProfile},
    {"GyroVice_2", kProfile},
    {kMonthKey, kRanks | kProfile | kSeason},
    {"UserSignInInfo", kSignIn, Where::DeviceOnly, "UserSignInInfo.bytes", FileOf<UserSignInInfo>},
    {"UserShopAllInfos", kShop, Where::DeviceOnly, "UserShopData/UserShopAllInfos.bytes",
     FileOf<UserShopAllInfos>},
    {"Opponents", kMatch | kRanks, Where::Opponents},
    {"Standing", kRanks | kProfile | kLineUp | kMatch, Where::Standing},
    {"UserInfo", kProfileScreens, Where::LocalCopy, "UserInfo.bytes", FileOf<UserInfo>},
    {"UserGyroInfo", kGyroScreens, Where::LocalCopy, "UserGyroData/UserGyroAllInfos.bytes",
     FileOf<UserGyroAllInfos>},
    {"UserGyroDesignInfo", kCollections | kCatalogue | kShop, Where::LocalCopy,
     "UserGyroData/UserGyroDesignAllInfos.bytes", FileOf<UserGyroDesignAllInfos>},
    {"UserGyroSkinInfo", kCollections | kCatalogue, Where::LocalCopy,
     "UserGyroData/UserGyroSkinAllInfos.bytes", FileOf<UserGyroSkinAllInfos>},
    {"UserGlueInfo", kCollections, Where::LocalCopy, "UserGlueAllInfos.bytes", FileOf<UserGlueAllInfos>},
    {"UserTreasureBoxInfo", kShelf, Where::LocalCopy, "UserTreasureBoxData/UserTreasureBoxInfos.bytes",
     FileOf<UserTreasureBoxInfos>},
    {"UserBattleRecordInfo", kLineUp, Where::LocalCopy, "UserBattleRecordAllInfos.bytes",
     FileOf<UserBattleRecordAllInfos>},
    {"UserDefineInfo", kSeason, Where::LocalCopy, "UserDefineInfo.bytes", FileOf<UserDefineInfo>},
};

// Spoiled together for each opponent found, so one round damages all five.
const char* const kOpponentKeys[] = {"UserInfo", "GyroMain", "GyroVice_1", "GyroVice_2",
                                     "UserBattleRecordInfo"};

// The sound device-only records, as the game would have written them.
constexpr const char* kSignInJson =
    R"({"WeeksOrders":1,"getAward":false,"firstWeek":true,"currentDay":3,"LastSignInDate":"2024/05/05 12:00:00",)"
    R"("giftInfos":[{"Day":1,"haveAccess":true,"type":3,"Count":1,"Gold":5888},)"
    R"({"Day":2,"haveAccess":true,"type":1,"Count":3,"Gold":0,"skinInfo":{"ID":5}},)"
    R"({"Day":3,"type":2,"Count":1,"designInfo":{"ID":40}},{"Day":4,"type":3,"Count":1,"Gold":5888},)"
    R"({"Day":5,"type":3,"Count":1,"Gold":6888},{"Day":6,"type":3,"Count":1,"Gold":7888},)"
    R"({"Day":7,"type":2,"Count":1,"designInfo":{"ID":41}}]})";
constexpr const char* kShopJson =
    R"({"LastUpdateShopDateTime":"2024/05/06 11:00:00","InfosList":[)"
    R"({"ID":0,"Count":1,"Gold":0,"propInfoBase":{"type":3,"ID":2,"GoldPrice":300}},)"
    R"({"ID":0,"Count":1,"Gold":0,"propInfoBase":{"type":2,"ID":30,"GoldPrice":900}},)"
    R"({"ID":0,"Count":1,"Gold":0,"propInfoBase":{"type":1,"ID":7,"GoldPrice":500}}]})";

// Runs a round in three steps: Install writes a sound player, SpoilKey damages one store of it,
// and Visit logs in and walks the screens. The order is fixed, as SpoilKey spoils what Install has
// just written and the login in Visit reads the result.
class HostileRecords : public GameTest, public testing::WithParamInterface<Key> {
protected:
    // Puts at least one entry into the lists, since most spoils change nothing in an empty one.
    HostileRecords() {
        // Set before the boxes are added, because the second box takes its time from here.
        options.start_time = platform::Clock::ToUnix({2024, 5, 6, 12});
        player.profile.SetCurGold(5000);
        // The suits give 1, 10, 22 and 37 as the second argument and 1, 7, 15 and 25 as the third,
        // so the four gyros differ.
        for (const int suit : {0, 3, 7, 12})
            player.AddGyro(0.9f, suit * 3 + 1, suit * 2 + 1).SetDurability(60);
        player.AddSkin(5, 2);
        player.AddDesign(30);
        player.AddGlue(1, 2);
        player.AddGlue(2, 1);
        player.AddBox(1, 0);
        player.AddBox(3, *options.start_time);
        for (int i = 0; i < 3; ++i) {
            auto& record = *player.battles.InfosList.emplace_back(std::make_shared<UserBattleRecordInfo>());
            record.Time = "05/05 10:00:00";
            record.E_Name = "陪练";
            record.Winner = 1 + i % 2;
            record.Score = 1000;
            record.AddScore = 20;
        }
        player.standing.score = 1250;
        player.standing.win = 4;
    }

    const std::filesystem::path& DataDir() const { return options.game.device.data_dir; }

    void Install() {
        // The game of the round before must end before its folder is deleted. The time is then set
        // again, so that each round begins at the same moment.
        Quit();
        options.start_time = platform::Clock::ToUnix({2024, 5, 6, 12});
        // Clears the damage and the progress of the last round; without this the spoils would pile
        // up and a failure could not be laid to one of them.
        std::filesystem::remove_all(DataDir());
        player.Install(DataDir());
        const auto user_data = DataDir() / "GameData/UserData";
        platform::SaveFile(user_data / "UserSignInInfo.bytes",
                           platform::ToBinary(*platform::FromJson<UserSignInInfo>(kSignInJson)));
        platform::SaveFile(user_data / "UserShopData/UserShopAllInfos.bytes",
                           platform::ToBinary(*platform::FromJson<UserShopAllInfos>(kShopJson)));
        // The same number as the standing's score, so that the sound player's month and ladder
        // agree.
        ServerOf(DataDir()).Set(SavedPlayer::kUid, kMonthKey, "1250");
    }

    void SpoilKey(const Key& key, Spoil spoil) {
        auto server = ServerOf(DataDir());
        const auto spoil_key = [&](const std::string& uid, const std::string& name) {
            // Reads the stored value and writes it back spoiled, so the damage starts from what
            // Install left on the server.
            server.Set(uid, name, Spoiled(server.Get(uid, name), spoil));
        };
        // The cases for the server alone return from the function. LocalCopy and DeviceOnly break
        // out and go on to the file below.
        switch (key.where) {
            case Where::Server: return spoil_key(SavedPlayer::kUid, key.name);
            case Where::Opponents:
                for (const std::string& uid : server.Opponents(SavedPlayer::kUid)) {
                    for (const char* name : kOpponentKeys) spoil_key(uid, name);
                }
                return;
            case Where::Standing: {
                // The standing is made of plain numbers, not JSON, so the spoils are mapped to
                // three values: the least int for Negative and WrongTypes, the greatest for Huge
                // and TenThousand, and zero for the other six.
                constexpr int kLeast = std::numeric_limits<int>::min(),
                              kMost = std::numeric_limits<int>::max();
                const bool is_low = spoil == Spoil::Negative || spoil == Spoil::WrongTypes;
                const bool is_high = spoil == Spoil::Huge || spoil == Spoil::TenThousand;
                const int value = is_low ? kLeast : is_high ? kMost : 0;
                return server.SetStanding(
                    {.uid = SavedPlayer::kUid, .score = value, .win = value, .lose = value});
            }
            case Where::LocalCopy: server.Set(SavedPlayer::kUid, key.name, ""); break;
            case Where::DeviceOnly: break;
        }
        const auto file = DataDir() / "GameData/UserData" / key.file;
        // Install must have written the file already. Without this check a wrong path in the table
        // would create a file that nobody reads, and the test would pass without trying anything.
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // The spoil is applied twice: first to the JSON, and then by the writer, which adds the
        // numbers that JSON cannot hold.
        platform::SaveFile(file, key.write(Spoiled(SoundJson(key), spoil), spoil));
    }

    // The sound text of a record that has a file. A name missing from the map makes at() throw, so
    // a new file row in kKeys needs an entry here or a constant like the two above it.
    std::string SoundJson(const Key& key) const {
        if (key.name == "UserSignInInfo") return kSignInJson;
        if (key.name == "UserShopAllInfos") return kShopJson;
        const std::map<std::string, const platform::Record*> records = {
            {"UserInfo", &player.profile},
            {"UserGyroInfo", &player.gyros},
            {"UserGyroDesignInfo", &player.designs},
            {"UserGyroSkinInfo", &player.skins},
            {"UserGlueInfo", &player.glue},
            {"UserTreasureBoxInfo", &player.boxes},
            {"UserBattleRecordInfo", &player.battles},
            {"UserDefineInfo", &player.claims}};
        return platform::ToJson(*records.at(key.name));
    }

    // Starts the game, logs in and takes the marked screens in turn. Each block begins and ends at
    // the hub, which the next one relies on to find its button.
    void Visit(unsigned screens) {
        Start();
        HubPlayer::ReachHub(*game);
        game->Wait(1.5f);
        if (screens & kShelf) VisitShelf();
        if (screens & kCollections) VisitCollections();
        if (screens & kCatalogue) {
            HubPlayer::Visit(*game, "illustratedTog", SceneNameDefine::illustratedScene);
            TapFirstCell();
            HubPlayer::Return(*game, "illustratedView/ReturnBtn");
        }
        if (screens & kLineUp) VisitLineUp();
        if (screens & kRanks) {
            Open("RankBtn", "RankView");
            game->Wait(2);
            // Damaged data may leave the ranking without these, so they are tapped only if they
            // show. The button that leads back is required.
            TapIfSeen("UserInfoPanel/ShowGyroAction");
            TapIfSeen("DialogGo/CloseBtn");
            HubPlayer::Return(*game, "RankView/Close");
        }
        if (screens & kProfile) {
            Open("UserInfoBtn", "UserInfoView");
            game->Wait(1.5f);
            HubPlayer::Return(*game, "UserInfoView/CloseBtn");
        }
        if (screens & kSignIn) {
            Open("ShowSignInBtn", "SignInView");
            game->Tap("GetRewardBtn");
            game->Wait(1);
            TapIfSeen("AwardPanel");
            HubPlayer::Return(*game, "SignInView/CloseBtn");
        }
        if (screens & kShop) {
            HubPlayer::Visit(*game, "ShopTog", SceneNameDefine::ShopScene);
            game->Wait(0.5f);
            TapIfSeen("Content/0/IconBtn");
            game->Wait(0.5f);
            TapIfSeen("DialogPanel");
            HubPlayer::Return(*game, "ShopView/ReturnBtn");
        }
        if (screens & kMatch) VisitMatch();
        if (screens & kSeason) {
            Open("SeasonAwardBtn", "SeasonAwardView");
            // Tapped without a look first, so this task must be on the screen whatever the spoil.
            game->Tap("Task_7/ClickBtn");
            game->Wait(0.5f);
            HubPlayer::Return(*game, "SeasonAwardView/CloseBtn");
        }
    }

    void VisitShelf() {
        for (int slot = 1; slot <= 2; ++slot) {
            // Looked up anew for each slot, because opening the first box may change the shelf. An
            // empty slot is passed over, which is a fair outcome when the box record is damaged.
            const auto& boxes = game->Find(fmt::format("BoxShelf/BoxPos_{}", slot)).Children();
            if (boxes.empty()) continue;
            game->Tap(*boxes.front());
            game->Wait(2.5f);
            TapIfSeen("closeAwardBtn");
            TapIfSeen("showBoxPanel/closeBtn");
            game->Until("MainView");
            game->Wait(0.5f);
        }
    }

    void VisitCollections() {
        HubPlayer::Visit(*game, "CollectTog", SceneNameDefine::CollectScene);
        TapFirstCell();
        game->Tap("FixButton");
        game->Wait(0.5f);
        // Whether the glue view opens depends on the gyro and the glue that survived the spoil, so
        // both outcomes are accepted. The repair may close the view by itself, hence the check
        // before its close button.
        if (game->Sees("UseGlueView")) {
            TapIfSeen("Glues/1");
            game->Tap("UseGlueView/FixButton");
            game->Wait(0.5f);
            TapIfSeen("UseGlueView/CloseButton");
        }
        for (const char* tab : {"SkinTog", "DesignTog", "PropTog", "GyroTog"}) {
            game->Tap(tab);
            TapFirstCell();
        }
        HubPlayer::Return(*game, "ReturnButton");
    }

    void VisitLineUp() {
        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
        game->Until("ShowBattleGyroView");
        game->Tap("ShowBattleGyroView/main");
        game->Until("SelectGyroView");
        TapFirstCell();
        game->Tap("SelectGyroView/ConfirmButton");
        game->Wait(0.5f);
        // Confirming may bring up a dialog or close the view at once. When the dialog is turned
        // down the selection may still be open, so it is confirmed again to clear the way to the
        // records.
        TapIfSeen("DialogView/取消");
        TapIfSeen("SelectGyroView/ConfirmButton");
        game->Tap("RecordBtn");
        game->Until("BattleRecordView");
        game->Wait(0.5f);
        game->Tap("BattleRecordView/CloseBtn");
        game->Tap("ShowBattleGyroView/ReturnBtn");
        HubPlayer::Visit(*game, "ReturnBtn", SceneNameDefine::MainScene);
    }

    // A ladder battle from the search to the settlement, where the line-up lets one start.
    void VisitMatch() {
        HubPlayer::Visit(*game, "BattleTog", SceneNameDefine::BattleScene);
        game->Until("ShowBattleGyroView");
        game->Tap("ShowBattleGyroView/ReturnBtn");
        game->Tap("HighLadderBtn");
        // Waits up to 40 times 0.25, or 10 seconds, for an opponent. The search gets six waits,
        // 1.5 seconds, to show itself; after that its absence means that no match will start.
        for (int i = 0; i < 40 && !game->Sees("MatchingResultsView"); ++i) {
            game->Wait(0.25f);
            if (i > 4 && !game->Sees("MatchingView")) break;
        }
        if (game->Sees("MatchingResultsView")) {
            game->Wait(1);
            BattlePlayer::Launch(*game);
            BattlePlayer::FightToSettlement(*game);
            game->Wait(1);
            game->Tap("AccountingView/ReturnBtn");
        }
        // Reached with or without a battle. A search still running is cancelled, and both ways
        // must end at the ready view before the scene is left.
        TapIfSeen("MatchingView/CancelBtn");
        game->Until("ReadyPlayView");
        HubPlayer::Visit(*game, "ReturnBtn", SceneNameDefine::MainScene);
    }

    void Open(const std::string& button, const std::string& view) {
        game->Tap(button);
        game->Until(view);
        game->Wait(0.5f);
    }

    // For parts that a spoil may rightly take away; their absence is no failure.
    void TapIfSeen(const std::string& name) {
        if (game->Sees(name)) game->Tap(name);
    }

    // The first cell of the list that shows, if there is one.
    void TapFirstCell() {
        // Gives the list time to fill. No list or no active cell ends the step quietly, since a
        // damaged record may leave nothing to show.
        game->Wait(0.3f);
        if (!game->Sees("Mask/Content")) return;
        for (SceneObject* cell : game->Find("Mask/Content").Children()) {
            // Returns after one tap, because the tap may rebuild the list that the loop is
            // walking.
            if (cell->IsActive()) return game->Tap(*cell);
        }
    }

    // The sound state, filled once by the constructor. Spoils go to the server and the files and
    // never in here, so Install can restore the player for each round.
    SavedPlayer player;
};

// A scale of 1 gives each key one spoil, and a scale of 8 or more all of them.
TEST_P(HostileRecords, EveryScreenThatReadsTheKeyStandsIt) {
    const Key& key = GetParam();
    std::vector<int> spoils(kSpoils);
    std::iota(spoils.begin(), spoils.end(), 0);
    // Seeded from the key's name with a number from 1 to 1000, so that a failing key draws the
    // same spoils when it runs again. The server and file rows of one name share their order.
    RandomSource chance(std::hash<std::string>{}(key.name) % 1000 + 1);
    DrillClock clock;
    for (int round = 0; round < DrillScale() && !spoils.empty() && !clock.IsUp(); ++round) {
        const auto pick = spoils.begin() + chance.Range(0, static_cast<int>(spoils.size()));
        const auto spoil = static_cast<Spoil>(*pick);
        // Removing the drawn spoil keeps it from coming twice. Its value is read before this line,
        // because erasing makes the iterator invalid.
        spoils.erase(pick);
        SCOPED_TRACE(kSpoilNames[static_cast<int>(spoil)]);
        Install();
        SpoilKey(key, spoil);
        // An exception is recorded as a failure and the loop goes on, so one bad spoil does not
        // hide the others.
        EXPECT_NO_THROW(Visit(key.screens));
    }
}

// Test names must be unique and should hold no underscores. The local copy of "UserGyroInfo"
// becomes "UserGyroInfoFile", apart from the server's "UserGyroInfo", and "UserGyroInfo_1" becomes
// "UserGyroInfo1".
INSTANTIATE_TEST_SUITE_P(Keys, HostileRecords, testing::ValuesIn(kKeys), [](const auto& info) {
    std::string name = info.param.name + (info.param.where == Where::LocalCopy ? "File" : "");
    std::erase(name, '_');
    return name;
});

}  // namespace
}  // namespace spinwright
