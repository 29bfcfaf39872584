/*
 * Reads an ids file whole and unpacks it into an IdBuffer, giving nothing when the mark, the size
 * or the length is wrong.
 */
#include "view_ids.h"

#include <string>

#include "support/temp_dir.h"

namespace krv::testing {

std::optional<IdBuffer> read_ids(const std::filesystem::path& file) {
    const std::string bytes = read_whole_file(file);
    const auto word = [&bytes](std::size_t at) {
        uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return static_cast<int32_t>(value);
    };
    // The length is tested first, as word() reads its four bytes without a check.
    if (bytes.size() < 16 || bytes.substr(0, 8) != "PLVIDS01") return std::nullopt;
    IdBuffer ids;
    ids.width = word(8);
    ids.height = word(12);
    const std::size_t count = static_cast<std::size_t>(ids.width) * static_cast<std::size_t>(ids.height);
    // A 2 by 3 picture needs 16 + 6 * 20 = 136 bytes exactly.
    if (ids.width <= 0 || ids.height <= 0 || bytes.size() != 16 + count * 20) return std::nullopt;
    ids.pixels.resize(count);
    for (std::size_t p = 0; p < count; ++p) {
        for (std::size_t w = 0; w < 5; ++w) ids.pixels[p][w] = word(16 + p * 20 + w * 4);
    }
    return ids;
}

}  // namespace krv::testing
