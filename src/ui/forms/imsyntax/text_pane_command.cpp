// TEXTPANE .name: a pane of lines, sized by the view shape in characters
// and lines.
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The settings are applied between create_gadget and finish_gadget. If creation returns 0 they are
// all skipped, but the view shape is still ended.
void define_text_pane(const FormsCommandRecord& record) {
    const int32_t pane = create_gadget(forms_kind::TEXTPANE, false);
    if (pane != 0) {
        apply_position(pane);
        // The size is passed on as the view shape holds it, without the rounding that selectors
        // and paragraphs apply.
        FSGTPS(pane, VGTWID(), VGTHEI());
        FSGTTL(pane, record.tag);
        apply_anchor_and_docking(pane);
        FSGCTL(pane, record.controlled);
        finish_gadget(pane);
    }
    VSHEND();
}

}  // namespace

// Step 1 has to run first, since step 2 builds the pane from the record and view shape as they
// then stand; other steps do nothing.
void FTXED(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FTXED");
    switch (step) {
        case 1: start_gadget_command(StartShape::empty); break;
        case 2: define_text_pane(forms_command_record()); break;
        default: break;
    }
}

}  // namespace krv
