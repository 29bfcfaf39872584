// The checks that decide whether the working version of the merge context may
// be merged into its target.
#include "database/kernel/merge/merge_checks.h"

#include <array>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/element_versions.h"
#include "database/kernel/merge/version_steps.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

using Reference = std::span<const int32_t, 2>;
using Ref = std::array<int32_t, 2>;
using Words = std::vector<int32_t>;

const Db5MergeContext& context() { return db5_merge_context(); }

// An empty list (count 0 or less) turns the list rules off, whatever the kind of check. With count
// 3 and a flush check, only the question for kDb5CheckFlush answers true.
bool list_checked(int32_t count, int32_t check_kind, int32_t kind) { return check_kind == kind && count > 0; }

// Every refusal is an entry of the error list with claim value 0.
bool refuse_merge(Reference element, int32_t code) { return db5_put_error(element, code, 0); }

// Answers false with the error already set, so a caller can return the result directly.
bool no_primary_owner() {
    db_set_error(kDb5NoPrimaryOwner);
    return false;
}

// The primary element up the owner chain of the current element: its owner's
// when from_owner is set, else the element itself when it is primary. found
// is false when the chain ends first.
bool primary_of_current(bool from_owner, Ref& primary, bool& found) {
    // The flag is inverted on the way in: the kernel call is told whether the current element
    // itself may count, while from_owner says that it may not.
    found = db4_go_to_primary_owner_for_ce(!from_owner, primary);
    // A false from the walk means either that the chain ended or that the walk failed, and only
    // the error state tells them apart. An error left over from earlier work would turn a plain
    // end of chain into a failure.
    return found || db_last_error() == 0;
}

// The primary ancestor of the element in the version (from its owner up).
bool ancestor_in(const Db5Version& version, Reference element, Ref& ancestor, bool& found) {
    // The walk starts at the current element, so the element has to be made current in the wanted
    // version first. A true result with found false means that there is no primary owner above it,
    // and ancestor is then not to be used.
    return db5_element_in_version(context().dbno, version, element, kDb4GoTo) &&
           primary_of_current(true, ancestor, found);
}

bool index_root(const Db5Version& version, Ref& root) {
    return db5_make_version_current(version) && db2_get_db_table_root(context().dbno, kDbIndexTable, root);
}

bool in_index(const Db5Version& version, Reference element, bool& present) {
    Ref address{};
    // Only presence matters here, so the address found is dropped.
    return db5_index_entry_in_version(context().dbno, version, element, address, present);
}

bool owner_reference(const Db5Version& version, Reference element, Ref& owner) {
    int32_t count = 0;
    return db5_element_in_version(context().dbno, version, element, kDb4GoTo) &&
           db4_get_ce_settings(kDbSettingOwnerReference, owner, count);
}

bool members_in_version(const Db5Version& version, Reference element, Words& members) {
    // The words are copied out because callers make other elements current while they go through
    // the members. An element of a type that takes no members counts as having an empty list, not
    // as a failure.
    members.clear();
    if (!db5_element_in_version(context().dbno, version, element, kDb4GoTo)) return false;
    if (!db4_get_ce_members_list(false)) return db5_unless_one_of(false, {kDb4NoMembersAllowed});
    if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
    return true;
}

// 586 for the element, once, when a primary member of it in the version is
// excluded by the list.
bool check_members(const Db5Version& version, Reference element, Db5MergeList list, int32_t count) {
    Words members;
    if (!members_in_version(version, element, members)) return false;
    // Two words make one member: {10, 1, 10, 2} gives (10, 1) at i = 0 and (10, 2) at i = 2. The
    // bound i + 1 keeps the second word of a pair inside the list.
    for (std::size_t i = 0; i + 1 < members.size(); i += 2) {
        const Ref member{members[i], members[i + 1]};
        bool primary = false;
        if (!db5_element_in_version(context().dbno, version, member, kDb4GoTo) || !db5_ce_is_primary(primary)) {
            return false;
        }
        // Members that are not primary are passed over. The first excluded primary member ends the
        // loop, which is why the element gets one entry however many of its members are excluded.
        if (primary && db5_excluded_by_merge_list(list, count, member)) {
            return refuse_merge(element, kDb5MemberNotMerged);
        }
    }
    return true;
}

