// The decoders of the class, volume and array-variable items, and the
// members of a group.
#include <algorithm>
#include <array>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/expression_evaluation.h"
#include "language/macro/macro_variables.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "model/catalogue/unit_settings.h"
#include "query/select/selection_evaluation.h"
#include "query/stored_selection.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kCollectiveType = name_code("PRTYPE");
// A record is three words and the array's name, so this allows a name of up to 66 words.
constexpr std::size_t kMostRecordWords = 69;
constexpr int32_t kMostEntryCharacters = 256;
constexpr std::string_view kImpliedTubePrefix = "IL TUB OF ";
constexpr int32_t kUnsetArrayElement = 2;
// DGETRT's error when a type has more member types than the room it was given.
constexpr int32_t kMemberTypeListTooLong = 23;

void add_type(DecodedSelection& state, int32_t type, bool members) {
    if (state.types.size() < kMostSelectionTypes) state.types.push_back({type, members});
}

// The members of the current element in order.
std::vector<SelectionEntry> members_of_current() {
    std::vector<SelectionEntry> members;
    if (!move_down(kDbDirectionFromStart, 1)) return members;
    do {
        members.push_back({current_reference(), current_element_type()});
        // The next step forward starts from the owner, so each member is left again first. If that
        // fails, the walk stops instead of going on from the member. After a full walk the owner
        // is current again.
        if (!return_up()) break;
    } while (move_down(kDbDirectionForward, 1));
    return members;
}

// True when the type's definition lists member types.
bool lists_member_types(int32_t type) {
    std::array<int32_t, 2> types{};
    // Room for one type is enough for a yes or no: one member type gives a count of 1, more give
    // the too-long error, and both answer true.
    int32_t count = 1;
    DGETRT(type, kDbListMembers, types, count);
    const int32_t error = db_last_error();
    db_clear_error();
    return error == kMemberTypeListTooLong || (error == 0 && count > 0);
}

float implied_tube_length(const SelectionEntry& element) {
    float length = 0;
    int32_t status = 0;
    GATRE1(element.reference, kTubeType, kImpliedTubeLength, length, status);
    // A length that cannot be read counts as 0, which add_items takes as no tube.
    return status == 0 ? length : 0.0F;
}

// ITEMS: the elements below whose definitions list no member types.
void add_items(const SelectionEntry& top, std::vector<SelectionEntry>& list) {
    std::vector<SelectionEntry> pending{top};
    int32_t steps = 0;
    // A depth-first walk with its own stack instead of recursion. The limit counts elements
    // visited, not elements added, and on reaching it the list keeps what was found so far.
    while (!pending.empty() && steps++ < 100000) {
        const SelectionEntry entry = pending.back();
        pending.pop_back();
        if (!go_to_reference(entry.reference)) continue;
        if (!lists_member_types(entry.type)) {
            list.push_back(entry);
            continue;
        }
        if (is_tube_owner(entry.type) && implied_tube_length(entry) > 1.0F) {
            // An implied tube is entered as its owner's reference with the tube type, ahead of the
            // owner's members.
            list.push_back({entry.reference, kTubeType});
        }
        std::vector<SelectionEntry> members = members_of_current();
        // Reversed because the stack is taken from the back: members A, B go on as B, A, so A and
        // what lies below it come out first.
        pending.insert(pending.end(), members.rbegin(), members.rend());
    }
}

void decode_class_element(std::span<const int32_t> code, int32_t modifier, int32_t& status) {
    DecodedSelection& state = decoded_selection();
    SelectionEntry entry;
    IDEVST(code, entry.reference, entry.type, status);
    // An element that is not found is no error at this point: the item adds nothing and decoding
    // goes on.
    if (status == kSelectionElementNotFound) status = 0;
    if (status != 0 || is_null_reference(entry.reference)) return;
    if (modifier == 0) {
        // The element is not visited here; collect_class_members goes to it and handles one that
        // cannot be reached.
        state.class_members.push_back(entry);
        return;
    }
    const DB_StackGuard kept;
    // With a modifier the members are read from the current element, so here an unreachable
    // element is an error.
    if (!go_to_reference(entry.reference)) {
        status = kSelectionElementNotFound;
        return;
    }
    if (modifier == kSubMembers) {
        std::vector<SelectionEntry> members = members_of_current();
        state.class_members.insert(state.class_members.end(), members.begin(), members.end());
    } else {
        add_items(entry, state.class_members);
    }
}

