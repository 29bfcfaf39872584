// INMODE .name 'text' gives the view being edited a new input mode;
// INMODE .name COPY !!form.view copies that view's input mode of the name.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/table_calls.h"
#include "language/macro/current_store.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/block_expressions.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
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

// The INPUT slots the QUALIFIER kinds fill, in the grammar's order from 6.
constexpr std::array<int32_t, 5> kQualifierSlots{1, 2, 3, 5, 6};
constexpr int32_t kFrameSlot = 10;
// The one handler that takes a WRT element, and it cannot be made without one.
constexpr std::string_view kDetailHandler = "KRV_PICK_DETAIL";
constexpr int32_t kNameTableCode = name_code("NAME");

// The record outlives the command, so the options of the mode before are cleared; the qualifiers
// above all, since FINCRE appends to their list. A name the view already has is then refused with
// 597, before any option is read.
void take_name(FormsCommandRecord& record) {
    record.input_mode_name = record.third_name;
    record.input_mode_callback.clear();
    record.input_mode_qualifiers.clear();
    record.input_mode_frame.clear();
    int32_t mode = 0;
    int32_t entry = 0;
    if (FCHVIN(record.current_gadget, record.input_mode_name, mode, entry)) forms_command_error(forms_command_message::kInputModePresent, record.input_mode_name, true);
}

// The WRT element's reference and type; false when no element has the name.
bool frame_element(std::string_view name, std::array<int32_t, 2>& reference, int32_t& type) {
    DNTGTS(0, kNameTableCode, name, narrow<int32_t>(name.size()), reference);
    // A reference of two zeros counts as not found, just as an error does. The error is cleared
    // because the caller reports the failure in its own way, as a mode that was not created.
    if (db_last_error() != 0 || (reference[0] == 0 && reference[1] == 0)) {
        db_clear_error();
        return false;
    }
    const DB_StackGuard keep;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return false;
    }
    // The type is that of the current element, so the reference must have been gone to first. A
    // name that is found but whose element cannot be reached also gives false.
    type = current_element_type();
    return true;
}

// Does nothing when there is no input object or the slot holds no value. The text is passed as one
// integer for each character, so AB becomes 65 and 66 with a length of 2.
void put_input_text(int32_t input, int32_t slot, std::string_view text) {
    const int32_t value = input != 0 ? ZEKGET(input, slot) : 0;
    if (value == 0) return;
    const std::vector<int32_t> words(text.begin(), text.end());
    ZEKSSV(value, words, narrow<int32_t>(words.size()));
}

// Writes the element's two reference words and its type as members of the value in the frame slot,
// and then marks the variable as set if the store knows it. Like the text version, it passes over
// a missing object or slot.
void put_input_frame(int32_t input, std::span<const int32_t, 2> reference, int32_t type) {
    const int32_t value = input != 0 ? ZEKGET(input, kFrameSlot) : 0;
    if (value == 0) return;
    ZEKSOR(value, "REF1", reference[0]);
    ZEKSOR(value, "REF2", reference[1]);
    ZEKSOR(value, "TYPE", type);
    if (ZEKVariable* variable = zek_current_store().variableOfTokenChecked(value)) variable->setSetFlag(true);
}

// A qualifier is compiled when the line gives it, as each candidate's
// evaluation will read it; a text of fewer than two characters restricts
// nothing and is not read.
bool qualifier_compiles(std::string_view text) {
    return text.size() < 2 || compile_block_expression(text) == 0;
}

// What the line gave beyond the handler: refused before the mode is made,
// so a refusal leaves no mode behind.
bool mode_options_valid(const FormsCommandRecord& record, std::array<int32_t, 2>& frame, int32_t& frame_type) {
    // Trailing blanks are dropped before the comparison, so a padded handler name still counts as
    // the detail handler.
    const bool detail = trim_right(record.input_mode_text) == kDetailHandler;
    for (const auto& qualifier : record.input_mode_qualifiers) {
        if (!qualifier_compiles(qualifier.second)) {
            forms_command_error(forms_command_message::kInputModeNotCreated, record.input_mode_name, true);
            return false;
        }
    }
    // This test and the next keep handler and element together: an element with any other handler
    // is refused, and so is the detail handler without an element.
    if (!record.input_mode_frame.empty() && !detail) {
        forms_command_error(forms_command_message::kInputModeNotCreated, record.input_mode_name, true);
        return false;
    }
    if (detail && record.input_mode_frame.empty()) {
        forms_command_error(forms_command_message::kInputModeNotCreated, record.input_mode_name, true);
        return false;
    }
    // Looked up last, when the cheaper tests have passed. It fills the reference and type that
    // create_mode writes later; for other handlers they stay zero and are not used, since the
    // element's name is then empty.
    if (detail && !frame_element(record.input_mode_frame, frame, frame_type)) {
        forms_command_error(forms_command_message::kInputModeNotCreated, record.input_mode_name, true);
        return false;
    }
    return true;
}

