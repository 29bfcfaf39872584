// Writing the header values that may change after a file is made.
#include <algorithm>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/sessions/header_values.h"
#include "database/kernel/sessions/session_files.h"

namespace krv {
namespace {

int32_t writable_word(int32_t item) {
    if (item == kDbAccessItem) return db_header::kAccess;
    if (item == kDbCreatorValueItem) return db_header::kVariant;
    if (item == kDbNextBucketItem) return db_header::kNextBucket;
    if (item == kDbNacCountItem) return db_header::kNacCount;
    return -1;
}

// Sets words of the header page from first and writes it in place. A file
// shared with other writers is held exclusively meanwhile, and its header
// page is read afresh so that their changes are not written over.
bool write_header_words(int32_t dbno, int32_t extno, int32_t switch_mode, int32_t first,
                        std::span<const int32_t> values) {
    if (!db2_real_numbers(dbno, extno)) return false;
    Db2ExclusiveFile file;
    if (switch_mode == 1 && !file.take(dbno, extno)) return false;
    Db2HeldPage header;
    const Db2PageId pgid{kDbHeaderPage, extno};
    if (!(switch_mode == 1 ? header.read_fresh(dbno, pgid) : header.read(dbno, pgid))) return false;
    std::copy(values.begin(), values.end(), header.words().begin() + first);
    if (!header.write_in_place()) return false;
    header.release();
    return file.give_back();
}

}  // namespace

bool db2_put_p0_int_att(int32_t dbno, int32_t extno, int32_t switch_mode, int32_t item,
                        int32_t value) {
    const Db5Section section("2.3.14", "db2_put_p0_int_att");
    const int32_t word = writable_word(item);
    if (word < 0) return db2_unknown_item(item);
    const std::array<int32_t, 1> values{value};
    return write_header_words(dbno, extno, switch_mode, word, values);
}

bool db2_put_p0_arr_att(int32_t dbno, int32_t extno, int32_t switch_mode, int32_t item,
                        std::span<const int32_t> words, int32_t size) {
    const Db5Section section("2.3.11", "db2_put_p0_arr_att");
    if (item != kDbNextReferenceItem) return db2_unknown_item(item);
    if (size != 2 || words.size() < 2) {
        db_set_error(kDb2SizeTooSmall, "Given size is %d, required size is %d", size, 2);
        return false;
    }
    return write_header_words(dbno, extno, switch_mode, db_header::kNextReference, words.first(2));
}

bool db2_put_page0_int_att(int32_t dbno, int32_t item, int32_t value) {
    const Db5Section section("2.3.13", "db2_put_page0_int_att");
    int32_t extno = 0;
    int32_t shared = 0;
    return db2_shared_reading(dbno, extno, shared) &&
           db2_put_p0_int_att(dbno, extno, shared, item, value);
}

bool db2_put_page0_arr_att(int32_t dbno, int32_t item, std::span<const int32_t> words,
                           int32_t size) {
    const Db5Section section("2.3.12", "db2_put_page0_arr_att");
    int32_t extno = 0;
    int32_t shared = 0;
    return db2_shared_reading(dbno, extno, shared) &&
           db2_put_p0_arr_att(dbno, extno, shared, item, words, size);
}

}  // namespace krv
