/*
 * Lowers the calling thread's capabilities through raw system calls and restores them on
 * destruction, if lowering them worked.
 */
#include "support/fewer_rights.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace spinwright {

// libc has no call for a thread's capabilities.
FewerRights::FewerRights(std::initializer_list<int> rights) {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct fewer[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(saved_), std::end(saved_), fewer);
    // Only the effective set is reduced; the rights stay permitted, so the destructor can raise
    // them again.
    for (const int right : rights) fewer[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
    is_lowered_ = syscall(SYS_capset, &header_, fewer) == 0;
}

FewerRights::~FewerRights() {
    if (is_lowered_) syscall(SYS_capset, &header_, saved_);
}

bool WithoutOverride::Works(const std::filesystem::path& probe) {
    std::filesystem::create_directories(probe / "inside");
    chmod(probe.c_str(), 0);
    struct stat status {};
    const bool is_kept_out = stat((probe / "inside").c_str(), &status) != 0 && errno == EACCES;
    // Restored so that the probe folder can be entered and removed later.
    chmod(probe.c_str(), 0755);
    return is_kept_out;
}

}  // namespace spinwright