void decode_class_type(int32_t type, int32_t modifier) {
    DecodedSelection& state = decoded_selection();
    // The collective type is expanded into its types, each without members, and is still added
    // itself below, with the modifier. If the expansion fails, it is the only type added.
    if (type == kCollectiveType) {
        std::vector<int32_t> expanded(kMostSelectionTypes);
        auto count = static_cast<int32_t>(expanded.size());
        int32_t status = 0;
        PSNOUN(type, expanded, count, status);
        if (status == 0) {
            for (int32_t i = 0; i < std::min<int32_t>(count, static_cast<int32_t>(expanded.size())); ++i) {
                add_type(state, expanded[static_cast<std::size_t>(i)], false);
            }
        }
    }
    const bool members = modifier == kSubMembers;
    add_type(state, type, members);
    // The members of a tube owner include its implied tubes. BRAN alone leaves the flag as it was;
    // BRAN with members sets it, and so does the tube type itself.
    if (members ? is_tube_owner(type) : type == kTubeType) state.implied_tube = true;
}

// The box holds its low corner in 0 to 2 and its high corner in 3 to 5. Widening 0, 0, 0, 1, 1, 1
// by the point 2, -1, 0.5 gives 0, -1, 0, 2, 1, 1.
void widen(std::array<float, 6>& box, std::span<const float, 3> point) {
    for (std::size_t i = 0; i < 3; ++i) {
        box[i] = std::min(box[i], point[i]);
        box[i + 3] = std::max(box[i + 3], point[i]);
    }
}

// A reference text: "=a/b", a not 0 and b not negative.
bool reference_text(std::string_view text, std::array<int32_t, 2>& reference) {
    const std::size_t slash = text.find('/');
    // Both numbers need at least one character: =12/345 passes, =/5 and =12/ do not.
    if (slash == std::string_view::npos || slash < 2 || slash + 1 >= text.size()) return false;
    try {
        std::size_t used = 0;
        const std::string first(text.substr(1, slash - 1));
        const std::string second(text.substr(slash + 1));
        reference[0] = std::stoi(first, &used);
        // stoi stops quietly at the first character it cannot use, so the used length is compared
        // to reject text such as 12x. Text without a number, or with one out of range, throws and
        // is caught below.
        if (used != first.size()) return false;
        reference[1] = std::stoi(second, &used);
        if (used != second.size()) return false;
    } catch (const std::exception&) {
        return false;
    }
    return reference[0] != 0 && reference[1] >= 0;
}

// One array element's text: false (550) when it names nothing.
bool add_array_entry(std::string_view text, std::vector<SelectionEntry>& list) {
    // For IL TUB OF =12/345 the prefix is cut, the rest is read like any other entry, and the
    // result is 12/345 with the tube type.
    const bool tube = text.starts_with(kImpliedTubePrefix);
    if (tube) text.remove_prefix(kImpliedTubePrefix.size());
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::array<int32_t, 2> reference{};
    if (text.starts_with('=')) {
        if (!reference_text(text, reference)) return false;
    } else {
        MDENCO(text, reference);
        db_clear_error();
        if (is_null_reference(reference)) return false;
    }
    const DB_StackGuard kept;
    // A well-formed reference that cannot be reached is passed over, not reported as a bad entry.
    if (!go_to_reference(reference)) return true;
    list.push_back({reference, tube ? kTubeType : current_element_type()});
    return true;
}

