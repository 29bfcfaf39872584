// VIEW .name PLOT or ALPHA: a 2D plot view or an alpha window of the form,
// with its lines to EXIT: the size, the alpha window's channels, the plot
// view's plot files, frame, colours and cursor. The lines act on the current
// gadget, so that they also edit a view taken by EDIT; while editing, a new
// size is given only to a view of a resizable form.
#include <array>

#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imcolours/colours.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kPlotViewType = 1;
constexpr int32_t kPlotOption = 5121;
constexpr std::string_view kCommands = "COMMANDS";
constexpr std::string_view kRequests = "RQUEST";

void start_view(FormsCommandRecord& record) {
    start_gadget_command(StartShape::none);
    record.current_gadget = 0;
    record.view_popup.clear();
}

void create_plot_view() {
    const int32_t view = create_gadget(forms_kind::G2D, false);
    if (view == 0) return;
    apply_position(view);
    FSGTTL(view, forms_command_record().tag);
    FSGVSB(view, kPlotViewType);
    apply_anchor_and_docking(view);
}

void create_alpha_window() {
    const FormsCommandRecord& record = forms_command_record();
    const int32_t window = create_gadget(forms_kind::ALPHA, false);
    if (window == 0) return;
    apply_position(window);
    FSGTTL(window, record.tag);
    FSGCBK(window, record.callback);
}

void finish_view(const FormsCommandRecord& record) {
    const int32_t view = record.current_gadget;
    if (view == 0) return;
    if (!record.view_popup.empty()) FSGVPR(view, record.view_popup);
    finish_gadget(view);
}

void add_channel(const FormsCommandRecord& record, std::string_view channel) {
    FSGACH(record.current_gadget, channel);
    if (record.editing) VUSTIO(record.current_gadget, channel);
}

}  // namespace

void FVIEW(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FVIEW");
    FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: start_view(record); break;
        case 2:
            record.own_name = record.gadget_name;
            record.view_name = record.gadget_name;
            break;
        case 3: create_plot_view(); break;
        case 5: create_alpha_window(); break;
        case 6: finish_view(record); break;
        case 7: record.view_popup = record.gadget_name; break;
        default: break;
    }
}

void FALPH(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FALPH");
    const FormsCommandRecord& record = forms_command_record();
    switch (step) {
        case 1: VSHBEG(0.0F, 0.0F); break;
        case 2: size_view(FRSALP); break;
        case 3: add_channel(record, kCommands); break;
        case 4: add_channel(record, kRequests); break;
        default: break;
    }
}

void FPLOT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FPLOT");
    FormsCommandRecord& record = forms_command_record();
    const int32_t view = record.current_gadget;
    switch (step) {
        case 1:
            VSHBEG(0.0F, 0.0F);
            record.plot_option = kPlotOption;
            break;
        case 2: size_view(FRSG2D); break;
        case 3: {
            int32_t status = 0;
            FADVPL(view, command_file_name(), record.plot_option, status);
            break;
        }
        case 4: V2PCLE(view); break;
        case 6: V2FRAM(view, 1); break;
        case 7: V2FRAM(view, 0); break;
        case 8:
            VUCOLR(view, UQCOLN());
            V2STCL(view);
            break;
        case 9:
            VUHLIT(view, UQCOLN());
            V2STHL(view);
            break;
        case 10: FSGVDC(view, record.cursor_type); break;
        default: break;
    }
}

void VCURS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/VCURS");
    // The first five words name the cursor types out of order; the rest
    // follow their steps.
    constexpr std::array<int32_t, 5> kFirstTypes{1, 7, 3, 6, 5};
    constexpr int32_t kLastStep = 24;
    if (step >= 1 && step <= 5) {
        forms_command_record().cursor_type = kFirstTypes.at(static_cast<std::size_t>(step - 1));
    } else if (step >= 6 && step <= kLastStep) {
        forms_command_record().cursor_type = step + 2;
    }
}

}  // namespace krv
