#pragma once
// Thin wrappers over the run-time library's buffered stream files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

namespace krv {

// Formatted print to the file; answers the number of characters written, or -1
// when there is no file.
int32_t FILPRF(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Reads and writes count items of item_size bytes from and to the file; answer
// the number of whole items moved (0 when there is no file, the buffer is too
// small or the size is 0).
std::size_t stream_read_items(std::FILE* file, std::span<std::byte> buffer, std::size_t item_size,
                              std::size_t count);
std::size_t stream_write_items(std::FILE* file, std::span<const std::byte> buffer, std::size_t item_size,
                               std::size_t count);

}  // namespace krv
