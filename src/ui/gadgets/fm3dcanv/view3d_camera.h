#pragma once
// The camera of a 3D view: setters and queries of its words, the arithmetic
// that keeps direction, bearing, elevation, eye and through point together,
// limits, saved views, and the push of everything to the segment library's
// view. Implemented in camera_*.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace krv {

// Setters (footer parts rewritten as each says).
void V3PERS(int32_t view, int32_t projection);  // part 2
void V3RANG(int32_t view, float range);         // keeps the eye in walk mode; part 2
void V3WALK(int32_t view, int32_t flag);        // part 3
void V3STEP(int32_t view, float step);
void V3RADI(int32_t view, float radius);        // part 2
void V3STYL(int32_t view, int32_t mode);
void V3MOUS(int32_t view, std::string_view text, int32_t length);  // part 4
void V3AUTO(int32_t view, int32_t flag);
void V3THRU(int32_t view, std::span<const float, 3> point);
void V3FROM(int32_t view, std::span<const float, 3> eye);
void V3TWDS(int32_t view, std::span<const float, 3> point);
void V3DIRN(int32_t view, std::span<const float, 3> direction);
// The element may be a slider: its view turns.
void V3BEAR(int32_t view, float bearing);
void V3ELEV(int32_t view, float elevation);
void V3MOVE(int32_t view, float factor);
void V3PAN(int32_t view, float dx, float dy);
// A null direction is refused: the stored one stays. True when stored.
bool V3PDIR(int32_t view, std::span<const float, 3> direction);

// Limits, saved views.
void FSG3LM(int32_t view, std::span<const float, 6> limits);
void V3LIMV(int32_t view, std::span<const float, 6> limits, int32_t& status);  // 1: box too small
void V3TCEV(int32_t view);
void V3ALLM(std::span<const float, 6> limits, int32_t& status);
// Through the view registry, for the setters of the object store: the
// view's limits set (status 1 refused) and, when taken, the view redrawn;
// a redraw alone.
void view3d_set_limits(int32_t view, std::span<const float, 6> limits, int32_t& status);
void view3d_redraw(int32_t view);
void V3SAVE(int32_t view, int32_t slot);
void V3REST(int32_t view, int32_t slot);

// Pushing to the segment library and printing (FUP3VW, the update, is
// declared with the dispatcher's handlers in ui/gadgets/gadget_events.h).
void V3MAPV(int32_t view);
void V3DMPV(int32_t view);

// Queries.
float V3XEYE(int32_t view);
float V3XRAD(int32_t view);
float V3XSTP(int32_t view);
int32_t V3XPER(int32_t view);
int32_t V3XWLK(int32_t view);
void V3XTHR(int32_t view, std::span<float, 3> point);
void V3XFRM(int32_t view, std::span<float, 3> eye);
void V3XLIM(int32_t view, std::span<float, 6> limits);
int32_t V3XAUT(int32_t view);
int32_t V3XBRD(int32_t view);
int32_t V3XGRM(int32_t view);
void V3XDIR(int32_t view, std::span<float, 3> direction);

// What V3MAPV hands the segment library for the view's words as they stand.
struct ViewMapping {
    Vector3 centre{};
    float back = 0.0F;
    float front = 0.0F;
    float twist = 0.0F;
    Vector3 eye_vector{};  // from the centre towards the eye
    float distance = 0.0F;
    float angle = 0.0F;  // full view angle, degrees
    float scale = 0.0F;
    int32_t projection = kParallel;
    int32_t mode = kWireline;
};
ViewMapping view_mapping(int32_t view);

}  // namespace krv
