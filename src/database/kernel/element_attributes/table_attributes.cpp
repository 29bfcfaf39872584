// Table attributes of the current element: integer tables of keyed entries,
// name tables and reference tables, each entry in use having a row in the
// database table of the attribute's name.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/element_attributes/key_words.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_walk.h"

namespace krv {
namespace {

// Keeps two things in step for the current element: the value held in the attribute itself and the
// rows filed under the attribute's name. A row's key is built from the stored words, with the
// element's reference added where the table needs it, so a change first reads the old value to
// find the old row, then moves the row, and only then writes the attribute. The helpers build
// keys, change rows and check ranges; the public operations combine them by table type. An
// operation that changes something calls db4_update_ce before it reads the old value or touches a
// row.
constexpr int32_t kTableMissing = 523;

// A word past the end of the definition reads as 0, so a table with a short definition behaves as
// if the setting were off. A negative word becomes a huge index in the cast and also reads as 0.
int32_t definition_word(std::span<const int32_t> definition, int32_t word) {
    return static_cast<std::size_t>(word) < definition.size() ? definition[static_cast<std::size_t>(word)] : 0;
}

// The word is both a switch and a length: 0 means no rows are filed, while 3 means rows are filed
// with at least three value words, as the put of a reference pads them.
bool reference_rows_kept(std::span<const int32_t> table_definition) {
    return definition_word(table_definition, kTableDefRefRows) >= 1;
}

bool keyed_with_owner(std::span<const int32_t> table_definition) {
    return definition_word(table_definition, kTableDefKeying) > kTableDefKeyedAbove;
}

// Only the first word decides. The empty test comes first because key[0] may not be read from an
// empty span.
bool entry_unused(std::span<const int32_t> key) {
    return key.empty() || key[0] == kDbUnusedEntry || key[0] == kDbClearedEntry;
}

// A failure the operation passes over: it is forgotten and true is answered.
bool ignoring(bool ok, std::initializer_list<int32_t> codes) {
    // The outcome is already known when this runs, so it must wrap the failing call directly: any
    // kernel call in between could change the error it looks at. An error not in the list is left
    // standing for the caller to report.
    if (ok) return true;
    if (std::find(codes.begin(), codes.end(), db_last_error()) == codes.end()) return false;
    db4_forget_error();
    return true;
}

bool delete_row(int32_t dbno, int32_t name, std::span<const int32_t> key) {
    return db3_change_table_entry(name, dbno, key, {}, kDb3Remove, 0);
}

// The database table is made on demand: when the first attempt reports that there is none, it is
// created and the insert tried once more. Any other failure is answered with its error still set.
bool insert_row(int32_t dbno, int32_t name, std::span<const int32_t> key, std::span<const int32_t> value) {
    if (db3_change_table_entry(name, dbno, key, value, kDb3Insert, 0)) return true;
    if (db_last_error() != kTableMissing) return false;
    db4_forget_error();
    return db3_create_new_table(dbno, name) && db3_change_table_entry(name, dbno, key, value, kDb3Insert, 0);
}

// A replace that finds no row turns into an insert, so an attribute whose row has gone missing
// gets it back at the next put.
bool replace_row(int32_t dbno, int32_t name, std::span<const int32_t> key, std::span<const int32_t> value) {
    if (db3_change_table_entry(name, dbno, key, value, kDb3Replace, 0)) return true;
    if (db_last_error() != kDb4EntryAbsent) return false;
    db4_forget_error();
    return insert_row(dbno, name, key, value);
}

// The old key of a change, when the old value had a row.
std::optional<std::span<const int32_t>> old_row(bool had_row, const Db4KeyWords& key) {
    // The span points into key's own storage, so key must outlive its use; callers keep it in a
    // local. They build the key even when there was no old value, and this test is what stops such
    // a key from being deleted.
    if (!had_row) return std::nullopt;
    return key.words();
}

// Moves the row from the old key to the new one, or replaces its value. An
// empty key is an empty text of a table not keyed with the element: no row.
bool change_row(int32_t dbno, int32_t name, std::optional<std::span<const int32_t>> old_key,
                std::span<const int32_t> new_key, std::span<const int32_t> value) {
    // Without this reset, two empty keys would compare equal below and a row with an empty key
    // would be replaced.
    if (old_key && old_key->empty()) old_key.reset();
    if (old_key && std::ranges::equal(*old_key, new_key)) return replace_row(dbno, name, new_key, value);
    // The old row goes before the new one is filed. That it was already gone, or that the table
    // does not exist, is no reason to stop, since the aim is only that no row remains under the
    // old key.
    if (old_key && !ignoring(delete_row(dbno, name, *old_key), {kDb4EntryAbsent, kTableMissing})) {
        return false;
    }
    return new_key.empty() || insert_row(dbno, name, new_key, value);
}

// Adding the reference lets two elements hold the same words without sharing a row: words {5, 6}
// become {5, 6, r0, r1}, where r0 and r1 are the element's reference.
Db4KeyWords with_element(std::span<const int32_t> words, const Db4StackEntry& top) {
    Db4KeyWords key(words);
    key.push_back(top.reference[0]);
    key.push_back(top.reference[1]);
    return key;
}

// The zero-based entry number ends the key, so equal words in two entries of one element still
// have separate rows. Entry 3 holding {10, 20} gives {10, 20, r0, r1, 2}. Every place that builds
// this key must use the same order or rows will not be found.
Db4KeyWords integer_key(std::span<const int32_t> entry_words, const Db4StackEntry& top, int32_t entry) {
    Db4KeyWords key = with_element(entry_words, top);
    key.push_back(entry - 1);
    return key;
}

// For a table keyed by text alone, an empty text gives an empty key, which change_row takes as no
// row. When keyed with the element, the same text still gives the two reference words and so does
// have a row.
Db4KeyWords name_key(std::span<const int32_t> text_words, const Db4StackEntry& top,
                     std::span<const int32_t> table_definition) {
    if (keyed_with_owner(table_definition)) return with_element(text_words, top);
    return Db4KeyWords(text_words);
}

// An integer table's words as the element holds them; present is false for
// a table without a value yet, whose entries then all count as cleared.
bool read_integer_table(int32_t name, const Db4Descriptor& descriptor, std::vector<int32_t>& words, bool& present) {
    words.assign(static_cast<std::size_t>(std::max(descriptor.table_words(), 0)), kDbClearedEntry);
    int32_t count = 0;
    // Only an absent value is turned into a cleared table; other errors end the read. A count of 0
    // is treated like an absent value, and in both cases the words are filled again, so nothing
    // the read may have left in them is taken for an entry.
    present = db4_get_ce_att(name, kDbTypeIntegerTable, static_cast<int32_t>(words.size()), words, count);
    if (!present) {
        if (db_last_error() != kDb4EntryAbsent) return false;
        db4_forget_error();
        std::fill(words.begin(), words.end(), kDbClearedEntry);
    } else if (count == 0) {
        present = false;
        std::fill(words.begin(), words.end(), kDbClearedEntry);
    }
    return true;
}

// Entry numbers run from 1 to the table's entries.
bool entry_in_range(const Db4Descriptor& descriptor, int32_t entry, const char* prefix) {
    // The product is taken in 64 bits so that a very large entry number cannot overflow and pass.
    // With 2 key words and 10 table words, entry 5 starts at word 8 and passes, while entry 6
    // starts at word 10 and is refused.
    if (entry >= 1 && descriptor.key_words() > 0 &&
        static_cast<int64_t>(descriptor.key_words()) * (entry - 1) < descriptor.table_words()) {
        return true;
    }
    db_set_error(kDb4EntryOutOfRange, "%s:Entry is %d, table has %d entries", prefix, entry, descriptor.entries());
    return false;
}

// Call this only after entry_in_range has accepted the entry, as subspan does no checking of its
// own. The result is a view, so writing to it changes the table: with 2 key words, entry 3 is
// words 4 and 5.
std::span<int32_t> entry_words(std::vector<int32_t>& table, const Db4Descriptor& descriptor, int32_t entry) {
    return std::span<int32_t>(table).subspan(static_cast<std::size_t>(descriptor.key_words()) * (entry - 1),
                                             static_cast<std::size_t>(descriptor.key_words()));
}

// The stored reference of a reference table, null when there is none.
bool stored_reference(int32_t name, std::array<int32_t, 2>& reference) {
    // Zeroed first, so that a read that writes nothing leaves the null reference. The value is
    // asked for as a plain reference, which db4_get_ce_att accepts for a reference table.
    reference = {0, 0};
    int32_t count = 0;
    return db4_get_ce_att(name, kDbTypeReference, 2, reference, count);
}

// The stored text of a name table as words, with its characters; present is
// false when the element has none.
bool stored_text(int32_t name, const Db4Descriptor& descriptor, Db4KeyWords& words, int32_t& characters,
                 bool& present) {
    // Room is made for the longest text the descriptor allows, then cut to the words the stored
    // characters need. The cut matters because the words become a row's key, and trailing spare
    // words would make a different key. When present is false the words stay at full length and
    // mean nothing.
    words.assign(static_cast<std::size_t>(db4_words_for_values(kDbTypeNameTable, descriptor.size())), 0);
    present = db4_get_ce_att(name, kDbTypeNameTable, static_cast<int32_t>(words.size()), words.words(), characters);
    if (present) {
        words.resize(static_cast<std::size_t>(db4_words_for_values(kDbTypeNameTable, characters)));
        return true;
    }
    if (db_last_error() != kDb4EntryAbsent) return false;
    db4_forget_error();
    return true;
}

// Refuses both a type that is not a table and a table type other than the attribute's own. The
// switches in the put and remove operations rely on this: their default branch takes whatever is
// left to be an integer table.
bool descriptor_of_type(int32_t name, int32_t table_type, Db4Descriptor& descriptor, const char* prefix) {
    if (table_type != kDbTypeIntegerTable && table_type != kDbTypeNameTable && table_type != kDbTypeReferenceTable) {
        db_set_error(kDb4WrongType, "%s:Actual type is %s", prefix, db4_type_text(table_type).c_str());
        return false;
    }
    if (!db4_descriptor(name, descriptor)) return false;
    if (descriptor.type() == table_type) return true;
    db_set_error(kDb4WrongType, "%s:Actual type is %s", prefix, db4_type_text(descriptor.type()).c_str());
    return false;
}

// Always answers false, so a caller can return it directly. The code is the caller's choice:
// removing an unused integer entry reports a different one from reading it.
bool not_in_use(int32_t code, const char* prefix, int32_t name, const Db4StackEntry& top) {
    db_set_error(code, "%s:Table name is %s, current element type is %s", prefix, db4_name_text(name).c_str(),
                 db4_name_text(top.definition[kDefType]).c_str());
    return false;
}

// Looks the row up; a row missing from an overwrite database may be on a
// page another writer changed since it was read, so it is read afresh once,
// and a row missing then is missing.
bool look_up_row(const Db4StackEntry& top, int32_t name, std::span<const int32_t> key, std::span<int32_t> value,
                 int32_t& value_size) {
    // value_size carries the room offered on the way in and the size found on the way out. The
    // offer is kept aside because the first lookup may have changed value_size, and the second
    // must start from the same room.
    const int32_t offered = db4_offered(value_size, value.size());
    value_size = offered;
    if (db3_get_table_entry(top.dbno, name, key, value, value_size)) return true;
    if (db_last_error() != kDb4EntryAbsent) return false;
    db4_forget_error();
    int32_t access = kDbAccessUpdate;
    if (!db2_get_db_int_att(top.dbno, kDbSelAccess, access)) return false;
    if (access != kDbAccessOverwrite) {
        // The error was forgotten before the access was read, so it has to be set again here for
        // the caller to see why the lookup failed.
        db_set_error(kDb4EntryAbsent);
        return false;
    }
    db1_lose_unlocked_pages(top.dbno, top.extno);
    value_size = offered;
    return db3_get_table_entry(top.dbno, name, key, value, value_size);
}

}  // namespace

// What comes back depends on the type. A name table gives its text as the key and the element's
// own reference as the value, without a row being read; the other two give the stored words and,
// where the table keeps values, look up the row. The entry number matters only to integer tables.
bool db4_get_ce_table_att(int32_t name, int32_t entry, int32_t table_type, int32_t size, std::span<int32_t> keys,
                          int32_t& key_count, std::span<int32_t> value, int32_t& value_size) {
    const Db5Section section("4.6.3a", "db4_get_ce_table_att");
    static constexpr const char* kPrefix = "4GCETA";
    const Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    std::span<const int32_t> table_definition;
    if (!db3_table_definition(top->dbno, name, table_definition)) return false;
    size = db4_offered(size, keys.size());
    switch (table_type) {
        case kDbTypeNameTable: {
            if (!db4_get_ce_att(name, kDbTypeNameTable, size, keys, key_count)) return false;
            if (value.size() < 2) {
                db_set_error(kDb4ArrayTooSmall, "%s:Given size is %zu, required size is %d", kPrefix, value.size(), 2);
                return false;
            }
            value[0] = top->reference[0];
            value[1] = top->reference[1];
            value_size = 2;
            return true;
        }
        case kDbTypeReferenceTable: {
            std::array<int32_t, 2> reference{};
            if (!stored_reference(name, reference)) return false;
            if (size < 2) {
                db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d, required size is %d", kPrefix, size, 2);
                return false;
            }
            std::copy(reference.begin(), reference.end(), keys.begin());
            // Counts references, not words: one reference is two words in keys. The put passes its
            // count the same way.
            key_count = 1;
            // A null reference has no row, and neither has any reference when rows are not kept,
            // so both succeed with the key alone and a value size of 0.
            if ((reference[0] == 0 && reference[1] == 0) || !reference_rows_kept(table_definition)) {
                value_size = 0;
                return true;
            }
            return look_up_row(*top, name, with_element(reference, *top), value, value_size);
        }
        case kDbTypeIntegerTable: {
            Db4Descriptor descriptor;
            if (!descriptor_of_type(name, kDbTypeIntegerTable, descriptor, kPrefix)) return false;
            std::vector<int32_t> table(static_cast<std::size_t>(std::max(descriptor.table_words(), 0)));
            int32_t count = 0;
            // Read directly rather than through read_integer_table, so that a table without a
            // value fails here with its error instead of reading as cleared entries.
            if (!db4_get_ce_att(name, kDbTypeIntegerTable, static_cast<int32_t>(table.size()), table, count)) {
                return false;
            }
            if (!entry_in_range(descriptor, entry, kPrefix)) return false;
            const std::span<const int32_t> words = entry_words(table, descriptor, entry);
            // The count is looked at as well as the words, because with a count of 0 the words do
            // not describe stored entries.
            if (count == 0 || entry_unused(words)) return not_in_use(kDb4EntryAbsent, kPrefix, name, *top);
            if (size < descriptor.key_words()) {
                db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d, required size is %d", kPrefix, size,
                             descriptor.key_words());
                return false;
            }
            std::copy(words.begin(), words.end(), keys.begin());
            key_count = descriptor.key_words();
            if (definition_word(table_definition, kTableDefIntValues) == 0) {
                value_size = 0;
                return true;
            }
            return look_up_row(*top, name, integer_key(words, *top, entry), value, value_size);
        }
        default:
            db_set_error(kDb4WrongType, "%s:Actual type is %s", kPrefix, db4_type_text(table_type).c_str());
            return false;
    }
}

