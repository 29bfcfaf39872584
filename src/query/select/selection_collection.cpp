// Collecting what a stored selection selects into the result list, and the
// result list's readers.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_select.h"
#include "geometry/backend/spatial_map_query.h"
#include "query/select/selection_evaluation.h"
#include "query/stored_selection.h"
#include "query/selection_results.h"
#include "query/selection_start.h"
#include "query/selection_text.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

// Flag 29 also chooses the scan engine: 0 the hierarchy walk, 1 and 2 the
// database layer's engines.
constexpr int32_t kSelectionEngineFlag = kModelSelectorFlag;
constexpr int32_t kMembersList = name_code("MEM");

// Lays entries out as the list routines hold them: two reference words, then the type. Entry i,
// counted from 0, starts at word 3 * i + 1 of a list, whose words count from 1.
std::vector<int32_t> words_of(const std::vector<SelectionEntry>& entries) {
    std::vector<int32_t> words;
    words.reserve(3 * entries.size());
    for (const SelectionEntry& entry : entries) words.insert(words.end(), {entry.reference[0], entry.reference[1], entry.type});
    return words;
}

// A scratch list holding the entries; 0 when none could be made.
int32_t scratch_list(const std::vector<SelectionEntry>& entries) {
    int32_t handle = 0;
    PCRTEL(0, 0, handle);
    if (handle == 0) return 0;
    const std::vector<int32_t> words = words_of(entries);
    // No entries still give a list, one without words. The caller owns the handle and deletes it
    // with HDLTEL.
    if (!words.empty()) HPUTIA(handle, 1, words, static_cast<int32_t>(words.size()));
    return handle;
}

// The engines' collected elements merged into the result list.
void merge_engine_results() {
    SelectionResults& results = selection_results();
    int32_t handle = scratch_list(results.entries);
    if (handle == 0) return;
    auto count = static_cast<int32_t>(results.entries.size());
    const int32_t before = count;
    // The count goes in as the entries already listed and comes back as the total after the merge,
    // so just the tail is read back. With 2 before and 5 after, 9 words are read from word 7.
    DB_select::evmerg(handle, count);
    if (count > before) {
        std::vector<int32_t> words(static_cast<std::size_t>(3 * (count - before)));
        HGETIA(handle, 3 * before + 1, words, static_cast<int32_t>(words.size()));
        for (std::size_t at = 0; at < words.size(); at += 3) EVADRF({{words[at], words[at + 1]}, words[at + 2]}, false);
    }
    HDLTEL(handle);
}

// Clears the engine, sets it up, scans from each root and merges what it collected before clearing
// it again. Engine 1 is passed the member flags and the exclusions; engine 2 takes just the types
// and the expression, and scans by reference without the root's type.
void scan_with_engine(const DecodedSelection& state, int32_t engine) {
    std::vector<int32_t> types;
    std::vector<int32_t> flags;
    for (const SelectionTypeEntry& entry : state.types) {
        types.push_back(entry.type);
        flags.push_back(entry.members ? 1 : 0);
    }
    const auto count = static_cast<int32_t>(types.size());
    const int32_t expression_flag = state.has_expression ? 1 : 0;
    DB_select::evclr();
    if (engine == 1) {
        const int32_t exclusions = scratch_list(state.exclusions);
        const auto excluded = static_cast<int32_t>(state.exclusions.size());
        DB_select::evsetu(types, flags, count, state.expression, expression_flag, exclusions, excluded);
        if (exclusions != 0) HDLTEL(exclusions);
        for (const SelectionEntry& root : state.roots) DB_select::evscan(root.reference, root.type);
    } else {
        DB_select::evset2(types, count, state.expression, expression_flag);
        for (const SelectionEntry& root : state.roots) DB_select::evscn2(root.reference);
    }
    merge_engine_results();
    DB_select::evclr();
}