// 585 for the element when its primary ancestor in the version is missing
// from the other version and excluded by the list.
bool check_ancestor(const Db5Version& version, const Db5Version& other, Reference element, Db5MergeList list,
                    int32_t count) {
    Ref ancestor{};
    bool found = false;
    if (!ancestor_in(version, element, ancestor, found)) return false;
    // A chain without a primary owner is accepted here, whereas check_changed_member treats the
    // same case as an error.
    if (!found) return true;
    bool present = false;
    if (!in_index(other, ancestor, present)) return false;
    // Either condition is enough to accept: the other version already has the ancestor, or the
    // list does not exclude it. An ancestor created in working and left out of a flush meets
    // neither, and the element is refused.
    if (present || !db5_excluded_by_merge_list(list, count, ancestor)) return true;
    return refuse_merge(element, kDb5OwnerNotMerged);
}

// ---------------------------------------------------------------------------
// A comparison of two tables, ended however its walk ends.

class TableComparison {
public:
    // Ends the comparison on every way out of a walk, early error returns included, but not when
    // start failed or was never called.
    ~TableComparison() {
        if (started_) db3_end_table_compare();
    }

    // The walks here pass the base version's root first, so kDb3OnlyInFirst means gone since the
    // base and kDb3OnlyInSecond means added since the base.
    bool start(Reference first_root, Reference second_root) {
        started_ = db3_start_table_compare(context().dbno, first_root, second_root, 1);
        return started_;
    }

    bool next(int32_t& kind) {
        // The sizes go in as the room in the buffers and come back as the words used, so they are
        // reset before each step. Without that, a row of 2 words would leave room for only 2 words
        // in the next one.
        key_size = kDb3MaxKeyWords;
        first_size = kDb3MaxKeyWords;
        second_size = kDb3MaxKeyWords;
        if (db3_get_next_difference(key, key_size, first, first_size, second, second_size, kind)) return true;
        // The normal end arrives as a true result with kind kDb3NoMoreDifferences. A false without
        // an error is therefore unexpected, and gets an error here so that callers can rely on
        // false meaning that one is set.
        if (db_last_error() == 0) db_consistency_error("5IMA:Table comparison ended before its last difference");
        return false;
    }

    // A view of the key buffer, not a copy: the next call of next overwrites what it shows. It
    // suits the index table walks, where the key is an element reference.
    Reference key_reference() const { return Reference(key.data(), 2); }
    // The key cut to the words in use, needed for name keys, whose length varies from row to row.
    std::span<const int32_t> key_words() const { return std::span<const int32_t>(key).first(static_cast<std::size_t>(key_size)); }

    // The key of the current difference, then its data in the first and in the second table. The
    // size fields say how many words of each are filled.
    std::array<int32_t, kDb3MaxKeyWords> key{};
    std::array<int32_t, kDb3MaxKeyWords> first{};
    std::array<int32_t, kDb3MaxKeyWords> second{};
    int32_t key_size = 0;
    int32_t first_size = 0;
    int32_t second_size = 0;

private:
    bool started_ = false;
};

// ---------------------------------------------------------------------------
// The name check.

struct NamedTable {
    // The table's name and its root page in the working version, which is compared later with the
    // root under the same name in the base.
    int32_t name = 0;
    Ref root{};
};

// The user tables of the working version whose keys vary in length.
bool name_tables(std::vector<NamedTable>& tables) {
    tables.clear();
    if (!db5_make_version_current(context().working)) return false;
    int32_t table = -1;
    int32_t position = 0;
    Ref root{};
    std::vector<NamedTable> all;
    // The index and claim tables are left out because they are not name tables. The loop stops on
    // false both at the last table and on a failure, so the error state is checked after it.
    while (db2_get_next_table(context().dbno, table, root, position)) {
        if (table != kDbIndexTable && table != kDbClaimTable) all.push_back({table, root});
    }
    if (db_last_error() != 0) return false;
    for (const NamedTable& candidate : all) {
        Db2HeldPage page;
        if (!page.read(context().dbno, candidate.root)) return false;
        // A key length below 1 marks keys of varying length: a table with 0 is kept, one with 2 is
        // dropped.
        if (page[db_table_page::kKeyLength] < 1) tables.push_back(candidate);
    }
    return true;
}

