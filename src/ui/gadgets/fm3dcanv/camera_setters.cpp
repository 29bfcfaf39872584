// The plain setters and queries of a 3D view's camera words.
#include <algorithm>
#include <cmath>

#include "geometry/values/mathlib_vectors.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"

namespace krv {
namespace {

// Stores and returns the camera words, and holds the small tests and limits arithmetic the other
// parts of the view build on. Most setters write one word and, where the footer shows it, have
// V3STAT rewrite that part afterwards, so the text follows the new value. Apart from V3STYL they
// push nothing to the segment library: the caller follows with V3MAPV and a redraw once its
// changes are complete.
constexpr float kQueryTolerance = 1e-6F;

}  // namespace

// Existence is tested before type and size, so 0 or an element that is gone yields false without
// further questions.
bool is_view3d(int32_t element) {
    // An element of the kind without the view's words is no view to act on.
    return element != 0 && HQEXST(element) &&
           (HQTYPE(element) == forms_kind::G3D || HQTYPE(element) == forms_kind::GM3D) &&
           HQLNIR(element) >= kView3dWords && HQLNSA(element) >= kView3dStrings;
}

// Only a slider is swapped for its parent, the view it was inserted under. Anything else,
// including 0 or an element that does not exist, comes back unchanged; a slider without a parent
// gives 0.
int32_t view_of_element(int32_t element) {
    if (element == 0 || !HQEXST(element) || HQTYPE(element) != forms_kind::SLIDER) return element;
    int32_t view = 0;
    return HQTREE(element, forms_tree::kParent, view) ? view : 0;
}

// The form is checked for 0 before its window word is read; a form without a window counts as not
// built.
bool view_form_built(int32_t view) {
    const int32_t form = form_of_element(view);
    return form != 0 && HGETI1(form, form_word::WINDOW) != 0;
}

Vector3 limits_centre(const Limits6& l) {
    return {(l[0] + l[1]) / 2.0F, (l[2] + l[3]) / 2.0F, (l[4] + l[5]) / 2.0F};
}

// Radius of the sphere through the box's corners, used by view_mapping for the clipping depths.
// Limits of 0 to 1000 on each axis give about 866.
float limits_half_diagonal(const Limits6& l) {
    const Vector3 extent{l[1] - l[0], l[3] - l[2], l[5] - l[4]};
    return VLEN(extent) / 2.0F;
}

void V3PERS(int32_t view, int32_t projection) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3PERS");
    HPUTI1(view, view3d_word::PROJECTION, projection);
    V3STAT(view, footer_part::PROJECTION);
}

void V3WALK(int32_t view, int32_t flag) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3WALK");
    HPUTI1(view, view3d_word::WALK, flag);
    V3STAT(view, footer_part::EYE);
}

void V3STEP(int32_t view, float step) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3STEP");
    HPUTR1(view, view3d_word::STEP, step);
}

// The radius must not be 0, since view_mapping takes its reciprocal as the scale.
void V3RADI(int32_t view, float radius) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3RADI");
    HPUTR1(view, view3d_word::RADIUS, radius);
    V3STAT(view, footer_part::PROJECTION);
}

void V3STYL(int32_t view, int32_t mode) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3STYL");
    HPUTI1(view, view3d_word::MODE, mode);
    // The mode goes straight to an existing segment-library view, but no redraw is asked for here.
    // With number 0 the word alone is kept, and V3MAPV passes it on later.
    if (const int32_t number = HGETI1(view, view3d_word::VIEW_NUMBER); number != 0) pelvane::GLVSTY(number, mode);
}

void V3MOUS(int32_t view, std::string_view text, int32_t length) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3MOUS");
    // Keeps the count within the text: length 9 with "Walk" stores 4 characters, a negative length
    // stores none.
    const int32_t kept = std::clamp(length, 0, narrow<int32_t>(text.size()));
    HPUTS1(view, view3d_word::MOUSE_MODE, text, kept);
    V3STAT(view, footer_part::MOUSE_MODE);
}

void V3AUTO(int32_t view, int32_t flag) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3AUTO");
    HPUTI1(view, view3d_word::AUTO_LIMITS, flag);
}

void V3THRU(int32_t view, std::span<const float, 3> point) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3THRU");
    put_view_vector(view, view3d_word::THROUGH, {point[0], point[1], point[2]});
}

// Answers the stored range, the same word view_mapping passes on as the eye's distance, and not a
// position; V3XFRM gives the eye point.
float V3XEYE(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XEYE");
    return HGETRF(view, view3d_word::RANGE);
}

float V3XRAD(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XRAD");
    return HGETRF(view, view3d_word::RADIUS);
}

float V3XSTP(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XSTP");
    return HGETRF(view, view3d_word::STEP);
}

int32_t V3XPER(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XPER");
    return HGETI1(view, view3d_word::PROJECTION);
}

int32_t V3XWLK(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XWLK");
    return HGETI1(view, view3d_word::WALK);
}

int32_t V3XAUT(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XAUT");
    return HGETI1(view, view3d_word::AUTO_LIMITS);
}

int32_t V3XBRD(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XBRD");
    return HGETI1(view, view3d_word::BORDERS);
}

int32_t V3XGRM(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XGRM");
    return HGETI1(view, view3d_word::MODE);
}

void V3XTHR(int32_t view, std::span<float, 3> point) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XTHR");
    HGETRA(view, view3d_word::THROUGH, point, 3);
}

void V3XFRM(int32_t view, std::span<float, 3> eye) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XFRM");
    // The eye is worked out by view_eye on each call rather than read from a word of its own.
    const Vector3 e = view_eye(view);
    std::copy(e.begin(), e.end(), eye.begin());
}

void V3XLIM(int32_t view, std::span<float, 6> limits) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XLIM");
    HGETRA(view, view3d_word::LIMITS, limits, 6);
}

void V3XDIR(int32_t view, std::span<float, 3> direction) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3XDIR");
    Vector3 d = view_vector(view, view3d_word::DIRECTION);
    int32_t error = 0;
    VNORM(d, error);
    Vector3 axis{};
    VNAXIS(d, axis);
    // A direction within 1e-6 of an axis is answered as that axis exactly, so rounding such as
    // (0.0000001, 0, -1) does not reach the caller. The work is done on a copy; the stored
    // direction stays as it was.
    const Vector3& answer = LVEQ(d, axis, kQueryTolerance) ? axis : d;
    std::copy(answer.begin(), answer.end(), direction.begin());
}

}  // namespace krv
