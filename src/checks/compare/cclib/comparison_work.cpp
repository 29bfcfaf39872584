// The comparison's work area, its attribute exclusions and its difference
// texts.
#include "checks/compare/cclib/comparison_work.h"

#include <algorithm>
#include <array>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/gh_internal/graph_marks.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace comparison_work {

// Holds the one state that the comparison routines share for the life of the process, and the
// services built on it. CCINIT has to come first, since it makes the area and the two text
// elements; CCSTEX then loads the excluded names, CCADEX adds to them, CCEXCL looks names up and
// CCRSTX drops the additions. A difference text moves in two stages: CCSETR writes the candidate,
// CCRVIL copies it to the kept text, and CCGETR hands that to the caller.
WorkState& work() {
    static WorkState state;
    return state;
}

std::string text_of(int32_t element) {
    if (element == 0 || HQLNSA(element) < 1) return {};
    std::string text(static_cast<std::size_t>(std::max(HQNCS1(element, 1), 0)), ' ');
    int32_t n = 0;
    HGETS1(element, 1, text, n);
    // The buffer was sized from the stored length, and the length read back is held between 0 and
    // that size, so resizing can only shorten the text. A negative length gives an empty string.
    text.resize(static_cast<std::size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(text.size()))));
    return text;
}

namespace {

std::string display(const std::array<char, kDisplayNameLength>& name, int32_t length) {
    // Holding the length within the array keeps the view from reading past it: a negative length
    // gives an empty name, and one above kDisplayNameLength gives the whole array.
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kDisplayNameLength));
    return std::string(trim_right(std::string_view(name.data(), n)));
}

}  // namespace

std::string ref_name() { return display(MGWORK().reference_display, MGWORK().reference_display_length); }
std::string target_name() { return display(MGWORK().model_display, MGWORK().model_display_length); }

}  // namespace comparison_work

using comparison_work::work;

void CCINIT(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCINIT");
    comparison_work::WorkState& state = work();
    // Only the first successful start makes the area. Later starts keep it, together with the text
    // elements that live in it.
    if (state.area <= 0) {
        HCRTAR(" ", state.area);
        if (state.area > 0) HTAGAR(state.area, "Zezave/CCINIT");
    }
    // A start compares strictly until a structural comparison asks for
    // the tolerant mode.
    state.tolerant = false;
    state.recorded = false;
    // The mark is taken only so that the graphs have one fewer to give, and
    // once a process: a second start keeps it.
    status = 0;
    if (state.reserved_mark < 0) GHACQM(state.reserved_mark, status);
    if (status != 0) {
        // Back to -1 so that the next start asks again. Returning here also skips the text
        // elements: if this was the first start they stay 0, and CCSETR and CCRVIL answer status
        // 4.
        state.reserved_mark = -1;
        return;
    }
    // Zero means that no list is loaded: until CCSTEX runs, CCEXCL excludes nothing and CCADEX
    // answers status 4.
    state.exclusions = 0;
    for (int32_t* text : {&state.difference_text, &state.candidate_text}) {
        if (*text == 0 && state.area > 0) HCRTEL(state.area, 0, 1, *text);
    }
}

void CCSTEX(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCSTEX");
    comparison_work::WorkState& state = work();
    MGEXCL(state.exclusions, status);
    // Marks where the names from the settings end. CCRSTX cuts the list back to this length, so it
    // must be taken before CCADEX adds anything.
    state.configured_exclusions = state.exclusions != 0 ? HQLNSA(state.exclusions) : 0;
}

void CCADEX(std::string_view name, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCADEX");
    status = 0;
    const int32_t list = work().exclusions;
    if (list == 0) {
        status = 4;
        return;
    }
    // Trailing blanks go here and in CCEXCL alike, because the lookup compares exact lengths.
    const std::string_view trimmed = trim_right(name);
    HADDS1(list, 0, trimmed, static_cast<int32_t>(trimmed.size()));
}

void CCRSTX(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCRSTX");
    status = 0;
    const comparison_work::WorkState& state = work();
    if (state.exclusions == 0) return;
    const int32_t added = HQLNSA(state.exclusions) - state.configured_exclusions;
    // With 3 configured names and 5 in the list, added is 2 and the call takes 2 names out from
    // position 4 on, leaving the configured ones in place.
    if (added > 0) HEXTSA(state.exclusions, state.configured_exclusions + 1, -added);
}

bool CCEXCL(std::string_view name) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCEXCL");
    const int32_t list = work().exclusions;
    if (list == 0) return false;
    const std::string_view wanted = trim_right(name);
    const auto length = static_cast<int32_t>(wanted.size());
    std::string text;
    for (int32_t j = 1; j <= HQLNSA(list); ++j) {
        // Only names of equal length are read, so the buffer fits exactly and a longer name that
        // merely starts with the wanted one does not match.
        if (HQNCS1(list, j) != length) continue;
        text.assign(wanted.size(), ' ');
        int32_t n = 0;
        HGETS1(list, j, text, n);
        if (text == wanted) return true;
    }
    return false;
}

void CCSETR(std::string_view text, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCSETR");
    status = 0;
    const int32_t element = work().candidate_text;
    if (element == 0) {
        status = 4;
        return;
    }
    HPUTS1(element, 1, text, static_cast<int32_t>(text.size()));
}

void CCRVIL(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCRVIL");
    status = 0;
    const comparison_work::WorkState& state = work();
    if (state.difference_text == 0) {
        status = 4;
        return;
    }
    // A text longer than the report's line keeps its first 120 characters:
    // refusing it would end the whole comparison over a long value.
    std::string text = comparison_work::text_of(state.candidate_text);
    if (text.size() > static_cast<std::size_t>(kDifferenceTextLength)) text.resize(kDifferenceTextLength);
    HPUTS1(state.difference_text, 1, text, static_cast<int32_t>(text.size()));
}

void CCGETR(int32_t capacity, std::span<char> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCGETR");
    status = 0;
    const std::string kept = comparison_work::text_of(work().difference_text);
    // The text must fit both the stated capacity and the span itself. When it does not, nothing is
    // cut: status is -1, and text and length keep what the caller had in them.
    if (static_cast<int32_t>(kept.size()) > capacity || kept.size() > text.size()) {
        status = -1;
        return;
    }
    // Blanks the whole span first, so no old characters remain after a shorter text.
    std::ranges::fill(text, ' ');
    std::ranges::copy(kept, text.begin());
    length = static_cast<int32_t>(kept.size());
}

}  // namespace krv
