/*
 * Runs a local web server inside the test process and hands its requests to a handler that the
 * test supplies. For each request libmicrohttpd calls Begin, then Serve several times, and Finish
 * at the end; the Request that Begin allocates ties these calls together. Connection threads share
 * the list of handled targets, which a mutex guards. With a TestCertificate the same server speaks
 * TLS.
 */
#pragma once

#include <microhttpd.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace spinwright::platform {

// A fresh self-signed certificate for "localhost", in PEM.
struct TestCertificate {
    TestCertificate() {
        EVP_PKEY* pair = EVP_EC_gen("P-256");
        X509* x509 = X509_new();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // Valid from an hour ago until a day from now, so a small difference between clocks does
        // no harm.
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        // Issuer and subject are the same and the certificate's own key signs it, which makes it
        // self-signed. The signature covers the other fields, so it has to come after them.
        X509_set_issuer_name(x509, name);
        X509_set_pubkey(x509, pair);
        X509_sign(x509, pair, EVP_sha256());
        certificate = Written([&](BIO* out) { PEM_write_bio_X509(out, x509); });
        key = Written(
            [&](BIO* out) { PEM_write_bio_PrivateKey(out, pair, nullptr, nullptr, 0, nullptr, nullptr); });
        X509_free(x509);
        EVP_PKEY_free(pair);
    }

    std::string certificate;
    std::string key;

private:
    static std::string Written(const std::function<void(BIO*)>& write) {
        BIO* memory = BIO_new(BIO_s_mem());
        write(memory);
        // The memory BIO owns its bytes, so they are copied out before BIO_free.
        std::string text(BIO_pending(memory), '\0');
        BIO_read(memory, text.data(), static_cast<int>(text.size()));
        BIO_free(memory);
        return text;
    }
};

// A real HTTP or HTTPS server on a free loopback port. Each connection has a thread of its own, so a
// handler may block.
class TestServer {
public:
    struct Request {
        // The path and the query as they were sent.
        std::string target;
        std::string body;
        bool has_begun = false;
    };
    struct Reply {
        std::string body;
        unsigned status = 200;
        // Closes the connection without a byte of the reply, as a network that drops it.
        bool is_dropped = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit TestServer(Handler handler, std::optional<TestCertificate> tls = {})
        : handler_(std::move(handler)), tls_(std::move(tls)) {
        // The port is left at 0, which lets the system choose a free one. Port() asks the daemon
        // for it afterwards.
        const sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        daemon_ = MHD_start_daemon(
            MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_THREAD_PER_CONNECTION | (tls_ ? MHD_USE_TLS : 0), 0,
            nullptr, nullptr, &Serve, this, MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_URI_LOG_CALLBACK,
            &Begin, nullptr, MHD_OPTION_NOTIFY_COMPLETED, &Finish, nullptr,
            // Without TLS, the list of options ends here.
            tls_ ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END, tls_ ? tls_->certificate.c_str() : nullptr,
            MHD_OPTION_HTTPS_MEM_KEY, tls_ ? tls_->key.c_str() : nullptr, MHD_OPTION_END);
        if (!daemon_) throw std::runtime_error("The test server cannot start");
    }
    // Stopping waits for the connection threads, so the handler, the mutex and the list are still
    // alive while any thread uses them.
    ~TestServer() { MHD_stop_daemon(daemon_); }

    int Port() const { return MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port; }
    std::string Url(const std::string& target) const {
        // The certificate is made out to "localhost", so a client that checks the name needs that
        // host and not the address.
        return (tls_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(Port()) + target;
    }

    // The targets of the requests so far, in the order their handlers returned.
    std::vector<std::string> Handled() const {
        const std::scoped_lock lock(mutex_);
        return handled_;
    }

private:
    // What this returns becomes the context that Serve and Finish receive for the same request.
    static void* Begin(void*, const char* target, MHD_Connection*) { return new Request{target}; }
    static void Finish(void*, MHD_Connection*, void** request, MHD_RequestTerminationCode) {
        delete static_cast<Request*>(*request);
    }

    static MHD_Result Serve(void* self, MHD_Connection* connection, const char*, const char*, const char*,
                            const char* upload, std::size_t* upload_size, void** context) {
        auto& server = *static_cast<TestServer*>(self);
        auto& request = *static_cast<Request*>(*context);
        // The first call brings only the headers. Answering MHD_YES without a reply asks for the
        // body, which comes in pieces until a call with a size of 0.
        if (!std::exchange(request.has_begun, true)) return MHD_YES;
        if (*upload_size > 0) {
            // Setting the size to 0 reports the whole piece as consumed.
            request.body.append(upload, std::exchange(*upload_size, 0));
            return MHD_YES;
        }
        // Runs outside the lock, so a handler that blocks holds up neither other connections nor
        // Handled().
        Reply reply = server.handler_(request);
        {
            const std::scoped_lock lock(server.mutex_);
            // Dropped requests are listed too, since this comes before the connection is cut.
            server.handled_.push_back(request.target);
        }
        if (reply.is_dropped) return MHD_NO;
        // The reply is a local variable, so the library has to take its own copy of the body.
        MHD_Response* response =
            MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
        const MHD_Result result = MHD_queue_response(connection, reply.status, response);
        // Gives up this function's reference only. The queued response keeps its own until it is
        // sent.
        MHD_destroy_response(response);
        return result;
    }

    Handler handler_;
    std::optional<TestCertificate> tls_;
    mutable std::mutex mutex_;
    std::vector<std::string> handled_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace spinwright::platform
