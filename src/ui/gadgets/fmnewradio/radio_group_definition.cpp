// A radio group's element, its layout settings and its buttons, the group
// growing with each button along its direction at the time.
#include <algorithm>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/escape_strings.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/forms_containers.h"
#include "ui/gadgets/fmnewradio/radio_group.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// A radio group is created with an empty button container, then given its layout, and each added
// button is stored in the container and enlarges the group's width or height. The growth uses the
// direction and spacing in force when the button is added, and earlier growth is not recalculated.
// Callers therefore set the direction first, then the spacing, then add the buttons.
constexpr int32_t kGroupWords = 20;
constexpr int32_t kGroupStrings = 6;

}  // namespace

void FDFNRG(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FDFNRG");
    gadget = 0;
    if (!is_form_element(form)) return;
    HCRTEL(forms_record().main_area, kGroupWords, kGroupStrings, gadget);
    if (gadget == 0) return;
    HINSEL(gadget, form, forms_tree::kLastChild);
    HTYPEL(gadget, forms_kind::RGROUP);
    FZGDIN(gadget, forms_word(form, form_word::BACKGROUND));
    HPUTS1(gadget, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    // The first button counts as selected from the start, before the group has any button.
    HPUTI1(gadget, rgroup_word::SELECTED, 1);
    // A group follows the way the form places its gadgets: below one another
    // when they go up or down.
    const int32_t path = definition_layout().path;
    HPUTI1(gadget, rgroup_word::DIRECTION,
           path == layout_path::UP || path == layout_path::DOWN ? rgroup_word::VERTICAL : rgroup_word::HORIZONTAL);
    HPUTR1(gadget, rgroup_word::SPACING, 0.0F);
    // Each member of the container has one integer, the button's widget, and three texts: tag,
    // callback and value.
    HPUTI1(gadget, rgroup_word::BUTTONS, FZCRCN(gadget, forms_kind::RGROUP, 1, rgroup_button::TEXTS));
    static_cast<void>(FZAGDY(gadget));
    HPUTI1(gadget, rgroup_word::FRAMED, 1);
}

void FSGRGD(int32_t group, int32_t direction) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FSGRGD");
    if (!is_radio_group(group)) return;
    HPUTI1(group, rgroup_word::DIRECTION, direction);
    // Changing the direction clears the spacing, because its unit changes between characters and
    // lines. A spacing set before this call is lost.
    HPUTR1(group, rgroup_word::SPACING, 0.0F);
}

void FSGRGF(int32_t group) {
    if (is_radio_group(group)) HPUTI1(group, rgroup_word::FRAMED, 1);
}

void FSGRGS(int32_t group, float spacing) {
    // A negative spacing is stored as 0, which also keeps the pixel rounding in FZBNRG correct.
    if (is_radio_group(group)) HPUTR1(group, rgroup_word::SPACING, std::max(spacing, 0.0F));
}

void FADRGB(int32_t group, std::string_view tag, std::string_view value, std::string_view callback) {
    const RoutineTrace<kFormsFlag> trace("fmnewradio/FADRGB");
    if (!is_radio_group(group)) return;
    const int32_t buttons = HGETI1(group, rgroup_word::BUTTONS);
    // The new member's number, which is also the number of buttons so far; 0 means that none was
    // added.
    const int32_t count = FZCNAD(buttons, 0);
    if (count == 0) return;
    // The widget stays 0 until FZBLRB builds the button.
    static_cast<void>(FZCPTI(buttons, count, rgroup_button::WIDGET, 0));
    static_cast<void>(FZCPTS(buttons, count, rgroup_button::TAG, tag));
    static_cast<void>(FZCPTS(buttons, count, rgroup_button::CALLBACK, callback));
    static_cast<void>(FZCPTS(buttons, count, rgroup_button::VALUE, value));
    // The button is already stored at this point, so the return below leaves out the growth but
    // keeps the button.
    const WorkstationRecord& w = workstation_record();
    // Without a measured workstation there is no size to grow by.
    if (w.character_width <= 0.0F || w.line_height <= 0.0F) return;
    const WidgetAdjustment& button = adjustment(w, MeasuredWidget::radio_button);
    const WidgetAdjustment& extra = adjustment(w, MeasuredWidget::radio_group_spacing);
    // Sizes are in characters and lines, while the measured adjustments are divided down to them:
    // a tag counted as 5 with an adjustment of 24 and a character width of 8 gives 5 + 3 = 8
    // characters.
    const float button_width = static_cast<float>(tag.empty() ? 0 : CHMBCL(tag)) + button.horizontal / w.character_width;
    const float button_height = button.vertical / w.line_height;
    const float spacing = HGETRF(group, rgroup_word::SPACING);
    float width = HGETRF(group, gadget_word::WIDTH);
    float height = HGETRF(group, gadget_word::HEIGHT);
    if (HGETI1(group, rgroup_word::DIRECTION) == rgroup_word::VERTICAL) {
        width = std::max(width, button_width);
        // Spacing goes between buttons, so the first adds none. From a height of 0, with buttons
        // 1.5 high, spacing 0.5 and an extra of 0.25, the first button gives 1.5 and the second
        // 1.5 + 0.75 + 1.5 = 3.75.
        if (count > 1) height += spacing + extra.vertical / w.line_height;
        height += button_height;
    } else {
        if (count > 1) width += spacing + extra.horizontal / w.character_width;
        width += button_width;
        // Side by side, the height is that of one button and replaces what was there, while the
        // width adds up.
        height = button_height;
    }
    HPUTR1(group, gadget_word::WIDTH, width);
    HPUTR1(group, gadget_word::HEIGHT, height);
}

}  // namespace krv
