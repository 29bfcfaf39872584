// View properties set from macros: the default callback and colours of
// both kinds, the borders and limits of 2D views, and the mouse mode,
// projection, camera, style and limits of 3D views, each change of a 3D
// view followed by its redraw.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "graphics/kernel/interface/kernel_views.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/fmobjects/property_access.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Turns a property value given by a macro into kernel calls on a view, with one path for each form
// the value can arrive in: text, real, logical or array. Each public setter clears the result,
// lets its helper try the property and hands the helper's status to finish_setter. A helper
// answers NO_SETTER when it has no such property for the view, REFUSED when the property is known
// but the value will not do, and HANDLED otherwise. A property is recognised by index and storage
// together, and some of them exist only for one kind of view.
constexpr int32_t kMouseModeString = 9;
constexpr std::array<std::string_view, 5> kMouseModes{"Walk", "Rotate", "Compat", "Zoom", "Pan"};

bool is_3d(int32_t view) { return is_3d_view_kind(HQTYPE(view)); }

// Both kinds of view keep the two colours under the same indexes, so this test does not need the
// view.
bool is_colour_word(int32_t index, int32_t storage) {
    return storage == member_storage::INTEGER && (index == view_word::BACKGROUND || index == view_word::HIGHLIGHT);
}

// The colour goes into the view's word first, since the kernel calls receive only the view and no
// colour. The index must have passed is_colour_word: whatever is not BACKGROUND is treated as the
// highlight here.
void apply_colour(int32_t view, int32_t index, int32_t colour) {
    HPUTI1(view, index, colour);
    const bool background = index == view_word::BACKGROUND;
    if (is_3d(view)) {
        background ? V3STCL(view) : V3STHL(view);
    } else {
        background ? V2STCL(view) : V2STHL(view);
    }
}

bool is_real(int32_t index, int32_t storage, int32_t wanted) {
    return storage == member_storage::REAL && index == wanted;
}

bool is_logical(int32_t index, int32_t storage, int32_t wanted) {
    return storage == member_storage::LOGICAL && index == wanted;
}

// The default callback and the colours are tried before the test for a 3D view because 2D views
// have them too. The storage is that of the property, not of the value: a colour name ends up in
// an INTEGER word and a projection name is accepted for a REAL one.
int32_t string_of_view(int32_t view, int32_t index, int32_t storage, std::string_view text) {
    if (storage == member_storage::TEXT && index == view_string::DEFAULT_CALL) {
        FSGVDF(view, text);
        return setter_status::HANDLED;
    }
    if (is_colour_word(index, storage)) {
        const int32_t colour = colour_by_name(text);
        // A number below 1 means that the name gave no colour; refusing it here leaves the view's
        // stored colour as it was.
        if (colour < 1) return setter_status::REFUSED;
        apply_colour(view, index, colour);
        return setter_status::HANDLED;
    }
    if (!is_3d(view)) return setter_status::NO_SETTER;
    if (storage == member_storage::TEXT && index == kMouseModeString) {
        const std::string_view mode = trim_right(text);
        // The match is exact, case included: "Walk" passes while "walk" is refused.
        if (std::find(kMouseModes.begin(), kMouseModes.end(), mode) == kMouseModes.end()) return setter_status::REFUSED;
        V3MOUS(view, mode, narrow<int32_t>(mode.size()));
        return setter_status::HANDLED;
    }
    if (is_real(index, storage, view3d_word::PROJECTION)) {
        // Unlike the mouse mode, the projection is compared in capitals, so "parallel" is
        // accepted. The whole word is needed; "PERSP" is refused.
        const std::string key = upper_text(text);
        if (key != "PERSPECTIVE" && key != "PARALLEL") return setter_status::REFUSED;
        V3PERS(view, key == "PERSPECTIVE" ? kPerspective : kParallel);
        view3d_redraw(view);
        return setter_status::HANDLED;
    }
    return setter_status::NO_SETTER;
}

int32_t real_of_view(int32_t view, int32_t index, int32_t storage, double value) {
    if (is_colour_word(index, storage)) {
        // The negated comparison also refuses NaN, and the bound lies below the largest int32_t,
        // 2147483647, so the cast after it is defined. The fraction is dropped: 3.9 sets colour 3.
        if (!(std::fabs(value) < 2.0e9)) return setter_status::REFUSED;
        apply_colour(view, index, static_cast<int32_t>(std::trunc(value)));
        return setter_status::HANDLED;
    }
    if (!is_3d(view) || storage != member_storage::REAL) return setter_status::NO_SETTER;
    // The three camera distances share one signature, so the range check, the call and the redraw
    // are written once for all of them. A pointer still null after the tests means that the index
    // is none of the three.
    void (*setter)(int32_t, float) = nullptr;
    if (index == view3d_word::RADIUS) setter = V3RADI;
    if (index == view3d_word::RANGE) setter = V3RANG;
    if (index == view3d_word::STEP) setter = V3STEP;
    if (setter == nullptr) return setter_status::NO_SETTER;
    // Written so that NaN and what no single real holds fail it too.
    if (!(value > 0.0 && value <= 3.0e38)) return setter_status::REFUSED;
    setter(view, static_cast<float>(value));
    view3d_redraw(view);
    return setter_status::HANDLED;
}

