/*
 * Bridges HTTP callbacks to tasks: the callback fills a shared slot, which the waiting task polls
 * once a frame.
 */
#include "engine/tasks/web_request.h"

#include "platform/device.h"

namespace spinwright {
namespace {

// By value, so that the coroutine's frame keeps the slot alive after the caller's request is gone.
Task WaitFor(WebRequest request) {
    while (!request.IsDone()) co_await NextFrame{};
}

}  // namespace

WebRequest WebRequest::Get(std::string url, std::string ordering_key, platform::Resend resend) {
    WebRequest request;
    platform::Http().Get(std::move(url), request.Receiver(), std::move(ordering_key), resend);
    return request;
}

WebRequest WebRequest::PostForm(std::string url, std::vector<platform::FormField> fields) {
    WebRequest request;
    platform::Http().PostForm(std::move(url), std::move(fields), request.Receiver());
    return request;
}

Task WebRequest::Wait() const {
    return WaitFor(*this);
}

platform::HttpCallback WebRequest::Receiver() const {
    // Capturing the slot, not `this`, lets a late reply land after every WebRequest is destroyed.
    return [slot = response_](const platform::HttpResponse& response) { *slot = response; };
}

}  // namespace spinwright
