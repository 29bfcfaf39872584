// One element in several versions of a database: compared, its attributes
// merged into the target, what it left in the target removed, and the members
// one side added under it while the other deleted it.
#include "database/kernel/merge/element_versions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/attribute_access.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/attribute_triples.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/merge/version_steps.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tree/members_list.h"

namespace krv {
namespace {

using Reference = std::span<const int32_t, 2>;
using Words = std::vector<int32_t>;
using Keys = std::vector<Words>;

// Removes a row of the target's table; a row already gone is no matter.
bool remove_version_row(int32_t dbno, int32_t table, std::span<const int32_t> key,
                        std::initializer_list<int32_t> passed_over) {
    // The call names no version, so the row goes from whichever version is current for dbno.
    // Callers must have made the target current first. Errors listed in passed_over count as
    // success.
    return db5_unless_one_of(db3_change_table_entry(table, dbno, key, {}, kDb3Remove, 1), passed_over);
}

// The data words of the current element's members list or da list, copied so
// that other elements may be made current meanwhile.
bool copy_members(Words& members) {
    // The copy starts empty, so an element without a list gives no members and a failed read
    // leaves no old ones behind.
    members.clear();
    if (!db4_get_ce_members_list(false)) return false;
    if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
    return true;
}

bool holds_member(const Words& members, std::span<const int32_t> member) {
    // Steps by whole references. In the words 5 9 9 4 the pairs are 5/9 and 9/4, so 9/9 is not
    // found although those words stand side by side.
    for (std::size_t i = 0; i + 1 < members.size(); i += 2) {
        if (members[i] == member[0] && members[i + 1] == member[1]) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Merging the attributes the user changed.

class AttributeMerge {
public:
    AttributeMerge(Reference element, int32_t dbno, const Db5Version& base, const Db5Version& working,
                   const Db5Version& target)
        : element_(element), dbno_(dbno), base_(base), working_(working), target_(target) {}

    // Gathers the attributes to look at, sizes the buffers for the largest and then merges one
    // attribute after another, stopping at the first failure. Descriptors come from the element in
    // the base or, when the base lacks it, in the target.
    bool run() {
        if (!db5_element_if_in_version(dbno_, base_, element_, kDb4GoTo, base_has_element_)) return false;
        if (!base_has_element_ && !db5_element_in_version(dbno_, target_, element_, kDb4GoTo)) return false;
        if (!triples_.add_descriptors(false)) return false;
        // The base's da entries are taken as well as the working version's. An attribute the user
        // removed is found only in the base, and without it the removal would not reach the
        // target.
        if (base_has_element_ && !triples_.add_da_entries()) return false;
        if (!in(working_) || !triples_.add_da_entries()) return false;
        const int32_t size = triples_.largest_size();
        if (!base_value_.allocate(size) || !working_value_.allocate(size) || !target_value_.allocate(size)) {
            return false;
        }
        return std::all_of(triples_.triples().begin(), triples_.triples().end(),
                           [this](const Db4AttTriple& triple) { return merge(triple); });
    }

private:
    bool in(const Db5Version& version) { return db5_element_in_version(dbno_, version, element_, kDb4GoTo); }

    // Decides one attribute from its three values. With base 5, working 5 and target 7 the user
    // changed nothing and 7 stays; with base 5, working 6 and target 7 the user's 6 is written
    // over 7. The target is not read until a user change is established.
    bool merge(const Db4AttTriple& triple) {
        Db4StoredValue working;
        int32_t entry_words = 0;
        if (!in(working_) || !db4_table_entry_size(triple, entry_words) ||
            !db4_read_ce_value(triple, working_value_.words(), working)) {
            return false;
        }
        // Without a base element there is nothing to compare with, so the working value counts as
        // changed.
        bool changed = true;
        if (base_has_element_ && !changed_by_user(triple, working, changed)) return false;
        if (!changed) return true;

        Db4StoredValue target;
        if (!in(target_) || !db4_read_ce_value(triple, target_value_.words(), target)) return false;
        const std::span<const int32_t> working_words = working_value_.first(working.words);
        const std::span<const int32_t> target_words = target_value_.first(target.words);
        bool differs = !std::equal(working_words.begin(), working_words.end(), target_words.begin(), target_words.end());
        // A table attribute keeps part of its data in table rows, so equal words do not yet mean
        // an equal value. When the words differ, the replaced rows must go before write stores the
        // new value; when they agree, the rows decide.
        if (db4_is_table_type(triple.type)) {
            Keys keys;
            if (!db4_table_row_keys(dbno_, triple, target_words, element_, keys)) return false;
            if (differs) {
                if (!remove_replaced_rows(triple, working_words, target_words, entry_words)) return false;
            } else if (!rows_differ(triple, keys, differs)) {
                return false;
            }
        }
        return !differs || write(triple, working);
    }

    // Whether the working value differs from the base value, in the value's
    // words or, for a table attribute, in the rows its entries have.
    bool changed_by_user(const Db4AttTriple& triple, const Db4StoredValue& working, bool& changed) {
        Db4StoredValue base;
        if (!in(base_) || !db4_read_ce_value(triple, base_value_.words(), base)) return false;
        const std::span<const int32_t> base_words = base_value_.first(base.words);
        const std::span<const int32_t> working_words = working_value_.first(working.words);
        changed = !std::equal(base_words.begin(), base_words.end(), working_words.begin(), working_words.end());
        // The rows matter only when the words agree. An empty base value then means an empty
        // working value too, and there are no entries whose rows could differ.
        if (changed || !db4_is_table_type(triple.type) || base.words == 0) return true;
        Keys keys;
        if (!db4_table_row_keys(dbno_, triple, base_words, element_, keys)) return false;
        // Since the words agree, keys made from the base value name the rows in both versions.
        // Each read is preceded by making its version current, because the row lookup itself is
        // told only the database number.
        for (const Words& key : keys) {
            Db4TableRow in_base;
            Db4TableRow in_working;
            if (!db5_version_current(dbno_, base_) || !db4_read_table_row(dbno_, triple.name, key, in_base) ||
                !db5_version_current(dbno_, working_) || !db4_read_table_row(dbno_, triple.name, key, in_working)) {
                return false;
            }
            // A row missing on one side reads as an empty row.
            if (in_base.size != in_working.size ||
                !std::equal(in_base.words.begin(), in_base.words.begin() + in_base.size, in_working.words.begin())) {
                changed = true;
                return true;
            }
        }
        return true;
    }

    // The target's rows of entries that the working value replaces.
    bool remove_replaced_rows(const Db4AttTriple& triple, std::span<const int32_t> working_words,
                              std::span<const int32_t> target_words, int32_t entry_words) {
        // remove_version_row works on the current version, so the target has to be current before
        // the first removal.
        if (!db5_version_current(dbno_, target_)) return false;
        // Outside the integer table type the value is handled as a whole and at most one row, that
        // of the first key, is removed. Integer tables go on below, entry by entry.
        if (triple.type != kDbTypeIntegerTable) {
            Keys keys;
            if (!db4_table_row_keys(dbno_, triple, target_words, element_, keys)) return false;
            return keys.empty() || remove_version_row(dbno_, triple.name, keys.front(), {kDb3NotFound});
        }
        // Also keeps the division below from dividing by zero.
        if (entry_words <= 0) return true;
        // With 6 target words and 2 words an entry there are 3 entries. If only the middle one
        // differs from the working value, only the row of entry 1 is removed.
        const auto entries = static_cast<int32_t>(target_words.size()) / entry_words;
        for (int32_t entry = 0; entry < entries; ++entry) {
            const std::span<const int32_t> in_target = db4_table_entry_words(triple, target_words, entry, entry_words);
            const std::span<const int32_t> in_working = db4_table_entry_words(triple, working_words, entry, entry_words);
            // An entry that the working value keeps unchanged still needs its row.
            if (std::equal(in_target.begin(), in_target.end(), in_working.begin(), in_working.end())) continue;
            Keys keys;
            if (!db4_table_row_keys(dbno_, triple, in_target, element_, keys)) return false;
            if (keys.empty()) continue;
            keys.front().back() = entry;  // the entry's own number, not the first
            if (!remove_version_row(dbno_, triple.name, keys.front(), {kDb3NotFound})) return false;
        }
        return true;
    }

    // Whether the rows of the target value's entries differ between the
    // working and the target version. A row of another length, or present on
    // one side only, differs as much as one whose words differ: either way the
    // attribute must be written again.
    bool rows_differ(const Db4AttTriple& triple, const Keys& keys, bool& differs) {
        // Stops at the first differing row. The caller comes here with differs false, so it stays
        // false when there are no keys or all the rows agree.
        for (const Words& key : keys) {
            Db4TableRow in_working;
            Db4TableRow in_target;
            if (!db5_version_current(dbno_, working_) || !db4_read_table_row(dbno_, triple.name, key, in_working) ||
                !db5_version_current(dbno_, target_) || !db4_read_table_row(dbno_, triple.name, key, in_target)) {
                return false;
            }
            if (!in_working.same_as(in_target)) {
                differs = true;
                return true;
            }
        }
        return true;
    }

    // The working value written into the target element, or removed from it
    // when the user has none. A fixed attribute cannot be removed: it is set
    // empty.
    bool write(const Db4AttTriple& triple, const Db4StoredValue& working) {
        // The target's element must be current and db4_update_ce must have succeeded before it is
        // changed. The working value is still at hand, because reading the target filled another
        // buffer.
        if (!in(target_) || !db4_update_ce()) return false;
        bool fixed = false;
        // Only ordinary names have a descriptor looked up; an attribute of another name is treated
        // as not fixed and may be removed.
        if (db4_is_ordinary_name(triple.name)) {
            Db4Descriptor descriptor;
            if (!db4_descriptor(triple.name, descriptor)) return false;
            fixed = descriptor.fixed();
        }
        if (working.count == 0 && !fixed) {
            // kDb4AttributeNotValid is passed over, so a target without the attribute does not
            // stop the merge.
            return db5_unless_one_of(db4_remove_ce_dyn_att(triple.name, triple.type), {kDb4AttributeNotValid});
        }
        int32_t count = working.count;
        return db4_set_ce_att(triple.name, triple.type, working_value_.first(working.words), count);
    }

    Reference element_;
    int32_t dbno_;
    // The versions are held by reference and element_ is a view, so the caller's objects must
    // outlive this one.
    const Db5Version& base_;
    const Db5Version& working_;
    const Db5Version& target_;
    // Set once at the start of run. merge reads it to decide whether there is a base value to
    // compare with.
    bool base_has_element_ = false;
    Db4AttTripleList triples_{"junk area to take list of UDAs", "junk area to take list of UDAs"};
    // One buffer for each version: merge and changed_by_user hold views into one while another is
    // being filled. run allocates them before the first attribute is read.
    Db4TracedWords base_value_{"base att"};
    Db4TracedWords working_value_{"working att"};
    Db4TracedWords target_value_{"to att"};
};

// ---------------------------------------------------------------------------
// Comparing two versions of an element.

struct ElementView {
    // Holds copies, not views, because compare looks at the second version's element first and
    // still needs its data after the first version's has become current.
    int32_t type = 0;
    std::array<int32_t, 2> owner{};
    Words members;
    std::vector<Db4AttTriple> da_entries;
};

// Reads whatever element is current, so the caller must have switched to the right version and
// element beforehand.
bool view_of_current(ElementView& view) {
    const std::span<const int32_t> record = db4_current_entry()->record();
    view.type = record[db4_record::kType];
    view.owner = {record[db4_record::kOwner], record[db4_record::kOwner + 1]};
    return copy_members(view.members) && db4_ce_da_entries(view.da_entries);
}

// Compares in stages and stops at the first difference: type and owner, then da entries that only
// the first version has, then the attribute values with their table rows, and last the members
// lists. The later stages move the current element about, so each helper makes the one it needs
// current itself.
class VersionComparison {
public:
    VersionComparison(int32_t dbno, Reference element, const Db5Version& first, const Db5Version& second)
        : dbno_(dbno), element_(element), first_(first), second_(second) {}

    // changed is 1 or 0, and stays 0 when the comparison fails, so the return value must be
    // checked first. On success the element is left current in the first version.
    bool run(bool skip, bool non_primary, int32_t& changed) {
        changed = 0;
        bool differs = false;
        if (!compare(skip, non_primary, differs)) return false;
        changed = differs ? 1 : 0;
        return in(first_);
    }

private:
    bool in(const Db5Version& version) { return db5_element_in_version(dbno_, version, element_, kDb4GoTo); }

    bool compare(bool skip, bool non_primary, bool& differs) {
        ElementView second;
        ElementView first;
        if (!in(second_) || !view_of_current(second) || !triples_.add_descriptors(skip)) return false;
        for (const Db4AttTriple& entry : second.da_entries) {
            if (!triples_.add(entry)) return false;
        }
        if (!in(first_) || !view_of_current(first)) return false;
        differs = first.type != second.type || first.owner != second.owner;
        if (differs) return true;
        for (const Db4AttTriple& entry : first.da_entries) {
            // triples_ holds the descriptors and the second version's entries at this point, so a
            // name not found is one that only the first version has. An entry only the second has
            // is in triples_ already and is left to the comparison of values.
            if (triples_.find(entry.name) == nullptr) {
                differs = true;
                return true;
            }
            if (!triples_.add(entry)) return false;
        }
        // The size can be taken only now, when the entries of both versions have been added.
        const int32_t size = triples_.largest_size();
        if (!first_value_.allocate(size) || !second_value_.allocate(size)) return false;
        for (const Db4AttTriple& triple : triples_.triples()) {
            if (!attribute_differs(triple, differs)) return false;
            if (differs) return true;
        }
        if (!non_primary) {
            // The lists are compared word by word, so order counts: A B against B A is a
            // difference even though the members are the same.
            differs = first.members != second.members;
            return true;
        }
        Words first_members;
        Words second_members;
        if (!non_primary_members(first_, first.members, first_members) ||
            !non_primary_members(second_, second.members, second_members)) {
            return false;
        }
        // Primary members have been left out on both sides. With P and Q primary, P A B and A Q B
        // both shrink to A B and count as equal; the remaining members must still stand in the
        // same order.
        differs = first_members != second_members;
        return true;
    }

    bool attribute_differs(const Db4AttTriple& triple, bool& differs) {
        Db4StoredValue first;
        Db4StoredValue second;
        if (!in(first_) || !db4_read_ce_value(triple, first_value_.words(), first) || !in(second_) ||
            !db4_read_ce_value(triple, second_value_.words(), second)) {
            return false;
        }
        const std::span<const int32_t> first_words = first_value_.first(first.words);
        const std::span<const int32_t> second_words = second_value_.first(second.words);
        differs = !std::equal(first_words.begin(), first_words.end(), second_words.begin(), second_words.end());
        // Equal words with none stored mean that both versions are empty, so there are no rows to
        // read.
        if (differs || first.words == 0) return true;
        // Reference and integer tables also have their rows compared. An attribute of another
        // type, a name table included, is judged by its stored words alone.
        if (triple.type == kDbTypeReferenceTable) return reference_rows_differ(triple, differs);
        if (triple.type == kDbTypeIntegerTable) return integer_rows_differ(triple, first_words, differs);
        return true;
    }

    // The reference table's entry and row as the element reads them.
    bool reference_entry(const Db5Version& version, const Db4AttTriple& triple, std::string_view label,
                         Words& seen) {
        Db4TracedWords keys{label};
        if (!keys.allocate(kDb3MaxKeyWords)) return false;
        std::array<int32_t, kDb3MaxKeyWords> row{};
        int32_t key_count = 0;
        int32_t row_size = kDb3MaxKeyWords;
        seen.clear();
        if (!in(version)) return false;
        if (!db4_get_ce_table_att(triple.name, 0, kDbTypeReferenceTable, kDb3MaxKeyWords, keys.words(), key_count, row,
                                  row_size)) {
            // A missing row or table is an answer, not a failure: seen stays empty. Two versions
            // that both lack the row therefore compare as equal, and one that lacks it differs
            // from one that has it.
            return db5_unless_one_of(false, {kDb3NotFound, kDb2NoSuchTable});
        }
        // The first two key words go in front of the row, so a changed key shows even when the
        // rows agree. Key words 7 3 and a row 1 4 of size 2 give 7 3 1 4.
        seen.assign(keys.words().begin(), keys.words().begin() + (key_count > 0 ? 2 : 0));
        // The clamp keeps the end of the copy inside the row buffer whatever size the call
        // reported.
        seen.insert(seen.end(), row.begin(), row.begin() + std::clamp(row_size, 0, kDb3MaxKeyWords));
        return true;
    }

    bool reference_rows_differ(const Db4AttTriple& triple, bool& differs) {
        Words in_first;
        Words in_second;
        if (!reference_entry(first_, triple, "temp area to take base ref table data", in_first) ||
            !reference_entry(second_, triple, "temp area to take cur ref table data", in_second)) {
            return false;
        }
        differs = in_first != in_second;
        return true;
    }

    // The rows of the entries the first version uses, keyed by the first
    // version's entry words, read in both versions and compared end to end.
    bool integer_rows_differ(const Db4AttTriple& triple, std::span<const int32_t> first_words, bool& differs) {
        // The caller has already found the words equal in both versions, so the first version's
        // keys fit the second version's rows too.
        Keys keys;
        if (!in(first_) || !db4_table_row_keys(dbno_, triple, first_words, element_, keys)) return false;
        Words in_first;
        Words in_second;
        for (const Words& key : keys) {
            Db4TableRow row;
            if (!db5_version_current(dbno_, first_) || !db4_read_table_row(dbno_, triple.name, key, row)) return false;
            in_first.insert(in_first.end(), row.words.begin(), row.words.begin() + row.size);
            if (!db5_version_current(dbno_, second_) || !db4_read_table_row(dbno_, triple.name, key, row)) return false;
            in_second.insert(in_second.end(), row.words.begin(), row.words.begin() + row.size);
        }
        differs = in_first != in_second;
        return true;
    }

    // The members of the list whose types are not primary, each looked at in
    // the version.
    bool non_primary_members(const Db5Version& version, const Words& members, Words& kept) {
        Db4TracedWords area{"non_prim els from base"};
        if (!area.allocate(static_cast<int32_t>(members.size()))) return false;
        kept.clear();
        for (std::size_t i = 0; i + 1 < members.size(); i += 2) {
            const std::array<int32_t, 2> member{members[i], members[i + 1]};
            bool primary = false;
            // db5_ce_is_primary asks about the current element, so each member has to be made
            // current in turn. A member that cannot be made current in this version makes the
            // comparison fail.
            if (!db5_element_in_version(dbno_, version, member, kDb4GoTo) || !db5_ce_is_primary(primary)) return false;
            if (!primary) kept.insert(kept.end(), member.begin(), member.end());
        }
        return true;
    }

    int32_t dbno_;
    Reference element_;
    const Db5Version& first_;
    const Db5Version& second_;
    Db4AttTripleList triples_{"area to take list of atts", "area to store att details"};
    Db4TracedWords first_value_{"base att"};
    Db4TracedWords second_value_{"cur att"};
};

// ---------------------------------------------------------------------------
// Removing what a gone element left in the target.

// The target's row of the element's table attribute, removed as the base
// value names it. A name row that the target gives to another element stays.
bool remove_rows_of(int32_t dbno, Reference element, const Db4AttTriple& triple, std::span<const int32_t> value) {
    // Expects the target to be current, as both the row read and the removal below act on the
    // current version.
    Keys keys;
    if (!db4_table_row_keys(dbno, triple, value, element, keys)) return false;
    for (const Words& key : keys) {
        if (triple.type == kDbTypeNameTable) {
            Db4TableRow row;
            if (!db4_read_table_row(dbno, triple.name, key, row)) return false;
            // The first two words of a name row are the element it belongs to. If the base's name
            // was held by element 12/40 and the target's row now says 12/55, the name has been
            // given to 12/55 and its row must stay.
            if (!row.present || row.size < 2 || row.words[0] != element[0] || row.words[1] != element[1]) continue;
        }
        if (!remove_version_row(dbno, triple.name, key, {kDb3NotFound, kDb2NoSuchTable})) return false;
    }
    return true;
}

// Expects the element to be current in the base, because the descriptors are taken from the
// current element.
bool remove_version_table_rows(int32_t dbno, Reference element, const Db5Version& base, const Db5Version& target) {
    Db4AttTripleList triples{"junk area to take list of UDAs", "junk area to take list of UDAs"};
    if (!triples.add_descriptors(false)) return false;
    for (const Db4AttTriple& triple : triples.triples()) {
        if (!db4_is_table_type(triple.type)) continue;
        Db4TracedWords value{"junk area to take all table keys"};
        Db4StoredValue stored;
        // The base element is made current again for each attribute, since removing the rows of
        // the one before left the target current.
        if (!value.allocate(triple.size) || !db5_element_in_version(dbno, base, element, kDb4GoTo)) return false;
        if (!db4_read_ce_value(triple, value.words(), stored)) return false;
        // No stored value means no keys, and so no rows to remove.
        if (stored.words == 0) continue;
        if (!db5_version_current(dbno, target) ||
            !remove_rows_of(dbno, element, triple, value.first(stored.words))) {
            return false;
        }
    }
    // leave_owner_list starts from the current element to find the owner, so the base's element is
    // made current once more.
    return db5_element_in_version(dbno, base, element, kDb4GoTo);
}

// Takes the element out of its owner's members list in the target. An owner
// whose record cannot be made writable keeps the entry.
bool leave_owner_list(int32_t dbno, Reference element, const Db5Version& target) {
    // The owner is the one the element had in the base, since that is the version current on
    // entry.
    if (!db4_go_to_owner()) {
        db4_forget_error();  // no owner to leave
        return true;
    }
    std::array<int32_t, 2> owner{};
    db4_get_ce_extref(owner);
    bool present = false;
    if (!db5_element_if_in_version(dbno, target, owner, kDb4GoTo, present)) return false;
    // An owner that is gone from the target has no list there to take the element out of.
    if (!present) return true;
    if (!db4_get_ce_members_list(false)) return false;
    // Looked up before db4_update_ce, so that an owner that does not list the element is not
    // marked for change. db4_find_member answers 0 when the member is not found.
    if (db4_find_member(*db4_current_entry(), element) == 0) return true;
    if (!db4_update_ce()) {
        db4_forget_error();
        return true;
    }
    // After db4_update_ce the list is fetched and searched again; the entry and position used to
    // take the member out are those of the record as it is now.
    if (!db4_get_ce_members_list(false)) return false;
    Db4StackEntry& entry = *db4_current_entry();
    const int32_t at = db4_find_member(entry, element);
    if (at > 0) db4_take_member(*entry.members, at);
    return true;
}

}  // namespace

bool db4_compare_el_versions(int32_t dbno, std::span<const int32_t, 2> reference, const Db5Version& first,
                             const Db5Version& second, bool skip, bool non_primary, int32_t& changed) {
    const Db5Section section("4.11.8", "db4_compare_el_versions");
    VersionComparison comparison(dbno, reference, first, second);
    return comparison.run(skip, non_primary, changed);
}

// An attribute merge that fails midway does not take back the attributes already written to the
// target's element, so a false result can leave it partly merged.
bool db4_merge_changed_atts(std::span<const int32_t, 2> reference, int32_t dbno, const Db5Version& base,
                            const Db5Version& working, const Db5Version& target) {
    const Db5Section section("4.11.9", "db4_ merge_changed_atts");
    AttributeMerge merge(reference, dbno, base, working, target);
    return merge.run();
}

bool db4_ensure_el_entries_gone(std::span<const int32_t, 2> reference, int32_t dbno, const Db5Version& base,
                                const Db5Version& target) {
    const Db5Section section("4.11.10", "db4_ensure_el_entries_gone");
    bool present = false;
    if (!db5_element_if_in_version(dbno, base, reference, kDb4GoTo, present)) return false;
    // The rows and the owner are worked out from the base's element, so without one there is
    // nothing to look for in the target.
    if (!present) return true;
    // The order matters: removing the rows ends with the base's element current, which is where
    // the step to the owner begins.
    return remove_version_table_rows(dbno, reference, base, target) && leave_owner_list(dbno, reference, target);
}

// Enters kDb5CreatedUnderDeleted in the error list for the members that the second version's list
// has and the first's lacks. With A B in the first and A B C in the second, C causes one entry,
// made under the element's own reference. True means that the check was completed, not that
// nothing was found.
bool db4_el_created_under_deleted_el(std::span<const int32_t, 2> reference, int32_t dbno, const Db5Version& first,
                                     const Db5Version& second) {
    const Db5Section section("4.11.11", "db4_el_created_under_deleted_el");
    std::array<int32_t, 2> in_second{};
    std::array<int32_t, 2> in_first{};
    bool present = false;
    // Used where a version cannot be read: the table comparison is ended before the failure is
    // passed on. The ways out that answer true do not end it.
    const auto fail = [] {
        db3_end_table_compare();
        return false;
    };
    if (!db5_index_entry_in_version(dbno, second, reference, in_second, present)) return fail();
    if (!present) return true;
    if (!db5_index_entry_in_version(dbno, first, reference, in_first, present)) return fail();
    // The same index entry in both versions means the element was not rewritten between them, so
    // the lists need not be read.
    if (present && in_first == in_second) return true;
    // Both lists are copied, since reading the second makes another version's element current.
    Words first_members;
    Words second_members;
    if (!db5_element_in_version(dbno, first, reference, kDb4GoTo) || !copy_members(first_members) ||
        !db5_element_in_version(dbno, second, reference, kDb4GoTo) || !copy_members(second_members)) {
        return fail();
    }
    for (std::size_t i = 0; i + 1 < second_members.size(); i += 2) {
        const std::span<const int32_t> member(second_members.data() + i, 2);
        if (!holds_member(first_members, member) && !db5_put_error(reference, kDb5CreatedUnderDeleted, 0)) {
            return false;
        }
    }
    // Reading the two lists changed the current element, so the database's stacks are dropped. The
    // early successes above return without doing this.
    return db4_destroy_stacks_for_db(dbno);
}

}  // namespace krv
