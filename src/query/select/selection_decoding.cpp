// The decoder of a stored selection: the items read in order into the
// shared decoded state, then the can-own list and the search for roots.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/bridges/claim_list_bridges.h"
#include "database/project/mdblib/mdb_search.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "language/values/element_identifiers.h"
#include "module/scmechanism/plug_table.h"
#include "query/select/selection_evaluation.h"
#include "query/selection_plugs.h"
#include "query/selection_start.h"
#include "query/stored_selection.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kDatabaseKinds = 13;
constexpr int32_t kDatabaseKindProperty = name_code("DBTP");
constexpr int32_t kOwnerList = name_code("OWNER");

// The claims of the last DB item's database, as entries.
std::vector<SelectionEntry> claims_of(int32_t code, int32_t database) {
    int32_t handle = 0;
    int32_t count = 0;
    switch (code) {
    case kItemClaimList:
    case kItemClaimListRoots: MYCLMS(database, handle, count); break;
    case kItemClaimOther:
    case kItemClaimOtherRoots: OTHCLM(database, false, handle, count); break;
    case kItemClaimExtract: TOCLMS(database, handle, count); break;
    case kItemClaimExtractOther: FRMCLM(database, false, handle, count); break;
    default: FRECLM(database, handle, count); break;
    }
    std::vector<SelectionEntry> entries;
    if (handle == 0) return entries;
    // Takes the smaller of the count and the whole triples present, so a short list is not read
    // past its end: a count of 4 over 10 words gives 3 entries.
    const int32_t held = std::min(count, HQLNIR(handle) / 3);
    std::array<int32_t, 3> triple{};
    for (int32_t i = 0; i < held; ++i) {
        HGETIA(handle, 3 * i + 1, triple, 3);
        entries.push_back({{triple[0], triple[1]}, triple[2]});
    }
    HDLTEL(handle);
    return entries;
}

// Works by the numeric order of the item codes: a code added between the ends of either range is
// treated as a claim item.
bool is_claim_item(int32_t code) {
    return (code >= kItemClaimList && code <= kItemClaimOtherRoots) ||
           (code >= kItemClaimExtract && code <= kItemClaimExtractFree);
}

// Claims under these two codes become starting points; under the other claim codes they are
// themselves the explicit answer.
bool claims_become_roots(int32_t code) { return code == kItemClaimListRoots || code == kItemClaimOtherRoots; }

// An element of a hierarchy part, and a group's members with it.
void add_hierarchy_element(std::span<const int32_t> code, std::vector<SelectionEntry>& list, int32_t& status) {
    SelectionEntry entry;
    IDEVST(code, entry.reference, entry.type, status);
    if (status != 0) return;
    list.push_back(entry);
    if (entry.type == kGroupType || entry.type == kInnerGroupType) EVGROU(entry, list);
}

void decode_hierarchy(std::span<const int32_t> items, int32_t& status) {
    DecodedSelection& state = decoded_selection();
    // Once set, this holds for the rest of the part: elements before the exclude code become
    // roots, those after it exclusions. Word 0 is the part's own length, so reading starts at 1.
    bool excluding = false;
    std::size_t at = 1;
    while (at < items.size() && status == 0) {
        if (items[at] == kSubExclude) {
            excluding = true;
            ++at;
            continue;
        }
        if (items[at] != kSubElement) {
            status = kBadHierarchyItem;
            return;
        }
        const std::span<const int32_t> code = embedded_array(items, at + 1);
        if (code.empty()) {
            status = kDamagedSelection;
            return;
        }
        add_hierarchy_element(code, excluding ? state.exclusions : state.roots, status);
        // The array's size counts its own length word, so an element at 1 with a 3-word array puts
        // the next one at 5.
        at += 1 + code.size();
    }
}

// One query over the listed types together gives the types that can own them. If it fails, can_own
// stays empty from EVDECO's reset and decoding goes on.
void fill_can_own(DecodedSelection& state) {
    std::vector<int32_t> types;
    for (const SelectionTypeEntry& entry : state.types) types.push_back(entry.type);
    std::vector<int32_t> list(kMostCanOwnTypes + 1);
    auto count = static_cast<int32_t>(list.size());
    int32_t status = 0;
    GTHLIS(kOwnerList, types, static_cast<int32_t>(types.size()), true, list, count, status);
    if (status != 0) return;
    // A negative count reads as 0 and a large one as the cap, so the copy stays inside the list.
    const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), kMostCanOwnTypes);
    state.can_own.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
}

