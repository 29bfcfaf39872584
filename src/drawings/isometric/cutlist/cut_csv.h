#pragma once
// Lines of the cut list's comma-separated files split into fields.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace krv {

// The cut list's code for a line with too few fields (or one too long to read).
inline constexpr int32_t kIppShortLine = 7;
// A longer line is skipped, not read: it gives no fields at all.
inline constexpr std::size_t kIppLineLimit = 64 * 1024;

// Reads the next line and appends its fields (emptying the list first when
// clear is set). The stream's state tells the end of the file.
std::istream& ipp_readCsvLine(std::istream& in, std::vector<std::string>& fields, bool clear);

// kIppShortLine when the list holds fewer than count fields, else 0.
int32_t ipp_needFields(const std::vector<std::string>& fields, std::size_t count);

}  // namespace krv
