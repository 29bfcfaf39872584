// Old-style radio groups: the group element, its closing with the first
// toggle switched on and the size its toggles add up to, its widget with a
// radio button per toggle, and the place of a toggle among its buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmradio/old_radio_group.h"
#include "ui/gadgets/fmtoggle/toggle_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Treats a radio group as an element whose toggles are its members, and carries it from definition
// to screen. The definition copies the current layout path and distance into the group; closing it
// adds up the sizes of its toggles and switches the first one on. Building makes the group widget
// first and then one button per toggle inside it. Each pass over the toggles uses the same walk:
// FZNXMB is called with a flag that starts false, until it returns toggle 0. Sizes and spacing are
// kept in characters and lines and become pixels only when the widget is built.
constexpr int32_t kGroupWords = 20;
constexpr int32_t kGroupStrings = 6;
constexpr int32_t kButtonSpacing = 22;
constexpr int32_t kHorizontalStyle = 1;
constexpr int32_t kVerticalStyle = 2;

// Existence is tested first, so the type is asked only of an element that is there.
bool is_radio(int32_t group) { return HQEXST(group) && HQTYPE(group) == forms_kind::RADIO; }

// Paths up and down stack the buttons; left and right line them up.
bool is_vertical(int32_t direction) { return direction == layout_path::UP || direction == layout_path::DOWN; }

}  // namespace

