/*
 * Runs three walks on one pattern: the constructor starts a kernel search, marks the walk live and
 * calls next for the first entry, and each next fetches one entry into local buffers before
 * copying it to the members. Every kernel answer goes through took, which alone ends a walk.
 * Because errors are cleared there, a caller sees the end of a table and a failure alike, as
 * isDone.
 */
#include "database/project/files/db_value_table_iterators.h"

#include <algorithm>
#include <array>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/files/db_db.h"

namespace {

constexpr std::size_t kNameRoom = 512;
constexpr std::size_t kKeyRoom = 64;
constexpr std::size_t kDataRoom = 1024;

// Bounds a kernel count by its buffer, so the copies below stay inside it: with room 512, a count
// of 600 gives 512 and -1 gives 0.
std::size_t counted(int32_t count, std::size_t room) {
    return static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(room)));
}

}  // namespace

DB_ValueTableWalk::~DB_ValueTableWalk() {
    if (live_) {
        krv::db_finish_table_search(token_);
        krv::db_clear_error();
    }
}

// Any answer but 1 ends the walk. During a start call live_ is still false, so a search that never
// opened is not finished. Only element_ is reset; the keys and data of the derived walks keep
// their last entry, so test isDone before reading them.
bool DB_ValueTableWalk::took(int32_t answer) {
    if (answer == 1) return true;
    // The end of the table closes the search itself; a failure leaves it
    // open.
    krv::db_clear_error();
    if (live_) krv::db_finish_table_search(token_);
    krv::db_clear_error();
    live_ = false;
    element_ = DB_Element();
    return false;
}

DB_NameTableIterator::DB_NameTableIterator(const DB_DB* database, int32_t attribute, const std::string& start) {
    if (database == nullptr ||
        !took(krv::db_start_name_table_search(database->number(), attribute, start,
                                               static_cast<int32_t>(start.size()), token_))) {
        return;
    }
    // Set only after the start succeeded and before next, which does nothing on a walk that is not
    // live.
    live_ = true;
    next();
}

void DB_NameTableIterator::next() {
    if (!live_) return;
    std::array<char, kNameRoom> name{};
    int32_t characters = 0;
    std::array<int32_t, 2> reference{};
    if (!took(krv::db_get_next_name_table_entry(token_, name, static_cast<int32_t>(name.size()), characters,
                                                 reference))) {
        return;
    }
    // The length comes from the kernel's count, not from a terminator, so a name that fills the
    // buffer is still taken whole.
    key_.assign(name.data(), counted(characters, name.size()));
    element_ = DB_Element(DB_Ref(reference[0], reference[1]));
}

DB_RefTableIterator::DB_RefTableIterator(const DB_DB* database, int32_t attribute, const DB_Element& start) {
    // A null start leaves the key at (0, 0), unlike the system table walks, which use (-1, -1).
    std::array<int32_t, 2> from{};
    if (!start.isNull()) from = {start->ref()[0], start->ref()[1]};
    if (database == nullptr || !took(krv::db_start_ref_table_search(database->number(), attribute, from, token_))) {
        return;
    }
    live_ = true;
    next();
}

void DB_RefTableIterator::next() {
    if (!live_) return;
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> entry{};
    // The call needs room for the entry's data words, but this walk keeps only the two elements
    // and drops them.
    std::array<int32_t, kDataRoom> values{};
    int32_t value_count = static_cast<int32_t>(values.size());
    if (!took(krv::db_get_next_ref_table_entry(token_, key, entry, values, value_count))) return;
    key_ = DB_Element(DB_Ref(key[0], key[1]));
    element_ = DB_Element(DB_Ref(entry[0], entry[1]));
}

DB_IntTableIterator::DB_IntTableIterator(const DB_DB* database, int32_t attribute, const std::vector<int32_t>& key) {
    if (database == nullptr ||
        !took(krv::db_start_int_table_search(database->number(), attribute, key, static_cast<int32_t>(key.size()),
                                              token_))) {
        return;
    }
    live_ = true;
    next();
}

void DB_IntTableIterator::next() {
    if (!live_) return;
    std::array<int32_t, kKeyRoom> keys{};
    // The counts go in as room and come back as words delivered, so they are set afresh for each
    // entry; a reused count would shrink the room to the previous entry's size.
    int32_t key_count = static_cast<int32_t>(keys.size());
    std::array<int32_t, 2> reference{};
    int32_t number = 0;
    std::array<int32_t, kDataRoom> values{};
    int32_t value_count = static_cast<int32_t>(values.size());
    if (!took(krv::db_get_next_int_table_entry(token_, keys, key_count, reference, number, values, value_count))) {
        return;
    }
    // Replaces the whole key, so a shorter one leaves no words of the previous entry: a count of 2
    // keeps just keys[0] and keys[1].
    key_.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(counted(key_count, keys.size())));
    data_.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(counted(value_count, values.size())));
    subscript_ = number;
    element_ = DB_Element(DB_Ref(reference[0], reference[1]));
}
