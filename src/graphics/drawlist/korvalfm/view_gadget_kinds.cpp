// VOLUME, VOLUME FORMS and COMPARE: while a form is being defined they make
// its 3D or comparison view; in EDIT they check that the gadget is of that
// kind.
#include <array>

#include "database/project/command_abort.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "graphics/drawlist/korvalfm/view_limits.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imsyntax/gadget_command_parts.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Written when a comparison view is made and tested by is_kind; VCCALL clears only views with this
// same value, so the two constants must agree.
constexpr int32_t kComparisonSubtype = 3;
// The top segment under which the 3D views show the model.
constexpr ContentsPair kModelTop{0, 1000};

enum class ViewKind { registry_3d, forms_3d, comparison };

// Any step other than 2 or 3 counts as the registry kind, so a new step falls there unless it is
// given its own test.
ViewKind kind_of_step(int32_t step) {
    if (step == 2) return ViewKind::forms_3d;
    if (step == 3) return ViewKind::comparison;
    return ViewKind::registry_3d;
}

int32_t element_kind(ViewKind kind) {
    switch (kind) {
        case ViewKind::forms_3d: return forms_kind::G3D;
        case ViewKind::comparison: return forms_kind::G2D;
        case ViewKind::registry_3d: break;
    }
    return forms_kind::GM3D;
}

void define_view(ViewKind kind) {
    const FormsCommandRecord& record = forms_command_record();
    const int32_t view = create_gadget(element_kind(kind), true);
    if (view == 0) return;
    FSGTTL(view, std::string_view(record.tag).substr(0, kCommandTextLength));
    apply_position(view);
    apply_anchor_and_docking(view);
    // A comparison view leaves here with its subtype and frame set; the model top, clip reset and
    // default limits below are for 3D views only.
    if (kind == ViewKind::comparison) {
        FSGVSB(view, kComparisonSubtype);
        V2FRAM(view, 1);
        return;
    }
    FSGVSB(view, 0);
    FSGVCO(view, kModelTop);
    reset_view_clip(view);
    // QLIM also fills limits when no defaults were stored, so the flag decides: while it is false
    // the view keeps the limits it was created with.
    bool set = false;
    std::array<float, 6> limits{};
    QLIM(set, limits);
    if (set) FSG3LM(view, limits);
}

// Existence is tested before the type is read, as the current gadget may be 0 or already deleted.
// The element kind alone does not settle a comparison view, so its subtype must be 3 as well; for
// the two 3D kinds the subtype is not looked at.
bool is_kind(int32_t gadget, ViewKind kind) {
    if (!HQEXST(gadget) || HQTYPE(gadget) != element_kind(kind)) return false;
    return kind != ViewKind::comparison || FQMBTY(gadget) == kComparisonSubtype;
}

}  // namespace

void KRVEDI(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/KRVEDI");
    const ViewKind kind = kind_of_step(step);
    if (FQST52()) {
        define_view(kind);
        return;
    }
    if (!is_kind(forms_command_record().current_gadget, kind)) {
        refuse_command(61, forms_command_message::kWrongKind);
    }
}

}  // namespace krv