// The database kinds that may hold a listed type; all of them for none.
std::vector<int32_t> database_kinds(const DecodedSelection& state) {
    std::vector<int32_t> kinds;
    if (state.types.empty()) {
        for (int32_t kind = 1; kind <= kDatabaseKinds; ++kind) kinds.push_back(kind);
        return kinds;
    }
    for (const SelectionTypeEntry& entry : state.types) {
        std::array<int32_t, kDatabaseKinds> values{};
        int32_t count = 0;
        int32_t status = 0;
        ATNAIN(entry.type, kDatabaseKindProperty, 1, kDatabaseKinds, values, count, status);
        // A type whose property cannot be read adds no kinds. If that goes for each listed type,
        // search_roots has nothing to search.
        if (status != 0) continue;
        for (int32_t i = 0; i < std::min(count, kDatabaseKinds); ++i) {
            const int32_t kind = values[static_cast<std::size_t>(i)];
            // Each kind is kept once, since search_roots would add the same roots again for a
            // repeated kind.
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        }
    }
    return kinds;
}

// Finds starting elements when the selection names none. For each kind, MDFIND is called from the
// start and then forward, and each element it makes current becomes a root.
void search_roots(DecodedSelection& state) {
    const DB_StackGuard kept;
    for (const int32_t kind : database_kinds(state)) {
        GEWORL();
        // A pending error is what ends the loop below, so one left by GEWORL is cleared first.
        db_clear_error();
        int32_t direction = kDbDirectionFromStart;
        for (;;) {
            MDFIND(direction, kind);
            if (db_last_error() != 0) {
                db_clear_error();
                break;
            }
            state.roots.push_back({current_reference(), current_element_type()});
            direction = kDbDirectionForward;
        }
    }
}

// A FROM list through the module's evaluation plug: its elements appended
// to the list, and the index after its words, which must lie past the code
// and inside the selection.
std::size_t special_list(std::span<const int32_t> words, std::size_t at, std::vector<SelectionEntry>& list,
                         int32_t& status) {
    bool found = false;
    PlugValue value{};
    GTPLUG(kSpecialListEvaluatePlug, found, value);
    SpecialListEvaluator* evaluate = found ? plug_routine<SpecialListEvaluator>(value) : nullptr;
    if (evaluate == nullptr) {
        status = kNoSpecialListReader;
        return at;
    }
    // The plug makes its list in the library's area, there once SELINI ran.
    if (selection_library().area == 0) SELINI();
    std::size_t index = at + 1;
    int32_t handle = 0;
    int32_t count = 0;
    evaluate(words, index, selection_library().area, handle, count, status);
    // An index that did not move on would make EVDECO's loop decode the same item for ever. For an
    // item at 5 in 20 words, 6 to 20 are accepted, 20 being the end.
    if (status == 0 && (index <= at || index > words.size())) status = kDamagedSelection;
    // This runs after a failed evaluation too, so that a list the plug made is still deleted.
    if (handle != 0) {
        const int32_t held = std::clamp(count, 0, std::max(HQLNIR(handle), 0) / 3);
        std::vector<int32_t> triples(static_cast<std::size_t>(3 * held));
        if (held > 0) HGETIA(handle, 1, triples, 3 * held);
        for (std::size_t i = 0; i < triples.size(); i += 3) list.push_back({{triples[i], triples[i + 1]}, triples[i + 2]});
        HDLTEL(handle);
    }
    return index;
}

