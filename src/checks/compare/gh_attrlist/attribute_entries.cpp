// The entries of a list's name sets: reading by key and by position,
// setting and deleting.
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_list_state.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace attribute_list_status;
using namespace attribute_list_records;

// Reads, sets and deletes entries in the name sets of an attribute list. A set is a record whose
// strings are the keys, with the entry count in word 2 and the handle of a second record in word
// 3; entry j has its value, or its text's type, in word j of that second record and any text in
// its string j. Readers find the set through set_for_read, writers through set_for_write, which
// may add it. Every change has to keep these parallel sequences and the count in step.
struct FoundSet {
    int32_t record = 0;
    int32_t type = 0;
    int32_t status = 0;
};

// The set of the name, of the type wanted; reads turn "not in this list"
// into absent.
FoundSet set_for_read(int32_t list, int32_t name, int32_t wanted, int32_t absent) {
    FoundSet found;
    int32_t index = 0;
    ALFINS(list, name, index, found.record, found.type, found.status);
    if (found.status == kNotInList) found.status = absent;
    // The type is compared only after a successful look-up, so an earlier failure is not replaced
    // by kOtherType.
    if (found.status == 0 && found.type != wanted) found.status = kOtherType;
    return found;
}

// The entry of a key in a set of the type wanted: its value record and
// number, or the status of the read.
struct KeyedEntry {
    int32_t values = 0;
    int32_t j = 0;
    int32_t status = 0;
};

// The list is checked before its sets are searched. A missing set and a missing key both answer
// kAbsent, so a reader by key can't tell them apart.
KeyedEntry entry_of(int32_t list, int32_t name, std::string_view key, int32_t wanted) {
    if (!ALCHK(list)) return {0, 0, kNotAList};
    const FoundSet set = set_for_read(list, name, wanted, kAbsent);
    if (set.status != 0) return {0, 0, set.status};
    const int32_t j = ALFNDA(set.record, key);
    if (j < 0) return {0, 0, kAbsent};
    // Key and value share the number j, so the caller can read word j or string j of the value
    // record directly.
    return {HGETI1(set.record, 3), j, 0};
}

// The set of the name, of the type wanted, added when the list lacks it.
FoundSet set_for_write(int32_t list, int32_t name, int32_t wanted) {
    FoundSet found;
    int32_t index = 0;
    ALFINS(list, name, index, found.record, found.type, found.status);
    // The type is compared even when the list lacks the set, so a name of the other type is
    // refused before anything is added.
    if (found.status == kNotInList && found.type == wanted) {
        ALADNS(list, name, index, found.record, found.type, found.status);
    } else if (found.status == kNotInList || (found.status == 0 && found.type != wanted)) {
        found.status = kOtherType;
    }
    return found;
}

// Sets entry key of the record; the value word and, for a text set, the text.
void put_entry(int32_t record, std::string_view key, int32_t word, const std::string_view* text, int32_t& status) {
    const int32_t values = HGETI1(record, 3);
    const int32_t j = ALFNDA(record, key);
    // An existing key keeps its position and only its value is replaced, so the count stays
    // unchanged.
    if (j > 0) {
        HPUTI1(values, j, word);
        if (text != nullptr) HPUTS1(values, j, *text, static_cast<int32_t>(text->size()));
        status = 0;
        return;
    }
    bool cut = false;
    const std::string_view kept = kept_text(key, cut);
    // The count before the change serves as the target for the check and as the length to return
    // to on failure.
    const int32_t e = HGETI1(record, 2);
    HADDS1(record, 0, kept, static_cast<int32_t>(kept.size()));
    HADDI1(values, 0, word);
    if (text != nullptr) HADDS1(values, 0, *text, static_cast<int32_t>(text->size()));
    // The additions give no status here, so success is read from the lengths. With 2 entries, keys
    // and value words must each number 3 afterwards, and the texts too in a text set; if only the
    // key was added, it is cut back to 2.
    const bool stored = HQLNSA(record) == e + 1 && HQLNIR(values) == e + 1 &&
                        (text == nullptr || HQLNSA(values) == e + 1);
    if (!stored) {
        // A part-made entry is taken back so that the set stays whole.
        if (HQLNSA(record) > e) HLENSA(record, e);
        if (HQLNIR(values) > e) HLENIR(values, e);
        if (text != nullptr && HQLNSA(values) > e) HLENSA(values, e);
        status = kMemory;
        return;
    }
    // The count is raised last, so an entry that could not be stored whole is never counted.
    HPUTI1(record, 2, e + 1);
    status = 0;
}

}  // namespace

void ALGETI(int32_t list, int32_t name, std::string_view key, int32_t& value, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALGETI");
    const KeyedEntry entry = entry_of(list, name, key, kIntegerNameSet);
    status = entry.status;
    // On any failure the caller's value is left as it was, so a default set beforehand survives.
    if (status == 0) value = HGETI1(entry.values, entry.j);
}

void ALGETA(int32_t list, int32_t name, std::string_view key, std::span<char> value, int32_t& length,
            int32_t& value_type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALGETA");
    const KeyedEntry entry = entry_of(list, name, key, kTextNameSet);
    status = entry.status;
    if (status != 0) return;
    value_type = HGETI1(entry.values, entry.j);
    // A text too long for the field still delivers its beginning, and kCut tells the caller so;
    // length and type are set in that case as well.
    status = put_field(value, element_string(entry.values, entry.j), length) ? kCut : 0;
}