// The types of the volume query: the listed ones and what a members entry's
// type may hold.
std::vector<int32_t> volume_types(const DecodedSelection& state) {
    std::vector<int32_t> types;
    const auto add = [&](int32_t type) {
        // Repeated types are dropped, and so are types past kMostCanOwnTypes.
        if (types.size() < kMostCanOwnTypes && std::find(types.begin(), types.end(), type) == types.end()) {
            types.push_back(type);
        }
    };
    for (const SelectionTypeEntry& entry : state.types) {
        add(entry.type);
        if (!entry.members) continue;
        std::vector<int32_t> held(kMostCanOwnTypes + 1);
        auto count = static_cast<int32_t>(held.size());
        int32_t status = 0;
        const std::array<int32_t, 1> owner{entry.type};
        GTHLIS(kMembersList, owner, 1, false, held, count, status);
        for (int32_t i = 0; i < std::min<int32_t>(count, static_cast<int32_t>(kMostCanOwnTypes)); ++i) {
            add(held[static_cast<std::size_t>(i)]);
        }
    }
    return types;
}

void collect_in_volume(const DecodedSelection& state) {
    const std::vector<int32_t> types = volume_types(state);
    int32_t list = 0;
    MAPVO2(state.box, list, types, static_cast<int32_t>(types.size()), state.exclusive);
    if (list == 0) return;
    std::vector<int32_t> words(static_cast<std::size_t>(std::max(HQLNIR(list), 0)));
    if (!words.empty()) HGETIA(list, 1, words, static_cast<int32_t>(words.size()));
    HDLTEL(list);
    // A trailing part of a triple is ignored: 7 words give 2 candidates.
    for (std::size_t at = 0; at + 2 < words.size(); at += 3) {
        const SelectionEntry candidate{{words[at], words[at + 1]}, words[at + 2]};
        // go_to_reference comes first because EVTEST works on the current element. The volume test
        // is off, as the box query has already chosen by volume; the hierarchy test still applies.
        if (!go_to_reference(candidate.reference) || !EVTEST(candidate, false, true)) continue;
        std::array<int32_t, 2> site{};
        int32_t status = 0;
        // A candidate is kept when its site can be read. The error of a failed read is cleared so
        // that it does not carry over to the next candidate.
        CGETEL(kSiteType, status, site);
        db_clear_error();
        if (status == 0) EVADRF(candidate, false);
    }
}

void collect_class_members(const DecodedSelection& state) {
    for (const SelectionEntry& member : state.class_members) {
        if (go_to_reference(member.reference)) {
            // The class item named this member directly, so the volume test applies and the
            // hierarchy test does not.
            if (EVTEST(member, true, false)) EVADRF(member, false);
        } else if (state.roots.empty() && !state.geometric && state.types.empty()) {
            // A member that cannot be made current cannot be tested. It is added untested when the
            // selection has no roots, no geometric volume and no types.
            EVADRF(member, false);
        }
    }
}

void collect(int32_t& status) {
    DecodedSelection& state = decoded_selection();
    // An explicit list is the whole answer: its elements are tested, and nothing is collected from
    // class members, a volume or a scan.
    if (state.explicit_only) {
        for (const SelectionEntry& entry : state.explicit_list) {
            if (go_to_reference(entry.reference) && EVTEST(entry, true, true)) EVADRF(entry, false);
        }
        return;
    }
    collect_class_members(state);
    if (!state.all && state.types.empty()) return;
    if (state.volume) return collect_in_volume(state);
    // ALL with neither a WITH expression nor a root has nothing to narrow it and gives 556. A
    // selection with a volume has already left by the branch above.
    if (state.all && !state.has_expression && state.roots.empty()) {
        status = kBareAllSelection;
        return;
    }
    const int32_t engine = trace_flag<kSelectionEngineFlag>();
    if (engine == 1 || engine == 2) return scan_with_engine(state, engine);
    EVOLD();
}