// A 2D view has only its borders here. For a 3D view, borders and walking go on to the shared
// redraw at the end, while the style branch returns before it.
int32_t logical_of_view(int32_t view, int32_t index, int32_t storage, bool value) {
    const int32_t flag = value ? 1 : 0;
    if (!is_3d(view)) {
        if (!is_logical(index, storage, view2d_word::BORDERS)) return setter_status::NO_SETTER;
        V2FRAM(view, flag);
        return setter_status::HANDLED;
    }
    if (is_logical(index, storage, view3d_word::BORDERS)) {
        V3FRAM(view, flag);
    } else if (is_logical(index, storage, view3d_word::MODE)) {
        V3STYL(view, value ? kShaded : kWireline);
        return setter_status::HANDLED;
    } else if (is_logical(index, storage, view3d_word::WALK)) {
        V3WALK(view, flag);
    } else {
        return setter_status::NO_SETTER;
    }
    view3d_redraw(view);
    return setter_status::HANDLED;
}

// The converted reals when there are exactly N of them.
template <std::size_t N>
bool exactly(const ConvertedArray& reals, std::array<float, N>& values) {
    // The count is compared before the copy because the array has room for N floats and no more. A
    // list that is too long or too short is refused, not cut or padded.
    if (HQLNIR(reals.element()) != static_cast<int32_t>(N)) return false;
    HGETRA(reals.element(), 1, values, static_cast<int32_t>(N));
    // One NaN or infinity refuses the whole list. The values have been overwritten by then, so a
    // caller must not use them after false.
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

int32_t array_of_view(int32_t view, int32_t index, int32_t storage, int32_t array, int32_t& result) {
    if (storage != member_storage::REAL) return setter_status::NO_SETTER;
    // The limits sit under a different index in each kind of view, so the index to compare with
    // depends on the view.
    const int32_t limits_word = is_3d(view) ? int32_t{view3d_word::LIMITS} : int32_t{view2d_word::LIMITS};
    const bool limits = index == limits_word;
    const bool camera = is_3d(view) && (index == view3d_word::DIRECTION || index == view3d_word::THROUGH);
    // Unknown properties leave before the array is converted, so a failed conversion is reported
    // only for a property that this helper does set.
    if (!limits && !camera) return setter_status::NO_SETTER;
    const ConvertedArray reals(array, "REAL");
    if (!reals.converted()) {
        // This failure has an error of its own, so it is put in result directly and the status is
        // HANDLED instead of REFUSED.
        result = forms_object_error(property_message::NOT_CONVERTED);
        return setter_status::HANDLED;
    }
    int32_t refused = 0;
    if (!is_3d(view)) {
        KernelWindow window{};
        // N is deduced from KernelWindow, so the number of reals a 2D view needs follows from that
        // type.
        if (!exactly(reals, window)) return setter_status::REFUSED;
        V2LIMT(view, window, refused);
        return refused == 0 ? setter_status::HANDLED : setter_status::REFUSED;
    }
    if (limits) {
        std::array<float, 6> box{};
        if (!exactly(reals, box)) return setter_status::REFUSED;
        // The limits can still be turned down after the count and the finite check have passed; a
        // non-zero refused reports that. This branch returns on its own, and only the direction
        // and the through point reach the redraw below.
        view3d_set_limits(view, box, refused);
        return refused == 0 ? setter_status::HANDLED : setter_status::REFUSED;
    } else {
        std::array<float, 3> vector{};
        if (!exactly(reals, vector)) return setter_status::REFUSED;
        index == view3d_word::DIRECTION ? V3DIRN(view, vector) : V3THRU(view, vector);
    }
    view3d_redraw(view);
    return setter_status::HANDLED;
}

}  // namespace

void FZSVPS(int32_t view, int32_t index, int32_t storage, std::string_view text, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSVPS");
    result = 0;
    finish_setter(string_of_view(view, index, storage, text), result);
}

void FZSVPR(int32_t view, int32_t index, int32_t storage, double value, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSVPR");
    result = 0;
    finish_setter(real_of_view(view, index, storage, value), result);
}

void FZSVPB(int32_t view, int32_t index, int32_t storage, bool value, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSVPB");
    result = 0;
    finish_setter(logical_of_view(view, index, storage, value), result);
}

void FZSVPA(int32_t view, int32_t index, int32_t storage, int32_t array, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FZSVPA");
    result = 0;
    // The helper runs before finish_setter is entered, so an error it has put in result is already
    // there when finish_setter receives the same variable.
    finish_setter(array_of_view(view, index, storage, array, result), result);
}

}  // namespace krv
