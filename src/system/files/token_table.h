#pragma once
// The token table MNTOKN and the codes its entries hold. Shared by the file
// layer's own sources only; other parts go through file_tokens.h.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/os/pipes.h"
#include "system/files/file_tokens.h"

namespace krv {

enum class AccessMode : int32_t { closed = 1, read, write, modify, append, qsread, qxmodify };
enum class FileType : int32_t { none = 0, st, sb, db };
enum class Permanence : int32_t { file = 1, work, noname };
enum class Existence : int32_t { old_file = 1, new_file, unknown };
enum class Concurrency : int32_t { locked = 1, free, shared, queued };
enum class CarriageControl : int32_t { none = 0, fcc, ncc };

// A plain loop: every transfer asks this, and the library's find was not
// inlined for a list of two.
inline bool mode_in(AccessMode mode, std::initializer_list<AccessMode> modes) {
    for (const AccessMode each : modes) {
        if (each == mode) return true;
    }
    return false;
}

// Attribute marks, one bit each.
namespace mark {
inline constexpr int32_t read_only = 1 << 0;
inline constexpr int32_t no_delete = 1 << 1;
inline constexpr int32_t explicit_concurrency = 1 << 2;
inline constexpr int32_t locked_if_fast = 1 << 3;
inline constexpr int32_t carriage_control_given = 1 << 4;
inline constexpr int32_t variable_given = 1 << 5;
inline constexpr int32_t auto_delete = 1 << 6;
inline constexpr int32_t no_blank_pad = 1 << 7;
}  // namespace mark

inline constexpr int32_t kRecordFormVariable = 2;
inline constexpr int32_t kDefaultLineLength = 128;
inline constexpr std::size_t kTransferBufferSize = 512;
inline constexpr std::size_t kFileNameLength = kLongestFileName;
// The prefix that marks the stored name of a pipe.
inline constexpr std::string_view kPipePrefix = "\\\\.\\pipe\\";

// One entry, in the order the table has always kept.
struct FileTokenEntry {
    int32_t in_use = 0;
    AccessMode mode = AccessMode::closed;
    FileType type = FileType::none;
    Permanence permanence = Permanence::file;
    Existence existence = Existence::old_file;
    Concurrency concurrency = Concurrency::locked;
    CarriageControl carriage_control = CarriageControl::none;
    int32_t record_length = 0;  // DB: block size in words; ST: longest line
    int32_t record_form = 0;
    int32_t handle = -1;        // the system's handle while the mode is not CLOSED
    int32_t marks = 0;

    bool marked(int32_t bit) const { return (marks & bit) != 0; }
};

struct TransferBuffer {
    std::array<char, kTransferBufferSize> data{};
    int32_t fill = 0;       // bytes waiting to be written, or valid for reading
    int32_t position = 0;   // next byte to read
    bool present = false;   // only while the mode is not CLOSED
};

// What the table keeps beside each entry.
struct FileTokenExtras {
    std::array<char, kFileNameLength + 1> name{};  // zero-terminated
    bool pipe = false;
    os::PipeEnd pipe_end;
    TransferBuffer buffer;
    int32_t held_record = 0;  // the block a FREE file holds, 0 none
    // Written, cut or made through the token since its last flush: a DB
    // file left with nothing of the token's own unflushed is not flushed
    // again as it leaves MODIFY or QXMODIFY.
    bool unflushed = false;
    std::vector<uint32_t> swap_area;  // the words of a run of blocks in the file's byte order
};

struct FileTokenTable {
    std::array<FileTokenEntry, 512> entries{};
    std::array<FileTokenExtras, 512> extras{};
    int32_t last_issued = 0;
    bool low_token_preference = true;
    std::array<char, 64> status{};
};
FileTokenTable& MNTOKN();

// The entry and extras of a token known to be valid.
inline FileTokenEntry& token_entry(int32_t token) { return MNTOKN().entries[static_cast<std::size_t>(token - 1)]; }
inline FileTokenExtras& token_extras(int32_t token) { return MNTOKN().extras[static_cast<std::size_t>(token - 1)]; }
// True when the token is 1 to 512 and in use; otherwise TNV is set.
bool token_valid(int32_t token);
std::string_view token_name(int32_t token);
void set_token_name(int32_t token, std::string_view name);
// Clears an entry and everything beside it (closing nothing).
void free_token(int32_t token);

}  // namespace krv
