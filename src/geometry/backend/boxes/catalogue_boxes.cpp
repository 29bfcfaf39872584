// Boxes of catalogue geometry: the primitives of a geometry set, evaluated
// by the catalogue's queries for the design element of the catalogue
// context and placed by the caller's transform.
#include <array>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/box_reads.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/values/boxlib/primitive_boxes.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

using boxes::Box;
using boxes::floored;
using boxes::Matrix;
using boxes::not_negative;
using boxes::Point;
using boxes::Ref;
using boxes::Trace;
using boxes::Tram12;

// t after the local frame of orientation and origin.
Tram12 placed(std::span<const float, 12> t, const Matrix& orientation, const Point& origin) {
    Tram12 local{};
    // The nine orientation reals fill indices 0 to 8 and the origin lands at 9 to 11, the TRAM
    // layout the box routines index directly.
    std::copy(orientation.begin(), orientation.end(), local.begin());
    std::copy(origin.begin(), origin.end(), local.begin() + 9);
    Tram12 out{};
    CONCAT(out, t, local);
    return out;
}

// t after the frame whose Z axis is the axis, at the origin; false for a
// null axis.
bool placed_on_axis(std::span<const float, 12> t, const Point& axis, const Point& origin, Tram12& out) {
    // DIRMAT builds the whole rotation from one direction, so this suits shapes that are round
    // about their axis. On failure out is left as it was, and the caller must not use it.
    Matrix m{};
    int32_t ierr = 0;
    DIRMAT(m, axis, ierr);
    if (ierr != 0) return false;
    out = placed(t, m, origin);
    return true;
}

