// Display settings of drawn elements, stored in the add list and set on the
// segments.
#include "graphics/drawlist/add/display_settings.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/list_tops.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/add/draw_list_words.h"
#include "graphics/drawlist/draw_list.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace draw_list_words;

// Segments take 1 and 2 for on and off, whereas the add-list entry stores 1 and 0.
constexpr int32_t kOn = 1;
constexpr int32_t kOff = 2;

// Entry words after the reference.
constexpr int32_t kColourWord = 2;
constexpr int32_t kTranslucencyWord = 3;
constexpr int32_t kEdgesWord = 4;
constexpr int32_t kVisibilityWord = 5;

// Stores the entry word and sets the attribute on the element's segment and
// its tube-piece variants; true when one of them existed.
bool set_entry(std::span<const int32_t, 2> element, int32_t offset, int32_t stored, int32_t attribute,
               int32_t value) {
    int32_t word = 0;
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = false;
    if (!LADALL(element, word, colour, translucency, edges, visible)) return false;
    // word is where the entry starts: entry 2 starts at word 8, so its colour is word 10. The
    // value is stored before any segment is looked for, so it stands even when the result is
    // false.
    HPUTI1(draw_list_record().add_list, word + offset, stored);
    bool found = false;
    // The element's own name comes first; the variants are the same two numbers with one or both
    // signs turned.
    const std::array<pelvane::SegmentName, 4> names{{{element[0], element[1]},
                                                     {-element[0], element[1]},
                                                     {-element[0], -element[1]},
                                                     {element[0], -element[1]}}};
    // The loop does not stop at the first hit, because several of the four can exist and each
    // needs the attribute.
    for (const pelvane::SegmentName& name : names) {
        if (pelvane::GLXIST(name) != 1) continue;
        pelvane::GLGOTO(name);
        pelvane::GLSATT(attribute, value);
        found = true;
    }
    return found;
}

using PerElement = bool (*)(std::span<const int32_t, 2> element, int32_t value);

// The element current; it and every list-level element below it get the
// setting.
bool apply_below(int32_t value, PerElement apply) {
    // The start element is handled here, before the walk moves off it to those below.
    bool changed = false;
    if (LISTOP(current_element_type())) changed = apply(current_reference(), value);
    DDEST(-1);
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        const int32_t status = db_last_error();
        // Leaves at once instead of trying to climb; set_all clears the error afterwards.
        if (status == kDatabaseBroken) break;
        if (status != 0) {
            // Cleared before DRETUR so that the test after it sees only DRETUR's own outcome. A
            // successful return resumes the search from there.
            db_clear_error();
            DRETUR();
            if (db_last_error() != 0) break;  // back at the start
            continue;
        }
        const int32_t type = current_element_type();
        // apply runs for each list-level element whatever changed already holds. Putting changed
        // first in an || would skip the rest after the first success.
        if (LISTOP(type) && apply(current_reference(), value)) changed = true;
    }
    return changed;
}

// Sends one notice after the whole walk, however many elements changed, and none when no segment
// was set or the element cannot be reached.
void set_all(std::span<const int32_t, 2> element, int32_t value, PerElement apply) {
    const DB_StackGuard keep;
    bool changed = false;
    if (go_to_reference(element)) changed = apply_below(value, apply);
    if (changed) drawlist_change_notice(kSettingsChange);
    db_clear_error();
}

}  // namespace

bool ELECOL(std::span<const int32_t, 2> element, int32_t colour) {
    const Trace trace("add/ELECOL");
    return set_entry(element, kColourWord, colour, pelvane::kAttributeColour, colour);
}

bool ELETRA(std::span<const int32_t, 2> element, int32_t translucency) {
    const Trace trace("add/ELETRA");
    return set_entry(element, kTranslucencyWord, translucency, pelvane::kAttributeTranslucency, translucency);
}

bool ELEEDG(std::span<const int32_t, 2> element, bool edges) {
    const Trace trace("add/ELEEDG");
    // Switching edges off stores 0 in the entry but sets 2 on the segments.
    return set_entry(element, kEdgesWord, edges ? 1 : 0, pelvane::kAttributeEdges, edges ? kOn : kOff);
}

bool ELEVIS(std::span<const int32_t, 2> element, bool visible) {
    const Trace trace("add/ELEVIS");
    return set_entry(element, kVisibilityWord, visible ? 1 : 0, pelvane::kAttributeVisibility, visible ? kOn : kOff);
}

void SETCOL(std::span<const int32_t, 2> element, int32_t colour) {
    const Trace trace("add/SETCOL");
    set_all(element, colour, ELECOL);
}

void SETTRA(std::span<const int32_t, 2> element, int32_t translucency) {
    const Trace trace("add/SETTRA");
    set_all(element, translucency, ELETRA);
}

void SETEDG(std::span<const int32_t, 2> element, bool edges) {
    const Trace trace("add/SETEDG");
    // PerElement carries its value as an int32_t, so the flag travels as 1 or 0 and is turned back
    // into a bool for ELEEDG.
    set_all(element, edges ? 1 : 0, [](std::span<const int32_t, 2> e, int32_t v) { return ELEEDG(e, v != 0); });
}

void SETVIS(std::span<int32_t, 2> element, bool visible) {
    const Trace trace("add/SETVIS");
    {
        // Confined to this block so that the guard is released before set_all takes its own.
        const DB_StackGuard keep;
        ElementRef top{};
        // Replacing the reference widens the setting: asking for a part below a top element shows
        // or hides everything under that top. Without a top the reference stays as given.
        if (go_to_reference(element) && LTOPLE(current_element_type(), top)) {
            element[0] = top[0];
            element[1] = top[1];
        }
        db_clear_error();
    }
    set_all(element, visible ? 1 : 0, [](std::span<const int32_t, 2> e, int32_t v) { return ELEVIS(e, v != 0); });
}

void VISALL() {
    const Trace trace("add/VISALL");
    const int32_t add_list = draw_list_record().add_list;
    for (int32_t k = 1; k <= DRLLEN(); ++k) {
        const auto [element, colour, translucency, edges, visible] = draw_list_entry(k);
        if (visible) continue;
        // Entry k starts at word 6k - 4 and visibility is its last word: for entry 2 that is 8 + 5
        // = 13. It is stored even when the element has no segment.
        HPUTI1(add_list, kEntryWords * k - 4 + kVisibilityWord, 1);
        const pelvane::SegmentName segment{element[0], element[1]};
        if (pelvane::GLXIST(segment) != 1) continue;
        pelvane::GLGOTO(segment);
        pelvane::GLSATT(pelvane::kAttributeVisibility, kOn);
    }
    // Sent once after the loop, also when no entry was hidden.
    drawlist_change_notice(kSettingsChange);
}

}  // namespace krv
