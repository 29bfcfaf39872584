#pragma once
// Element references: their check, the handing out of new ones, and the
// reference cache that maps a reference to where its record lies, so that a
// move to an element seldom walks the index table.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kDb4BadReference = 10;
inline constexpr int32_t kDb4MaxReferenceWord0 = 67108863;  // 26 bits: database and bucket

// A reference that can name an element: word 0 within 26 bits, word 1 not
// negative, a database number other than 0.
constexpr bool db4_reference_is_valid(int32_t word0, int32_t word1) {
    return word0 >= 0 && word0 <= kDb4MaxReferenceWord0 && word1 >= 0 && (word0 & 0x1FFF) != 0;
}

// The same check, failing with 10 and "<code>:Reference is =%d/%d".
bool db4_check_reference(std::span<const int32_t, 2> reference, const char* code);

// The next reference of database dbno: from its block's pair or, when that is
// 0/0 (multiwrite), from a new bucket.
bool db4_get_next_ext_ref(int32_t dbno, std::span<int32_t, 2> reference);

// The cached place of a reference read through the block of (extract,
// session): its record's page_address and element definition, answering the
// frame the page was in when cached, or 0 when the cache has no such entry.
int32_t db4_locate_ref(std::span<const int32_t, 2> reference, int32_t extract, int32_t session,
                       std::span<int32_t, 2> address, std::span<const int32_t>& definition);

void db4_insert_ref(std::span<const int32_t, 2> reference, int32_t extract, int32_t session,
                    std::span<const int32_t, 2> address, int32_t frame,
                    std::span<const int32_t> definition);

void db4_remove_ref(std::span<const int32_t, 2> reference);
void db4_remove_refs_for_dbno(int32_t dbno);

// Forgets the cached references whose records lie on temporary pages, which
// the page layer is about to reuse.
void db4_remove_refs_on_temp_pages();

}  // namespace krv
