#pragma once
// The ids file a snapshot writes beside each 3D view's picture: what every
// pixel shows, by the segment that drew it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace krv::testing {

// "PLVIDS01", width, height, then per pixel its segment, identifier and
// face, little-endian words, rows from the top.
struct IdBuffer {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<std::array<int32_t, 5>> pixels;
    std::array<int32_t, 2> segment(int32_t x, int32_t y) const {
        const std::array<int32_t, 5>& pixel = pixels[static_cast<std::size_t>(y * width + x)];
        return {pixel[0], pixel[1]};
    }
};

// The file read whole; nothing when it is not an ids file.
std::optional<IdBuffer> read_ids(const std::filesystem::path& file);

}  // namespace krv::testing