// The indexes from 1 to highest that hold an element, in order, found by
// stepping from one set element to the next: an index set far beyond the
// others costs one step, not one read for every index below it.
std::vector<int32_t> set_indexes(std::span<const int32_t> descriptor, int32_t highest) {
    std::vector<int32_t> probe(descriptor.begin(), descriptor.end());
    std::vector<int32_t> text(static_cast<std::size_t>(kMostEntryCharacters) + 1);
    std::vector<int32_t> indexes;
    int32_t index = 0;
    for (;;) {
        const int32_t before = index;
        int32_t status = 0;
        ZEKNNV(probe, index, text, kMostEntryCharacters + 1, status);
        // The loop goes on only while the index grows, so it cannot stay on one index for ever.
        // With 1, 2 and 5000 set and 5000 the highest, three indexes are collected and the fourth
        // call ends it.
        if (index <= before || index > highest) break;
        if (index >= 1) indexes.push_back(index);
    }
    return indexes;
}

}  // namespace

void EVDCCL(std::span<const int32_t> items, int32_t& status) {
    const RoutineTrace<kSelectFlag> trace("select/EVDCCL");
    DecodedSelection& state = decoded_selection();
    status = 0;
    if (items.size() < 2) {
        status = kDamagedSelection;
        return;
    }
    // The modifier, when one follows the first item.
    const auto modifier_after = [&](std::size_t at) { return at < items.size() ? items[at] : 0; };
    // Word 0 is the length and word 1 the kind of item. A case that decodes its words returns; one
    // that finds them too few or wrong breaks out to the damaged status at the end.
    switch (items[1]) {
    case kSubType: {
        if (items.size() < 3) break;
        const int32_t modifier = modifier_after(3);
        decode_class_type(items[2], modifier);
        return;
    }
    case kSubElement: {
        const std::span<const int32_t> code = embedded_array(items, 2);
        if (code.empty()) break;
        // The modifier follows the element's code, whose size includes its length word: a 4-word
        // code at 2 puts it at 6. An item that ends there reads as modifier 0.
        const int32_t modifier = modifier_after(2 + code.size());
        if (modifier != 0 && modifier != kSubMembers && modifier != kSubItems) break;
        decode_class_element(code, modifier, status);
        return;
    }
    case kSubAll:
        state.all = true;
        state.implied_tube = true;
        return;
    default: break;
    }
    status = kDamagedSelection;
}

// Builds the box from its parts in stored order up to the end code. The order counts: an element
// replaces the box so far, a clearance grows it as it stands, and a corner starts a box or widens
// the one there is. Words that run out before the end code count as damage.
void EVDCVL(std::span<const int32_t> items, int32_t& status) {
    const RoutineTrace<kSelectFlag> trace("select/EVDCVL");
    DecodedSelection& state = decoded_selection();
    state.exclusive = false;
    state.geometric = false;
    state.has_volume_element = false;
    bool defined = false;
    status = 0;
    std::size_t at = 1;
    while (at < items.size()) {
        const int32_t code = items[at];
        if (code == kSubExclusive || code == kSubGeometric) {
            if (code == kSubExclusive) state.exclusive = true;
            if (code == kSubGeometric) {
                state.geometric = true;
                state.clearance = 0;
            }
            ++at;
            continue;
        }
        if (code == kSubVolumeEnd) {
            // A clearance does not define a volume by itself; an element or a corner must have
            // come before the end code.
            if (!defined) status = kDamagedSelection;
            return;
        }
        if (code != kSubElement && code != kSubClearance && code != kSubCorner) {
            MRSINT(1, code);
            status = kBadSelectionPart;
            return;
        }
        const std::span<const int32_t> stream = embedded_array(items, at + 1);
        if (stream.empty()) {
            status = kDamagedSelection;
            return;
        }
        at += 1 + stream.size();
        if (code == kSubElement) {
            SelectionEntry entry;
            IDEVST(stream, entry.reference, entry.type, status);
            if (status != 0) return;
            std::array<float, 6> box{};
            int32_t count = 0;
            GATRAR(entry.reference, entry.type, kBoxAttribute, box, count, status);
            if (status != 0 || count < 6) {
                MRSREF(1, entry.reference);
                status = kVolumeWithoutBox;
                return;
            }
            state.volume_element = entry;
            state.has_volume_element = true;
            state.box = box;
            defined = true;
        } else if (code == kSubClearance) {
            float value = 0;
            int32_t dimension = 0;
            EXEVRE(stream, false, value, dimension, status);
            if (status != 0) return;
            // A length given while the unit is not millimetres is taken as inches: 2 becomes 50.8.
            if (dimension == kLengthDimension && QDISUN() != kMillimetreUnit) value *= 25.4F;
            state.clearance = value;
            // Both corners move outwards: a side from 0 to 10 with a clearance of 2 becomes -2 to
            // 12.
            for (std::size_t i = 0; i < 3; ++i) {
                state.box[i] -= value;
                state.box[i + 3] += value;
            }
        } else {
            std::array<int32_t, 2> world{};
            int32_t found = 0;
            CGETEL(kWorldType, found, world);
            db_clear_error();
            int32_t kind = 0;
            std::array<float, 3> point{};
            std::array<int32_t, 3> axes{};
            DOEVST(stream, world, kWorldType, kind, point, axes, status);
            if (status != 0) return;
            if (!defined) {
                state.box = {point[0], point[1], point[2], point[0], point[1], point[2]};
            } else {
                widen(state.box, point);
            }
            defined = true;
        }
    }
    status = kDamagedSelection;
}