// The fresh box of the current primitive; false when it has none.
bool primitive_box(std::span<const float, 12> t, Box& box) {
    const int32_t type = boxes::type_here();
    Matrix orientation{};
    Point axis{};
    Point origin{};
    Tram12 at{};
    // The catalogue queries report through this one status, and any value but 0 ends the branch
    // before the sizes are used.
    int32_t status = 0;
    // A shape goes by two type codes that are boxed alike; a branch that needs to tell them apart
    // gets the type itself.
    const auto is = [type](int32_t a, int32_t b) { return type == a || type == b; };
    if (is(name_code("LCYL"), name_code("NLCY")) || is(name_code("SCYL"), name_code("NSCY"))) {
        float h = 0.0F, d = 0.0F;
        (is(name_code("LCYL"), name_code("NLCY")) ? QLCYLI : QSCYLI)(axis, origin, h, d, status);
        if (status != 0 || !placed_on_axis(t, axis, origin, at)) return false;
        // A cylinder is boxed as a snout with no offsets and the same diameter at both ends.
        MBXSNO(at, h, 0.0F, 0.0F, d, d, box);
    } else if (is(name_code("SBOX"), name_code("NSBO"))) {
        float x = 0.0F, y = 0.0F, z = 0.0F;
        QSBOX(orientation, origin, x, y, z, status);
        if (status != 0) return false;
        MBXBOX(placed(t, orientation, origin), floored(x), floored(y), floored(z), box);
    } else if (is(name_code("SDSH"), name_code("NSDS"))) {
        float h = 0.0F, d = 0.0F, radius = 0.0F;
        QSDISH(axis, origin, h, d, radius, status);
        if (status != 0 || !placed_on_axis(t, axis, origin, at)) return false;
        MBXDSH(at, floored(h), floored(d), radius, box);
    } else if (is(name_code("SCON"), name_code("NSCO"))) {
        // The catalogue's cone narrows to a point at its -Z end.
        float h = 0.0F, first = 0.0F, second = 0.0F;
        QSCONE(axis, origin, h, first, second, status);
        if (status != 0 || !placed_on_axis(t, axis, origin, at)) return false;
        MBXSNO(at, floored(h), 0.0F, 0.0F, second, first, box);
    } else if (is(name_code("LSNO"), name_code("NLSN"))) {
        float h = 0.0F, first = 0.0F, second = 0.0F, offset = 0.0F;
        int32_t extra = 0;
        QLSNOU(orientation, origin, h, first, second, offset, extra, status);
        if (status != 0) return false;
        // The query gives a single offset, which goes in as the X offset; the Y offset is 0. End
        // diameters are held at 0 rather than raised to the floor, so an end may narrow to a
        // point.
        MBXSNO(placed(t, orientation, origin), floored(h), offset, 0.0F, not_negative(first), not_negative(second),
               box);
    } else if (is(name_code("LPYR"), name_code("NLPY"))) {
        float a1 = 0.0F, a2 = 0.0F, a3 = 0.0F, a4 = 0.0F, a5 = 0.0F, a6 = 0.0F, a7 = 0.0F;
        QLPYRA(orientation, origin, a1, a2, a3, a4, a5, a6, a7, status);
        if (status != 0) return false;
        // MBXPYR wants top X, top Y, bottom X, bottom Y, height and the two offsets, which is not
        // the order the query answers in: a2 and a4 are the top, a1 and a3 the bottom, a7 the
        // height. Keep the reordering if either call changes.
        MBXPYR(placed(t, orientation, origin), a2, a4, a1, a3, floored(a7), a5, a6, box);
    } else if (is(name_code("SCTO"), name_code("NSCT")) || is(name_code("SRTO"), name_code("NSRT"))) {
        float inside = 0.0F, outside = 0.0F, angle = 0.0F;
        float h = 0.0F;
        if (is(name_code("SCTO"), name_code("NSCT"))) {
            QCTORU(orientation, origin, inside, outside, angle, status);
            // QCTORU answers no height, so the tube's diameter stands in: radii of 100 inside and
            // 150 outside give 50. The rectangular torus below gets its height from its own query.
            h = outside - inside;
        } else {
            QRTORU(orientation, origin, inside, outside, h, angle, status);
        }
        if (status != 0) return false;
        // The query answers radians and MBXTOR takes degrees, so 1.5708 becomes about 90.
        float degrees = angle * mathlib::kDegreesPerRadian;
        MBXTOR(placed(t, orientation, origin), inside, outside, degrees, floored(h), box);
    } else if (is(name_code("SSLC"), name_code("NSSL"))) {
        float h = 0.0F, d = 0.0F;
        std::array<float, 4> slopes{};
        QSSLCY(axis, origin, h, d, slopes, status);
        if (status != 0) return false;
        // QSSLCY gives an axis but no orientation, while placed needs a full matrix; CSRTAX makes
        // it from the axis.
        CSRTAX(orientation, axis, 3);
        MBXSLC(placed(t, orientation, origin), floored(d), floored(h), slopes[0], slopes[1], slopes[2], slopes[3],
               box);
    } else if (is(name_code("SSPH"), name_code("NSSP"))) {
        float d = 0.0F;
        QSSPHE(axis, origin, d, status);
        if (status != 0 || !placed_on_axis(t, axis, origin, at)) return false;
        MBXSPH(at, d, box);
    } else if (is(name_code("SEXT"), name_code("NSEX")) || is(name_code("SREV"), name_code("NSRE"))) {
        float top = 0.0F;
        if (is(name_code("SEXT"), name_code("NSEX"))) {
            QSSEXT(orientation, origin, top, status);
        } else {
            QSSREV(orientation, origin, top, status);
        }
        if (status != 0) return false;
        // The sweep reads the loop below the current primitive, so the primitive must still be
        // current here. The type goes along because it decides between extrusion and revolution.
        MBXSXT(placed(t, orientation, origin), type, top, box, status);
        return status == 0;
    } else if (type == name_code("BOXI")) {
        float a = 0.0F, b = 0.0F;
        QBOXI(axis, origin, a, b, status);
        if (status != 0 || !placed_on_axis(t, axis, origin, at)) return false;
        // The two sizes lie along local X and Z; local Y, for which the query gives nothing, gets
        // one unit.
        MBXBOX(at, a, 1.0F, b, box);
    } else if (type == name_code("TUBE")) {
        // A tube piece stands for however much tube there is: one unit of it
        // at the set's origin.
        float d = 0.0F;
        int32_t extra = 0;
        // QTUBE has no status argument: it can fail through the context's error or the kernel's.
        // Without this reset an error left by an earlier query would reject a good tube.
        catalogue_context().error = 0;
        QTUBE(d, extra);
        if (boxes::failed() || catalogue_context().error != 0) return false;
        MBXSNO(t, 1.0F, 0.0F, 0.0F, d, d, box);
    } else if (type == name_code("SREC")) {
        float dx = 0.0F, dy = 0.0F, xlen = 0.0F, ylen = 0.0F, dxlen = 0.0F, dylen = 0.0F;
        QSRECT(orientation, origin, dx, dy, 1.0F, xlen, ylen, dxlen, dylen, status);
        if (status != 0) return false;
        // The rectangle is boxed as a pyramid one unit high, with the size at the bottom and size
        // plus increment at the top: a length of 100 with an increment of 2 gives 102 at the top.
        MBXPYR(placed(t, orientation, origin), xlen + dxlen, ylen + dylen, xlen, ylen, 1.0F, dx, dy, box);
    } else if (type == name_code("SANN")) {
        float dx = 0.0F, dy = 0.0F, angle = 0.0F, rad = 0.0F, width = 0.0F, drad = 0.0F, dwid = 0.0F;
        QSANNU(orientation, origin, dx, dy, angle, 1.0F, rad, width, drad, dwid, status);
        if (status != 0) return false;
        float degrees = angle * mathlib::kDegreesPerRadian;
        // The outer radius and the wall's width give the inner radius: 60 and 10 make a ring from
        // 50 to 60, one unit high.
        MBXTOR(placed(t, orientation, origin), rad - width, rad, degrees, 1.0F, box);
    } else if (type == name_code("SPRO")) {
        QSPROF(orientation, origin, status);
        if (status != 0) return false;
        // The profile's vertices are measured from its origin, turned by the
        // primitive's orientation.
        Point shift{};
        MVMULT(shift, orientation, origin);
        // The profile is swept through one unit, as it has no length of its own. MBXSXT finds the
        // profile still current and reads its vertices directly instead of looking for a loop.
        MBXSXT(placed(t, orientation, shift), type, 1.0F, box, status);
        return status == 0;
    } else {
        // A type with no branch here has no box, which MBXCPR turns into no contribution rather
        // than an error.
        return false;
    }
    return true;
}

