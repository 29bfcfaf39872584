// The direction questions (normal to two directions, from one position to
// another) and the position questions (nearest on a line or plane, where a
// line meets a line or plane, where three planes meet).
#include "geometry/values/mathlib_intersections.h"
#include "language/values/gcalclib/calc_reading.h"

namespace krv {

using namespace calc;

namespace {

// Reads the tag in front of a line or plane construction and leaves the position on the
// construction itself, where GETLP starts. A refused tag has been stepped over too, so the
// position is no guide to where a failed reading began.
bool read_tag(std::span<const int32_t> copy, int32_t& position, int32_t& tag, int32_t& status) {
    IFRMST(copy, position, tag, status);
    if (status != 0) return false;
    if (tag == calc_tag::kLine || tag == calc_tag::kPlane) return true;
    status = 1;
    return false;
}

}  // namespace

void DRNORT(std::span<const int32_t> copy, int32_t& position, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/DRNORT");
    CalcVector d1{}, d2{};
    // IFRMST, which the readers start with, sets status on failure but does not clear it, so
    // status has to be 0 on entry or the first reading gives up at once.
    GETDRN(copy, position, d1, status, world);
    if (status == 0) GETDRN(copy, position, d2, status, world);
    if (status != 0) return;
    // The order of the operands decides the sense: (1,0,0) and then (0,1,0) give (0,0,1), the
    // other way round (0,0,-1). Parallel directions leave no length to normalise, and the routine
    // then puts out a unit Z along with the status.
    direction = cross(d1, d2);
    if (!normalised(direction)) {
        direction = {0.0F, 0.0F, 1.0F};
        status = 1;
    }
}

void DRN2P(std::span<const int32_t> copy, int32_t& position, CalcVector& direction, int32_t& status,
           const CalcWorld& world) {
    const CalcTrace trace("gcalclib/DRN2P");
    CalcVector p1{}, p2{};
    GETPSN(copy, position, p1, status, world);
    if (status == 0) GETPSN(copy, position, p2, status, world);
    if (status != 0) return;
    // Runs from the first position to the second: (0,0,2) and then (0,0,7) give (0,0,5),
    // normalised to (0,0,1).
    direction = minus(p2, p1);
    // Two positions on top of each other point nowhere.
    if (!normalised(direction)) {
        direction = {0.0F, 0.0F, 1.0F};
        status = 1;
    }
}

void POSNEA(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/POSNEA");
    CalcVector p{}, q{}, d{};
    int32_t tag = 0;
    GETPSN(copy, position, p, status, world);
    if (status != 0 || !read_tag(copy, position, tag, status)) return;
    GETLP(copy, position, q, d, status, world);
    if (status != 0) return;
    // w is the part of p - q that lies along d. For a line that leads from q to the foot; for a
    // plane d is the normal, so taking w off p drops p onto the plane. With p (3,4,0), q at the
    // origin and d (1,0,0), w is (3,0,0): the line gives (3,0,0), the plane (0,4,0). This holds
    // for a d of length one.
    const CalcVector w = times(dot(minus(p, q), d), d);
    point = tag == calc_tag::kLine ? plus(q, w) : minus(p, w);
}

void POSINT(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/POSINT");
    CalcVector p1{}, d1{}, p2{}, d2{};
    int32_t tag = 0;
    if (!read_tag(copy, position, tag, status)) return;
    // The first construction must be a line; a plane is accepted only as the second.
    if (tag != calc_tag::kLine) {
        status = 1;
        return;
    }
    GETLP(copy, position, p1, d1, status, world);
    if (status != 0 || !read_tag(copy, position, tag, status)) return;
    GETLP(copy, position, p2, d2, status, world);
    if (status != 0) return;
    bool met = false;
    if (tag == calc_tag::kLine) {
        CalcVector other{};
        float distance = 0.0F;
        // GCLINE reports a crossing for lines that are not parallel, whether or not they touch.
        // The distance is not looked at here, so for skew lines the point is the foot on the first
        // line.
        GCLINE(p1, d1, p2, d2, point, other, distance, met);
    } else {
        GCLTOP(p1, d1, p2, d2, point, met);
    }
    if (!met) status = 1;
}

void POSPPP(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/POSPPP");
    CalcVector q[3]{}, n[3]{};
    for (int i = 0; i < 3 && status == 0; ++i) GETLP(copy, position, q[i], n[i], status, world);
    if (status != 0) return;
    CalcVector on_line{}, along{};
    int32_t ierr = 0;
    // ISPLPL takes a plane as its normal and its distance from the origin along that normal: q
    // (0,0,7) with n (0,0,1) gives 7.
    ISPLPL(n[0], dot(q[0], n[0]), n[1], dot(q[1], n[1]), on_line, along, ierr);
    point = q[0];
    if (ierr == kParallelPlanes) {
        status = 1;
        return;
    }
    bool met = false;
    GCLTOP(on_line, along, q[2], n[2], point, met);
    if (!met) {
        // GCLTOP has put its own fallback, a point on the common line of the first two planes,
        // into the result; the first plane's point is put back so that both failures answer alike.
        point = q[0];
        status = 1;
    }
}

}  // namespace krv
