// The reference cache: a direct-mapped table from an element reference to
// where its record lay when last found, slot by sequence number.
#include <algorithm>

#include "database/kernel/elements/element_layer.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

// The cast to unsigned keeps the index in range for a negative sequence too. In a table of 1000
// slots, sequences 5 and 1005 share slot 5, so callers that need a certain reference must compare
// it. An empty table gives null, which also avoids a division by zero.
Db4CachedReference* slot_of(int32_t sequence) {
    std::vector<Db4CachedReference>& cache = db4_elements().rqlu;
    if (cache.empty()) return nullptr;
    const auto size = static_cast<uint32_t>(cache.size());
    return &cache[static_cast<uint32_t>(sequence) % size];
}

}  // namespace

bool db4_check_reference(std::span<const int32_t, 2> reference, const char* code) {
    if (db4_reference_is_valid(reference[0], reference[1])) return true;
    db_set_error(kDb4BadReference, "%s:Reference is =%d/%d", code, reference[0], reference[1]);
    return false;
}

int32_t db4_locate_ref(std::span<const int32_t, 2> reference, int32_t extract, int32_t session,
                       std::span<int32_t, 2> address, std::span<const int32_t>& definition) {
    const Db5Section section("4.3.2", "db4_locate_ref");
    const Db4CachedReference* entry = slot_of(reference[1]);
    // The whole key has to match: other references share the slot, and the same reference may have
    // been cached through another extract or session. On a miss address and definition are left
    // untouched.
    if (entry == nullptr || entry->empty() || entry->reference[0] != reference[0] ||
        entry->reference[1] != reference[1] || entry->extract != extract || entry->session != session) {
        return 0;
    }
    address[0] = entry->address[0];
    address[1] = entry->address[1];
    definition = entry->definition;
    return entry->frame;
}

void db4_insert_ref(std::span<const int32_t, 2> reference, int32_t extract, int32_t session,
                    std::span<const int32_t, 2> address, int32_t frame,
                    std::span<const int32_t> definition) {
    const Db5Section section("4.3.3", "db4_insert_ref");
    // Whatever held the slot is replaced without a search for another place. The reference that
    // loses it is simply not found in the cache next time.
    Db4CachedReference* entry = slot_of(reference[1]);
    if (entry == nullptr) return;
    *entry = Db4CachedReference{definition, {reference[0], reference[1]}, {address[0], address[1]},
                                frame, extract, session};
}

void db4_remove_ref(std::span<const int32_t, 2> reference) {
    const Db5Section section("4.3.4", "db4_remove_ref");
    // The slot is cleared without comparing the reference, so every extract and session is
    // covered. An entry of another reference in that slot goes too, which costs only a later miss.
    Db4CachedReference* entry = slot_of(reference[1]);
    if (entry != nullptr) *entry = Db4CachedReference{};
}

void db4_remove_refs_for_dbno(int32_t dbno) {
    const Db5Section section("4.3.5", "db4_remove_refs_for_dbno");
    for (Db4CachedReference& entry : db4_elements().rqlu) {
        if (!entry.empty() && db_ref_database(entry.reference[0]) == dbno) entry = Db4CachedReference{};
    }
    // The database's kept members lists go with it: none of them could be
    // proven again.
    db4_drop_kept_lists(dbno);
}

void db4_remove_refs_on_temp_pages() {
    const Db5Section section("4.3.6", "db4_remove_refs_on_temp_pages");
    for (Db4CachedReference& entry : db4_elements().rqlu) {
        // The extract is taken from the record's address, where the record lies. The entry's own
        // extract field is the one it was read through and may differ.
        if (!entry.empty() && db_address_extract(entry.address[1]) == kDbTemporaryExtract) {
            entry = Db4CachedReference{};
        }
    }
}

}  // namespace krv
