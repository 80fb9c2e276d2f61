/*
 * Runs HttpClient against servers on this machine and checks when callbacks run, what is sent
 * again, what waits for what, and how failures are reported. Requests are queued by Get or
 * PostForm, WaitForActivity lets the network work go on, and Poll hands finished responses to
 * their callbacks; GetBlocking does all of it in one call. Most tests use TestServer with a
 * handler such as Echo, while CuttingServer speaks over raw sockets in order to break connections
 * on purpose. A latch in the handler holds answers back where a test needs a server that is slow.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <latch>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/scoped_environment.h"
#include "platform/temporary_folder.h"
#include "platform/test_server.h"

namespace spinwright::platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Reply = TestServer::Reply;
using Request = TestServer::Request;

// Long enough for a loaded machine.
const HttpOptions kPatient = {.timeout = 60s, .blocking_timeout = 60s};

// Answers with the target followed by the body, so a test can tell from a response which request
// it belongs to. "/huge" gives 17 MiB, which the client is expected to refuse.
Reply Echo(const Request& request) {
    if (request.target == "/missing") return {"nothing here", 404};
    if (request.target == "/huge") return {std::string(17 << 20, 'x')};
    return {request.target + request.body};
}

// Callbacks may start further requests; they count as in flight, so the loop goes on until those
// are answered as well.
void Drain(HttpClient& http) {
    while (http.InFlight() > 0) {
        http.WaitForActivity(1000);
        http.Poll();
    }
}

// Answers the first request on each of its first connections and closes each at its second without a
// word, as a server does that cuts quiet connections while requests are on their way; on the connections
// after them, answers as many as it is told before it closes likewise.
class CuttingServer {
public:
    explicit CuttingServer(int cutting, int answered_later = 1000)
        : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // The port stays 0, so the system picks a free one, and getsockname reads it back for Url.
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no socket to listen on");
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread([this, cutting, answered_later] {
            for (int index = 0;; ++index) {
                const int connection = accept(listener_, nullptr, nullptr);
                // Reached when the destructor shuts the listener down, which makes the waiting
                // accept fail.
                if (connection < 0) return;
                // For CuttingServer(1, 0), the connection with index 0 gets one answer and later
                // ones none.
                serving_.emplace_back([this, connection, answers = index < cutting ? 1 : answered_later] {
                    const timeval patience{.tv_sec = 30};
                    // Ends the wait on a client that keeps its connection open without a word, so
                    // that joining this thread can't take forever.
                    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
                    // The request is read before the count is checked. One request beyond the
                    // limit is thus taken in and counted, and then the connection closes without
                    // an answer to it.
                    for (int answered = 0; ReadRequest(connection) && answered < answers; ++answered) {
                        constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                        send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
                    }
                    close(connection);
                });
            }
        });
    }
    // The order matters: the shutdown wakes accept, and the accepting thread must be joined before
    // serving_ is walked, as it adds to that vector. The listener is closed last, when no thread
    // uses its number any more.
    ~CuttingServer() {
        shutdown(listener_, SHUT_RDWR);
        accepting_.join();
        for (std::thread& serving : serving_) serving.join();
        close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port_); }
    int Requests() const { return requests_; }

private:
    // Reads byte by byte up to the blank line, so nothing of a following request is swallowed.
    // Bodies aren't read, which suffices for GET.
    bool ReadRequest(int connection) {
        std::string head;
        char byte = 0;
        while (!head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1) head += byte;
        if (!head.ends_with("\r\n\r\n")) return false;
        ++requests_;
        return true;
    }

    int listener_;
    int port_ = 0;
    // Raised by several serving threads and read by the test, hence atomic.
    std::atomic<int> requests_ = 0;
    std::vector<std::thread> serving_;
    std::thread accepting_;
};

TEST(Http, SendsARequestOnceMoreWhenReusedConnectionsCloseUnanswered) {
    // More than libcurl tries on its own, as a server cuts when a crowd fills it.
    constexpr int kPooled = 8;
    const CuttingServer server(kPooled);
    HttpClient http(kPatient);
    std::vector<std::string> bodies;
    for (int i = 0; i < kPooled; ++i)
        http.Get(server.Url(), [&](const HttpResponse& response) { bodies.push_back(response.body); });
    Drain(http);
    EXPECT_EQ(bodies, std::vector<std::string>(kPooled, "ok"));
    // The first eight connections give one answer each, so reusing any of them ends in silence.
    // The request has to survive that and reach a later connection, which answers up to 1000.
    const HttpResponse again = http.GetBlocking(server.Url());
    EXPECT_TRUE(again.Ok()) << again.error;
    EXPECT_EQ(again.body, "ok");
}

// A request that the server may have acted on goes on a connection of its own, which libcurl does not send
// again on by itself, and the client does not send it again either.
TEST(Http, SendsOnceARequestThatMustNotGoAgain) {
    // The first connection serves the first request and stays open for reuse; a second one takes
    // in a request and closes without an answer.
    const CuttingServer server(1, 0);
    HttpClient http(kPatient);
    std::vector<HttpResponse> responses;
    const auto keep = [&](const HttpResponse& response) { responses.push_back(response); };
    http.Get(server.Url(), keep);
    Drain(http);
    http.Get(server.Url(), keep, {}, Resend::Never);
    Drain(http);
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].body, "ok");
    EXPECT_THAT(responses[1].error, HasSubstr("Empty reply"));
    // One for each Get. Had the failed one been sent again, the server would have counted three.
    EXPECT_EQ(server.Requests(), 2);
}

TEST(Http, CallsBackOnlyInPollAndSurvivesAThrowingCallback) {
    const TestServer server(Echo);
    // Both variables would lead a client that heeds them to port 1 on this machine, as no_proxy
    // names another host; the answers show that the client ignores them.
    const ScopedEnvironment proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedEnvironment no_exceptions("no_proxy", "example.invalid");
    int faults = 0;
    const Log::Subscription log(
        [&](Log::Level level, std::string_view) { faults += level == Log::Level::Fault; });
    HttpClient http(kPatient);
    std::vector<std::string> bodies;
    const auto keep = [&](const HttpResponse& response) { bodies.push_back(response.body); };

    // Comes first, so the test also shows that the callbacks after it still run. The exception
    // ends up as one Fault in the log.
    http.Get(server.Url("/throws"), [](const HttpResponse&) { throw std::runtime_error("on purpose"); });
    http.Get(server.Url("/first?a=b+%e6"), [&](const HttpResponse& response) {
        keep(response);
        // Queued from inside a callback, it is answered in a later Poll, after "/second". The
        // blocking request on the next line finishes within the callback, so its body comes right
        // after that of "/first".
        http.Get(server.Url("/chained"), keep);
        keep(http.GetBlocking(server.Url("/blocking")));
    });
    http.Get(server.Url("/second"), keep);
    while (http.Unanswered() > 0) http.WaitForActivity(1000);
    // All three are answered, but they stay in flight until Poll has called back.
    EXPECT_EQ(http.InFlight(), 3);
    EXPECT_TRUE(bodies.empty());

    Drain(http);
    EXPECT_THAT(bodies, ElementsAre("/first?a=b+%e6", "/blocking", "/second", "/chained"));
    EXPECT_EQ(faults, 1);
}

TEST(Http, ReportsEveryFailureAndGoesOnWithTheKey) {
    const TestServer server(Echo);
    HttpClient http(kPatient);
    std::vector<HttpResponse> responses;
    // The shared key makes the requests go one after another, so the responses come in the order
    // of this list, and a failure that blocked the key would keep the later ones from ever
    // arriving. Only the last one, "/fine", may succeed.
    for (const std::string& url : {server.Url("/missing"), server.Url("/huge"), "http://127.0.0.1:1/"s,
                                   "file:///etc/passwd"s, "http://no address/"s, ""s, server.Url("/fine")}) {
        http.Get(
            url, [&](const HttpResponse& response) { responses.push_back(response); }, "key");
    }
    Drain(http);

    ASSERT_EQ(responses.size(), 7u);
    EXPECT_EQ(responses[0].status, 404);
    for (std::size_t i = 0; i < responses.size(); ++i) EXPECT_EQ(responses[i].Ok(), i == 6) << i;
}

TEST(Http, HoldsBackOnlyTheUploadsOfTheSameKey) {
    std::latch gate(1);
    const TestServer server([&](const Request& request) {
        // Holds the first upload at the server, so "/gold=2" and "/gold=3" have to wait, while
        // "/skins" has another key and passes.
        if (request.target == "/gold=1") gate.wait();
        return Reply{};
    });
    HttpClient http(kPatient);
    for (const char* target : {"/gold=1", "/gold=2", "/gold=3"}) http.Get(server.Url(target), {}, "profile");
    http.Get(server.Url("/skins"), {}, "skins");
    while (http.Unanswered() > 3) http.WaitForActivity(1000);
    // Three uploads are still unanswered and the gate is closed, so the time must run out.
    EXPECT_FALSE(http.FinishUploads(50ms));

    gate.count_down();
    EXPECT_TRUE(http.FinishUploads(60s));
    // "/skins" is handled while the first gold upload hangs; the gold ones follow in the order of
    // their calls.
    EXPECT_THAT(server.Handled(), ElementsAre("/skins", "/gold=1", "/gold=2", "/gold=3"));
}

TEST(Http, GivesUpOnASilentServer) {
    // Declared before the server, so it still exists while the server's handlers wait on it.
    std::latch gate(1);
    const TestServer server([&](const Request&) {
        gate.wait();
        return Reply{};
    });
    HttpClient http({.timeout = 100ms, .blocking_timeout = 50ms});
    HttpResponse late;
    http.Get(server.Url("/"), [&](const HttpResponse& response) { late = response; });
    EXPECT_THAT(http.GetBlocking(server.Url("/")).error, testing::ContainsRegex("[Tt]ime"));
    Drain(http);
    EXPECT_THAT(late.error, testing::ContainsRegex("[Tt]ime"));
    // Lets the handlers return; otherwise they would still be waiting when the server is
    // destroyed.
    gate.count_down();
}

TEST(Http, PostsAFormWithAFile) {
    const TestServer server(Echo);
    HttpClient http(kPatient);
    std::string body;
    // The part with a third value is sent as a file under that name, and its zero byte must arrive
    // intact; the part without one is a plain field.
    http.PostForm(server.Url("/"), {{"fileName", "a\0b"s, "top.bytes"}, {"type", "2"}},
                  [&](const HttpResponse& response) { body = response.body; });
    Drain(http);
    EXPECT_THAT(body, HasSubstr(R"(name="fileName"; filename="top.bytes")"));
    EXPECT_THAT(body, HasSubstr("\r\n\r\na\0b\r\n"s));
    // The blank line follows the name directly, so a plain field has neither a file name nor a
    // content type.
    EXPECT_THAT(body, HasSubstr("name=\"type\"\r\n\r\n2\r\n"));
}

TEST(Http, ChecksTheCertificateAndItsName) {
    const TestCertificate tls;
    const TestServer server(Echo, tls);
    const TemporaryFolder folder;
    SaveFile(folder / "ca.pem", tls.certificate);
    HttpOptions trusting = kPatient;
    // A function that gives the path, not the path itself.
    trusting.ca_file = [&] { return (folder / "ca.pem").string(); };

    EXPECT_EQ(HttpClient(trusting).GetBlocking(server.Url("/version")).body, "/version");
    EXPECT_THAT(HttpClient(kPatient).GetBlocking(server.Url("/version")).error, HasSubstr("certificate"));
    // Same server and same authority, but addressed by a number that the certificate doesn't
    // cover, so the name check alone has to refuse it.
    EXPECT_THAT(HttpClient(trusting).GetBlocking("https://127.0.0.1:" + std::to_string(server.Port())).error,
                HasSubstr("certificate"));
}

TEST(Url, EncodesTheReservedMarksAndDecodesEveryByte) {
    // Hex digits are small letters, a space becomes a plus, and a real plus becomes %2b, so the
    // two stay apart when decoded.
    EXPECT_EQ(UrlEncode("{\"木\":100%+1} -_.~*()\n"), "%7b%22%e6%9c%a8%22%3a100%25%2b1%7d+-_.~*()%0a");
    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
    EXPECT_EQ(UrlDecode(UrlEncode(every_byte)), every_byte);
    // "%4A" is J. A percent sign without two hex digits after it stays as it is, also before "-1",
    // which a number parser would accept, and at the end of the text.
    EXPECT_EQ(UrlDecode("%4A%zz%-1%4g 100%4"), "J%zz%-1%4g 100%4");
}

}  // namespace
}  // namespace spinwright::platform