// Under trace flag 34 each evaluated selection is shown: the banner, then
// its text.
void show_selection(std::span<const int32_t> selection) {
    std::array<char, kSelectionTextRoom> text{};
    int32_t length = 0;
    SLBANN(text, length);
    OCTEXT(std::string_view(text.data(), static_cast<std::size_t>(std::max(length, 0))));
    OCFLSH();
    int32_t status = 0;
    ATTRTX(selection, text, length, status);
    OCTEXT(std::string_view(text.data(), static_cast<std::size_t>(std::max(length, 0))));
    OCFLSH();
}

void renew_results() {
    SelectionResults& results = selection_results();
    results.entries.clear();
    results.held.clear();
}

}  // namespace

// Evaluates a stored selection into the shared result list that EVACNT, EVAGET and EVASPL read.
// With append, the new entries follow the earlier ones.
void EVAATT(std::span<const int32_t> selection, bool append, int32_t& status) {
    const RoutineTrace<kSelectFlag> trace("select/EVAATT");
    const DB_StackGuard kept;
    if (trace_flag<kSelectionAttributesFlag>() > 0) show_selection(selection);
    checked_selection(selection, status);
    // Returning before renew_results leaves the earlier results in place when the header check
    // fails. An error found later, while decoding, comes after the list was emptied, unless append
    // was given.
    if (status != 0) return;
    if (!append) renew_results();
    EVDECO(selection, true, status);
    if (status == 0) collect(status);
    DecodedSelection& state = decoded_selection();
    // These lists are emptied on failure too. The other decoded fields stay until the next EVDECO
    // resets the state.
    state.roots.clear();
    state.explicit_list.clear();
    state.class_members.clear();
}

int32_t EVACNT() { return static_cast<int32_t>(selection_results().entries.size()); }

// Entries count from 1. With 3 entries, n = 3 reads entries[2], while n = 0 or n = 4 gives a zero
// reference and type.
void EVAGET(int32_t n, std::span<int32_t, 2> reference, int32_t& type) {
    const std::vector<SelectionEntry>& entries = selection_results().entries;
    if (n < 1 || static_cast<std::size_t>(n) > entries.size()) {
        reference[0] = 0;
        reference[1] = 0;
        type = 0;
        return;
    }
    const SelectionEntry& entry = entries[static_cast<std::size_t>(n - 1)];
    reference[0] = entry.reference[0];
    reference[1] = entry.reference[1];
    type = entry.type;
}

// Hands the results over as a list in the library's area and empties them, so a second call gives
// handle 0 and count 0. The count is in entries, not words: 4 entries make a list of 12 words and
// a count of 4.
void EVASPL(int32_t& handle, int32_t& count) {
    SelectionResults& results = selection_results();
    handle = 0;
    count = 0;
    SelectionLibraryRecord& library = selection_library();
    if (library.area == 0 && !results.entries.empty()) SELINI();
    const int32_t area = results.entries.empty() ? 0 : library.area;
    if (area != 0) {
        const std::vector<int32_t> words = words_of(results.entries);
        HCRTEL(area, static_cast<int32_t>(words.size()), 0, handle);
        if (handle != 0) {
            HTYPEL(handle, kSelectionListKind);
            HPUTIA(handle, 1, words, static_cast<int32_t>(words.size()));
            count = static_cast<int32_t>(results.entries.size());
        }
    }
    renew_results();
}

// True for a selection that is ALL and nothing else. The six words are three of header, the class
// code, a sub-array length of 2 that counts itself, and ALL. The size is tested first, so a
// shorter selection is not indexed past its end.
bool LEVALL(std::span<const int32_t> selection, int32_t& status) {
    const std::span<const int32_t> words = checked_selection(selection, status);
    if (status != 0) return false;
    return words.size() == 6 && words[3] == kItemClass && words[4] == 2 && words[5] == kSubAll;
}

}  // namespace krv
