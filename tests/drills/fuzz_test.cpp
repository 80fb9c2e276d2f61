// Feeds each reader of foreign bytes with damaged copies of sound input.

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/client/protocol.h"
#include "data/client/server_data_manager.h"
#include "data/records/part_profile.h"
#include "data/sync/received.h"
#include "engine/ui/text/rich_text.h"
#include "platform/http.h"
#include "platform/records/binary_records.h"
#include "platform/records/json_records.h"
#include "server/game_server.h"
#include "server/scripts.h"
#include "support/drill_scale.h"
#include "support/game_test.h"
#include "support/saved_player.h"

namespace spinwright {
namespace {

using namespace std::string_view_literals;
using platform::FormatError;
using platform::Json;

// What tends to trouble a reader: the ends of number ranges, markup and broken characters.
constexpr std::array kTroubles = {"\xff\xff\xff\x7f"sv,
                                  "\xff\xff\xff\xff"sv,
                                  "\0\0\0\x80"sv,
                                  "\0\0\0\0"sv,
                                  "\x09\x01\0\0\0"sv,
                                  "\0\0\xc0\x7f"sv,
                                  "2147483647"sv,
                                  "-2147483648"sv,
                                  "1e39"sv,
                                  "-1"sv,
                                  "999"sv,
                                  "nan"sv,
                                  "null"sv,
                                  "[]"sv,
                                  "{}"sv,
                                  "[[[["sv,
                                  "\""sv,
                                  "\\"sv,
                                  "\\ud800"sv,
                                  ","sv,
                                  "}"sv,
                                  "%"sv,
                                  "%00"sv,
                                  "+"sv,
                                  "'"sv,
                                  "<"sv,
                                  ">"sv,
                                  "</color>"sv,
                                  "<color=#"sv,
                                  "</b>"sv,
                                  "\xf4\x90\x80\x80"sv,
                                  "\xc0\xaf"sv,
                                  "\xed\xa0\x80"sv,
                                  "\xe6\x97"sv};

class Fuzz : public GameTest {
protected:
    Fuzz() {
        player.AddGyro();
        player.AddGyro(0.5f, 4);
        player.AddGlue(1);
        player.AddBox(1, 0);
    }

    int Below(std::size_t limit) { return chance_.Range(0, static_cast<int>(limit)); }

    std::string Mutated(std::string bytes) {
        for (int edits = 1 + Below(3); edits > 0; --edits) {
            const std::size_t at = Below(bytes.size()), length = 1 + Below(Below(4) ? 4 : 64);
            const std::string_view trouble = kTroubles[Below(kTroubles.size())];
            switch (Below(7)) {
                case 0: bytes.replace(at, 1, 1, static_cast<char>(Below(256))); break;
                case 1: bytes.replace(at, 1, 1, static_cast<char>(bytes[at] ^ (1 << Below(8)))); break;
                case 2: bytes.replace(at, trouble.size(), trouble); break;
                case 3: bytes.replace(at, Below(2), trouble); break;
                case 4: bytes.insert(at, bytes.substr(Below(bytes.size()), length)); break;
                case 5: bytes.erase(at, length); break;
                default: bytes.erase(at, Below(4) ? 1 : bytes.size());
            }
        }
        return bytes;
    }

