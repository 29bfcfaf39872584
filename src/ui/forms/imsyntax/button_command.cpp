// BUTTON .name [OK|CANCEL|RESET|APPLY|HELP|NORMAL] [FORM !!name] [TOGGLE]:
// a button shows its own name until a tag is given.
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/fmbutton/button_gadget.h"

namespace krv {
namespace {

// (61, 586) to (61, 588): a second OK, CANCEL or HELP button.
constexpr int32_t kSecondButtonBase = 585;

void define_button(const FormsCommandRecord& record) {
    const int32_t button = create_gadget(forms_kind::BUTTON, false);
    if (button != 0) {
        apply_position(button);
        FSGTTL(button, record.tag);
        FSGTIP(button, record.tooltip);
        FSGBFM(button, record.button_form);
        FSGCOL(button, record.colour);
        apply_anchor_and_docking(button);
        apply_pixmaps(button);
        FSGBMD(button, record.button_mode);
        int32_t result = 0;
        FSGBTP(button, record.button_type, record.callback, result);
        if (result != 0) ERROR(61, kSecondButtonBase + result, true);
        FSGCTL(button, record.controlled);
        finish_gadget(button);
    }
    VSHEND();
}

}  // namespace

void FBUTN(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FBUTN");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            start_gadget_command(StartShape::empty);
            record.tag = record.own_name;
            record.button_type = button_type::kNormal;
            record.button_mode = 0;
            record.button_form.clear();
            break;
        case 2: record.button_form = record.form_name; break;
        case 3: record.button_type = button_type::kOk; break;
        case 4: record.button_type = button_type::kCancel; break;
        case 5: record.button_type = button_type::kReset; break;
        case 6: record.button_type = button_type::kApply; break;
        case 7: record.button_type = button_type::kHelp; break;
        case 8: record.button_type = button_type::kNormal; break;
        case 9: define_button(record); break;
        case 10: record.button_mode = 1; break;
        default: break;
    }
}

}  // namespace krv