// Walks the geometry set for MBXCAT; pass 1 takes only the primitives with a
// level.
bool walk_set(std::span<const float, 12> t, std::span<float, 6> box, BoxFlags flags, int32_t pass, int32_t& first) {
    // The level flag is noted for every member, also for those the pass then skips, so the flags
    // describe the whole set and not just what was boxed.
    boxes::each_member([&] {
        int32_t level = 0;
        boxes::note_level(flags, level);
        if (pass == 2 || level != 0) {
            // The queries and the sweep may move the current element, while each_member needs the
            // member current again when the visit ends; the guard puts it back.
            const DB_StackGuard keep;
            MBXCPR(t, box, first);
        }
        return true;
    });
    // The first flag is cleared by a contribution, so a clear bit 0 means that some primitive was
    // boxed.
    return (first & 1) == 0;
}

}  // namespace

// Expects the geometry set to be current. When nothing in it can be boxed, ierr is -1 and box is
// left untouched. The caller's flags are added to, not reset.
void MBXCAT(std::span<const float, 12> t, std::span<float, 6> box, BoxFlags flags, int32_t& ierr) {
    const Trace trace("dbboxlib/MBXCAT");
    GTSINS();
    int32_t first = boxes::kTrue;
    // The second pass runs only when the first boxed nothing. In a set with one levelled and two
    // unlevelled primitives, the levelled one alone makes the box; if it cannot be boxed, the
    // second pass tries all three.
    ierr = walk_set(t, box, flags, 1, first) || walk_set(t, box, flags, 2, first) ? 0 : -1;
    int32_t seen = 0;
    GTGINS(seen);
    // The third flag is raised only beside a flag for level 1 or 2, so it does not appear by
    // itself. GTGINS has to be asked after the walk, and GTSINS called before it.
    if (seen != 0 && ((flags[0] & 1) != 0 || (flags[1] & 1) != 0)) flags[2] = boxes::kTrue;
}

void MBXCPR(std::span<const float, 12> t, std::span<float, 6> box, int32_t& first) {
    const Trace trace("dbboxlib/MBXCPR");
    // The primitive is boxed on its own first, so that a failed one leaves nothing in box. In that
    // case first also stays as it was, which is how box_by_rule and walk_set learn that nothing
    // was merged.
    Box own{};
    const bool made = primitive_box(t, own);
    boxes::failed();
    if (made) MBXADD(box, own, first);
}