void ALSETI(int32_t list, int32_t name, std::string_view key, int32_t value, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALSETI");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    // The set is added if the list lacks it, so setting the first value of a name needs no
    // preparation.
    const FoundSet set = set_for_write(list, name, kIntegerNameSet);
    status = set.status;
    if (status != 0) return;
    put_entry(set.record, key, value, nullptr, status);
}

void ALSETA(int32_t list, int32_t name, std::string_view key, std::string_view value, int32_t value_type,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALSETA");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    // Tested before set_for_write, which may add a set: a bad type leaves the list unchanged.
    if (!ALTYCK(value_type)) {
        status = kBadValueType;
        return;
    }
    const FoundSet set = set_for_write(list, name, kTextNameSet);
    status = set.status;
    if (status != 0) return;
    bool key_cut = false;
    bool value_cut = false;
    // Called only for its flag; put_entry shortens the key itself but does not report it.
    kept_text(key, key_cut);
    const std::string_view kept = kept_text(value, value_cut);
    put_entry(set.record, key, value_type, &kept, status);
    // The entry is stored even when key or text was shortened; kCut replaces only a success, never
    // an error.
    if (status == 0 && (key_cut || value_cut)) status = kCut;
}

void ALNATT(int32_t list, int32_t name, int32_t& count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALNATT");
    int32_t index = 0;
    int32_t record = 0;
    int32_t type = 0;
    ALFINS(list, name, index, record, type, status);
    count = 0;
    // A name without a set in this list counts as having no entries, which is not an error. For
    // other failures the status stays and count is 0.
    if (status == kNotInList) status = 0;
    if (status == 0 && record != 0 && index > 0) count = HGETI1(record, 2);
}

namespace {

// Entry n of a set of the type wanted: its record, or the status.
FoundSet entry_set(int32_t list, int32_t name, int32_t n, int32_t wanted) {
    if (!ALCHK(list)) return {0, 0, kNotAList};
    // Reading by position treats a missing set like an empty one: every n is out of range.
    FoundSet set = set_for_read(list, name, wanted, kOutOfRange);
    // Positions run from 1 to the count, so with 3 entries 0 and 4 are refused. The count is read
    // only when the set was found.
    if (set.status == 0 && (n < 1 || n > HGETI1(set.record, 2))) set.status = kOutOfRange;
    return set;
}

}  // namespace

// Together with ALNATT this walks a set: n from 1 to the count gives each entry once, provided
// nothing is deleted on the way.
void ALNTHI(int32_t list, int32_t name, int32_t n, std::span<char> key, int32_t& key_length, int32_t& value,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALNTHI");
    const FoundSet set = entry_set(list, name, n, kIntegerNameSet);
    status = set.status;
    if (status != 0) return;
    const bool cut = put_field(key, element_string(set.record, n), key_length);
    // The inner read fetches the value record's handle from word 3, the outer one the value at the
    // key's own position.
    value = HGETI1(HGETI1(set.record, 3), n);
    status = cut ? kCut : 0;
}

void ALNTHA(int32_t list, int32_t name, int32_t n, std::span<char> key, int32_t& key_length,
            std::span<char> value, int32_t& value_length, int32_t& value_type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALNTHA");
    const FoundSet set = entry_set(list, name, n, kTextNameSet);
    status = set.status;
    if (status != 0) return;
    const int32_t values = HGETI1(set.record, 3);
    const bool key_cut = put_field(key, element_string(set.record, n), key_length);
    const bool value_cut = put_field(value, element_string(values, n), value_length);
    value_type = HGETI1(values, n);
    // Either field being too short gives the same kCut, so the caller has to compare the lengths
    // to learn which; all outputs are filled regardless.
    status = key_cut || value_cut ? kCut : 0;
}

// Later entries move down one position: deleting B from A, B, C leaves C as entry 2. A caller
// deleting by position should therefore go from the last entry to the first. A set that becomes
// empty stays in the list.
void ALDELA(int32_t list, int32_t name, std::string_view key, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALDELA");
    if (!ALCHK(list)) {
        status = kNotAList;
        return;
    }
    int32_t index = 0;
    int32_t record = 0;
    int32_t type = 0;
    ALFINS(list, name, index, record, type, status);
    if (status == kNotInList) status = kAbsent;
    if (status != 0) return;
    // The type decides below whether there are texts to remove, so an unknown one stops the
    // deletion before anything is changed.
    if (type != kIntegerNameSet && type != kTextNameSet) {
        status = kInternal;
        return;
    }
    const int32_t j = ALFNDA(record, key);
    if (j < 0) {
        status = kAbsent;
        return;
    }
    const int32_t values = HGETI1(record, 3);
    // Key, value word and, in a text set, the text are all removed at the same j; leaving one out
    // would pair every later key with the wrong value.
    HEXTSA(record, j, -1);
    HEXTIR(values, j, -1);
    if (type == kTextNameSet) HEXTSA(values, j, -1);
    HPUTI1(record, 2, HGETI1(record, 2) - 1);
    status = 0;
}

}  // namespace krv
