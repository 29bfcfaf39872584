// The editing lines of a gadget taken by EDIT: the focus moved to it or to
// its neighbour, greyed or active, its callback, and the checks that let the
// view lines through only for views of their kind.
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"

namespace krv {
namespace {

constexpr int32_t kPlotSubtype = 1;

void refuse_kind(const FormsCommandRecord& record) {
    forms_command_error(forms_command_message::kWrongKind, record.gadget_name, true);
}

// The form's own members (its user data, its dictionary) stand among its
// gadgets in the tree and are passed over.
bool is_gadget(int32_t element) {
    const int32_t kind = HQTYPE(element);
    return (kind >= forms_kind::G2D && kind <= forms_kind::GM3D) || kind == forms_kind::SLIDER;
}

// The next gadget in one direction, wrapping round to the other end of the
// form's members; the gadget itself is no neighbour.
void step_target(FormsCommandRecord& record, int32_t sibling, int32_t other_end) {
    const int32_t gadget = record.current_gadget;
    int32_t target = gadget;
    do {
        if (!HQTREE(target, sibling, target)) HQTREE(gadget, other_end, target);
    } while (target != 0 && target != gadget && !is_gadget(target));
    if (target == 0 || target == gadget) {
        forms_command_error(forms_command_message::kNoSuchGadget, record.gadget_name, true);
        return;
    }
    record.target_gadget = target;
}

void focus_target(const FormsCommandRecord& record) {
    const int32_t target = record.target_gadget;
    const int32_t kind = HQEXST(target) ? HQTYPE(target) : 0;
    if (kind != forms_kind::ALPHA && kind != forms_kind::TEXT && kind != forms_kind::TEXTPANE) {
        refuse_kind(record);
        return;
    }
    if (FQUMPD(target) != 0) FSGFCS(target);
}

// Frames, bars, radio groups of the old style, menus and the parts of
// menus have no active state or callback of their own here.
bool takes_state(int32_t kind) {
    switch (kind) {
        case forms_kind::FORM: case forms_kind::BAR: case forms_kind::RADIO: case forms_kind::MENUFIELD:
        case forms_kind::POPITEM: case forms_kind::MENU: case forms_kind::POPUP: case forms_kind::USER:
            return false;
        default: return true;
    }
}

}  // namespace

void FEDGDT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/FEDGDT");
    FormsCommandRecord& record = forms_command_record();
    const int32_t gadget = record.current_gadget;
    switch (step) {
        case 1: record.gadget_kind_seen = HQEXST(gadget) ? HQTYPE(gadget) : 0; break;
        case 3:
            if (record.gadget_kind_seen != forms_kind::ALPHA) refuse_kind(record);
            break;
        case 4:
            if (record.gadget_kind_seen != forms_kind::G2D || FQMBTY(gadget) != kPlotSubtype) refuse_kind(record);
            break;
        case 6:
            if (record.gadget_kind_seen != forms_kind::BUTTON) refuse_kind(record);
            break;
        case 7: record.target_gadget = gadget; break;
        case 8: step_target(record, forms_tree::kPreviousSibling, forms_tree::kLastMember); break;
        case 9: step_target(record, forms_tree::kNextSibling, forms_tree::kFirstMember); break;
        case 10: focus_target(record); break;
        case 11:
            if (!takes_state(record.gadget_kind_seen)) refuse_kind(record);
            break;
        case 12: FSGAST(gadget, 1); break;
        case 13: FSGAST(gadget, 0); break;
        case 14: FSGCBK(gadget, command_text()); break;
        default: break;
    }
}

}  // namespace krv
