/*
 * Guards the library's formatted print and item transfers against a missing file and, for the
 * transfers, against counts that the buffer cannot hold.
 */
#include "runtime/console/stream_files.h"

#include <cstdarg>

namespace krv {

int32_t FILPRF(std::FILE* file, const char* format, ...) {
    if (!file || !format) return -1;
    va_list values;
    va_start(values, format);
    int written = std::vfprintf(file, format, values);
    va_end(values);
    return written;
}

std::size_t stream_read_items(std::FILE* file, std::span<std::byte> buffer, std::size_t item_size,
                              std::size_t count) {
    // Dividing avoids the overflow that count * item_size could give, and needs the zero test
    // before it. A 10-byte buffer takes two 4-byte items; a count of 3 reads nothing.
    if (!file || item_size == 0 || count > buffer.size() / item_size) return 0;
    return std::fread(buffer.data(), item_size, count, file);
}

std::size_t stream_write_items(std::FILE* file, std::span<const std::byte> buffer, std::size_t item_size,
                               std::size_t count) {
    if (!file || item_size == 0 || count > buffer.size() / item_size) return 0;
    return std::fwrite(buffer.data(), item_size, count, file);
}

}  // namespace krv