// One top-level item at word index at; the index of the item after it.
std::size_t decode_item(std::span<const int32_t> words, std::size_t at, int32_t& status) {
    // The returned index matters only with status 0, as EVDECO's loop stops on any other status.
    DecodedSelection& state = decoded_selection();
    const int32_t code = words[at];
    switch (code) {
    case kItemArray:
    case kItemArrayRoots: {
        // The record is its name's length plus three words.
        if (at + 3 >= words.size() || words[at + 3] < 0 ||
            static_cast<std::size_t>(words[at + 3]) + 3 > words.size() - at - 1) {
            status = kDamagedSelection;
            return at;
        }
        // The name length is the record's third word. A length of 4 makes a 7-word record, and the
        // next item starts 8 words after this code.
        const std::span<const int32_t> record = words.subspan(at + 1, static_cast<std::size_t>(words[at + 3]) + 3);
        if (code == kItemArray) state.explicit_only = true;
        EVDCCO(record, code == kItemArray ? state.explicit_list : state.roots, status);
        return at + 1 + record.size();
    }
    case kItemFrom:
    case kItemFromRoots: {
        if (code == kItemFrom) state.explicit_only = true;
        return special_list(words, at, code == kItemFrom ? state.explicit_list : state.roots, status);
    }
    case kItemDatabase:
        if (at + 2 >= words.size()) {
            status = kDamagedSelection;
            return at;
        }
        // Claim items read this value, so a DB item takes effect for the claim items that come
        // after it. It fills three words, of which the last is not read here.
        state.database = words[at + 1];
        return at + 3;
    case kItemHierarchyRoots:
        // Turns what earlier array, FROM or claim items put in the explicit list into starting
        // points, replacing any roots there were. The clear that follows is needed because a
        // moved-from vector has no guaranteed content, and EVDECO later asks whether this list is
        // empty.
        state.roots = std::move(state.explicit_list);
        state.explicit_list.clear();
        state.explicit_only = false;
        return at + 1;
    case kItemOpenBracket:
    case kItemCloseBracket: return at + 1;
    default: break;
    }
    if (is_claim_item(code)) {
        std::vector<SelectionEntry> claims = claims_of(code, state.database);
        if (claims_become_roots(code)) {
            // Claims replace the earlier roots, whereas array and FROM items append to theirs.
            state.roots = std::move(claims);
        } else {
            state.explicit_list = std::move(claims);
            state.explicit_only = true;
        }
        return at + 1;
    }
    // From here on an item is a code and a sub-array whose size includes its length word. An empty
    // span, or a code other than these four, counts as damage, so an unknown item is not skipped.
    const std::span<const int32_t> items = embedded_array(words, at + 1);
    if (items.empty() || (code != kItemClass && code != kItemWith && code != kItemVolume &&
                          code != kItemHierarchy)) {
        status = kDamagedSelection;
        return at;
    }
    if (code == kItemClass) EVDCCL(items, status);
    if (code == kItemVolume) {
        state.volume = true;
        EVDCVL(items, status);
    }
    if (code == kItemHierarchy) decode_hierarchy(items, status);
    if (code == kItemWith) {
        if (items.size() > kMostExpressionWords) {
            status = kDamagedSelection;
        } else {
            // The whole sub-array is kept, length word first. A second WITH item replaces the
            // first.
            state.expression.assign(items.begin(), items.end());
            state.has_expression = true;
        }
    }
    return at + 1 + items.size();
}

}  // namespace

// The size is tested before the format so that selection_format_status gets at least a full
// header. A status other than 0 comes with an empty span.
std::span<const int32_t> checked_selection(std::span<const int32_t> words, int32_t& status) {
    status = words.size() < static_cast<std::size_t>(kSelectionHeaderWords) ? kNotASelection
                                                                               : selection_format_status(words);
    if (status != 0) return {};
    const std::span<const int32_t> selection = stored_selection_words(words);
    if (selection.empty()) status = kDamagedSelection;
    return selection;
}

// Rebuilds the shared state from the stored words: a full reset, the items in order, the can-own
// list, then the root search. The can-own list waits for the last item because several class items
// may each add types. The counts are recorded on failure as well, once the header check has
// passed.
void EVDECO(std::span<const int32_t> words, bool root_search, int32_t& status) {
    const RoutineTrace<kSelectFlag> trace("select/EVDECO");
    DecodedSelection& state = decoded_selection();
    state = DecodedSelection();
    const std::span<const int32_t> selection = checked_selection(words, status);
    if (status != 0) return;
    std::size_t at = kSelectionHeaderWords;
    while (at < selection.size() && status == 0) at = decode_item(selection, at, status);
    if (status == 0 && !state.types.empty()) fill_can_own(state);
    if (status != 0) return record_decoded_counts();
    // Roots are searched for when types or a WITH expression say what to find and nothing says
    // where. A lone type item is searched for; with a root from a hierarchy part it is not. ALL by
    // itself skips the search and gives 556 in collect, while ALL with WITH searches all 13 kinds,
    // as no type is listed.
    if (root_search && (!state.types.empty() || state.has_expression) && !state.volume &&
        state.class_members.empty() && !state.explicit_only && state.explicit_list.empty() && state.roots.empty()) {
        search_roots(state);
    }
    record_decoded_counts();
}

}  // namespace krv