// Checks the options, finds the place of the name, makes the mode and only then adds callback,
// qualifiers and frame, which need the mode's number.
void create_mode(FormsCommandRecord& record) {
    const std::string_view name = record.input_mode_name;
    std::array<int32_t, 2> frame{};
    int32_t frame_type = 0;
    if (!mode_options_valid(record, frame, frame_type)) return;
    // Stays 0 for a view without a dictionary. Otherwise the search supplies the position that
    // FDFINM takes with the name; whether the name was found is not looked at, because take_name
    // has already refused one that exists.
    int32_t position = 0;
    if (const int32_t dictionary = forms_word(record.current_gadget, gadget_word::DICTIONARY); dictionary != 0) {
        bool found = false;
        int32_t value = 0;
        FZFNDY(dictionary, narrow<int32_t>(name.size()), name, found, position, value);
    }
    record.current_input_mode = FDFINM(record.current_gadget, name, record.input_mode_text, position);
    if (record.current_input_mode == 0) {
        forms_command_error(forms_command_message::kInputModeNotCreated, record.input_mode_name, true);
        return;
    }
    const int32_t mode = record.current_input_mode;
    if (!record.input_mode_callback.empty()) FSINCB(mode, record.input_mode_callback);
    // The texts are stored on the mode's input object, each under the slot that was noted when its
    // qualifier was read.
    for (const auto& [slot, text] : record.input_mode_qualifiers) put_input_text(FQVDCB(mode), slot, text);
    if (!record.input_mode_frame.empty()) put_input_frame(FQVDCB(mode), frame, frame_type);
}

// Two views are involved: the one named on the line is the source, and the current gadget receives
// the copy. The mode keeps the same name in both.
void copy_mode(FormsCommandRecord& record) {
    int32_t form = 0;
    const int32_t view = named_gadget(record, form);
    // named_gadget has already raised the error and abandoned the command.
    if (view == 0) return;
    const int32_t kind = HQTYPE(view);
    // Only 2D and 3D views are accepted as a source; any other kind is refused with the gadget's
    // name.
    if (kind != forms_kind::G2D && kind != forms_kind::G3D) {
        forms_command_error(forms_command_message::kWrongKind, record.gadget_name, true);
        return;
    }
    int32_t mode = 0;
    int32_t entry = 0;
    const bool found = FCHVIN(view, record.input_mode_name, mode, entry);
    if (found) record.current_input_mode = copy_input_mode(record.current_gadget, mode);
    // A name missing from the source and a copy that failed give the same message, 596. The
    // missing name is tested first, because the record may then still hold the mode of an earlier
    // command.
    if (!found || record.current_input_mode == 0) {
        forms_command_error(forms_command_message::kInputModeMissing, record.input_mode_name, true);
    }
}

}  // namespace

// Step 1 must come first, as it clears the options. The handler text and steps 5 to 12 only
// collect, so they have to be done before step 3 makes the mode. Step 4 copies a mode instead and
// uses none of the collected options.
void FINCRE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FINCRE");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: take_name(record); break;
        case 2: record.input_mode_text = command_text(); break;
        case 3: create_mode(record); break;
        case 4: copy_mode(record); break;
        case 5: record.input_mode_callback = command_text(); break;
        case 6:
        case 7:
        case 8:
        case 9:
        // Step 9 picks entry 3, which is slot 5; slot 4 is not among them. The slot is kept until
        // step 11 pairs it with its text, so the kind has to be read before the text.
        case 10: record.input_mode_qualifier_slot = kQualifierSlots[static_cast<std::size_t>(step - 6)]; break;
        case 11: record.input_mode_qualifiers.emplace_back(record.input_mode_qualifier_slot, command_text()); break;
        case 12: record.input_mode_frame = command_file_name(); break;
        default: break;
    }
}

}  // namespace krv
