#include "framework/files/define_debug.h"

#include <fstream>

#include "framework/constants/assets_path.h"
#include "framework/files/file_tool.h"

namespace spinwright::DefineDebug {

void Write(const std::string& line) {
    spinwright::Log::Info("{}", line);
    const std::string file = AssetsPath::PersPath::DEBUG_INFOMASION();
    if (std::filesystem::exists(file)) {
        std::ofstream(file, std::ios::app) << line << '\n';
    } else {
        FileTool::CreateDirectory(file, true);
    }
}

}  // namespace spinwright::DefineDebug
