// The merge of one user table's changes into the target version. Every
// difference between the base and the working table belongs to one element,
// through which a partial merge selects it; removals and changes are applied
// before insertions, so that an entry that moved within the table is never
// refused as present.
#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/definition_checks.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/sessions/session_files.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

constexpr int32_t kSubscriptedTable = 2;
constexpr int32_t kNameDensity = 4;

using Words = std::vector<int32_t>;

struct TableShape {
    int32_t table = 0;
    int32_t key_length = 0;
    bool subscripted = false;  // keys end with the element reference and a subscript
    bool varying_keys() const { return key_length < 1; }
};

// One entry of the table and its element.
struct Entry {
    Words key = Words(kDb3MaxKeyWords);
    Words first = Words(kDb3MaxKeyWords);
    Words second = Words(kDb3MaxKeyWords);
    int32_t key_size = kDb3MaxKeyWords;
    int32_t first_size = kDb3MaxKeyWords;
    int32_t second_size = kDb3MaxKeyWords;
    int32_t kind = 0;
    Db5Ref element{};
    int32_t subscript = 0;

    std::span<const int32_t> key_words() const { return {key.data(), static_cast<std::size_t>(key_size)}; }
    std::span<const int32_t> working_data() const {
        return {second.data(), static_cast<std::size_t>(second_size)};
    }
    void reset() { key_size = first_size = second_size = kDb3MaxKeyWords; }
};

bool bad_entry(const TableShape& shape) {
    DbNameText name;
    db_set_error(kDb3NotATablePage, "5MT:Table %s has an entry too short for its element", db1_dehash(shape.table, name));
    return false;
}

// The element whose change the entry is: in a name table the reference its
// data begin with, else the reference its key ends with.
bool find_element(const TableShape& shape, Entry& entry, bool from_base_data) {
    entry.subscript = 0;
    if (shape.varying_keys()) {
        const Words& data = from_base_data ? entry.first : entry.second;
        const int32_t size = from_base_data ? entry.first_size : entry.second_size;
        if (size < 2) return bad_entry(shape);
        entry.element = {data[0], data[1]};
        return true;
    }
    const int32_t tail = shape.subscripted ? 3 : 2;
    if (entry.key_size < tail) return bad_entry(shape);
    const auto at = static_cast<std::size_t>(entry.key_size - tail);
    entry.element = {entry.key[at], entry.key[at + 1]};
    if (shape.subscripted) entry.subscript = entry.key[at + 2];
    return true;
}

// Whether the merge mode and list select the entry's change; an entry of a
// name table whose new holder is left out but whose old holder is taken is
// merged as its removal.
bool selected(const TableShape& shape, int32_t merge_kind, Db5MergeList list, int32_t count, Entry& entry,
              bool& chosen) {
    chosen = true;
    if (merge_kind == kDb5MergeMultiwrite || db5_merge_context().mode == kDb5MergeEverything) return true;
    const bool use_base = entry.kind == kDb3OnlyInFirst;
    if (!db5_is_merge_needed(entry.element, use_base, list, count, chosen)) return false;
    if (chosen || !shape.varying_keys() || entry.kind != kDb3DataDiffer) return true;
    if (!find_element(shape, entry, true)) return false;
    if (!db5_is_merge_needed(entry.element, true, list, count, chosen)) return false;
    if (chosen) entry.kind = kDb3OnlyInFirst;
    return true;
}

