// A 3D view's element: its defaults, its two slider elements, its six empty
// saved views and its members.
#include <array>
#include <string_view>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Creates a view element with a complete default camera before any widget or segment-library view
// exists. FDF3DV creates and types the element, fills its words, adds the sliders, sets direction
// and limits, saves that camera into the slots and lastly enters the members in the view's
// dictionary. The order matters from the limits on, since the saved slots take whatever camera
// stands at that moment.
constexpr int32_t kReal = member_storage::REAL;
constexpr int32_t kLogical = member_storage::LOGICAL;
constexpr int32_t kText = member_storage::TEXT;

// Ties a member name to the word that holds it. A count of 0 means a single value; above 0 it is
// an array of that many values from index on.
struct ViewMember {
    std::string_view name;
    int32_t storage;
    int32_t index;
    int32_t count;
};

// Two names may share a word: EYEMODE and WALKTHROUGH both reach WALK, so setting one changes the
// other.
constexpr std::array<ViewMember, 12> kViewMembers{{
    {"BORDERS", kLogical, view3d_word::BORDERS, 0},
    {"LIMITS", kReal, view3d_word::LIMITS, 6},
    {"SHADED", kLogical, view3d_word::MODE, 0},
    {"PROJECTION", kReal, view3d_word::PROJECTION, 0},
    {"EYEMODE", kLogical, view3d_word::WALK, 0},
    {"WALKTHROUGH", kLogical, view3d_word::WALK, 0},
    {"RADIUS", kReal, view3d_word::RADIUS, 0},
    {"RANGE", kReal, view3d_word::RANGE, 0},
    {"STEP", kReal, view3d_word::STEP, 0},
    {"DIRECTION", kReal, view3d_word::DIRECTION, 3},
    {"THROUGH", kReal, view3d_word::THROUGH, 3},
    {"MOUSEMODE", kText, view3d_word::MOUSE_MODE, 0},
}};

constexpr std::string_view kRotate = "Rotate";
constexpr float kDefaultStep = 750.0F;
// Low and high in turn for each axis, the layout limits_centre and limits_half_diagonal expect.
constexpr std::array<float, 6> kDefaultLimits{0.0F, 1000.0F, 0.0F, 1000.0F, 0.0F, 1000.0F};
constexpr std::array<float, 3> kLookingDown{0.0F, 0.0F, -1.0F};
constexpr int32_t kSegmentContents = 1000;

int32_t slider_element(int32_t view, int32_t bearing) {
    int32_t slider = 0;
    HCRTEL(forms_record().main_area, kSliderWords, 0, slider);
    // A slider that could not be created is stored as 0, which the border code takes as absent.
    if (slider == 0) return 0;
    HTYPEL(slider, forms_kind::SLIDER);
    // Being a child of the view is what lets view_of_element find the view from the slider.
    HINSEL(slider, view, forms_tree::kLastChild);
    HPUTI1(slider, gadget_word::DICTIONARY, 0);
    HPUTI1(slider, slider_word::WIDGET, 0);
    HPUTI1(slider, slider_word::BEARING, bearing);
    return slider;
}

}  // namespace

void F3DFSL(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/F3DFSL");
    HPUTI1(view, view3d_word::BEARING_SLIDER, slider_element(view, 1));
    HPUTI1(view, view3d_word::ELEVATION_SLIDER, slider_element(view, 0));
}

void FDF3DV(int32_t container, std::string_view name, int32_t kind, int32_t& view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FDF3DV");
    // Cleared first, so a refused container or kind leaves the caller with 0.
    view = 0;
    if (!HQEXST(container) || (kind != forms_kind::G3D && kind != forms_kind::GM3D)) return;
    // Created with the full counts of words and strings, which is_view3d asks for before it
    // accepts an element.
    HCRTEL(forms_record().main_area, kView3dWords, kView3dStrings, view);
    if (view == 0) return;
    HINSEL(view, container, forms_tree::kLastChild);
    HTYPEL(view, kind);
    HPUTS1(view, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    FZGDIN(view, HGETI1(container, form_word::BACKGROUND));
    FZGXIN(view);

    HPUTI1(view, view_word::CONTENTS, 0);
    HPUTI1(view, view_word::CONTENTS_SECOND, kSegmentContents);
    HPUTI1(view, view3d_word::PROJECTION, kParallel);
    HPUTI1(view, view3d_word::AUTO_LIMITS, 1);
    HPUTS1(view, view3d_word::MOUSE_MODE, kRotate, narrow<int32_t>(kRotate.size()));
    for (int32_t label = 0; label < 5; ++label) HPUTI1(view, view3d_word::FOOTER + label, 0);
    HPUTI1(view, view3d_word::WALK, 0);
    HPUTR1(view, view3d_word::STEP, kDefaultStep);
    // With number 0, V3MAPV and V3STYL touch no segment-library view.
    HPUTI1(view, view3d_word::VIEW_NUMBER, 0);
    // A width of 0 marks the area as not yet sized; view_mapping then leaves out the division by
    // it.
    HPUTI1(view, view3d_word::AREA_WIDTH, 0);
    HPUTI1(view, view3d_word::AREA_HEIGHT, 0);
    HPUTI1(view, view3d_word::MODE, kWireline);
    F3DFSL(view);

    HPUTI1(view, view3d_word::BORDERS, 0);
    // The result can be dropped because this direction is not null and so is not refused.
    static_cast<void>(V3PDIR(view, kLookingDown));
    // Straight down fixes no bearing by itself, so both angles are written out to match the
    // direction: bearing 0, elevation -90.
    HPUTR1(view, view3d_word::BEARING, 0.0F);
    HPUTR1(view, view3d_word::ELEVATION, -90.0F);
    FSG3LM(view, kDefaultLimits);
    V3TCEV(view);
    // Six slots holding the default view that count as empty.
    for (int32_t slot = 1; slot <= view3d_word::kSlotCount; ++slot) {
        V3SAVE(view, slot);
        // Cleared after the save, so the slot ends up empty whatever V3SAVE leaves in its flag.
        HPUTI1(view, view3d_word::slot_flag(slot), 0);
    }

    const int32_t dictionary = FZAGDY(view);
    FZGXDY(dictionary);
    // LIMITS, with count 6, is entered as an array; RADIUS, with count 0, as a single value.
    for (const ViewMember& m : kViewMembers) {
        // The arrays are consecutive reals.
        FZADPB(dictionary, narrow<int32_t>(m.name.size()), m.name, 0, m.count > 0 ? 1 : 0, m.storage, m.index,
               m.count);
    }
}

}  // namespace krv
