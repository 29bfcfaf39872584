// The lines of a comparison view gadget: size and colours. Comparison
// sheets are not kept by this module yet: there is never a current one for
// SHEET to show.
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/view_words.h"

namespace krv {

void FCOMP(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/FCOMP");
    const int32_t gadget = forms_command_record().current_gadget;
    switch (step) {
        case 2: size_view(FRSG2D); break;
        case 3: case 6: break;
        case 4:
            if (gadget == 0) break;
            VUCOLR(gadget, UQCOLN());
            V2STCL(gadget);
            break;
        case 5:
            if (gadget == 0) break;
            VUHLIT(gadget, UQCOLN());
            V2STHL(gadget);
            break;
        default: VSHBEG(0.0F, 0.0F); break;
    }
}

}  // namespace krv
