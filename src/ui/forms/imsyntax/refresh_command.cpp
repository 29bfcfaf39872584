// REFRESH redraws every view; REFRESH !!form.gadget brings one gadget of a
// form on screen up to date: a view redrawn, a selector filled again from
// the database, any other gadget shown from its value.
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/forms_syntax.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kOnScreen = 1;

void refresh_gadget(const FormsCommandRecord& record) {
    int32_t form = 0;
    const int32_t gadget = named_gadget(record, form);
    if (gadget == 0) return;
    if (FZFMCL(form) != kOnScreen) return;
    const int32_t kind = HQTYPE(gadget);
    if (kind == forms_kind::G2D || kind == forms_kind::G3D) {
        FRFVEW(gadget);
    } else if (kind == forms_kind::SELECTOR) {
        FZPSEL(gadget);
    } else {
        VFUPDG(form, gadget);
    }
    FRFGDT(gadget);
}

}  // namespace

void RFRSH(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imsyntax/RFRSH");
    if (step == 1) FRFVEW(0);
    if (step == 2) refresh_gadget(forms_command_record());
}

}  // namespace krv
