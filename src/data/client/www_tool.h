#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace spinwright {

// Moves files by form posts, and reports in the log.
class WWWTool : public MMOSingleton<WWWTool> {
public:
    static Task UploadFile(std::string url, std::string path);
    // Logs the file without storing it.
    static Task DownloadFile(std::string url, std::string name);
};

}  // namespace spinwright
