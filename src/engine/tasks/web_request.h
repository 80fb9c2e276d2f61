#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "platform/http.h"

namespace spinwright {

// An HTTP request for a task to wait on. Once made it is always delivered: stopping the task drops
// only the reply.
//     const WebRequest request = WebRequest::Get(url);
//     const Task reply = request.Wait();
//     co_await reply;
class WebRequest {
public:
    // Requests that share an ordering key reach the server in the order they were made.
    static WebRequest Get(std::string url, std::string ordering_key = {},
                          platform::Resend resend = platform::Resend::Allowed);
    static WebRequest PostForm(std::string url, std::vector<platform::FormField> fields);

    bool IsDone() const { return response_->has_value(); }
    // Ends in the frame in which the reply arrives.
    Task Wait() const;
    // Throws before it is done.
    const platform::HttpResponse& Response() const { return response_->value(); }

private:
    platform::HttpCallback Receiver() const;

    std::shared_ptr<std::optional<platform::HttpResponse>> response_ =
        std::make_shared<std::optional<platform::HttpResponse>>();
};

}  // namespace spinwright