// The gadget stays 0 when the form is no form element or the group could not be created.
void FDFRGR(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmradio/FDFRGR");
    gadget = 0;
    if (!is_form_element(form)) return;
    HCRTEL(forms_record().main_area, kGroupWords, kGroupStrings, gadget);
    if (gadget == 0) return;
    HINSEL(gadget, form, forms_tree::kLastChild);
    HTYPEL(gadget, forms_kind::RADIO);
    FZGDIN(gadget, forms_word(form, form_word::BACKGROUND));
    HPUTS1(gadget, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    const DefinitionLayout& layout = definition_layout();
    HPUTI1(gadget, radio_word::SELECTED, 0);
    // Path and spacing are copied, so a later change of the running layout does not touch this
    // group. The spacing is a number of lines for a vertical group and of characters for a
    // horizontal one.
    HPUTI1(gadget, radio_word::DIRECTION, layout.path);
    HPUTR1(gadget, radio_word::SPACING, is_vertical(layout.path) ? layout.vertical_distance : layout.horizontal_distance);
    HPUTI1(gadget, radio_word::COUNT, 0);
    static_cast<void>(FZAGDY(gadget));
}

// A group without toggles, or an element that is no radio group, gives a size of 0 by 0. The first
// toggle sets the size, and each later one adds its own extent along the path, the spacing and the
// widget's extra room.
void FZFRGR(int32_t group, float& width, float& height) {
    const RoutineTrace<kFormsFlag> trace("fmradio/FZFRGR");
    width = 0.0F;
    height = 0.0F;
    if (!is_radio(group)) return;
    const WorkstationRecord& w = workstation_record();
    const WidgetAdjustment& extra = adjustment(w, MeasuredWidget::radio_group_spacing);
    const float spacing = HGETRF(group, radio_word::SPACING);
    const bool horizontal = !is_vertical(HGETI1(group, radio_word::DIRECTION));
    bool flag = false;
    int32_t toggle = 0;
    bool first = true;
    for (FZNXMB(group, forms_kind::TOGGLE, flag, toggle); toggle != 0; FZNXMB(group, forms_kind::TOGGLE, flag, toggle)) {
        const float w_toggle = HGETRF(toggle, gadget_word::WIDTH);
        const float h_toggle = HGETRF(toggle, gadget_word::HEIGHT);
        if (first) {
            // One button of the group is always on: the first to begin with.
            const std::string on = forms_string(toggle, toggle_string::ON);
            // Agrees with the SELECTED word that FDFRGR set to 0, as places are counted from 0.
            HPUTS1(toggle, gadget_string::VALUE, on, narrow<int32_t>(on.size()));
            width = w_toggle;
            height = h_toggle;
            first = false;
        } else if (horizontal) {
            // The extra room is in pixels and is divided by the character width to match the other
            // terms; a width of 0 would divide by zero, so it then adds nothing. Three toggles 10
            // wide, with spacing 2 and 8 extra pixels at 8 pixels a character, give 10 + 13 + 13 =
            // 36.
            width += w_toggle + spacing + (w.character_width > 0.0F ? extra.horizontal / w.character_width : 0.0F);
        } else {
            // Stacked buttons share one column, so the widest sets the width while the heights add
            // up.
            width = std::max(width, w_toggle);
            height += h_toggle + spacing + (w.line_height > 0.0F ? extra.vertical / w.line_height : 0.0F);
        }
    }
    DefinitionLayout& layout = definition_layout();
    // Only the group being defined at the moment ends the radio definition. Closing another group
    // still computes its size but leaves the layout state alone. The last gadget goes back to the
    // one held in radio_reference, so it is not left at a toggle inside the group.
    if (layout.defining_radio && layout.radio_group == group) {
        layout.last_gadget = layout.radio_reference;
        layout.defining_radio = false;
        layout.radio_group = 0;
    }
}

// The group's widget number must be stored before the loop, because FZBRDB reads it from the group
// as the parent of each button. Without a group widget no button is tried.
void FZBRAD(int32_t group, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmradio/FZBRAD");
    status = 0;
    if (!is_radio(group)) return;
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(group, parent, x, y);
    const WorkstationRecord& w = workstation_record();
    const bool vertical = is_vertical(HGETI1(group, radio_word::DIRECTION));
    const int32_t widget =
        kandor::UIARDG(parent, group, toolkit_name(group), x, y, "", vertical ? kVerticalStyle : kHorizontalStyle);
    HPUTI1(group, gadget_word::WIDGET, widget);
    if (widget == 0) return;
    const float unit = vertical ? w.line_height : w.character_width;
    // Adding 0.5 before cutting rounds a positive spacing to the nearest pixel: 1.5 lines of 15
    // pixels make 22.5, which becomes 23.
    kandor::UISTIN(widget, kButtonSpacing,
                   static_cast<int32_t>(std::trunc(HGETRF(group, radio_word::SPACING) * unit + 0.5F)));
    bool flag = false;
    int32_t toggle = 0;
    for (FZNXMB(group, forms_kind::TOGGLE, flag, toggle); toggle != 0; FZNXMB(group, forms_kind::TOGGLE, flag, toggle)) {
        int32_t built = 0;
        FZBRDB(group, toggle, built);
        // A later 0 does not wipe out an earlier failure, and the loop goes on to the remaining
        // toggles either way.
        if (built != 0) status = built;
    }
    // Sent after the loop, when the buttons that the selected place refers to have been made.
    kandor::UISTIN(widget, widget_property::VALUE, HGETI1(group, radio_word::SELECTED));
}

// Does nothing while the group has no widget, so a toggle can be handed in before its group is
// shown. A button that could not be made leaves 0 in the toggle's WIDGET word.
void FZBRDB(int32_t group, int32_t toggle, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmradio/FZBRDB");
    status = 0;
    const int32_t widget = forms_word(group, gadget_word::WIDGET);
    if (widget == 0 || !HQEXST(toggle)) return;
    const int32_t button =
        kandor::UIARDB(widget, toggle, toolkit_name(toggle), forms_string(toggle, gadget_string::TAG));
    HPUTI1(toggle, gadget_word::WIDGET, button);
    if (button == 0) return;
    set_widget_flags(toggle, button);
}

// Searches in either direction, chosen by the sign of index: a negative one asks for the place of
// the given toggle, any other asks for the toggle at that place. With toggles A, B and C, index 2
// returns C, and index -1 with toggle B returns 1.
void FRTTGP(int32_t group, int32_t& index, int32_t& toggle) {
    const RoutineTrace<kFormsFlag> trace("fmradio/FRTTGP");
    const bool find_place = index < 0;
    const int32_t wanted = index;
    // The answer for "not found" is set in advance, so it also holds when the element is no radio
    // group: index -1 in one direction, toggle 0 in the other. Any negative index, such as -5, is
    // brought to -1.
    if (find_place) index = -1;
    else toggle = 0;
    if (!is_radio(group)) return;
    bool flag = false;
    int32_t member = 0;
    int32_t place = 0;
    for (FZNXMB(group, forms_kind::TOGGLE, flag, member); member != 0; FZNXMB(group, forms_kind::TOGGLE, flag, member)) {
        if (find_place && member == toggle) {
            index = place;
            return;
        }
        if (!find_place && place == wanted) {
            toggle = member;
            return;
        }
        // The walk asks for toggles alone, so members of another kind do not shift the places.
        ++place;
    }
}

}  // namespace krv
