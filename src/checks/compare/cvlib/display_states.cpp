// Display states of the segments of a comparison picture: a segment's state
// slot and its bundles changed together, the current item marked and
// unmarked, and the searches for a state or a reference.
#include <array>

#include "checks/compare/cvlib/comparison_view.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Keeps two things in step for a segment: the display state in its slot and the line and fill
// bundles it is drawn with. CVHLT1 is the step that changes both; marking, reverting and updating
// go through it and find their segments by searching slot values. The current item is a state like
// the others, laid over the real one, which waits in the saved-state slot until the mark is taken
// off. CVUCU1 and CVCUR1 work on the open picture, so GSTPIC must come before them.
constexpr int32_t kPens = 5;
constexpr int32_t kLineBundles = 3;
constexpr int32_t kFillBundles = 4;
constexpr int32_t kRedrawTraceFlag = 46;
constexpr int32_t kRedrawTraceValue = 10;

// The bundle of each pen 1 to 5 for display states 1 to 6.
constexpr std::array<std::array<int32_t, kPens>, 6> kBundleRows{{
    {34, 39, 44, 49, 54},
    {33, 38, 43, 48, 53},
    {32, 37, 42, 47, 52},
    {31, 36, 41, 46, 51},
    {5126, 5138, 5150, 5162, 5174},
    {35, 40, 45, 50, 55},
}};

bool known_state(int32_t state) { return state >= view_state::kUnmatched && state <= view_state::kCurrent; }

// States count from 1 and rows from 0, so matched (4) takes the row starting at 31. A state
// outside 1 to 6, such as a slot still holding 0, takes the uncompared row.
const std::array<int32_t, kPens>& row_of(int32_t state) {
    return kBundleRows[static_cast<std::size_t>((known_state(state) ? state : view_state::kUncompared) - 1)];
}

int32_t slot(int32_t segment, int32_t number) {
    std::array<int32_t, 1> value{};
    int32_t status = 0;
    GKQPEL(segment, number, 1, value, status);
    return value[0];
}

void set_slot(int32_t segment, int32_t number, int32_t value) {
    const std::array<int32_t, 1> words{value};
    GKEDPE(segment, "REP", number, 1, words);
}

// The first segment of the picture whose slots from the first hold the values.
bool search(int32_t picture, int32_t first, std::span<const int32_t> values, int32_t& segment) {
    // The last two words are how many slots to compare and the first of them: a state search gives
    // 1 and 4, a reference search 2 and 2, covering slots 2 and 3.
    const std::array<int32_t, 5> specification{0, 0, 0, static_cast<int32_t>(values.size()), first};
    PickElement continuation{};
    PickElement element{};
    const bool found = GKPICK(picture, specification, {}, values, continuation, element);
    segment = found ? element[0] : 0;
    return found;
}

// The children of a segment, first to last.
template <typename Visit>
void each_child(int32_t segment, Visit visit) {
    int32_t child = 0;
    GQUREL("SEGMENT", segment, "DFIRST", child);
    while (child > 0) {
        visit(child);
        // The next child is asked for after the visit, so a visit must leave the child in place.
        int32_t next = 0;
        GQUREL("SEGMENT", child, "NEXT", next);
        child = next;
    }
}

}  // namespace

// The bundles to replace are worked out from the state in the slot, so the slot must tell truly
// how the segment is drawn. The old state is read before it is overwritten, and callers rely on it
// to save or restore a mark.
void CVHLT1(int32_t segment, int32_t state, int32_t& old) {
    old = slot(segment, view_slot::kState);
    if (old == state) return;
    set_slot(segment, view_slot::kState, state);
    if (!known_state(state)) OCMES("CVHLT1 - Called with request for unknown state$/");
    const std::array<int32_t, kPens>& from = row_of(old);
    const std::array<int32_t, kPens>& to = row_of(state);
    if (trace_flag(kRedrawTraceFlag) == kRedrawTraceValue) {
        OCMESI("Redraw $S ", segment);
        OCMESI(" from $S ", from[0]);
        OCMESI(" to $S ", to[0]);
        OCFLSH();
    }
    // Each pen gives two replacements of type, old bundle and new bundle, one for lines and one
    // for fills. From matched to current, pen 1 gives 3, 31, 35 and 4, 31, 35, and pen 2 goes from
    // 36 to 40.
    std::array<int32_t, 6 * kPens> triples{};
    for (std::size_t p = 0; p < kPens; ++p) {
        triples[6 * p] = kLineBundles;
        triples[6 * p + 1] = from[p];
        triples[6 * p + 2] = to[p];
        triples[6 * p + 3] = kFillBundles;
        triples[6 * p + 4] = from[p];
        triples[6 * p + 5] = to[p];
    }
    GSTSGP({segment, 0, 0}, 2 * kPens, triples);
}

