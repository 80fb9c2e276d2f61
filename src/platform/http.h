#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spinwright::platform {

struct HttpResponse {
    // Zero when no reply arrived.
    int status = 0;
    std::string body;
    // Says what went wrong, after a transport failure or a status of 400 or more.
    std::string error;
    // Whether the request could not leave at all, as with an address longer than the client takes, so
    // that trying again would fail the same way.
    bool cannot_be_sent = false;

    bool Ok() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Whether a request may go again after its connection closed before any answer. A read, or a write of a
// whole value, leaves the server as one would. A request that the server acts on, such as one that counts
// a battle, may have been done already when the connection closed, and a second would do it again.
enum class Resend { Allowed, Never };

// One field of a posted form. With a file name, the value is that file's content.
struct FormField {
    std::string name;
    std::string value;
    std::string file_name;
};

struct HttpOptions {
    std::chrono::milliseconds timeout{15'000};
    std::chrono::milliseconds blocking_timeout{3'000};
    // Gives the file of certificates that HTTPS trusts. None, or an empty text, stands for the system's.
    std::function<std::string()> ca_file;
};

// An HTTP and HTTPS client for one thread. A request cannot be cancelled: once started, it is sent.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    // Drops whatever is still under way, without calling back.
    ~HttpClient();

    // Starts a request; a later Poll calls `on_done`, which may be empty. Requests that share an
    // ordering key count as uploads, and reach the server one by one in the order they were started. One
    // that is never sent again goes on a connection of its own.
    void Get(std::string url, HttpCallback on_done, std::string ordering_key = {},
             Resend resend = Resend::Allowed);
    void PostForm(std::string url, std::vector<FormField> fields, HttpCallback on_done);

    // Waits for the reply. Other requests move on meanwhile, but are not called back.
    HttpResponse GetBlocking(std::string url);

    // Moves the requests on and calls back those that have ended, in the order they were started.
    void Poll();

    // The number of requests that have been started and not yet called back.
    int InFlight() const;
    // The number of requests that have not ended yet. At zero, one Poll calls back all that are in flight.
    int Unanswered() const;
    // Moves the requests on without calling back. Returns as soon as the network has stirred, or at
    // once when no request is unanswered.
    void WaitForActivity(int milliseconds);
    // Waits until every upload has ended, without calling back. False when time ran out first.
    bool FinishUploads(std::chrono::milliseconds limit);

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

// Encodes one query value: a space as "+"; reserved marks and bytes beyond ASCII as "%" and two
// lower-case hexadecimal digits.
std::string UrlEncode(std::string_view text);
// The reverse. A "%" without two hexadecimal digits stays as it is.
std::string UrlDecode(std::string_view text);

}  // namespace spinwright::platform
