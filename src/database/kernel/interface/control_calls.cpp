#include "database/kernel/interface/control_calls.h"

#include <array>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/pages/page_frames.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

constexpr int32_t kDatabaseBits = 0x1FFF;

}  // namespace

void DFINIS() {
    db_call_frame(db_operation_index("DFINIS"), [] { db5_finish(); });
}

void DSTUSR(std::string_view user_identifier, int32_t user_number) {
    db_call_frame(db_operation_index("DSTUSR"), [&] {
        std::array<int32_t, kDbTextWords> words{};
        const int32_t count = PACKTX(user_identifier, words);
        db5_set_user(words, count, user_number);
    });
}

void DSTOUT(std::span<int32_t, 5> element_counts, std::span<int32_t, 2> page_counts) {
    db_call_frame(db_operation_index("DSTOUT"),
                  [&] { db5_get_statistics(element_counts, page_counts); });
}

void DQLEFT(int32_t& number) {
    db_call_frame(db_operation_index("DQLEFT"), [&] { number = db1_get_no_of_free_page_frames(); });
}

void DINCIP(int32_t pages) {
    db_call_frame(db_operation_index("DINCIP"), [&] { db1_increase_incore_pages(pages); });
}

void DFTONO(std::span<const int32_t, 2> reference, int32_t& database) {
    db_call_frame(db_operation_index("DFTONO"), [&] { database = reference[0] & kDatabaseBits; });
}

}  // namespace krv
