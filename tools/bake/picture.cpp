/*
 * Encodes a picture as PNG in memory and only then writes it, so a failed encoding leaves the
 * target file untouched.
 */
#include "bake/picture.h"

#include <stb_image_write.h>

#include "bake/source.h"

namespace spinwright::bake {

void Picture::WritePng(const std::filesystem::path& file) const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // The final 0 tells stb that the rows follow each other without gaps.
    if (!stbi_write_png_to_func(append, &bytes, width, height, sizeof(Pixel), pixels.data(), 0)) {
        throw BakeError(file.string() + ": cannot be encoded");
    }
    WriteFile(file, bytes);
}

}  // namespace spinwright::bake
