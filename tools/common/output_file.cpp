/*
 * Splits words into bytes by shifting, whatever the machine's own byte order, and replaces a file
 * by way of a partial one beside it.
 */
#include "output_file.h"

#include <fstream>
#include <system_error>

namespace krv_tools {

void put_word(std::string& bytes, int32_t word) {
    const auto value = static_cast<uint32_t>(word);
    // 258 goes out as 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift));
}

bool replace_file(const std::filesystem::path& output, std::string_view bytes) {
    const std::filesystem::path partial = output.string() + ".partial";
    {
        // The inner block closes the stream before the rename; the flush brings a late write error
        // to the check.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(partial, output, failure);
    if (failure) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
    return !failure;
}

}  // namespace krv_tools
