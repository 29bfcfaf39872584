// TOGGLE .name [ON 'v'] [OFF 'v'] and PARAGRAPH .name TEXT 'text' or
// PIXMAP /file, each with its POPUP .menu: a paragraph is as wide as its
// text unless told otherwise.
#include <algorithm>
#include <cmath>

#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/charset/escape_strings.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_pixmaps.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// A toggle that could not be created gets no settings, yet VSHEND still runs, so the shape begun
// for this command does not stay open for the next one.
void define_toggle(const FormsCommandRecord& record) {
    const int32_t toggle = create_gadget(forms_kind::TOGGLE, false);
    if (toggle != 0) {
        apply_position(toggle);
        FSGTTL(toggle, record.tag);
        FSGTIP(toggle, record.tooltip);
        FSGCBK(toggle, record.callback);
        apply_anchor_and_docking(toggle);
        apply_pixmaps(toggle);
        FSGTST(toggle, record.on_value, record.off_value);
        apply_popup(toggle);
        FSGCTL(toggle, record.controlled);
        finish_gadget(toggle);
    }
    VSHEND();
}

// The pixmap flag picks one of two forms. A pixmap takes its size along with its file, while a
// text takes text, size and colour separately; position, docking, popup and the controlled flag
// are common to both.
void define_paragraph(const FormsCommandRecord& record) {
    const int32_t paragraph = create_gadget(forms_kind::PARAGRAPH, false);
    if (paragraph != 0) {
        apply_position(paragraph);
        apply_anchor_and_docking(paragraph);
        if (record.pixmap) {
            FSGPXM(paragraph, VGTWID(), VGTHEI(), record.paragraph_file, " ", " ");
        } else {
            FSGPTX(paragraph, record.paragraph_text);
            // Both sizes are rounded to whole numbers, but only the height has a floor: 12.6 by
            // 0.4 becomes 13 by 1.
            FSGPSZ(paragraph, std::round(VGTWID()), std::max(1.0F, std::round(VGTHEI())));
            FSGCOL(paragraph, record.colour);
        }
        apply_popup(paragraph);
        FSGCTL(paragraph, record.controlled);
        finish_gadget(paragraph);
    }
    VSHEND();
}

}  // namespace

void FTOGL(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FTOGL");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            start_gadget_command(StartShape::empty);
            // The defaults are set at the start, so a toggle given only one of the two words keeps
            // the default for the other instead of a value from the toggle before. Step 2 stores
            // the OFF value and step 3 the ON value.
            record.on_value = "ON";
            record.off_value = "OFF";
            break;
        case 2: record.off_value = command_text(); break;
        case 3: record.on_value = command_text(); break;
        case 4: define_toggle(record); break;
        // The menu's name arrives in gadget_name like any other name, so it is copied out here for
        // apply_popup to find when the gadget is defined.
        case 5: record.gadget_popup = record.gadget_name; break;
        default: break;
    }
}

void FPARA(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FPARA");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            start_gadget_command(StartShape::one_line);
            // Text and file are both emptied, so neither carries over from the paragraph before.
            record.paragraph_text.clear();
            record.paragraph_file.clear();
            break;
        case 2:
            // The width follows from the text as soon as it is read, so a size given later in the
            // command replaces it. An empty text leaves the width alone.
            record.paragraph_text = command_text();
            // An escape sequence shows as one character.
            if (!record.paragraph_text.empty()) view_shape().width = static_cast<float>(CHMBCL(record.paragraph_text));
            break;
        case 3: define_paragraph(record); break;
        case 4: record.paragraph_file = command_file_name(); break;
        case 5:
            // The flag makes define_paragraph take the pixmap branch, where the file is used and
            // the text and colour are not.
            record.pixmap = true;
            VSTPIX();
            break;
        case 6: record.gadget_popup = record.gadget_name; break;
        default: break;
    }
}

}  // namespace krv
