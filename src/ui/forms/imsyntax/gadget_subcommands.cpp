// The parts every gadget command shares, collected in the record until the
// gadget is created: tag, tooltip, callback, anchor and docking, the
// controlled flag, the position (absolute in the frame being defined, or
// relative to a gadget, the form or the last gadget), pixmaps and the size.
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/fmframe/frame_gadget.h"

namespace krv {
namespace {

// The sum of the four single sides of FGANDO: 4 + 8 + 1 + 2.
constexpr int32_t kAllAnchors = 15;
constexpr int32_t kLowEdge = 1;
constexpr int32_t kHighEdge = 2;

// Returns a reference into the record, so callers can assign to the coordinate or add to it. Any
// axis other than 2 means x.
float& position_on_axis(FormsCommandRecord& record) {
    return record.position[record.axis == 2 ? 1 : 0];
}

// With low 0 and high 40, edge 1 gives 0, edge 2 gives 40 and edge 3 gives 20. Any value other
// than 1 or 2 is taken as the centre.
float on_edge(int32_t edge, float low, float high) {
    if (edge == kLowEdge) return low;
    if (edge == kHighEdge) return high;
    return (low + high) / 2.0F;
}

}  // namespace

void FGTAG(int32_t& /*step*/) { forms_command_record().tag = command_text(); }

void FGCTRL(int32_t& /*step*/) { forms_command_record().controlled = 1; }

void FGCOL(int32_t& /*step*/) { forms_command_record().colour = UQCOLN(); }

void FGTIP(int32_t& /*step*/) { forms_command_record().tooltip = command_text(); }

void FGCBK(int32_t& /*step*/) { forms_command_record().callback = command_text(); }

// TYPE n gives its number at step 1; types outside 1 to 3 are type 1.
void FCBTY(int32_t& step) {
    // The later steps stand for the types themselves: step 2 is type 1, step 3 type 2 and step 4
    // type 3.
    int32_t type = step - 1;
    if (step == 1) type = TKVALI();
    forms_command_record().callback_type = type >= 1 && type <= 3 ? type : 1;
}

void FGANDO(int32_t& step) {
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        // Must come before the single sides, which are added to it: steps 1, 2 and 4 give 0 + 4 +
        // 1 = 5. Without it the sum would start from the -1 that means no anchor.
        case 1: record.anchor = 0; break;
        case 2: record.anchor += 4; break;
        case 3: record.anchor += 8; break;
        case 4: record.anchor += 1; break;
        case 5: record.anchor += 2; break;
        case 6: record.anchor = kAllAnchors; break;
        // Docking values replace one another, unlike the anchor's sides, so the last one given
        // holds.
        case 7: record.gadget_docking = 0; break;
        case 8: record.gadget_docking = 3; break;
        case 9: record.gadget_docking = 4; break;
        case 10: record.gadget_docking = 1; break;
        case 11: record.gadget_docking = 2; break;
        case 12: record.gadget_docking = 5; break;
        default: break;
    }
}

void FGPOS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FGPOS");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            record.axis = 1;
            // A frame open for its contents places them from its own corner.
            FZQFRP(record.frame_origin);
            break;
        case 2: record.position[0] = TKVALR() + record.frame_origin[0]; break;
        case 3: record.position[1] = TKVALR() + record.frame_origin[1]; break;
        // The edge and the axis are only noted here. FGPRL reads them when it works out a relative
        // position.
        case 4: record.edge = 1; break;
        case 5: record.edge = 2; break;
        case 7: record.edge = 3; break;
        case 6: record.axis = 2; break;
        default: break;
    }
}

// Works on one axis at a time. Steps 1 to 3 set a base from a gadget, the frame or the last
// gadget's box; steps 4 and 5 choose the direction, and the later steps shift or scale the base or
// hand a distance to FMGFSN.
void FGPRL(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FGPRL");
    FormsCommandRecord& record = forms_command_record();
    const int32_t axis = record.axis == 2 ? 2 : 1;
    switch (step) {
        case 1: {
            const int32_t gadget = VFGNAM(record.current_form, record.gadget_name);
            // An unknown gadget abandons the command and leaves the coordinate as it was.
            if (gadget == 0) {
                forms_command_error(forms_command_message::kNoSuchGadget, record.gadget_name, true);
                return;
            }
            position_on_axis(record) = VFXGCO(gadget, axis, record.edge);
            break;
        }
        case 2: {
            float width = 0.0F;
            float height = 0.0F;
            FZQFSZ(width, height);
            position_on_axis(record) = on_edge(record.edge, 0.0F, axis == 1 ? width : height);
            break;
        }
        case 3: {
            // The box holds the low x, low y, high x and high y in that order, so the high edge
            // stands two places after the low one: y uses entries 1 and 3.
            const LayoutBox box = VFXGLM();
            const std::size_t low = axis == 1 ? 0 : 1;
            position_on_axis(record) = on_edge(record.edge, box[low], box[low + 2]);
            break;
        }
        case 4: record.sign = 1.0F; break;
        case 5: record.sign = -1.0F; break;
        // Needs a base already set, as a coordinate not given stands at -10000. A base of 20 with
        // sign -1 and a value of 3 becomes 17.
        case 6: position_on_axis(record) += record.sign * TKVALR(); break;
        // Steps 7 and 8 leave the stored coordinate alone. They pass on the bare sign or the
        // signed distance, with its axis.
        case 7: FMGFSN(record.sign, axis); break;
        case 8: FMGFSN(record.sign * TKVALR(), axis); break;
        // Scales the coordinate already stored: 0.5 on a far edge of 40 gives 20.
        case 9: position_on_axis(record) = TKVALR() * position_on_axis(record); break;
        default: break;
    }
}

void FGLABL(int32_t& step) {
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1:
            // start_gadget_command resets only the flag, so the file names and count of an earlier
            // gadget are dropped here. A name that is not given stays a single blank.
            record.pixmap = false;
            record.pixmap_count = 0;
            record.pixmap_files = {" ", " ", " "};
            break;
        case 2:
            VSTPIX();
            record.pixmap = true;
            break;
        case 3: case 4: case 5: record.pixmap_files[static_cast<std::size_t>(step - 3)] = command_file_name(); break;
        case 6:
            // Names fill the slots in the order given, while steps 3 to 5 each write a fixed slot.
            // A fourth name is ignored, which keeps the index within the array.
            if (record.pixmap_count < 3) record.pixmap_files[static_cast<std::size_t>(record.pixmap_count++)] = command_file_name();
            break;
        default: break;
    }
}

// These values go straight into the view shape and not into the record. The creating step reads
// the width and height back from it, so the shape must have been begun by then.
void VSHAP(int32_t& step) {
    switch (step) {
        case 1: VSTWID(TKVALR()); break;
        case 2: VSTHEI(TKVALR()); break;
        case 3: VSTWAS(TKVALR()); break;
        case 4: VSTHAS(TKVALR()); break;
        default: break;
    }
}

}  // namespace krv
