#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/records/record.h"

namespace spinwright {

enum class VesionType { Normal, Must };

// The version manifest.
struct VesionMsg : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    // Such as "1.2.8_Must". Any other word after the "_" makes the update optional.
    std::string Version;
    std::string Introduce;
    // The store links.
    std::string Orgin, Orgin_TapTap, Orgin_HaoYouKuaiBao, Orgin_YingYongBao, Orgin_AppStore;
};

// Fetches the manifest into GameData::VesionMsg once per visit of the login scene, and opens the update
// screen when it names a newer version.
class VersionControl : public Component {
public:
    void CheckVersion();
    // Whether the dotted version is newer than the app's. A missing part counts as 0; one that is no
    // number throws platform::FormatError.
    static bool CompareVersion(const std::string& version);
    static void PrintTestJson();

private:
    void OnFirstFrame() override;
    static Task GetRequest(std::string url);
};

}  // namespace spinwright
