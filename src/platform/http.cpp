/*
 * Runs HTTP requests through one libcurl multi handle that moves on only while the caller is
 * inside a call. Each request sits in a list and goes from Waiting to Running to Ended, or back to
 * Waiting for a single retry. Starting, polling and waiting all drive the transfers through
 * Advance, but callbacks run only in Poll. Requests that share an ordering key go one after
 * another; the rest run side by side.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/callbacks.h"

namespace spinwright::platform {
namespace {

using std::chrono::milliseconds;

// A body of exactly 16 MiB still passes; the block that would exceed it ends the transfer.
constexpr std::size_t kMaxBodySize = 16 << 20;
constexpr long kMaxRedirects = 5;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// While it runs, libcurl holds pointers to this object, its response and its error text, so it
// must not move after Send. A list keeps the address through insertions and splices.
struct Request {
    enum class State { Waiting, Running, Ended };

    std::string url;
    milliseconds timeout;
    HttpCallback on_done;
    std::string ordering_key;
    Resend resend = Resend::Allowed;
    // Kept after sending, because a retry builds the MIME parts again for its new easy handle.
    std::optional<std::vector<FormField>> form;

    State state = State::Waiting;
    // Sent again on a new connection, after a reused one closed without a word.
    bool is_retry = false;
    HttpResponse response;
    char error_text[CURL_ERROR_SIZE] = {};
    // Members are destroyed in reverse order, so the easy handle goes before the form it refers
    // to.
    Owned<curl_mime, curl_mime_free> mime;
    Owned<CURL, curl_easy_cleanup> easy;

    bool HasEnded() const { return state == State::Ended; }
};

bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
        return false;
    }
    const Owned<char, curl_free> owner(found);
    const std::string_view host = found;
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos);
}

// Returning fewer bytes than came makes libcurl abort with a write error. End adds libcurl's own
// text only while Ok() holds, so it does not replace a reason set here.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& response = *static_cast<HttpResponse*>(target);
    if (response.body.size() + count > kMaxBodySize) {
        response.error = "The reply is too large";
        return 0;
    }
    response.body.append(bytes, count);
    return count;
}

void AttachForm(Request& request) {
    request.mime.reset(curl_mime_init(request.easy.get()));
    for (const FormField& field : *request.form) {
        curl_mimepart* part = curl_mime_addpart(request.mime.get());
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
        if (!field.file_name.empty()) curl_mime_filename(part, field.file_name.c_str());
    }
    curl_easy_setopt(request.easy.get(), CURLOPT_MIMEPOST, request.mime.get());
}

// False when the request cannot be sent at all.
bool Configure(Request& request, const std::string& ca_file) {
    CURL* easy = request.easy.get();
    if (curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) != CURLE_OK) return false;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request.response);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.error_text);
    // Covers the whole transfer, redirects included, and starts afresh with a retry's new handle.
    // libcurl takes zero as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, a name lookup that hangs would hold the main thread past the time-out.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that began encrypted may not be redirected to plain http.
    if (request.url.starts_with("https:")) curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // The empty string also overrides a proxy named in the environment, which would look for the
    // server on its own machine.
    if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (!ca_file.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, ca_file.c_str());
        // Clears any default certificate folder, which would otherwise be consulted beside the
        // given file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    if (request.form) AttachForm(request);
    return true;
}

}  // namespace

// The requests in the order they were started, and the libcurl handle that runs them.
class HttpClient::Transfers {
public:
    explicit Transfers(HttpOptions client_options)
        : options(std::move(client_options)), multi_(curl_multi_init()) {
        if (!multi_) throw std::runtime_error("libcurl cannot start");
    }

    // The multi handle is declared last and so destroyed before the requests; running easy handles
    // must leave it first. Requests dropped here get no callback.
    ~Transfers() {
        for (Request& request : requests) {
            if (request.easy) curl_multi_remove_handle(multi_.get(), request.easy.get());
        }
    }

    // The request enters the list before Advance can send it, since sending hands out its address.
    // It may already have ended on return.
    std::list<Request>::iterator Add(Request request) {
        const auto added = requests.insert(requests.end(), std::move(request));
        Advance();
        return added;
    }

    // Does all the work that needs no waiting. True when a request has ended.
    bool Advance() {
        bool has_any_ended = false;
        // Goes round again after an ending, which may have freed an ordering key or put a request
        // back to Waiting for its retry. A retry makes the result true as well.
        while (true) {
            SendWaiting();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            if (!CollectEnded()) return has_any_ended;
            has_any_ended = true;
        }
    }

    // With no request left open, nothing would wake the poll, so it is skipped. This can return
    // well before the limit, which is why GetBlocking and FinishUploads call it in a loop.
    void Wait(milliseconds limit) {
        if (Advance() || std::ranges::all_of(requests, &Request::HasEnded)) return;
        curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
        Advance();
    }

    const HttpOptions options;
    std::list<Request> requests;

private:
    void SendWaiting() {
        // The first unended request with a key holds the turn, even while running, and later ones
        // fail to insert. With keys a, a, b and none, only the second a waits.
        std::set<std::string_view> busy_keys;
        for (Request& request : requests) {
            if (request.HasEnded()) continue;
            const bool is_its_turn =
                request.ordering_key.empty() || busy_keys.insert(request.ordering_key).second;
            if (is_its_turn && request.state == Request::State::Waiting) Send(request);
        }
    }

    void Send(Request& request) {
        request.state = Request::State::Running;
        request.easy.reset(curl_easy_init());
        if (!Configure(request, options.ca_file ? options.ca_file() : "")) {
            request.response.cannot_be_sent = true;
            request.response.error =
                fmt::format("The address of {} bytes is too long to send", request.url.size());
            return End(request, CURLE_URL_MALFORMAT);
        }
        // libcurl sends a request again by itself only when a reused connection closes unanswered, so one
        // that goes once has a new connection, which nothing else uses after it either.
        if (request.is_retry || request.resend == Resend::Never)
            curl_easy_setopt(request.easy.get(), CURLOPT_FRESH_CONNECT, 1L);
        if (request.resend == Resend::Never) curl_easy_setopt(request.easy.get(), CURLOPT_FORBID_REUSE, 1L);
        if (curl_multi_add_handle(multi_.get(), request.easy.get()) != CURLM_OK)
            End(request, CURLE_FAILED_INIT);
    }

    bool CollectEnded() {
        bool has_any_ended = false;
        int remaining = 0;
        // End removes the handle, which invalidates the message, so the result is passed by value
        // and the message is not touched again.
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            End(*request, message->data.result);
            has_any_ended = true;
        }
        return has_any_ended;
    }

    // A server may close a connection that has kept quiet while the request was on its way; the request
    // never reached it, and goes once more. Only on a reused connection, from which no byte came back.
    bool ShouldRetry(const Request& request, CURLcode result) const {
        if (request.is_retry || request.resend == Resend::Never || !request.response.Ok()) return false;
        if (result != CURLE_GOT_NOTHING && result != CURLE_SEND_ERROR && result != CURLE_RECV_ERROR)
            return false;
        // Zero connects means that a connection was reused. If one was opened for this request,
        // connects is 1 and the failure is reported instead.
        long connects = 0, header_bytes = 0;
        curl_easy_getinfo(request.easy.get(), CURLINFO_NUM_CONNECTS, &connects);
        curl_easy_getinfo(request.easy.get(), CURLINFO_HEADER_SIZE, &header_bytes);
        return connects == 0 && header_bytes == 0 && request.response.body.empty();
    }

    // The first error that applies stays: one already set, then libcurl's, then a status of 400 or
    // more. A 404 received in full ends with CURLE_OK and gives "HTTP status 404", its body kept.
    void End(Request& request, CURLcode result) {
        if (ShouldRetry(request, result)) {
            curl_multi_remove_handle(multi_.get(), request.easy.get());
            request.easy.reset();
            request.error_text[0] = '\0';
            request.is_retry = true;
            request.state = Request::State::Waiting;
            return;
        }
        HttpResponse& response = request.response;
        long status = 0;
        curl_easy_getinfo(request.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (response.Ok() && result != CURLE_OK) {
            response.error = request.error_text[0] ? request.error_text : curl_easy_strerror(result);
        }
        if (response.Ok() && status >= 400) response.error = fmt::format("HTTP status {}", status);
        curl_multi_remove_handle(multi_.get(), request.easy.get());
        request.easy.reset();
        request.state = Request::State::Ended;
    }

    Owned<CURLM, curl_multi_cleanup> multi_;
};

HttpClient::HttpClient(HttpOptions options) {
    // Global set-up has to come before Transfers makes its multi handle; the static runs it once
    // for all clients.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>(std::move(options));
}

HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string url, HttpCallback on_done, std::string ordering_key, Resend resend) {
    transfers_->Add({.url = std::move(url),
                     .timeout = transfers_->options.timeout,
                     .on_done = std::move(on_done),
                     .ordering_key = std::move(ordering_key),
                     .resend = resend});
}

// Without an ordering key, a form waits for no other request, and FinishUploads does not wait for
// it.
void HttpClient::PostForm(std::string url, std::vector<FormField> fields, HttpCallback on_done) {
    transfers_->Add({.url = std::move(url),
                     .timeout = transfers_->options.timeout,
                     .on_done = std::move(on_done),
                     .form = std::move(fields)});
}

// Other requests advance during the wait too, but their callbacks stay for Poll. A hung transfer
// is ended by its own time-out, which ends the loop.
HttpResponse HttpClient::GetBlocking(std::string url) {
    const milliseconds timeout = transfers_->options.blocking_timeout;
    const auto request = transfers_->Add({.url = std::move(url), .timeout = timeout});
    while (!request->HasEnded()) transfers_->Wait(timeout);
    HttpResponse response = std::move(request->response);
    transfers_->requests.erase(request);
    return response;
}

void HttpClient::Poll() {
    std::list<Request>& requests = transfers_->requests;
    if (requests.empty()) return;
    transfers_->Advance();
    // The callbacks may start requests, so the ended ones leave the list first.
    std::list<Request> ended;
    // The iterator steps on before the splice, because the moved element would lead the loop into
    // the other list. Callbacks thus run in the order of starting, not of ending.
    for (auto next = requests.begin(); next != requests.end();) {
        if (const auto request = next++; request->HasEnded()) ended.splice(ended.end(), requests, request);
    }
    for (const Request& request : ended) {
        if (request.on_done) RunCallback("an HTTP", [&] { request.on_done(request.response); });
    }
}

// Ended requests count until they are taken out of the list: with three requests, one of them
// ended, this gives 3 and Unanswered 2.
int HttpClient::InFlight() const {
    return static_cast<int>(transfers_->requests.size());
}

int HttpClient::Unanswered() const {
    return InFlight() - static_cast<int>(std::ranges::count_if(transfers_->requests, &Request::HasEnded));
}

void HttpClient::WaitForActivity(int limit_milliseconds) {
    transfers_->Wait(milliseconds(limit_milliseconds));
}

// An upload here is a request with an ordering key. The result is true at once when none is open.
bool HttpClient::FinishUploads(milliseconds limit) {
    const auto is_open_upload = [](const Request& request) {
        return !request.ordering_key.empty() && !request.HasEnded();
    };
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::ranges::any_of(transfers_->requests, is_open_upload)) {
        // Rounding up turns a remaining 0.4 ms into a wait of 1 ms; rounding down would give 0 and
        // report failure early.
        const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        transfers_->Wait(left);
    }
    return true;
}

}  // namespace spinwright::platform