// The element that holds the name in the target, none when it has no row.
bool holder_in_target(const TableComparison& difference, int32_t table, Ref& holder, bool& held) {
    std::array<int32_t, kDb3MaxKeyWords> data{};
    int32_t size = kDb3MaxKeyWords;
    // Reads whichever version is current, so the caller must have made the target current
    // beforehand.
    held = db3_get_table_entry(context().dbno, table, difference.key_words(), data, size);
    if (!held) return db5_unless_one_of(false, {kDb3NotFound});
    // A row with fewer than two data words cannot name an element and counts as not held. holder
    // has meaning only when held is true.
    held = size >= 2;
    holder = {data[0], data[1]};
    return true;
}

// The primary unit of an element as the working version has it, or the base
// version when the working version has it no more.
bool newest_primary_unit(Reference element, Ref& unit) {
    // Leaves working or base as the version in use, so a caller that goes on to read the target
    // must make it current again.
    bool present = false;
    if (!db5_element_if_in_version(context().dbno, context().working, element, kDb4GoTo, present)) return false;
    if (!present && !db5_element_in_version(context().dbno, context().base, element, kDb4GoTo)) return false;
    bool found = false;
    if (!primary_of_current(false, unit, found)) return false;
    return found || no_primary_owner();
}

// A name that moved from one element to another in the working version.
bool check_moved_name(const TableComparison& difference, int32_t table, Db5MergeList list, int32_t count,
                      int32_t check_kind) {
    // first holds the element that had the name in the base, second the one that has it in
    // working. Both are replaced by their primary units, since those are what the merge list is
    // asked about.
    Ref old_unit{};
    Ref new_unit{};
    if (!newest_primary_unit(Reference(difference.first.data(), 2), old_unit) ||
        !newest_primary_unit(Reference(difference.second.data(), 2), new_unit)) {
        return false;
    }
    if (count <= 0) return db5_make_version_current(context().target);
    const bool old_listed = db5_merge_list_holds(list, count, old_unit);
    const bool new_listed = db5_merge_list_holds(list, count, new_unit);
    // Only a name that crosses the edge of the list is examined. In a flush that means the new
    // unit is listed and the old one is not; in an abandon the old one is listed and the new one
    // is not. With both units listed, or neither, the name is left alone.
    const bool examined = (!old_listed && new_listed && check_kind == kDb5CheckFlush) ||
                          (old_listed && !new_listed && check_kind == kDb5CheckAbandon);
    // The target must be current again even when nothing is examined, because check_name_table
    // looks up the holder for its next row there.
    if (!db5_make_version_current(context().target)) return false;
    if (!examined) return true;
    Ref holder{};
    bool held = false;
    if (!holder_in_target(difference, table, holder, held)) return false;
    return !held || holder == new_unit || refuse_merge(new_unit, kDb5NameClash);
}

bool check_name_table(const NamedTable& table, Db5MergeList list, int32_t count, int32_t check_kind) {
    Ref base_root{};
    if (!db5_make_version_current(context().base)) return false;
    if (!db2_get_db_table_root(context().dbno, table.name, base_root)) {
        // A table that the base does not have is accepted without comparing its rows.
        return db5_unless_one_of(false, {kDb2NoSuchTable});
    }
    // The same root in both versions means the same table, so the walk is skipped.
    if (base_root == table.root) return true;
    TableComparison difference;
    // The comparison works from the two roots, while the holder lookups use the current version,
    // hence the switch to the target before the first row.
    if (!difference.start(base_root, table.root) || !db5_make_version_current(context().target)) return false;
    for (;;) {
        int32_t kind = 0;
        if (!difference.next(kind)) return false;
        if (kind == kDb3NoMoreDifferences) return true;
        // A name added in working clashes only if the target gives it to a different element and
        // the list takes the adding one. If the target already has it for the same element,
        // nothing is refused. Rows found only in the base are names given up, which take no name
        // from anyone, so they are not looked at.
        if (kind == kDb3OnlyInSecond) {
            const Ref adding{difference.second[0], difference.second[1]};
            Ref holder{};
            bool held = false;
            if (!holder_in_target(difference, table.name, holder, held)) return false;
            if (held && holder != adding && db5_taken_by_merge_list(list, count, adding) &&
                !refuse_merge(adding, kDb5NameClash)) {
                return false;
            }
        } else if (kind == kDb3DataDiffer && context().mode != kDb5MergeEverything &&
                   !check_moved_name(difference, table.name, list, count, check_kind)) {
            return false;
        }
    }
}

// ---------------------------------------------------------------------------
// The walks of db5_is_merge_allowed.