// Sets one flag per entry, 1 when in use and 0 when not, and returns the number of entries in
// size. With four entries of which the first and third are in use, the flags are 1, 0, 1, 0 and
// size is 4. A table without a value succeeds with every flag 0.
bool db4_get_ce_int_table_att_entries(int32_t name, std::span<int32_t> flags, int32_t& size) {
    const Db5Section section("4.6.3b", "db4_get_ce_int_table_att_entries");
    static constexpr const char* kPrefix = "4GCEITAE";
    if (db4_current_entry_or_fail() == nullptr) return false;
    Db4Descriptor descriptor;
    if (!descriptor_of_type(name, kDbTypeIntegerTable, descriptor, kPrefix)) return false;
    if (db4_offered(size, flags.size()) < descriptor.entries()) {
        db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d, required size is %d", kPrefix, size,
                     descriptor.entries());
        return false;
    }
    std::vector<int32_t> table;
    bool present = false;
    if (!read_integer_table(name, descriptor, table, present)) return false;
    for (int32_t entry = 1; entry <= descriptor.entries(); ++entry) {
        const bool used = descriptor.key_words() > 0 && db4_entry_in_use(entry_words(table, descriptor, entry));
        flags[static_cast<std::size_t>(entry) - 1] = used ? 1 : 0;
    }
    size = descriptor.entries();
    return true;
}