// Mode 1 needs a segment that is not current yet: what it had becomes the saved state, and saving
// current there would leave mode 2 nothing to go back to.
void CVCUR2(int32_t segment, int32_t mode) {
    int32_t old = 0;
    if (mode == 1) {
        CVHLT1(segment, view_state::kCurrent, old);
        set_slot(segment, view_slot::kSavedState, old);
    } else if (mode == 2) {
        CVHLT1(segment, slot(segment, view_slot::kSavedState), old);
    }
}

void CVSTPK(int32_t picture, int32_t state, int32_t& segment, bool& found) {
    const std::array<int32_t, 1> values{state};
    found = search(picture, view_slot::kState, values, segment);
}

void CVRFPK(int32_t picture, std::span<const int32_t, 2> element, int32_t& segment, bool& found) {
    const std::array<int32_t, 2> values{element[0], element[1]};
    found = search(picture, view_slot::kReference, values, segment);
}

void CVUCU1() {
    const int32_t picture = open_picture_number();
    int32_t segment = 0;
    bool found = false;
    CVSTPK(picture, view_state::kCurrent, segment, found);
    if (!found) return;
    if (slot(segment, view_slot::kKind) == view_kind::kGroup) {
        each_child(segment, [](int32_t child) { CVCUR2(child, 2); });
        // The group's own slot is written directly, with no bundle swap and no saved state, so it
        // returns to uncompared whatever it held before the mark.
        set_slot(segment, view_slot::kState, view_state::kUncompared);
    } else {
        CVCUR2(segment, 2);
    }
}

void CVCUR1(std::span<const int32_t, 2> element) {
    // The null reference is no object: the layers hold it in their slots.
    if (element[0] == 0 && element[1] == 0) return;
    const int32_t picture = open_picture_number();
    int32_t segment = 0;
    bool found = false;
    CVRFPK(picture, element, segment, found);
    if (!found) return;
    const int32_t kind = slot(segment, view_slot::kKind);
    if (kind == view_kind::kGroup) {
        each_child(segment, [](int32_t child) { CVCUR2(child, 1); });
        set_slot(segment, view_slot::kState, view_state::kCurrent);
    } else if (kind != view_kind::kSheetDrawing) {
        CVCUR2(segment, 1);
    }
}

void CVCURW(int32_t picture, std::span<const int32_t, 2> element) {
    GSTPIC(picture);
    // The old mark goes first because it is found by its state, not by reference. This also lets
    // the same item be chosen again without its saved state being lost.
    CVUCU1();
    CVCUR1(element);
}

void CVRVTW(int32_t picture) {
    ComparisonViewRecord& view = comparison_view_record();
    const bool current = view.current[0] != 0 || view.current[1] != 0;
    GSTPIC(picture);
    // The mark comes off before the sweep and goes back on after it, so the state saved under it
    // is never current itself, even for a segment the sweep does not reach.
    if (current) CVUCU1();
    const std::array<int32_t, 5> specification{0, 0, 0, 1, view_slot::kKind};
    const std::array<int32_t, 1> drawing{view_kind::kDrawing};
    PickElement continuation{};
    PickElement element{};
    // The search matches the kind slot and the body changes only the state, so the carried
    // continuation is not disturbed.
    while (GKPICK(picture, specification, {}, drawing, continuation, element)) {
        int32_t old = 0;
        CVHLT1(element[0], view_state::kUncompared, old);
    }
    if (current) CVCUR1(view.current);
    GKPOST(0, picture);
}

void CVUPDW(int32_t picture, std::span<const int32_t, 2> element, int32_t state) {
    GSTPIC(picture);
    int32_t segment = 0;
    bool found = false;
    CVRFPK(picture, element, segment, found);
    if (!found) return;
    int32_t old = 0;
    CVHLT1(segment, state, old);
    // The new state has just replaced the mark, so marking again saves it underneath: for a
    // current item now matched, the state slot goes 6, 4, 6 and the saved slot holds 4.
    if (old == view_state::kCurrent) CVCUR2(segment, 1);
}

}  // namespace krv