// Members that the working version added under elements the target deleted.
bool check_deleted_in_target() {
    const Db5MergeContext& merge = context();
    Ref target_root{};
    Ref base_root{};
    if (!index_root(merge.target, target_root) || !index_root(merge.base, base_root)) return false;
    TableComparison difference;
    if (!difference.start(base_root, target_root)) return false;
    for (;;) {
        int32_t kind = 0;
        if (!difference.next(kind)) return false;
        if (kind == kDb3NoMoreDifferences) return true;
        // A key found only in the base index is an element that the target deleted. Its members
        // are then compared between base and working to find those added under it. The other kinds
        // of difference do not matter in this walk.
        if (kind == kDb3OnlyInFirst &&
            !db4_el_created_under_deleted_el(difference.key_reference(), merge.dbno, merge.base, merge.working)) {
            return false;
        }
    }
}

// A changed element that is not primary: its primary ancestor must not move
// between a listed and an unlisted one.
bool check_changed_member(Reference element, Db5MergeList list, int32_t count) {
    Ref in_working{};
    Ref in_base{};
    bool found = false;
    if (!ancestor_in(context().working, element, in_working, found)) return false;
    // The element exists in both versions, as its index rows merely differ, so a missing primary
    // owner on either side is an error. This is tested before the list is considered, so it holds
    // for an empty list too.
    if (!found) return no_primary_owner();
    if (!ancestor_in(context().base, element, in_base, found)) return false;
    if (!found) return no_primary_owner();
    if (in_working == in_base || count <= 0) return true;
    const bool working_listed = db5_merge_list_holds(list, count, in_working);
    const bool base_listed = db5_merge_list_holds(list, count, in_base);
    // A move from listed unit A to unlisted unit B is refused, since only one end of it would be
    // merged. A move between two listed or two unlisted units passes.
    return working_listed == base_listed || refuse_merge(element, kDb5PrimaryOwnerMoved);
}

bool check_changed(Reference element, Db5MergeList list, int32_t count, int32_t check_kind) {
    const int32_t mode = context().mode;
    // Under merge mode 1 neither branch below can refuse anything: a save
    // does not look the element up at all.
    if (mode == kDb5MergeEverything) return true;
    bool primary = false;
    // Whether the element is primary is decided by the working version.
    if (!db5_element_in_version(context().dbno, context().working, element, kDb4GoTo) ||
        !db5_ce_is_primary(primary)) {
        return false;
    }
    if (!primary) return check_changed_member(element, list, count);
    if (count <= 0) return true;
    const bool listed = db5_merge_list_holds(list, count, element);
    // Goes on only for an element that the mode selects: a listed one under kDb5MergeListed, an
    // unlisted one under kDb5MergeUnlisted.
    if (!((listed && mode == kDb5MergeListed) || (!listed && mode == kDb5MergeUnlisted))) return true;
    Ref working_owner{};
    Ref base_owner{};
    if (!owner_reference(context().working, element, working_owner) ||
        !owner_reference(context().base, element, base_owner)) {
        return false;
    }
    // With the same owner in both versions there was no move, and other changes to a primary
    // element need no list check.
    return working_owner == base_owner || db5_check_reflist_for_moved_el(element, list, count, check_kind);
}

bool check_working_changes(Db5MergeList list, int32_t count, int32_t check_kind) {
    const Db5MergeContext& merge = context();
    Ref working_root{};
    Ref base_root{};
    if (!index_root(merge.working, working_root) || !index_root(merge.base, base_root)) return false;
    TableComparison difference;
    if (!difference.start(base_root, working_root)) return false;
    for (;;) {
        int32_t kind = 0;
        if (!difference.next(kind)) return false;
        if (kind == kDb3NoMoreDifferences) return true;
        const Reference element = difference.key_reference();
        // Elements added or deleted in working are skipped when the list does not take them,
        // except in a save. Changed elements are never skipped here, because one that is not
        // primary depends on its ancestor's place in the list, which check_changed works out.
        if ((kind == kDb3OnlyInFirst || kind == kDb3OnlyInSecond) && check_kind != kDb5CheckSave &&
            !db5_taken_by_merge_list(list, count, element)) {
            continue;
        }
        bool checked = true;
        if (kind == kDb3OnlyInFirst) {
            // The mirror of check_deleted_in_target: working deleted the element, so the members
            // looked for are those that the target added under it.
            checked = db4_el_created_under_deleted_el(element, merge.dbno, merge.base, merge.target) &&
                      db5_check_reflist_for_del_el(element, list, count, check_kind);
        } else if (kind == kDb3OnlyInSecond) {
            checked = db5_check_reflist_for_ins_el(element, list, count, check_kind);
        } else if (kind == kDb3DataDiffer) {
            checked = check_changed(element, list, count, check_kind);
        }
        if (!checked) return false;
    }
}

}  // namespace