void MBXSXT(std::span<const float, 12> t, int32_t primitive_type, float top, std::span<float, 6> box,
            int32_t& ierr) {
    const Trace trace("dbboxlib/MBXSXT");
    // Failure is the starting answer, so an early return reports it; 0 is set at the end, once a
    // vertex has contributed.
    ierr = 1;
    const DB_StackGuard keep;
    int32_t kind = kExtrusionSweep;
    // A profile holds its vertices itself. Other primitives hold them one level further down, in a
    // loop that must be found and made current first.
    if (boxes::type_here() != name_code("SPRO")) {
        if (primitive_type == name_code("SREV") || primitive_type == name_code("NSRE")) kind = kRevolutionSweep;
        DBEFOR();
        boxes::failed();
        for (;;) {
            // Running out of members means there is no loop, and the function leaves with ierr
            // still 1.
            if (!boxes::to_next_member()) return;
            if (boxes::type_here() == name_code("SLOO")) break;
            // The step went down into a member of the wrong type; coming back up lets the next
            // step continue with the member after it.
            boxes::back_up();
        }
    }
    int32_t first = boxes::kTrue;
    boxes::each_member([&] {
        const int32_t vertex = boxes::type_here();
        if (vertex == name_code("SVER") || vertex == name_code("SPVE")) {
            // YPARAM gives the vertex its coordinates. For an extrusion with top 10, the vertex
            // (3, 4) adds (3, 4, 0) and (3, 4, 10); for a revolution through 90 degrees it adds
            // (3, 4, 0) and about (3, 0, 4).
            const std::array<float, 2> v{YPARAM(name_code("PX")), YPARAM(name_code("PY"))};
            MBXVER(t, v, 0.0F, top, box, first, kind);
        }
        return true;
    });
    if ((first & 1) == 0) ierr = 0;
}

// Reports no status: the box starts as the single point of t's origin, and whatever can be read is
// added to it.
void BOXCAT(std::span<const float, 12> t, std::span<float, 6> box) {
    const Trace trace("dbboxlib/BOXCAT");
    boxes::origin_box(t, box);
    // A clear flag makes later contributions grow the origin box; a set one would let the first
    // part replace it and lose the origin.
    int32_t first = 0;
    const Ref own = boxes::reference_here();
    CSTCAT(own);
    struct SetLink {
        int32_t attribute;
        int32_t type;
    };
    for (const SetLink link : {SetLink{name_code("GMRE"), name_code("GMSE")}, SetLink{name_code("GSTR"), name_code("GMSS")},
                               SetLink{name_code("NGMR"), name_code("NGMS")}}) {
        // Following a link moves to the set. The guard returns to the component at the end of each
        // turn, also through continue, so that the next link is read from the right element.
        const DB_StackGuard keep;
        Ref set{};
        // A link counts only when it can be read, can be reached and leads to a set of the
        // expected type; otherwise the next link is tried.
        if (!boxes::read_reference(link.attribute, set) || !boxes::go_to(set) || boxes::type_here() != link.type) {
            continue;
        }
        // These flags satisfy MBXCAT and go no further, since this function has no flags to hand
        // back.
        std::array<int32_t, 3> flags{};
        Box part{};
        int32_t status = 0;
        MBXCAT(t, part, flags, status);
        if (status == 0) MBXADD(box, part, first);
    }
    const DB_StackGuard keep;
    Ref points{};
    if (!boxes::read_reference(name_code("PTRE"), points) || !boxes::go_to(points) ||
        boxes::type_here() != name_code("PTSE")) {
        return;
    }
    boxes::each_member([&] {
        Point position{};
        Point direction{};
        float bore = 0.0F;
        int32_t connection = 0;
        int32_t status = 0;
        int32_t extra = 0;
        int32_t second_extra = 0;
        // A point whose evaluation fails is passed over and the walk goes on with the next; the
        // kernel's error is cleared either way, so it does not upset the step that follows.
        SPPT(position, direction, bore, connection, extra, second_extra, 0, status);
        boxes::failed();
        if (status == 0) {
            MBXPOI(boxes::kIdentityTram, position[0], position[1], position[2], box, first);
        }
        return true;
    });
}

}  // namespace krv
