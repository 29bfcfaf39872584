#pragma once
// The routine layer's file types and access mode numbers. A caller names a
// file type by number (its record layout and, for work files, its name
// prefix) and an access mode by number (100 x sharing + access); this layer
// turns them into the file layer's attribute words.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kFileTypeCount = 65;
inline constexpr std::size_t kLayoutTextLength = 20;
inline constexpr std::size_t kWorkPrefixLength = 32;

// The file-type table (a shared record): entry n - 1 is type n. A blank layout
// means the type is not defined.
struct FileTypeTable {
    struct Entry {
        std::string layout;  // at most 20 characters
        std::string prefix;  // at most 32 characters
    };
    std::array<Entry, kFileTypeCount> entries;
};
FileTypeTable& file_type_table();

// Fills the table with the module's file types; every other entry is blank.
void FITINI();

// Replaces a type's work-file prefix (the module start-up moves its junk files).
void set_work_prefix(int32_t type, std::string_view prefix);

// The layout text of a type, blank when the type is not defined or out of range.
std::string_view file_type_layout(int32_t type);
// The work-file prefix of a type, blank when it has none.
std::string_view file_type_prefix(int32_t type);

// The layout text, or "File type unset"; the work-file prefix, or "File
// prefix unset". Blank-padded into text.
void FITYPQ(int32_t type, std::span<char> text);
void FWPREF(int32_t type, std::span<char> text);

// The access word of a mode, blank-padded to the text's length (6 or 8), and
// the sharing word in 7 characters.
void FIMODW(int32_t mode, std::span<char> text);
void FISHRW(int32_t mode, std::span<char> text);

// Status 0; 4 when the access number (mode mod 100) is not 0 to 7, with the
// mode kept for the message; 14 when the type is not defined, with the type kept.
void FIVALD(int32_t mode, int32_t type, int32_t& status);

// The access number of reading.
inline constexpr int32_t kReadAccess = 1;

}  // namespace krv
