// RGROUP .name ... ADD TAG 'x' [VALUE 'y'] ...: a radio group whose buttons
// are given on its command; the first is selected once it is placed.
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "module/sp/token_accessors.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

void place_group(const FormsCommandRecord& record) {
    const int32_t group = record.button_group;
    if (group == 0) return;
    apply_position(group);
    FSGTTL(group, record.tag);
    FSGTIP(group, record.tooltip);
    apply_anchor_and_docking(group);
    FSGCTL(group, record.controlled);
    finish_gadget(group);
    // A group without buttons has none to select, which leaves it as it is.
    static_cast<void>(FSTRGI(group, 1));
}

}  // namespace

void FNRDIO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FNRDIO");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            start_gadget_command(StartShape::none);
            record.button_group = create_gadget(forms_kind::RGROUP, true);
            break;
        case 2:
            record.group_button_tag = command_text();
            record.group_button_value = record.group_button_tag;
            break;
        case 3: record.group_button_value = command_text(); break;
        case 4: place_group(record); break;
        case 5: FADRGB(record.button_group, record.group_button_tag, record.group_button_value, ""); break;
        case 6: FSGRGD(record.button_group, 1); break;
        case 7: FSGRGD(record.button_group, 2); break;
        case 8: FSGRGF(record.button_group); break;
        case 9: FSGCBK(record.button_group, record.callback); break;
        case 10: FSGRGS(record.button_group, TKVALR()); break;
        default: break;
    }
}

}  // namespace krv
