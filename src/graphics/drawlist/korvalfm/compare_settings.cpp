// The lines of a comparison view gadget: size, colours and the sheet it
// shows. SHEET alone shows the current comparison sheet; SHEET and a
// reference makes that sheet current first, which is how a recreated
// display gives each comparison view its sheet back.
#include <array>

#include "checks/compare/mgact/comparison_commands.h"
#include "database/project/command_abort.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "graphics/drawlist/view_events.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kNoPicture = 5;

void show_current_sheet(int32_t gadget) {
    std::array<int32_t, 2> sheet{};
    SHGET(sheet);
    if (sheet[0] == 0 || gadget == 0) return;
    int32_t status = 0;
    V2PUTP(gadget, sheet, forms_command_record().editing, status);
    if (status == kNoPicture) {
        refuse_command(77, 22);
    } else if (status != 0) {
        refuse_command(61, 126);
    }
}

}  // namespace

void FCOMP(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/FCOMP");
    const int32_t gadget = forms_command_record().current_gadget;
    switch (step) {
        case 2: size_view(FRSG2D); break;
        case 3: break;
        case 6: show_current_sheet(gadget); break;
        case 7: {
            int32_t by_reference = 6;
            SHID(by_reference);
            break;
        }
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