// The key under which the target holds the element's entry of the table,
// found through the element's table attribute. found false: the target has
// no such element or no such entry.
bool target_key_of(const TableShape& shape, const Entry& entry, Words& key, bool& found) {
    found = false;
    if (!db4_set_ce_from_extref(entry.element, kDb4GoTo)) return db5_took_error(kDb4BadReference);
    std::span<const int32_t> descriptor;
    if (!db4_get_att_dets({}, shape.table, descriptor)) return false;
    const int32_t type = descriptor[kDescType];
    Words keys(kDb3MaxKeyWords);
    Words value(kDb3MaxKeyWords);
    int32_t key_count = 0;
    int32_t value_size = kDb3MaxKeyWords;
    if (!db4_get_ce_table_att(shape.table, entry.subscript + 1, type, kDb3MaxKeyWords, keys, key_count, value,
                              value_size)) {
        return db5_took_error(kDb3NotFound);
    }
    key.clear();
    switch (type) {
        case kDbTypeIntegerTable:
            key.assign(keys.begin(), keys.begin() + std::clamp(key_count, 0, kDb3MaxKeyWords - 3));
            key.insert(key.end(), {entry.element[0], entry.element[1], entry.subscript});
            break;
        case kDbTypeReferenceTable:
            key = {keys[0], keys[1], entry.element[0], entry.element[1]};
            break;
        default:
            key.assign(keys.begin(), keys.begin() + std::clamp((key_count + kNameDensity - 1) / kNameDensity, 0,
                                                               kDb3MaxKeyWords));
            break;
    }
    found = true;
    return true;
}

// The target's own entry of the element goes; false found when it had none.
bool remove_target_entry(const TableShape& shape, const Entry& entry, bool& found) {
    Words key;
    if (!target_key_of(shape, entry, key, found)) return false;
    if (!found) return true;
    if (db5_change_quietly(shape.table, key, {}, kDb3Remove)) return true;
    found = false;
    return db5_took_error(kDb3NotFound);
}

// First pass: the entries the user removed or changed.
bool apply_removal_or_change(const TableShape& shape, const Entry& entry) {
    const Db5MergeContext& context = db5_merge_context();
    if (!db5_make_version_current(context.target)) return false;
    if (entry.kind == kDb3OnlyInFirst) {
        if (db5_change_quietly(shape.table, entry.key_words(), {}, kDb3Remove)) return true;
        if (!db5_took_error(kDb3NotFound)) return false;
        bool found = false;
        return remove_target_entry(shape, entry, found);
    }
    if (db5_change_quietly(shape.table, entry.key_words(), entry.working_data(), kDb3Replace)) return true;
    if (!db5_took_error(kDb3NotFound)) return false;
    if (!shape.varying_keys()) {
        bool found = false;
        if (!remove_target_entry(shape, entry, found)) return false;
        if (!found) return true;
        if (!db5_make_version_current(context.target)) return false;
    }
    return db5_change_quietly(shape.table, entry.key_words(), entry.working_data(), kDb3Insert);
}

// Second pass: the entries the user inserted, unless another user deleted
// their element.
bool apply_insertion(const Entry& entry, int32_t table) {
    const Db5MergeContext& context = db5_merge_context();
    if (!db5_go_to_in(context.target, entry.element)) {
        if (!db5_took_error(kDb4BadReference) || !db5_make_version_current(context.base)) return false;
        std::array<int32_t, 2> address{};
        int32_t size = 2;
        if (db3_get_table_entry(context.dbno, kDbIndexTable, entry.element, address, size)) return true;
        if (!db5_took_error(kDb3NotFound) || !db5_make_version_current(context.target)) return false;
    }
    if (db5_change_quietly(table, entry.key_words(), entry.working_data(), kDb3Insert)) return true;
    return db5_took_error(kDb3EntryPresent) &&
           db5_change_quietly(table, entry.key_words(), entry.working_data(), kDb3Replace);
}