    // The reader may refuse an input with a FormatError, and in no other way. It has to accept some, or
    // the drill would never get past the first check.
    void Feed(int rounds, const std::string& sound, const std::function<void(std::string_view)>& read) {
        int accepted = 0;
        const DrillClock clock;
        for (int round = 0; round < rounds * DrillScale() && !HasFailure() && !clock.IsUp(); ++round) {
            const std::string input = Mutated(sound);
            // A block of the exact size lets the sanitizer see a read past the end.
            const std::vector<char> block(input.begin(), input.end());
            try {
                read({block.data(), block.size()});
                ++accepted;
            } catch (const FormatError&) {
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            ASSERT_FALSE(HasFailure()) << testing::PrintToString(input);
        }
        EXPECT_GT(accepted, 0);
    }

    template <class T>
    void FeedSave(const T& record) {
        Feed(2000, platform::ToBinary(record), [](std::string_view bytes) {
            const auto read = platform::FromBinary<T>(bytes);
            if (!read) return;
            // What was loaded will be saved and uploaded.
            EXPECT_NO_THROW(platform::FromBinary<T>(platform::ToBinary(*read)));
            EXPECT_NO_THROW(Json::Parse(platform::ToJson(*read)));
        });
    }

    template <class T>
    void FeedReply(const T& record, const ServerDataManager::JsonCallback& read = platform::FromJsonNode<T>) {
        Feed(500, R"({"ret":0,"value":)" + platform::ToJson(record) + "}", [&](std::string_view reply) {
            ServerDataManager::Instance().SignMessage(platform::UrlDecode(std::string(reply)), read, "value");
        });
    }

    SavedPlayer player;

private:
    RandomSource chance_{static_cast<std::uint64_t>(DrillScale())};
};

TEST_F(Fuzz, SavedFiles) {
    FeedSave(player.profile);
    FeedSave(player.gyros);
    FeedSave(player.glue);
    FeedSave(player.boxes);
    FeedSave(player.claims);
}

TEST_F(Fuzz, Replies) {
    Start(kEmptyScene);
    FeedReply(player.profile);
    FeedReply(player.skins);
    FeedReply(player.glue);
    FeedReply(player.boxes);
    FeedReply(player.claims);
    FeedReply(*player.gyros.Find(1), [](const Json& value) {
        const auto gyro = ReadGyro(value);
        if (!gyro) return;
        // A gyro that passes for sound goes on to be built and to fight.
        EXPECT_NO_THROW(gyro->GetTruthAttribute());
        for (const auto* part : gyro->Parts()) EXPECT_TRUE(PartProfile::TryParse(part->comJson));
    });
}

TEST_F(Fuzz, PartProfiles) {
    Feed(5000, player.gyros.Find(1)->Parts()[0]->comJson, [](std::string_view json) {
        const PartProfile profile = PartProfile::Parse(json);
        for (const auto& [height, radius] : profile.rings)
            EXPECT_TRUE(height >= 0 && height <= 10 && radius >= 0 && radius <= 2);
        EXPECT_TRUE(PartProfile::TryParse(profile.ToJson()));
    });
}

TEST_F(Fuzz, RichText) {
    const char* sound = "<b>旋<color=#f80>匠<color=red>a<lt>b</color></b><color=#11223344>😀</color></color>";
    Feed(20000, sound, [](std::string_view text) {
        const auto literal = ui::ParseLiteralText(text);
        EXPECT_LE(ui::ParseRichText(text).size(), literal.size());
        const auto escaped = ui::ParseRichText(ui::EscapeRichText(text));
        EXPECT_EQ(ui::PlainTextOf(escaped), ui::PlainTextOf(literal));
    });
}

struct Request {
    std::string script;
    // Most are signed anew after the damage, so that they get past the signature check.
    std::vector<std::pair<std::string, std::string>> signed_fields;
    server::Query others = {};
};

// One sound request of each kind that the server answers.
const std::vector<Request>& SoundRequests() {
    static const std::vector<Request> requests = {
        {"setUser.php", {{"uid", "ann"}}},
        {"userInfo.php",
         {{"uid", "ann"}, {"type", "set"}, {"key", "Data"}},
         {{"value", R"({"UID":1e4,"a":["%+"]})"}}},
        {"userInfo.php", {{"uid", "ann"}, {"type", "get"}, {"key", "Data"}}},
        {"getRankInfo.php", {{"timestamp", "1800000000"}, {"cnt", "50"}}, {{"gettime", "202702"}}},
        {"getSelfRank.php", {{"uid", "ann"}}, {{"gettime", "202702"}}},
        {"getBattleInfo.php", {{"uid", "ann"}}},
        {"getBattleUser.php", {{"uid", "ann"}}},
        {"battleResult.php", {{"winner", "1"}, {"uid1", "ann"}, {"uid2", "bob"}}},
        {"resetUserUid.php", {{"new", "bob"}, {"old", "ann"}}},
    };
    return requests;
}

TEST_F(Fuzz, ServerRequests) {
    const auto& requests = SoundRequests();
    constexpr int kRounds = 3000;
    std::optional<server::Scripts> scripts;
    const auto now_and_then = [&](const std::string& text, int one_in) {
        return Below(one_in) == 0 ? Mutated(text) : text;
    };
    const DrillClock clock;
    for (int round = 0; round < kRounds * DrillScale() && !clock.IsUp(); ++round) {
        // Every damaged UID is one more player, so a long run starts over before the searches grow slow.
        if (round % kRounds == 0) scripts.emplace(":memory:", "head", "tail");
        const Request& request = requests[Below(requests.size())];
        server::Query query;
        std::string values;
        for (const auto& [name, value] : request.signed_fields)
            values += query[now_and_then(name, 30)] = now_and_then(value, 3);
        for (const auto& [name, value] : request.others)
            query[now_and_then(name, 30)] = now_and_then(value, 2);
        query["sign"] = now_and_then(Protocol::Sign("head", values, "tail"), 30);

        const auto reply = scripts->Answer(now_and_then(Protocol::kBasePath + request.script, 30), query);
        const auto describe = [&] { return request.script + testing::PrintToString(query) + reply.body; };
        ASSERT_LT(reply.status, 500u) << describe();
        if (reply.status != 200) continue;
        const bool is_download = request.script == "userInfo.php";
        Json body;
        ASSERT_NO_THROW(body = Json::ParseLenient(is_download ? platform::UrlDecode(reply.body) : reply.body))
            << describe();
        ASSERT_TRUE(body["ret"].AsInt()) << describe();
    }
}

// Sends the bytes to the port on 127.0.0.1, ends the sending side and reads until the server closes or
// keeps silent for the patience in milliseconds: it may keep a connection open for more requests, or
// wait for the rest of one.
std::string Exchange(int port, std::string_view bytes, int patience_ms) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connection < 0) throw std::runtime_error("no socket");
    const timeval patience{.tv_sec = patience_ms / 1000, .tv_usec = patience_ms % 1000 * 1000};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        throw std::runtime_error("the server takes no connection");
    }
    // The server may close early on a bad request, so a failed send is no fault of its own.
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
    shutdown(connection, SHUT_WR);
    std::string reply;
    char buffer[4096];
    for (ssize_t count; (count = recv(connection, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(count));
    close(connection);
    return reply;
}

std::string HttpRequest(const Request& request) {
    std::string values, query;
    for (const auto& [name, value] : request.signed_fields) {
        values += value;
        query += fmt::format("{}={}&", name, value);
    }
    for (const auto& [name, value] : request.others)
        query += fmt::format("{}={}&", name, platform::UrlEncode(value));
    return fmt::format("GET {}{}?{}sign={} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
                       Protocol::kBasePath, request.script, query, Protocol::Sign("head", values, "tail"));
}

// The status of an HTTP reply; zero when it is none.
unsigned StatusOf(const std::string& reply) {
    unsigned status = 0;
    return std::sscanf(reply.c_str(), "HTTP/1.%*1[01] %3u ", &status) == 1 ? status : 0;
}

TEST_F(Fuzz, RawHttpRequests) {
    constexpr int kRounds = 300;
    const auto& requests = SoundRequests();
    std::optional<server::GameServer> server;
    const auto expect_it_serves = [&] {
        const std::string reply = Exchange(server->Port(), HttpRequest(requests[0]), 10'000);
        ASSERT_EQ(StatusOf(reply), 200u) << reply;
        EXPECT_THAT(reply, testing::HasSubstr(R"("ret")"));
    };
    const DrillClock clock;
    int round = 0;
    for (; round < kRounds * DrillScale() && !clock.IsUp(); ++round) {
        if (round % kRounds == 0) {
            server.emplace(
                server::ServerOptions{.database = ":memory:", .sign_prefix = "head", .sign_suffix = "tail"});
        }
        // Now and then several requests ride on one connection.
        std::string sound = HttpRequest(requests[Below(requests.size())]);
        if (Below(8) == 0) sound = HttpRequest(requests[Below(requests.size())]) + sound;
        // A damaged reply cut short by the patience is still checked as far as it goes.
        const std::string bytes = Mutated(sound), reply = Exchange(server->Port(), bytes, 200);
        if (!reply.empty()) {
            const unsigned status = StatusOf(reply);
            // A 500 would be a fault of the server's own; other statuses of 500 and above are refusals.
            ASSERT_TRUE(status >= 200 && status != 500) << testing::PrintToString(bytes) << "\n" << reply;
        }
        if (round % 50 == 49) {
            ASSERT_NO_FATAL_FAILURE(expect_it_serves());
        }
    }
    expect_it_serves();
    RecordProperty("rounds", std::to_string(round));
}

}  // namespace
}  // namespace spinwright
