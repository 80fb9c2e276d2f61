/*
 * Answers the client's script calls out of the player database, as JSON texts or short plain ones.
 * Answer looks the script up by the end of its path, checks the sign over the script's signed
 * fields, has the database file checked by StayAtPath and then runs the handler; what the handler
 * throws becomes a status of 400, 503 or 500. The handlers read the query through Field and
 * Number, which throw BadRequest. Uploads and downloads share verdicts_, which remembers whether a
 * large stored value can stand unquoted in a reply, so a change to stored values has to drop its
 * verdicts too.
 */
#include "server/scripts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "data/client/protocol.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"

namespace spinwright::server {
namespace {

using platform::Json;

// In bytes, and exactly 128 still passes. PlayerDatabase counts 160 bytes for a row of the
// standings with the longest UID, so a higher limit here needs a larger figure there.
constexpr std::size_t kLongestName = 128;
constexpr int kLongestRankList = 1000;

struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A UID, a key or a number, which has to be there.
const std::string& Field(const Query& query, const std::string& name) {
    // The result refers into the query, so it is good only as long as the query lives.
    const auto field = query.find(name);
    if (field == query.end() || field->second.empty() || field->second.size() > kLongestName)
        throw BadRequest(name + " is missing or too long");
    return field->second;
}

int Number(const Query& query, const std::string& name, int most) {
    const std::optional<int> number = Json(Field(query, name)).AsInt();
    if (!number || *number < 0 || *number > most) throw BadRequest(name + " is out of range");
    return *number;
}

// No season in the query means the empty one, the running ladder. Field would refuse an empty
// text, so it is not used here.
std::string Season(const Query& query) {
    return query.contains("gettime") ? query.at("gettime") : "";
}

std::string Result(int ret) {
    return Json::Object({{"ret", ret}}).Dump();
}

std::string Accept(const char* key, Json payload) {
    return Json::Object({{"ret", 0}, {key, std::move(payload)}}).Dump();
}

Json Describe(const Standing& standing) {
    Json entry = Json::Object(
        {{"uid", standing.uid}, {"win", standing.win}, {"lose", standing.lose}, {"score", standing.score}});
    // StandingOf leaves the rank at 0, so the battle info has no such entry; Leaders and RankOf
    // count from 1.
    if (standing.rank > 0) entry.Add("rank", standing.rank);
    return entry;
}

// Follows the nesting of a strict JSON text and builds nothing.
class Nesting final : public nlohmann::json::json_sax_t {
public:
    // Inside the reply's own object, the client's reader takes one level less.
    static constexpr std::size_t kDeepest = 63;

    // Only a null outside every array and object counts: "null" sets is_null, while "[null]" does
    // not, as its closing bracket calls Place again at depth 0.
    bool null() override { return Place(true); }
    bool boolean(bool) override { return Place(); }
    bool number_integer(number_integer_t) override { return Place(); }
    bool number_unsigned(number_unsigned_t) override { return Place(); }
    bool number_float(number_float_t, const string_t&) override { return Place(); }
    bool string(string_t&) override { return Place(); }
    bool binary(binary_t&) override { return false; }
    // The 64th level returns false, which stops the parser and makes sax_parse fail.
    bool start_object(std::size_t) override { return ++depth_ <= kDeepest; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return ++depth_ <= kDeepest; }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

    bool is_null = false;

private:
    bool Place(bool null = false) {
        if (depth_ == 0) is_null = null;
        return true;
    }
    // Lowers the depth first, so that closing the outermost array or object counts as placing a
    // whole value at depth 0.
    bool Close() {
        --depth_;
        return Place();
    }