// Reads the set elements of an array variable as text and appends the database elements they name,
// in index order. A text that names nothing stops the reading with 550; entries added before it
// stay in the list.
void EVDCCO(std::span<const int32_t> record, std::vector<SelectionEntry>& list, int32_t& status) {
    const RoutineTrace<kSelectFlag> trace("select/EVDCCO");
    status = 0;
    if (record.size() > kMostRecordWords) {
        status = kSelectionOverflow;
        return;
    }
    std::vector<int32_t> descriptor(record.begin(), record.end());
    int32_t slots = 0;
    int32_t highest = 0;
    ZEKANV(descriptor, slots, highest, status);
    if (status != 0) {
        MRSINT(1, status);
        status = kBadSelectionPart;
        return;
    }
    // Set before set_indexes takes its own copy of the descriptor. The second word then gets each
    // index in turn.
    descriptor[0] = 2;
    std::vector<int32_t> text(static_cast<std::size_t>(kMostEntryCharacters) + 1);
    for (const int32_t index : set_indexes(descriptor, highest)) {
        descriptor[1] = index;
        int32_t engine = 0;
        ZEKGNV(descriptor, text, kMostEntryCharacters, engine);
        if (engine == kUnsetArrayElement) continue;
        if (engine != 0) {
            MRSINT(1, engine);
            status = kBadSelectionPart;
            return;
        }
        // Word 0 is the text's length, followed by one character in each word. The clamp keeps the
        // loop inside the buffer: 300 reads as 256, a negative length as empty.
        const auto length = static_cast<std::size_t>(std::clamp(text[0], 0, kMostEntryCharacters));
        std::string entry;
        for (std::size_t i = 1; i <= length; ++i) entry.push_back(static_cast<char>(text[i]));
        if (!add_array_entry(entry, list)) {
            status = kBadArrayEntry;
            return;
        }
    }
}

void EVGROU(const SelectionEntry& group, std::vector<SelectionEntry>& list) {
    const RoutineTrace<kSelectFlag> trace("select/EVGROU");
    const DB_StackGuard kept;
    if (!go_to_reference(group.reference)) return;
    for (const SelectionEntry& member : members_of_current()) {
        // Inner groups are left out and not opened, so the expansion goes one level deep.
        if (member.type == kInnerGroupType) continue;
        // The search covers the whole list, not just this group's members, so a member already
        // listed with the same type is not entered twice.
        if (std::find(list.begin(), list.end(), member) == list.end()) list.push_back(member);
    }
}

}  // namespace krv
