#pragma once
// What the writer, the reader and the area error routines of the save file
// share: the transfer's status, cleared by an error routine, and the
// records the file's routines print.
// Implemented in save_file_errors.cpp and save_file_header.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

struct SaveFileTransferRecord {
    bool ok = true;
};
SaveFileTransferRecord& save_file_transfer();

// The forms debug level at which the header's version and screen
// mismatches are printed and let through, and the rebuild is reported.
inline constexpr int32_t kSaveFileOverrideLevel = 5;
bool save_file_override();

// One record on the standard output.
void save_file_record(std::string_view text);

// Fills a header element of 15 words and 5 strings from this program's
// state (save_file_header.cpp).
void fill_save_header(int32_t header);

}  // namespace krv
