// Reading one entry of a table by its key.
#include <algorithm>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/tables/kept_leaves.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_walk.h"

namespace krv {
namespace {

// Reads one row by its exact key: the table's root is looked up, the tree is walked from there to
// a leaf, or a kept leaf is used instead, and the row's data are copied out. The name table
// variant first refuses tables whose rows need more than a name as key, then takes the same path.
constexpr const char* kLookupPrefix = "3GTEGR";
// Bits of a name table's definition word 2 above the split rule's: the rows
// are keyed with the owner's reference as well as the name.
constexpr int32_t kKeyedWithOwnerBits = ~7;

}  // namespace

bool db3_get_table_entry(int32_t database, int32_t table, std::span<const int32_t> key,
                         std::span<int32_t> data, int32_t& size) {
    const Db5Section section("3.3.2", "db3_get_table_entry");
    const int32_t dbno = db3_database(database);
    std::array<int32_t, 2> root{};
    if (!db2_get_db_table_root(dbno, table, root)) return false;
    return db3_get_table_entry_given_root(dbno, root, table, key, data, size);
}

// size is the room offered on entry and the row's data words on success. When the room is too
// small it becomes the size required and data stays untouched.
bool db3_get_table_entry_given_root(int32_t database, std::span<const int32_t, 2> root, int32_t table,
                                    std::span<const int32_t> key, std::span<int32_t> data, int32_t& size) {
    const Db5Section section("3.3.2a", "db3_get_table_entry_given_root");
    const int32_t dbno = db3_database(database);
    Db3Level level;
    const Db3KeptReach kept = db3_reach_kept_lookup(dbno, table, root, key, kLookupPrefix, level);
    if (kept == Db3KeptReach::failed) return false;
    // Any other answer means level already holds the leaf, and the walk is skipped.
    if (kept == Db3KeptReach::not_taken) {
        Db3LookupKeeper keeper(dbno, table, root);
        if (!db3_fetch_page(dbno, root, 0, table, nullptr, kLookupPrefix, level)) return false;
        // Pages are got without a lock: each is done with before the next is got.
        while (!Db3Page(level.page).is_leaf()) {
            const Db3Page node(level);
            std::array<int32_t, 2> child{};
            int32_t position = 0;
            // Picks the last entry whose key is not above the sought one. With keys 20 and 40
            // after the first entry, 35 follows 20, 40 follows 40, and 7 follows the first entry.
            if (!db3_get_page_entry(key, node, child, position)) return false;
            keeper.level(level, position);
            // Shape and child are copies taken from the node, because the next fetch puts the
            // child into the same level.
            const Db3Shape shape = db3_shape_of(node);
            if (!db3_fetch_page(dbno, child, 0, table, &shape, kLookupPrefix, level)) return false;
        }
        keeper.reached(level);
    }
    const Db3Page leaf(level);
    int32_t data_position = 0;
    int32_t position = 0;
    // In a leaf only an equal key counts; the nearest entry is no answer.
    if (!db3_get_page_entry_inc0(key, leaf, data_position, position)) {
        db_set_error(kDb3NotFound);
        return false;
    }
    const int32_t required = leaf.data_words(position);
    // The smaller of the two limits holds, so a size larger than the span cannot make the copy
    // overrun. With size 10, a span of 6 and 8 words required, the call is refused and size
    // becomes 8.
    const int32_t offered = std::min(size, static_cast<int32_t>(data.size()));
    if (offered < required) {
        db_set_error(kDb3BufferTooSmall, "%s:Given size is %d, required size is %d", kLookupPrefix, size, required);
        size = required;
        return false;
    }
    size = required;
    const std::span<const int32_t> words = leaf.data(position);
    std::copy(words.begin(), words.end(), data.begin());
    return true;
}

bool db3_get_name_table_entry(int32_t database, int32_t table, std::span<const int32_t> key,
                              std::span<int32_t> data, int32_t& size) {
    const Db5Section section("3.3.2b", "db3_get_name_table_entry");
    const int32_t dbno = db3_database(database);
    std::span<const int32_t> definition;
    if (!db3_table_definition(dbno, table, definition)) return false;
    // A word of 5 has only low bits and passes, while 8 or 9 is refused. A definition of two words
    // or fewer has no such word and passes too.
    if (definition.size() > 2 && (definition[2] & kKeyedWithOwnerBits) != 0) {
        db_set_error(kDb3KeyedWithOwner);
        return false;
    }
    return db3_get_table_entry(dbno, table, key, data, size);
}

}  // namespace krv
