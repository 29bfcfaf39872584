/*
 * Fills a caller's array and keeps the caller's count and error up to date through references, so
 * array, count and error must outlive the list.
 */
#include "database/project/sysdblib/reference_list.h"

namespace krv {

// Room is counted in whole entries: 7 words at 3 per entry hold 2. Construction resets the
// caller's count and error.
ReferenceList::ReferenceList(std::span<int32_t> entries, int32_t& count, int32_t& error, int32_t words_per_entry,
                             int32_t limit)
    : entries_(entries),
      count_(count),
      error_(error),
      words_(words_per_entry),
      room_(static_cast<int32_t>(entries.size()) / words_per_entry),
      limit_(limit) {
    count_ = 0;
    error_ = 0;
}

bool ReferenceList::add(std::span<const int32_t, 2> reference, int32_t type) {
    // The bound is tested before the room, so a list that reaches both at once stops without an
    // error.
    if (count_ >= limit_) return false;
    if (count_ >= room_) {
        error_ = kListFullError;
        return false;
    }
    const auto at = static_cast<std::size_t>(count_ * words_);
    entries_[at] = reference[0];
    entries_[at + 1] = reference[1];
    if (words_ == 3) entries_[at + 2] = type;
    ++count_;
    return true;
}

}  // namespace krv
