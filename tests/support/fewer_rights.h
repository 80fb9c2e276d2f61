#pragma once

#include <linux/capability.h>

#include <filesystem>
#include <initializer_list>

namespace spinwright {

// While it lives, this thread gives up the named rights of root (CAP_DAC_OVERRIDE, say), so that the
// permissions of files hold for it as for a player, and for a game that it runs. Capabilities belong to a
// thread, so the local server's own thread keeps them. Where the rights cannot be changed, nothing is.
class FewerRights {
public:
    explicit FewerRights(std::initializer_list<int> rights);
    ~FewerRights();
    FewerRights(const FewerRights&) = delete;
    FewerRights& operator=(const FewerRights&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool is_lowered_ = false;
};

// Root may read and search any folder, whatever its permissions. Without these rights this thread may
// not, and so neither may a game that it starts.
class WithoutOverride : public FewerRights {
public:
    WithoutOverride() : FewerRights{CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH} {}

    // Whether a folder with no permissions now keeps this thread out.
    static bool Works(const std::filesystem::path& probe);
    // The same, for a test to ask before it gives up the rights itself.
    static bool WorksHere(const std::filesystem::path& probe) {
        const WithoutOverride without_override;
        return Works(probe);
    }
    // Why a test that needs it is skipped where it does not work.
    static constexpr const char* kSkip =
        "Even without CAP_DAC_OVERRIDE, a folder with no permissions does not keep this user out";
};

}  // namespace spinwright