bool db5_is_merge_allowed(Db5MergeList list, int32_t count, int32_t check_kind) {
    // The three walks return true even after recording refusals, so one call gathers clashes,
    // orphaned members and list conflicts together. A false from a walk is a kernel error and
    // stops the rest.
    if (!db5_check_for_name_clash(list, count, check_kind) || !check_deleted_in_target() ||
        !check_working_changes(list, count, check_kind)) {
        return false;
    }
    // The verdict comes from the error list: an index below 0 means that it is empty. Entries
    // already there before the call would also refuse the merge, so the list must be empty at the
    // start.
    if (db5_control().last_error_index < 0) return true;
    db_set_error(kDb5MergeRefused);
    return false;
}

bool db5_check_for_name_clash(Db5MergeList list, int32_t count, int32_t check_kind) {
    std::vector<NamedTable> tables;
    if (!name_tables(tables)) return false;
    for (const NamedTable& table : tables) {
        if (!check_name_table(table, list, count, check_kind)) return false;
    }
    // Clashes found are entries in the error list and do not make this false; only a kernel error
    // does.
    return db_last_error() == 0;
}

bool db5_check_reflist_for_del_el(std::span<const int32_t, 2> reference, Db5MergeList list, int32_t count,
                                  int32_t check_kind) {
    if (!db5_make_version_current(context().base)) return false;
    // A flush looks down from the deleted element, at the primary members it had in the base. An
    // abandon looks up instead, at the base ancestor that working may have deleted as well.
    if (list_checked(count, check_kind, kDb5CheckFlush)) return check_members(context().base, reference, list, count);
    if (list_checked(count, check_kind, kDb5CheckAbandon)) {
        return check_ancestor(context().base, context().working, reference, list, count);
    }
    return true;
}

bool db5_check_reflist_for_ins_el(std::span<const int32_t, 2> reference, Db5MergeList list, int32_t count,
                                  int32_t check_kind) {
    // The directions are swapped compared with a deletion: an abandon looks down at the working
    // members, a flush looks up at an ancestor that the base may not have.
    if (list_checked(count, check_kind, kDb5CheckAbandon)) {
        return check_members(context().working, reference, list, count);
    }
    if (list_checked(count, check_kind, kDb5CheckFlush)) {
        // The ancestor is looked up in the base index, so working is made current again before
        // returning.
        return check_ancestor(context().working, context().base, reference, list, count) &&
               db5_make_version_current(context().working);
    }
    return true;
}

bool db5_check_reflist_for_moved_el(std::span<const int32_t, 2> reference, Db5MergeList list, int32_t count,
                                    int32_t check_kind) {
    const Db5MergeContext& merge = context();
    const bool abandon = list_checked(count, check_kind, kDb5CheckAbandon);
    if (!abandon && !list_checked(count, check_kind, kDb5CheckFlush)) return true;
    // The owner the element had on the side it leaves, looked up on the other.
    const Db5Version& side = abandon ? merge.base : merge.working;
    // In a flush, the owner is taken from working and looked up in the base; in an abandon it is
    // taken from the base and looked up in working.
    const Db5Version& other = abandon ? merge.working : merge.base;
    Ref owner{};
    bool present = false;
    if (!owner_reference(side, reference, owner) || !in_index(other, owner, present)) return false;
    // An owner known to both versions settles it, and the list is not consulted.
    if (present) return true;
    Ref ancestor{};
    bool found = false;
    if (!ancestor_in(side, reference, ancestor, found)) return false;
    // Take a flush of an element moved under owner N, which working created below primary unit P.
    // N is not in the base, so P decides: if the list excludes P the element is refused, otherwise
    // it passes. If N is itself primary, it takes the place of P.
    if (!found || !db5_excluded_by_merge_list(list, count, ancestor)) return true;
    return refuse_merge(reference, kDb5OwnerNotMerged);
}

}  // namespace krv
