// FRAME .name [TOOLBAR|TABSET] ... EXIT: a frame is created before its lines
// so that the gadgets defined in them are placed in it.
#include "database/project/command_abort.h"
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
#include "ui/gadgets/fmframe/frame_gadget.h"

namespace krv {
namespace {

constexpr int32_t kFrameTypeRefused = 673;
constexpr int32_t kNotOnMainForm = 670;
constexpr int32_t kOnlyOnMainForm = 671;

// A frame that could not be created has already been reported by create_gadget, which also
// abandons the command, so the type is left alone. The type can be set only on a frame that
// exists, so a nonzero status from FSGFRT is refused with (61, 673) after the creation.
void create_frame(FormsCommandRecord& record) {
    const int32_t frame = create_gadget(forms_kind::FRAME, true);
    if (frame == 0) return;
    int32_t status = 0;
    FSGFRT(frame, record.frame_type, status);
    if (status != 0) refuse_command(61, kFrameTypeRefused);
}

// The frame is placed as any gadget and then opened for the lines that
// follow.
void place_frame(const FormsCommandRecord& record) {
    const int32_t frame = record.current_gadget;
    if (frame != 0) {
        FSGTTL(frame, record.tag);
        apply_anchor_and_docking(frame);
        FSGFRW(frame, VGTWID());
        FSGFRH(frame, VGTHEI());
        apply_position(frame);
        FSGCTL(frame, record.controlled);
        finish_gadget(frame);
    }
    // The shape begun at step 1 is ended even when there is no frame. It comes after the width and
    // height have been read from it and before FADFRM takes the frame.
    VSHEND();
    if (frame != 0) FADFRM(frame);
}

}  // namespace

void FFRAME(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FFRAME");
    FormsCommandRecord& record = forms_command_record();
    const bool main_form = VUXAPL(record.current_form);
    switch (step) {
        case 1:
            start_gadget_command(StartShape::empty);
            // Plain stands unless step 5, 6 or 7 names a type. Those steps must come before step
            // 2, because create_frame reads the type there.
            record.frame_type = frame_type::kPlain;
            break;
        case 2: create_frame(record); break;
        case 3: place_frame(record); break;
        case 4: FFIFRA(); break;
        case 5:
            // Plain and tabset frames are refused on a form for which VUXAPL is true, and a window
            // frame on any other. A refused step returns before it touches the type collected so
            // far.
            if (main_form) {
                refuse_command(61, kNotOnMainForm);
                return;
            }
            record.frame_type = frame_type::kPlain;
            break;
        case 6:
            if (!main_form) {
                refuse_command(61, kOnlyOnMainForm);
                return;
            }
            record.frame_type = frame_type::kWindow;
            break;
        case 7:
            if (main_form) {
                refuse_command(61, kNotOnMainForm);
                return;
            }
            record.frame_type = frame_type::kTabset;
            break;
        default: break;
    }
}

}  // namespace krv
