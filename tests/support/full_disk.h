#pragma once

#include <filesystem>

namespace spinwright {

// A small disk of its own in place of a folder, which the test fills up and frees again as another
// program would. It takes the folder empty, and gives it back empty. Making one needs the right to mount,
// without which IsMounted says no.
class FullDisk {
public:
    explicit FullDisk(std::filesystem::path folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool IsMounted() const { return is_mounted_; }
    // Takes every byte that is left.
    void Fill();
    void Free();

private:
    std::filesystem::path folder_;
    bool is_mounted_ = false;
};

}  // namespace spinwright