    std::size_t depth_ = 0;
};

// Whether the client reads the value back as it stands inside the reply: a JSON value, not null.
bool FitsAsItStands(const std::string& value) {
    // The records that the game stores are strict JSON, which is read the same way, and is checked
    // without building anything. A value of 64 KiB holds far fewer than the reader's most values. The
    // parser would take a zero byte for the end, and a byte order mark counts only at the reply's start.
    Nesting nesting;
    if (value.find('\0') == std::string::npos && !value.starts_with("\xEF\xBB\xBF") &&
        nlohmann::json::sax_parse(value, &nesting))
        return !nesting.is_null;
    // Such as the registration marker, with its word unquoted.
    try {
        // The value is tried in the very place it would take. The count of keys catches a text
        // that brings members of its own: 1,"x":2 would parse, but leaves three keys instead of
        // two.
        const Json reply = Json::ParseLenient(R"({"ret":0,"value":)" + value + "}");
        return reply.Keys().size() == 2 && !reply["value"].IsNull();
    } catch (const platform::FormatError&) {
        return false;
    }
}

// A stored text goes back as it came, unless it would break the reply around it: then it is quoted. The
// client URL-decodes the whole reply to a record download, so its own marks are escaped. Built in one
// pass into a text of the right size, as a large value is downloaded far more often than it changes.
std::string Embed(const std::string& value, bool as_it_stands) {
    constexpr std::string_view kStart = R"({"ret":0,"value":)";
    // Has to outlive inner, which is only a view of it when the value is quoted.
    const std::string quoted = as_it_stands ? std::string() : Json(value).Dump();
    const std::string_view inner = as_it_stands ? std::string_view(value) : quoted;
    const auto marks =
        static_cast<std::size_t>(std::ranges::count_if(inner, [](char c) { return c == '%' || c == '+'; }));
    std::string reply;
    // A mark grows from one byte to three, hence two more for each, and one for the closing brace.
    // The value "50%" with its quotes takes 17 + 5 + 2 + 1 = 25 bytes.
    reply.reserve(kStart.size() + inner.size() + 2 * marks + 1);
    reply += kStart;
    std::size_t from = 0;
    for (std::size_t at = 0; at < inner.size(); ++at) {
        if (inner[at] != '%' && inner[at] != '+') continue;
        // Copies the run since the last mark in one go; it is empty where two marks stand side by
        // side.
        reply.append(inner, from, at - from);
        reply += inner[at] == '%' ? "%25" : "%2b";
        from = at + 1;
    }
    reply.append(inner, from);
    reply += '}';
    return reply;
}

}  // namespace

Scripts::Scripts(const std::filesystem::path& database, std::string sign_prefix, std::string sign_suffix,
                 std::uint64_t most_database_bytes)
    : players_(database, most_database_bytes),
      sign_prefix_(std::move(sign_prefix)),
      sign_suffix_(std::move(sign_suffix)),
      chance_(static_cast<std::uint64_t>(platform::Clock::Now())) {}

Reply Scripts::Answer(const std::string& path, const Query& query) {
    struct Script {
        std::string (Scripts::*run)(const Query&);
        std::vector<std::string> signed_fields;
    };
    // The signed fields are joined in the order listed, so the order is part of what the client
    // signs. A field may be listed though its handler never reads it, as timestamp is.
    static const std::map<std::string, Script> kScripts = {
        {"setUser.php", {&Scripts::SetUser, {"uid"}}},
        {"userInfo.php", {&Scripts::UserInfo, {"uid", "type", "key"}}},
        {"getRankInfo.php", {&Scripts::GetRankInfo, {"timestamp", "cnt"}}},
        {"getSelfRank.php", {&Scripts::GetSelfRank, {"uid"}}},
        {"getBattleInfo.php", {&Scripts::GetBattleInfo, {"uid"}}},
        {"getBattleUser.php", {&Scripts::GetBattleUser, {"uid"}}},
        {"battleResult.php", {&Scripts::BattleResult, {"winner", "uid1", "uid2"}}},
        {"resetUserUid.php", {&Scripts::ResetUserUid, {"new", "old"}}},
    };
    const std::string_view base = Protocol::kBasePath;
    const std::string name = path.starts_with(base) ? path.substr(base.size()) : "";
    // Answered before the table is searched, so it needs neither a sign nor the database.
    if (name == "getTime.php") return {std::to_string(static_cast<std::int64_t>(platform::Clock::Now()))};
    const auto script = kScripts.find(name);
    if (script == kScripts.end()) return {"There is no such script", 404};

    try {
        std::string values;
        for (const std::string& field : script->second.signed_fields) values += Field(query, field);
        if (!query.contains("sign") || query.at("sign") != Protocol::Sign(sign_prefix_, values, sign_suffix_))
            return {Result(Protocol::kRejected)};
        players_.StayAtPath();
        return {(this->*script->second.run)(query)};
    } catch (const BadRequest& error) {
        // BadRequest is a std::exception too, so its handler has to stand before the general one,
        // or a bad query would be answered with 500.
        return {error.what(), 400};
    } catch (const StorageTrouble& trouble) {
        Log::Error("{}", trouble.what());
        using enum StorageTrouble::Cause;
        static const std::map<StorageTrouble::Cause, const char*> kAnswers = {
            {kHeld, Protocol::kHeldAnswer},
            {kFullDisk, Protocol::kFullAnswer},
            {kLimit, Protocol::kLimitAnswer}};
        // A new cause needs an entry in the map: at() throws without one, and the handler below
        // does not catch what is thrown in this one.
        return {kAnswers.at(trouble.cause), 503};
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {"The server has failed", 500};
    }
}

// A failure here is only logged. Answer makes the same check before each signed script, and there
// it reaches the client.
void Scripts::KeepDatabaseAtPath() {
    try {
        players_.StayAtPath();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Register leaves a known player's standing alone, so a repeated call does no harm.
std::string Scripts::SetUser(const Query& query) {
    players_.Register(Field(query, "uid"));
    return Accept("value", Field(query, "uid"));
}

std::string Scripts::UserInfo(const Query& query) {
    const std::string &type = Field(query, "type"), &uid = Field(query, "uid"), &key = Field(query, "key");
    if (type == "get") {
        const std::string value = players_.Get(uid, key);
        return value.empty() ? Result(0) : Embed(value, ReadsAsItStands(uid, key, value));
    }
    if (type != "set") throw BadRequest("type is neither get nor set");
    // Not read through Field, as a value may be far longer than a name, and an empty one is
    // allowed: it deletes the key.
    if (!query.contains("value") || query.at("value").size() > kLongestValue)
        throw BadRequest("value is missing or too long");
    // Dropped before the write, so that no verdict on the old text can outlast it. If Set then
    // refuses or throws, the old value is merely judged again at its next download.
    verdicts_.erase({uid, key});
    const std::string& value = query.at("value");
    if (!players_.Set(uid, key, value)) return Result(Protocol::kRejected);
    // Found now, by the one who uploads, rather than by the first of the many who download.
    if (!value.empty()) ReadsAsItStands(uid, key, value);
    return Result(0);
}

std::string Scripts::GetRankInfo(const Query& query) {
    Json entries = Json::Array();
    // Number's refusal of a negative count matters, as SQLite takes a negative LIMIT for no limit
    // at all.
    for (const Standing& leader : players_.Leaders(Season(query), Number(query, "cnt", kLongestRankList)))
        entries.Append(Describe(leader));
    return Accept("info", entries);
}

std::string Scripts::GetSelfRank(const Query& query) {
    const auto standing = players_.RankOf(Field(query, "uid"), Season(query));
    // A player without a battle in the season gets an empty array in place of the object.
    return Accept("info", standing ? Describe(*standing) : Json::Array());
}

std::string Scripts::GetBattleInfo(const Query& query) {
    return Accept("info", Describe(players_.StandingOf(Field(query, "uid"))));
}

std::string Scripts::GetBattleUser(const Query& query) {
    const auto opponents = players_.Opponents(Field(query, "uid"));
    if (opponents.empty()) return Result(0);
    return Accept("uid", opponents[chance_.Range(0, static_cast<int>(opponents.size()))]);
}

std::string Scripts::BattleResult(const Query& query) {
    const int winner = Number(query, "winner", 2);
    const std::string &first = Field(query, "uid1"), &second = Field(query, "uid2");
    // Checked before the winner, so it holds for a draw as well. ScoreBattle counts on two
    // different players with two rows each.
    if (first == second) throw BadRequest("a battle needs two players");
    // A draw never reaches the database: no score, win or loss changes. Otherwise the reply gives
    // the points moved, such as 24 between equal scores, half of the stake of 48.
    if (winner == 0) return Accept("score", 0);
    return Accept("score",
                  winner == 1 ? players_.ScoreBattle(first, second) : players_.ScoreBattle(second, first));
}

std::string Scripts::ResetUserUid(const Query& query) {
    constexpr int kNewUidIsTaken = 1, kOldUidIsUnknown = 3;
    const std::string &new_uid = Field(query, "new"), &old_uid = Field(query, "old");
    // This order also keeps equal UIDs away from Move, which would delete the player's rows before
    // renaming them: with a marker the new UID counts as taken, and without one the old is
    // unknown.
    if (!players_.Get(new_uid, Protocol::kMarkerKey).empty()) return Result(kNewUidIsTaken);
    if (players_.Get(old_uid, Protocol::kMarkerKey).empty()) return Result(kOldUidIsUnknown);
    players_.Move(old_uid, new_uid);
    // Verdicts go by UID and key, and the new UID's keys now hold other values.
    verdicts_.clear();
    return Result(0);
}

// Small values are judged afresh each time and never enter the map. For the others a verdict is
// trusted without a look at the value, so it has to be dropped whenever the value changes.
bool Scripts::ReadsAsItStands(const std::string& uid, const std::string& key, const std::string& value) {
    if (value.size() < kSmallestRemembered) return FitsAsItStands(value);
    const auto known = verdicts_.find({uid, key});
    if (known != verdicts_.end()) return known->second;
    if (verdicts_.size() >= kMostVerdicts) verdicts_.clear();
    // The right side is worked out first, so a throw from it leaves no false verdict behind.
    return verdicts_[{uid, key}] = FitsAsItStands(value);
}

}  // namespace spinwright::server
