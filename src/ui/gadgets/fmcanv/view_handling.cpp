// Views as a whole: actions and unhandled events handed to the
// application's view-event plug, views cleared and views refreshed.
#include <string>

#include "graphics/kernel/interface/kernel_views.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdebug/forms_debugging.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fmcanv/view_element.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Sub-types of 2D views that clearing by contents passes by, and the one
// that shows a temporary picture.
constexpr int32_t kPlotSubtype = 1;
constexpr int32_t kFixedSubtype = 4;
constexpr int32_t kTemporarySubtype = 3;

bool is_3d_view(int32_t kind) { return kind == forms_kind::G3D || kind == forms_kind::GM3D; }

void empty_contents(int32_t view) { HPUTIA(view, view_word::CONTENTS, ContentsPair{}, 2); }

// Clears each view of the kind over every form whose contents are the pair;
// the 2D views only when their sub-type lets them.
void clear_matching(int32_t kind, const ContentsPair& contents) {
    bool flag = false;
    int32_t view = 0;
    int32_t index = 0;
    int32_t form = 0;
    for (FZNXVW(kind, flag, view, index, form); flag; FZNXVW(kind, flag, view, index, form)) {
        if (!has_view_words(view)) continue;
        if (kind == forms_kind::G2D) {
            const int32_t subtype = HGETI1(view, view_word::SUBTYPE);
            if (subtype == kPlotSubtype || subtype == kFixedSubtype) continue;
        }
        if (HGETI1(view, view_word::CONTENTS) == contents[0] &&
            HGETI1(view, view_word::CONTENTS_SECOND) == contents[1]) {
            FCLVEW(view);
        }
    }
}

}  // namespace

void FVHNDL(int32_t action, int32_t view, int32_t event) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FVHNDL");
    FZDBWA(action, view, event);
    call_view_event_plug(action, view, event);
}

void FCLVEW(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FCLVEW");
    if (!has_view_words(view)) return;
    const int32_t kind = HQTYPE(view);
    if (kind == forms_kind::G2D) {
        call_view_cleared_plug(view);
        FSG2PC(view, 0);
        empty_contents(view);
    } else if (is_3d_view(kind)) {
        call_view_cleared_plug(view);
        empty_contents(view);
    }
}

void FCLALV(const ContentsPair& contents) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FCLALV");
    for (const int32_t kind : {forms_kind::G2D, forms_kind::G3D, forms_kind::GM3D}) clear_matching(kind, contents);
}

void FCLGCA(int32_t view, int32_t kind) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FCLGCA");
    if (kind != forms_kind::G2D || !has_view_words(view) || HGETI1(view, view_word::SUBTYPE) != kTemporarySubtype) {
        return;
    }
    FSG2PC(view, 0);
    empty_contents(view);
}

void FRFVEW(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FRFVEW");
    call_update_plug();
    if (view == 0) {
        pelvane::GLUPDA(0);
        GRGVEW(0, 0);
        return;
    }
    if (!has_view_words(view)) return;
    const int32_t kind = HQTYPE(view);
    if (kind == forms_kind::G2D) {
        if (const int32_t workstation = FQG2VW(view); workstation != 0) GRGVEW(workstation, 0);
    } else if (is_3d_view(kind)) {
        FUP3VW(view);
    }
}

}  // namespace krv
