/*
 * Keeps a bucket page's entries packed from the first entry word on, with the count in memory
 * derived from the page's last word used. read_fresh has to succeed before entries are used;
 * append and remove then change only the held page and keep count and last word in step, and the
 * caller writes the page back.
 */
#include "database/kernel/sessions/bucket_page.h"

#include <algorithm>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/sessions/session_files.h"

namespace krv {

namespace bp = db_bucket_page;

bool db2_bucket_entry_count(std::span<const int32_t> page, int32_t& count) {
    const int32_t last = page[bp::kLastWordUsed];
    // An empty page has 2 here, so a last word of 8 gives (8 - 2) / 3 = 2 entries, while 7 would
    // end inside an entry and is refused.
    const int32_t words = last - bp::kEmptyLastWordUsed;
    if (words < 0 || words % bp::kEntryWords != 0 || last >= static_cast<int32_t>(page.size())) {
        db_consistency_error("The last word used on page 1 is %d", last);
        return false;
    }
    count = words / bp::kEntryWords;
    return true;
}

bool Db2BucketPage::read_fresh(int32_t dbno, int32_t extno) {
    return page_.read_fresh(dbno, {kDbBucketPage, extno}) &&
           db2_bucket_entry_count(page_.words(), count_);
}

// Asked for user 0, this finds the first free entry.
int32_t Db2BucketPage::entry_of_user(int32_t user_number) const {
    for (int32_t entry = 0; entry < count_; ++entry) {
        if (user(entry) == user_number) return entry;
    }
    return -1;
}

bool Db2BucketPage::append(int32_t first, int32_t sequence_number, int32_t user_number) {
    const int32_t last = page_[bp::kLastWordUsed];
    // The new entry's last word may be at most the page's last index, page size - 1. The test
    // comes before any change, so a full page stays as it was.
    if (last + bp::kEntryWords > db2_page_size() - 1) return db2_fail(kDb2BucketPageFull);
    const int32_t entry = count_++;
    first_word(entry) = first;
    sequence(entry) = sequence_number;
    user(entry) = user_number;
    page_[bp::kLastWordUsed] = last + bp::kEntryWords;
    return true;
}

void Db2BucketPage::remove(int32_t entry) {
    const auto words = page_.words();
    const auto from = words.begin() + at(entry + 1);
    const auto end = words.begin() + at(count_);
    // Copying forward is correct for this overlap because the target lies before the source.
    // Removing entry 0 of three moves words 6 to 11 down to 3 to 8, and the last word used falls
    // from 11 to 8; removing the last entry copies nothing.
    std::copy(from, end, words.begin() + at(entry));
    --count_;
    page_[bp::kLastWordUsed] -= bp::kEntryWords;
}

}  // namespace krv
