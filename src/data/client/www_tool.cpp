/*
 * Sends form posts that upload a local file or ask for one by name, and writes the outcome to the
 * log. Both tasks build their request through a helper, wait for the answer and only then read the
 * response; callers get no result beyond the task itself.
 */
#include "data/client/www_tool.h"

#include "engine/tasks/web_request.h"
#include "platform/files.h"

namespace spinwright {
namespace {

WebRequest PostFile(const std::string& url, const std::filesystem::path& path) {
    const auto bytes = platform::ReadFile(path);
    // UploadFile calls this after its delay, so a missing file raises the exception inside the
    // running task, before any request is made.
    if (!bytes) throw platform::FileError("there is no file " + path.string());
    // Just the last path component is sent, "a.json" for "/tmp/a.json", both as the file part's
    // name and as a field of its own.
    const std::string name = path.filename();
    return WebRequest::PostForm(url, {{"fileName", *bytes, name}, {"name", name}, {"type", "2"}});
}

WebRequest AskForFile(const std::string& url, const std::string& name) {
    return WebRequest::PostForm(url, {{"fileName", name}, {"type", "2"}});
}

}  // namespace

Task WWWTool::UploadFile(std::string url, std::string path) {
    co_await Seconds{0.1f};
    const WebRequest request = PostFile(url, path);
    const Task answered = request.Wait();
    co_await answered;
    if (request.Response().Ok()) {
        Log::Info("文件上传成功 [{}]", path);
    } else {
        Log::Error("文件上传失败 [{}]", path);
        Log::Error("{}", request.Response().error);
    }
}

Task WWWTool::DownloadFile(std::string url, std::string name) {
    const WebRequest request = AskForFile(url, name);
    const Task answered = request.Wait();
    co_await answered;
    const platform::HttpResponse& response = request.Response();
    if (response.Ok()) {
        Log::Info("获取文件[{}]成功", name);
        Log::Info("{} bytes\n{}", response.body.size(), response.body);
    } else {
        Log::Error("获取文件[{}]失败", name);
        Log::Error("{}", response.error);
    }
}

}  // namespace spinwright
