/*
 * Turns file error numbers into messages for the user. The details of a failure sit in the one
 * record behind file_error_record(), which FLERRN fills and in which FLSNAM can replace the name
 * alone. FLERRM picks the single detail a message needs, sets it as insert 1 and then issues the
 * message, so the record must be filled before FLERRM runs. CFERRM stands apart and takes its
 * texts from a fixed table.
 */
#include "system/files/file_error_reports.h"

#include <algorithm>
#include <string>

#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_tokens.h"
#include "system/process/error_exit.h"
#include "system/files/file_errors.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kOtherFileError = 33;
constexpr int32_t kHighestFileError = 36;

enum class Insert { none, token, mode, type, name, status_text };

// Numbers up to 36 without a case of their own, such as 11, get no insert, while everything above
// 36 gets the token.
Insert insert_for(int32_t status) {
    switch (status) {
        case 2: case 5: case 13: case 26: case 27: case 28: return Insert::token;
        case 4: return Insert::mode;
        case 14: return Insert::type;
        case 6: case 7: case 9: case 12: case 15: case 22: case 30: case 32: case 34: case 36: return Insert::name;
        case 35: return Insert::status_text;
        default: return status > kHighestFileError ? Insert::token : Insert::none;
    }
}

constexpr std::string_view kCommunicationErrors[] = {
    "Can't write communication file",
    "Can't read communication file ",
    "CFCRBL - Requested block id out of range",
    "CFSEBL - Block not found",
    "Block not selected in READ mode",
    "Block not selected in WRITE mode",
};

}  // namespace

void FLSNAM(std::span<const int32_t> counted) {
    FileErrorRecord& record = file_error_record();
    if (counted.empty()) {
        record.name_length = 0;
        return;
    }
    // The count word is held between 0 and what both the span and the 256-word record can take: a
    // count of 300 in an 11-word span keeps 10 characters.
    const auto length = static_cast<std::size_t>(std::clamp<int64_t>(
        counted[0], 0, static_cast<int64_t>(std::min(counted.size() - 1, record.name.size()))));
    std::copy_n(counted.begin() + 1, length, record.name.begin());
    record.name_length = static_cast<int32_t>(length);
}

void FLERRM(int32_t status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FLERRM");
    if (status == 0) return;
    if (status < 0) {
        MRSNCH(1, file_status(), -1);
        PRMESS(kFileMessageModule, kOtherFileError);
        return;
    }
    const FileErrorRecord& record = file_error_record();
    // The names follow the order of FLERRN's value1 to value3, so its callers must pass mode,
    // token and type in that order.
    const auto [mode, token, type] = record.values;
    switch (insert_for(status)) {
        case Insert::token: MRSINT(1, token); break;
        case Insert::mode: MRSINT(1, mode); break;
        case Insert::type: MRSINT(1, type); break;
        case Insert::name: MRSNNM(1, record.name, std::clamp<int32_t>(record.name_length, 0, 256)); break;
        case Insert::status_text: MRSNCH(1, file_status(), -1); break;
        case Insert::none: break;
    }
    PRMESS(kFileMessageModule, status);
}

void CFERRM(int32_t n) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/CFERRM");
    if (n >= 1 && n <= static_cast<int32_t>(std::size(kCommunicationErrors))) {
        TTYLIN(kCommunicationErrors[n - 1]);
        return;
    }
    TTYTXT("Illegal muvo library message nr ");
    TTYIN1(n);
    TTYEOL();
    SYFATL("MUVO library error");
}

}  // namespace krv
