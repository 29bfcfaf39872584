/*
 * Keeps a table of layouts and work-file prefixes by file type and turns numeric access modes and
 * types into words. FITINI must fill the shared table before the lookups give anything but unset
 * answers, and set_work_prefix may then replace single prefixes. A mode packs two numbers, sharing
 * times 100 plus access, which FIMODW, FISHRW and FIVALD take apart. FIVALD reports a bad mode or
 * type through a status number and the file error record.
 */
#include "system/files/file_types.h"

#include <algorithm>

#include "system/files/file_errors.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// A starting entry for one type. A type without a row keeps an empty layout, which FITYPQ shows as
// unset and FIVALD refuses.
struct TypeRow {
    int32_t type;
    std::string_view layout;
    std::string_view prefix;
};

constexpr TypeRow kTypeRows[] = {
    {1, "DB,BL 512", ""},
    {10, "DB,BL 512", ""},
    {11, "DB,BL 512", ""},
    {12, "DB,BL 512", "%MUVOWK%/dbwork"},
    {14, "DB,BL 512", "%MUVOWK%/dtwork"},
    {15, "ST, VAR 256", ""},
    {16, "ST", "%MUVOWK%/outfil"},
    {17, "ST", ""},
    {36, "ST", ""},
    {18, "SB", ""},
    {58, "SB", ""},
    {19, "SB", "%MUVOWK%/comms"},
    {22, "SB", "%MUVOWK%/macwrk"},
    {28, "SB", "%MUVOWK%/grtwrk"},
    {37, "SB", "%MUVOWK%/rcfxref"},
    {38, "SB", "%MUVOWK%/rcfdl"},
    {39, "SB", "%MUVOWK%/rcfwrk"},
    {47, "SB", "%MUVOWK%/isgwk"},
    {50, "DB,BL 512", "%MUVOWK%/batcop"},
    {54, "DB,BL 32", ""},
    {62, "ST", "%MUVOWK%/isohit"},
};

// Access words by access number (rows) and sharing column: s = 0, s = 2 or 3,
// s = 4, any other s.
constexpr std::string_view kAccessWords[8][4] = {
    {"CLOSED", "CLOSED", "CLOSED", "CLOSED"},
    {"READ", "READ", "QSREAD", "READ"},
    {"WRITE", "", "", ""},
    {"MODIFY", "MODIFY", "QXMODIFY", "MODIFY"},
    {"APPEND", "", "", ""},
    {"QXMODIFY", "QXMODIFY", "QXMODIFY", "QXMODIFY"},
    {"QSREAD", "QSREAD", "QSREAD", "QSREAD"},
    {"READ", "READ", "", ""},
};

// Guards the index type - 1: type 0 would otherwise wrap to a huge unsigned index.
constexpr bool valid_type(int32_t type) { return type >= 1 && type <= kFileTypeCount; }

// The remainder keeps the sign, so mode -1 gives access -1, which the range checks refuse. Mode
// 403 gives access 3 and sharing 4, hence "QXMODIFY" from FIMODW and ",QUEUED" from FISHRW.
int32_t access_number(int32_t mode) { return mode % 100; }
int32_t sharing_number(int32_t mode) { return mode / 100; }

std::size_t sharing_column(int32_t sharing) {
    switch (sharing) {
        case 0: return 0;
        case 2:
        case 3: return 1;
        case 4: return 2;
        default: return 3;
    }
}

std::string cut(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

}  // namespace

FileTypeTable& file_type_table() {
    static FileTypeTable table;
    return table;
}

void FITINI() {
    FileTypeTable& table = file_type_table();
    // Clearing first means that a repeated call also drops prefixes set by set_work_prefix.
    table.entries.fill({});
    for (const TypeRow& row : kTypeRows) {
        FileTypeTable::Entry& entry = table.entries[static_cast<std::size_t>(row.type - 1)];
        entry.layout = row.layout;
        entry.prefix = row.prefix;
    }
}

// An invalid type is ignored without a report. The prefix is trimmed before it is cut, so trailing
// blanks do not count towards the length.
void set_work_prefix(int32_t type, std::string_view prefix) {
    if (!valid_type(type)) return;
    file_type_table().entries[static_cast<std::size_t>(type - 1)].prefix = cut(trim_right(prefix), kWorkPrefixLength);
}

std::string_view file_type_layout(int32_t type) {
    if (!valid_type(type)) return {};
    return trim_right(file_type_table().entries[static_cast<std::size_t>(type - 1)].layout);
}

// The view refers to the table's entry, so it must not be kept across FITINI or set_work_prefix.
// Trimming again matters because a cut prefix can end in a blank.
std::string_view file_type_prefix(int32_t type) {
    if (!valid_type(type)) return {};
    return trim_right(file_type_table().entries[static_cast<std::size_t>(type - 1)].prefix);
}

void FITYPQ(int32_t type, std::span<char> text) {
    const std::string_view layout = file_type_layout(type);
    put_padded(text, layout.empty() ? "File type unset" : layout);
}

void FWPREF(int32_t type, std::span<char> text) {
    const std::string_view prefix = file_type_prefix(type);
    put_padded(text, prefix.empty() ? "File prefix unset" : prefix);
}

void FIMODW(int32_t mode, std::span<char> text) {
    const int32_t access = access_number(mode);
    if (access < 0 || access > 7) {
        put_padded(text, {});
        return;
    }
    // Some combinations have an empty word, such as access 2 with any sharing but 0, and give a
    // blank answer like an access number out of range.
    put_padded(text, kAccessWords[access][sharing_column(sharing_number(mode))]);
}

void FISHRW(int32_t mode, std::span<char> text) {
    switch (sharing_number(mode)) {
        case 0: put_padded(text, {}); break;
        case 3: put_padded(text, ",FREE"); break;
        case 4: put_padded(text, ",QUEUED"); break;
        default: put_padded(text, ",SHARED"); break;
    }
}

// The mode is checked first: when both arguments are bad, the status is 4 and the type is not
// recorded. On success the error record keeps its earlier values.
void FIVALD(int32_t mode, int32_t type, int32_t& status) {
    status = 0;
    const int32_t access = access_number(mode);
    if (access < 0 || access > 7) {
        status = 4;
        file_error_record().values[0] = mode;
    } else if (file_type_layout(type).empty()) {
        status = 14;
        file_error_record().values[2] = type;
    }
}

}  // namespace krv
