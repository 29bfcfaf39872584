// INMODE .name 'text' gives the view being edited a new input mode;
// INMODE .name COPY !!form.view copies that view's input mode of the name.
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

void take_name(FormsCommandRecord& record) {
    record.input_mode_name = record.third_name;
    int32_t mode = 0;
    int32_t entry = 0;
    if (FCHVIN(record.current_gadget, record.input_mode_name, mode, entry)) forms_command_error(forms_command_message::kInputModePresent, record.input_mode_name, true);
}

void create_mode(FormsCommandRecord& record) {
    const std::string_view name = record.input_mode_name;
    int32_t position = 0;
    if (const int32_t dictionary = forms_word(record.current_gadget, gadget_word::DICTIONARY); dictionary != 0) {
        bool found = false;
        int32_t value = 0;
        FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, position, value);
    }
    record.current_input_mode = FDFINM(record.current_gadget, name, record.input_mode_text, position);
    if (record.current_input_mode == 0) {
        forms_command_error(forms_command_message::kInputModeNotCreated, record.input_mode_name, true);
    }
}

void copy_mode(FormsCommandRecord& record) {
    int32_t form = 0;
    const int32_t view = named_gadget(record, form);
    if (view == 0) return;
    const int32_t kind = HQTYPE(view);
    if (kind != forms_kind::G2D && kind != forms_kind::G3D) {
        forms_command_error(forms_command_message::kWrongKind, record.gadget_name, true);
        return;
    }
    int32_t mode = 0;
    int32_t entry = 0;
    const bool found = FCHVIN(view, record.input_mode_name, mode, entry);
    if (found) record.current_input_mode = copy_input_mode(record.current_gadget, mode);
    if (!found || record.current_input_mode == 0) {
        forms_command_error(forms_command_message::kInputModeMissing, record.input_mode_name, true);
    }
}

}  // namespace

void FINCRE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FINCRE");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: take_name(record); break;
        case 2: record.input_mode_text = command_text(); break;
        case 3: create_mode(record); break;
        case 4: copy_mode(record); break;
        default: break;
    }
}

}  // namespace krv