// One pass over the comparison of base and working table.
bool compare_pass(const TableShape& shape, const Db5Ref& base_root, const Db5Ref& working_root, bool insertions,
                  int32_t merge_kind, Db5MergeList list, int32_t count) {
    const Db5MergeContext& context = db5_merge_context();
    if (!db3_start_table_compare(context.dbno, base_root, working_root, 1)) return false;
    Entry entry;
    for (;;) {
        entry.reset();
        if (!db3_get_next_difference(entry.key, entry.key_size, entry.first, entry.first_size, entry.second,
                                     entry.second_size, entry.kind)) {
            return false;
        }
        if (entry.kind == kDb3NoMoreDifferences) return true;
        if ((entry.kind == kDb3OnlyInSecond) != insertions) continue;
        bool chosen = true;
        if (!find_element(shape, entry, entry.kind == kDb3OnlyInFirst) ||
            !selected(shape, merge_kind, list, count, entry, chosen)) {
            return false;
        }
        if (!chosen) continue;
        if (!(insertions ? apply_insertion(entry, shape.table) : apply_removal_or_change(shape, entry))) return false;
    }
}

// The table is new in the working version: every entry goes into the
// target, which keeps an entry of its own under the same key.
bool copy_new_table(const TableShape& shape, int32_t merge_kind, Db5MergeList list, int32_t count) {
    const Db5MergeContext& context = db5_merge_context();
    Db5Ref root{};
    if (!db5_version_root(context.target, shape.table, root)) {
        if (!db5_took_error(kDb2NoSuchTable) || !db3_create_new_table(context.dbno, shape.table)) return false;
    }
    // The low-key marker heads every table, whatever its keys begin with.
    const Words start(shape.varying_keys() ? 1 : static_cast<std::size_t>(shape.key_length), kDbLowKeyMarker);
    int32_t token = 0;
    if (!db5_make_version_current(context.working) ||
        !db3_start_table_search(context.dbno, shape.table, start, 1, token)) {
        return false;
    }
    Entry entry;
    entry.kind = kDb3OnlyInSecond;
    for (;;) {
        entry.reset();
        int32_t end = 0;
        if (!db5_make_version_current(context.working) ||
            !db3_get_next_table_entry(token, entry.key, entry.key_size, entry.second, entry.second_size, end)) {
            break;
        }
        if (end == 1) return true;
        bool chosen = true;
        if (!find_element(shape, entry, false) || !selected(shape, merge_kind, list, count, entry, chosen)) break;
        if (!chosen) continue;
        if (!db5_make_version_current(context.target)) break;
        if (!db5_change_quietly(shape.table, entry.key_words(), entry.working_data(), kDb3Insert) &&
            !db5_took_error(kDb3EntryPresent)) {
            break;
        }
    }
    const Db2FirstError cause;
    db3_delete_search_token(token);
    return false;
}

bool shape_of(int32_t table, TableShape& shape) {
    const Db5MergeContext& context = db5_merge_context();
    Db5Ref root{};
    if (!db5_version_root(context.working, table, root)) return false;
    Db2HeldPage page;
    if (!page.read(context.dbno, root)) return false;
    shape.table = table;
    shape.key_length = page[db_table_page::kKeyLength];
    int32_t template_type = 0;
    if (!db2_get_db_int_att(context.dbno, kDbSelTemplateType, template_type)) return false;
    std::span<const int32_t> definition;
    std::span<const int32_t> unused;
    if (!db2_get_element_details(template_type, table, 0, definition, unused)) return false;
    shape.subscripted = !definition.empty() && definition[0] == kSubscriptedTable;
    return true;
}

}  // namespace

bool db5_merge_tables(int32_t table, int32_t kind, Db5MergeList list, int32_t count) {
    const Db5Section section("5.5.2", "db5_merge_tables");
    const Db5MergeContext& context = db5_merge_context();
    TableShape shape;
    if (!shape_of(table, shape)) return false;
    Db5Ref working_root{};
    Db5Ref base_root{};
    if (!db5_version_root(context.working, table, working_root)) return false;
    if (!db5_version_root(context.base, table, base_root)) {
        return db5_took_error(kDb2NoSuchTable) && copy_new_table(shape, kind, list, count);
    }
    const bool merged = compare_pass(shape, base_root, working_root, false, kind, list, count) &&
                        compare_pass(shape, base_root, working_root, true, kind, list, count);
    const Db2FirstError cause;
    db3_end_table_compare();
    return merged;
}

}  // namespace krv
