#pragma once
// The entries of a bucket page (page 1), three words each from word 3: the
// first word of the bucket's references, the next sequence number as last
// recorded, and the user who holds the bucket (0: free). Word 2 is the last
// word in use.
#include <cstdint>
#include <span>

#include "database/kernel/databases/held_page.h"

namespace krv {

// The number of entries of a bucket page; a last word that does not end an
// entry inside the page is an internal consistency error (406).
bool db2_bucket_entry_count(std::span<const int32_t> page, int32_t& count);

// The bucket page of one file, held while in use.
class Db2BucketPage {
public:
    // Drops the page from memory and reads it from the file, then checks it.
    bool read_fresh(int32_t dbno, int32_t extno);
    bool write_in_place() const { return page_.write_in_place(); }

    int32_t count() const { return count_; }
    int32_t& first_word(int32_t entry) const { return page_[at(entry)]; }
    int32_t& sequence(int32_t entry) const { return page_[at(entry) + 1]; }
    int32_t& user(int32_t entry) const { return page_[at(entry) + 2]; }

    // The first entry held by the user, or -1.
    int32_t entry_of_user(int32_t user_number) const;
    // Adds an entry at the end: 514 when the page has no room for it.
    bool append(int32_t first, int32_t sequence_number, int32_t user_number);
    // Takes an entry out; the later ones move down.
    void remove(int32_t entry);

private:
    static int32_t at(int32_t entry) { return db_bucket_page::kFirstEntry + entry * db_bucket_page::kEntryWords; }

    Db2HeldPage page_;
    int32_t count_ = 0;
};

}  // namespace krv
