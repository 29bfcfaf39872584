// The session and header values of a damaged file read through its file
// token, as listings of files read them: the whole input is the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/sessions/header_values.h"
#include "database/kernel/sessions/session_values.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::require;

namespace {

// This comes to 131072 bytes; a longer input is dropped before anything is written to disk.
constexpr std::size_t kMostBytes = 64 * 2048;  // keeps one input quick

using krv::fuzzing::forget_error;

// The items are grouped by the reader that takes them: these answer with one integer each. An item
// moved to another group would go through a different call.
constexpr std::array kIntegerItems{
    krv::kDbDatabaseItem,        krv::kDbNewestSessionPageItem, krv::kDbNewestSessionItem,
    krv::kDbNextBucketItem,      krv::kDbLastWriterItem,        krv::kDbChildCountItem};
constexpr std::array kArrayItems{krv::kDbNextReferenceItem, krv::kDbCreatorArrayItem,
                                 krv::kDbSessionListItem, krv::kDbChildListItem};
// Unlike the two groups above, these are asked with a session number as well as the token.
constexpr std::array kSessionItems{krv::kDbPreviousSessionItem, krv::kDbFirstPageItem,
                                   krv::kDbFileSizeItem, krv::kDbBaseSessionItem};
constexpr std::array kSessionArrays{krv::kDbDateItem, krv::kDbUserNameItem, krv::kDbCommentItem,
                                    krv::kDbIndexTable, krv::name_code("ROUTES")};

// The readers' own answers are ignored, as a damaged file may give any. The kernel error is
// dropped after each call so that it does not carry over into the next one.
void read_values(int32_t token) {
    int32_t value = 0;
    // The zeros matter: if the details call sets no database number, dbno stays 0 and the check at
    // the end passes.
    int32_t dbno = 0, extno = 0, type = 0, size = 0, writer = 0, access = 0;
    krv::db2_get_db_file_details(token, dbno, extno, type, size, writer, access);
    forget_error();
    std::array<int32_t, 512> words{};
    for (const int32_t item : kIntegerItems) {
        krv::db2_get_tok_page0_int_att(token, item, value);
        forget_error();
    }
    for (const int32_t item : kArrayItems) {
        // The count goes in as the room, 512 words, and is set afresh for each item so that
        // nothing left by the item before can change it.
        int32_t count = static_cast<int32_t>(words.size());
        krv::db2_get_tok_page0_arr_att(token, item, words, count);
        forget_error();
    }
    // A reference takes two words, so the 512 words have room for 256 references.
    int32_t references = static_cast<int32_t>(words.size() / 2);
    krv::db2_get_tok_page0_ref_arr_att(token, krv::kDbBucketListItem, words, references);
    forget_error();
    // These numbers are asked for whether or not the file has such sessions.
    for (const int32_t sesno : {1, 2, 3, 7}) {
        for (const int32_t item : kSessionItems) {
            krv::db2_get_tok_session_int_att(token, sesno, item, value);
            forget_error();
        }
        for (const int32_t item : kSessionArrays) {
            int32_t count = static_cast<int32_t>(words.size());
            krv::db2_get_tok_session_arr_att(token, sesno, item, words, count);
            forget_error();
        }
    }
    // Whatever the file held, the token is not left registered.
    int32_t registered = 0;
    // For a file that gave a database number other than 0, finding a token under that number and
    // extract fails the run.
    require(!krv::db1_get_token(dbno, extno, registered) || dbno == 0, "the file's token is forgotten");
    forget_error();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_kernel(60);
    forget_error();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1 || size > kMostBytes) return 0;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string path = krv::fuzzing::scratch_directory().write("input.dat", file);
    int32_t token = 0;
    // A file refused here ends the run before any reader is called, and there is no token to lose.
    if (!krv::FHFIND(path, "OLD,SHARED,READ", "DB,BL 512", token)) return 0;
    read_values(token);
    krv::FHLOSE(token, "KEEP");
    return 0;
}