// The type, and a name's length, are checked before db4_update_ce, so such a refusal comes before
// the element is opened for change. The row is changed before the attribute, so a failing row
// change leaves the attribute's value unwritten.
bool db4_set_ce_table_att(int32_t name, int32_t entry, int32_t table_type, std::span<const int32_t> keys,
                          int32_t& count, std::span<const int32_t> value) {
    const Db5Section section("4.6.4a", "db4_set_ce_table_att");
    static constexpr const char* kPrefix = "4SCETA";
    if (db4_current_entry_or_fail() == nullptr) return false;
    Db4Descriptor descriptor;
    if (!descriptor_of_type(name, table_type, descriptor, kPrefix)) return false;
    if (table_type == kDbTypeNameTable && (count < 0 || count > descriptor.size())) {
        db_set_error(kDb4ArrayTooSmall, "%s:Given size is %d, required size is %d", kPrefix, count, descriptor.size());
        // The caller gets the longest length allowed back in count: offering 60 characters where
        // the descriptor allows 50 fails with count set to 50.
        count = descriptor.size();
        return false;
    }
    if (!db4_update_ce()) return false;
    // Taken only after the update, so that the rows are keyed and filed from the entry as the
    // update leaves it.
    const Db4StackEntry& top = *db4_current_entry();
    std::span<const int32_t> table_definition;
    if (!db3_table_definition(top.dbno, name, table_definition)) return false;

    switch (table_type) {
        case kDbTypeNameTable: {
            const int32_t text_words = db4_words_for_values(kDbTypeNameTable, count);
            if (static_cast<int32_t>(keys.size()) < text_words) {
                db_set_error(kDb4ArrayTooSmall, "%s:Given size is %zu, required size is %d", kPrefix, keys.size(),
                             text_words);
                return false;
            }
            // keys may be longer than the text needs; the surplus is cut off so that it enters
            // neither the row's key nor the attribute.
            const std::span<const int32_t> text = keys.first(static_cast<std::size_t>(text_words));
            Db4KeyWords old_text;
            int32_t old_characters = 0;
            bool present = false;
            if (!stored_text(name, descriptor, old_text, old_characters, present)) return false;
            const Db4KeyWords old_key = name_key(old_text, top, table_definition);
            if (!change_row(top.dbno, name, old_row(present, old_key), name_key(text, top, table_definition), value)) {
                return false;
            }
            return db4_set_ce_att(name, kDbTypeNameTable, text, count);
        }
        case kDbTypeReferenceTable: {
            if (keys.size() < 2) {
                db_set_error(kDb4ArrayTooSmall, "%s:Given size is %zu, required size is %d", kPrefix, keys.size(), 2);
                return false;
            }
            const std::span<const int32_t> reference = keys.first(2);
            if (reference[0] == 0 && reference[1] == 0) {
                // Putting the null reference is a removal, which deletes the old row and stores
                // the null itself, so nothing more is to be done here.
                return ignoring(db4_remove_ce_table_att(name, entry, table_type), {kDb4EntryAbsent, kTableMissing});
            }
            std::array<int32_t, 2> old_reference{};
            if (!stored_reference(name, old_reference)) return false;
            if (reference_rows_kept(table_definition)) {
                const bool present = old_reference[0] != 0 || old_reference[1] != 0;
                const Db4KeyWords old_key = with_element(old_reference, top);
                // A put that gives no value of its own, as an ordinary put of
                // the reference does, files the row with zero words.
                const auto data_words = static_cast<std::size_t>(definition_word(table_definition, kTableDefRefRows));
                std::vector<int32_t> filled;
                if (value.size() < data_words) {
                    filled.assign(value.begin(), value.end());
                    filled.resize(data_words, 0);
                }
                // filled is empty exactly when the value given was long enough, since data_words
                // is at least 1 when rows are kept. With three words required, {7} is filed as {7,
                // 0, 0}, and a value of four words is passed on whole.
                const std::span<const int32_t> data = filled.empty() ? value : std::span<const int32_t>(filled);
                if (!change_row(top.dbno, name, old_row(present, old_key), with_element(reference, top), data)) {
                    return false;
                }
            }
            int32_t one = 1;
            return db4_set_ce_att(name, kDbTypeReferenceTable, reference, one);
        }
        // The integer table. Its count must equal the key words exactly, as each entry has a fixed
        // width, and the whole table is read and written back to change one entry.
        default: {
            if (!entry_in_range(descriptor, entry, kPrefix)) return false;
            if (count != descriptor.key_words() || static_cast<int32_t>(keys.size()) < count) {
                db_set_error(kDb3KeyLength, "%s:Key is %d words, required %d", kPrefix, count, descriptor.key_words());
                return false;
            }
            std::vector<int32_t> table;
            bool present = false;
            if (!read_integer_table(name, descriptor, table, present)) return false;
            const std::span<int32_t> words = entry_words(table, descriptor, entry);
            const std::span<const int32_t> new_words = keys.first(static_cast<std::size_t>(count));
            const Db4KeyWords old_key = integer_key(words, top, entry);
            // Both tests are needed: an entry unused in a stored table had no row to move, and
            // neither had any entry of a table without a value.
            const bool old_used = present && db4_entry_in_use(words);
            if (!change_row(top.dbno, name, old_row(old_used, old_key), integer_key(new_words, top, entry), value)) {
                return false;
            }
            // words is a view into table, so this copy changes the table about to be written. It
            // must stay after the row change, so that the old key is built from the old words.
            std::copy(new_words.begin(), new_words.end(), words.begin());
            int32_t entries = descriptor.entries();
            return db4_set_ce_att(name, kDbTypeIntegerTable, table, entries);
        }
    }
}

