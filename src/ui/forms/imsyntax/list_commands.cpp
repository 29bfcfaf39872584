// LIST .name and OPTION .name: a list of rows, of single or multiple choice,
// and the option gadget, a single-choice list shown as one line that drops
// down. Their sizes come from the view shape, rounded to whole characters and
// lines.
#include <cmath>

#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imsyntax/list_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/list_gadgets.h"

namespace krv {

int32_t rounded_size(float value) { return static_cast<int32_t>(std::floor(value + 0.5F)); }

void start_list_command(FormsCommandRecord& record) {
    start_gadget_command(StartShape::empty);
    record.list_type = kSingleChoice;
    record.multi_column = false;
    record.zero_selection = false;
}

void apply_labels(int32_t gadget) {
    const FormsCommandRecord& record = forms_command_record();
    apply_position(gadget);
    FSGTTL(gadget, record.tag);
    FSGTIP(gadget, record.tooltip);
    FSGCBK(gadget, record.callback);
}

namespace {

void define_list(const FormsCommandRecord& record) {
    const int32_t list = create_gadget(forms_kind::LIST, false);
    if (list != 0) {
        apply_labels(list);
        FSGLTY(list, record.list_type);
        if (record.multi_column) FSGLMC(list);
        if (record.zero_selection) FSGLZS(list);
        FSGLSZ(list, rounded_size(VGTWID()), rounded_size(VGTHEI()));
        apply_anchor_and_docking(list);
        FSGCTL(list, record.controlled);
        finish_gadget(list);
    }
    VSHEND();
}

void define_option(FormsCommandRecord& record) {
    const int32_t option = create_gadget(forms_kind::LIST, false);
    if (option != 0) {
        apply_labels(option);
        apply_anchor_and_docking(option);
        FSGLTY(option, kSingleChoice);
        if (record.option_pixmaps) {
            record.option_width = rounded_size(VGTWID());
            record.option_height = rounded_size(VGTHEI());
        }
        FSGLSZ(option, record.option_width, record.option_height);
        FSGOPX(option, record.option_pixmaps ? 1 : 0);
        FSGCTL(option, record.controlled);
        finish_gadget(option);
    }
    VSHEND();
}

}  // namespace

void FLIST(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FLIST");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 2: record.list_type = kSingleChoice; break;
        case 3: record.list_type = kMultipleChoice; break;
        case 4: define_list(record); break;
        case 5: record.multi_column = true; break;
        case 6: record.zero_selection = true; break;
        default: start_list_command(record); break;
    }
}

void FOPTIO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FOPTIO");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            start_list_command(record);
            record.option_width = 1;
            record.option_height = 1;
            record.option_pixmaps = false;
            break;
        case 2: record.option_width = TKVALI(); break;
        case 3: define_option(record); break;
        case 4:
            record.option_pixmaps = true;
            VSTPIX();
            break;
        default: break;
    }
}

}  // namespace krv
