/*
 * Carries a gadget command from the reset of its fields to the placed gadget, with the forms
 * command record as the state shared by the steps. The start saves the command's name and clears
 * what the gadget before it left; the sub-commands then fill the record, and creation makes the
 * new gadget the current one. The apply functions copy the collected parts to the gadget, passing
 * over an anchor, docking, popup or pixmap that was not given. Finishing comes last, since it
 * places the gadget. Sizes are read from the view shape, so they must be applied before the shape
 * is ended.
 */
#include "ui/forms/imsyntax/gadget_command_parts.h"

#include <array>

#include "database/project/command_abort.h"
#include "language/macro/macro_errors.h"
#include "runtime/messages/message_routines.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace krv {

void start_gadget_command(StartShape shape) {
    FormsCommandRecord& record = forms_command_record();
    // The name is copied because the gadget name field is also where FGPRL finds the gadget a
    // position refers to. create_gadget uses the copy.
    record.own_name = record.gadget_name;
    record.tag.clear();
    record.tooltip.clear();
    record.callback.clear();
    record.callback_type = 1;
    record.colour = 0;
    record.controlled = 0;
    // The mark for no anchor is -1, not 0, because FGANDO starts a given anchor at 0 and 0 is
    // passed on to the gadget.
    record.anchor = -1;
    record.gadget_docking = -1;
    record.position = {kPositionNotGiven, kPositionNotGiven};
    record.pixmap = false;
    record.gadget_popup.clear();
    FMGFSN(0.0F, 0);
    if (shape == StartShape::empty) VSHBEG(0.0F, 0.0F);
    if (shape == StartShape::one_line) VSHBEG(0.0F, 1.0F);
}

int32_t create_gadget(int32_t kind, bool abort) {
    FormsCommandRecord& record = forms_command_record();
    const int32_t gadget = FDFGAD(record.current_form, record.own_name, kind);
    // Stored before the test, so a failure leaves 0 here and not the gadget of an earlier command.
    // Later steps such as place_frame test for that 0.
    record.current_gadget = gadget;
    if (gadget == 0) {
        ERROR(61, forms_command_message::kNotCreated, true);
        if (abort) LABORT();
    }
    return gadget;
}

void apply_position(int32_t gadget) {
    const FormsCommandRecord& record = forms_command_record();
    // A coordinate that was not given goes through as -10000; it is not filtered out here.
    FSGPSN(gadget, record.position[0], record.position[1]);
}

void apply_anchor_and_docking(int32_t gadget) {
    const FormsCommandRecord& record = forms_command_record();
    if (record.anchor != -1) FSGANC(gadget, record.anchor);
    if (record.gadget_docking != -1) FSGDOC(gadget, record.gadget_docking);
}

void apply_popup(int32_t gadget) {
    const FormsCommandRecord& record = forms_command_record();
    if (record.gadget_popup.empty()) return;
    int32_t menu = 0;
    int32_t result = 0;
    FZCRMN(gadget, record.gadget_popup, menu_type::POPUP, kReference, menu, result);
    // The popup is attached only when its menu was found or made. Either call's failure ends in
    // the same result and is reported once.
    if (result == 0) FSTPOP(gadget, menu, result);
    if (result != 0) ZEKOPE(result);
}

void apply_pixmaps(int32_t gadget) {
    const FormsCommandRecord& record = forms_command_record();
    if (!record.pixmap) return;
    FSGPXM(gadget, VGTWID(), VGTHEI(), record.pixmap_files[0], record.pixmap_files[1], record.pixmap_files[2]);
}

void FZGPER(int32_t gadget) {
    const std::string name = toolkit_name(gadget);
    // The name must be stored as insert 1 before the message that shows it is written.
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    ERRUNT(61, forms_command_message::kNotPlaced);
}

void finish_gadget(int32_t gadget) {
    if (FFIGDT(gadget) != 0) FZGPER(gadget);
}

void size_view(void (*resize)(int32_t form, int32_t view)) {
    const FormsCommandRecord& record = forms_command_record();
    VSTWID(record.position_pair[0]);
    VSTHEI(record.position_pair[1]);
    const int32_t view = record.current_gadget;
    // A view being defined just takes the size. One being edited is first tested for a resizable
    // form, and its new size is stored before the callback resizes it on that form. The shape is
    // ended on all three ways out, the refusal included.
    if (!record.editing) {
        FSGVSZ(view, VGTWID(), VGTHEI());
    } else if (VUXRSZ(record.current_form)) {
        FSGVSZ(view, VGTWID(), VGTHEI());
        resize(record.current_form, view);
    } else {
        ERROR(61, forms_command_message::kNotResizable, true);
    }
    VSHEND();
}

}  // namespace krv