// Each type ends differently: a name is taken off the element, a reference is set to null, and an
// integer entry is cleared, the attribute going only with its last used entry. In each case the
// row is dealt with first, while the stored words that make its key can still be read.
bool db4_remove_ce_table_att(int32_t name, int32_t entry, int32_t table_type) {
    const Db5Section section("4.6.4b", "db4_remove_ce_table_att");
    static constexpr const char* kPrefix = "4RCETA";
    if (db4_current_entry_or_fail() == nullptr) return false;
    Db4Descriptor descriptor;
    if (!descriptor_of_type(name, table_type, descriptor, kPrefix) || !db4_update_ce()) return false;
    const Db4StackEntry& top = *db4_current_entry();
    std::span<const int32_t> table_definition;
    if (!db3_table_definition(top.dbno, name, table_definition)) return false;

    switch (table_type) {
        case kDbTypeNameTable: {
            Db4KeyWords text;
            int32_t characters = 0;
            bool present = false;
            if (!stored_text(name, descriptor, text, characters, present)) return false;
            if (!present) return not_in_use(kDb4EntryAbsent, kPrefix, name, top);
            if (!ignoring(delete_row(top.dbno, name, name_key(text, top, table_definition)), {kDb4EntryAbsent})) {
                return false;
            }
            return db4_remove_ce_dyn_att(name, 0);
        }
        case kDbTypeReferenceTable: {
            std::array<int32_t, 2> reference{};
            if (!stored_reference(name, reference)) return false;
            // A null reference has no row to delete; removing it again simply stores null once
            // more.
            if ((reference[0] != 0 || reference[1] != 0) && reference_rows_kept(table_definition) &&
                !ignoring(delete_row(top.dbno, name, with_element(reference, top)), {kDb4EntryAbsent, kTableMissing})) {
                return false;
            }
            const std::array<int32_t, 2> null{0, 0};
            int32_t one = 1;
            return db4_set_ce_att(name, kDbTypeReferenceTable, null, one);
        }
        default: {
            if (!entry_in_range(descriptor, entry, kPrefix)) return false;
            std::vector<int32_t> table;
            bool present = false;
            if (!read_integer_table(name, descriptor, table, present)) return false;
            const std::span<int32_t> words = entry_words(table, descriptor, entry);
            if (!present || !db4_entry_in_use(words)) return not_in_use(kDb4AttributeNotValid, kPrefix, name, top);
            // Here a missing row is not passed over: the removal fails and the stored table is
            // left as it was.
            if (!delete_row(top.dbno, name, integer_key(words, top, entry))) return false;
            std::fill(words.begin(), words.end(), kDbClearedEntry);
            // A table that is not fixed is dropped whole once no word reaches kDbLowestUsedWord,
            // which needs the cleared mark to lie below that bound. If another entry still has
            // such a word, or the attribute is fixed, the table is written back with this entry
            // cleared.
            if (!descriptor.fixed() && std::none_of(table.begin(), table.end(), [](int32_t w) {
                    return w >= kDbLowestUsedWord;
                })) {
                return db4_remove_ce_dyn_att(name, 0);
            }
            int32_t entries = descriptor.entries();
            return db4_set_ce_att(name, kDbTypeIntegerTable, table, entries);
        }
    }
}

}  // namespace krv
