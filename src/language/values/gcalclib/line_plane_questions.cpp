// The line questions (through two positions, parallel or normal through a
// position, projected onto a plane, where two planes meet) and the plane
// questions (through three positions, normal to a direction, relative to or
// parallel with a reference plane).
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"
#include "geometry/values/mathlib_intersections.h"
#include "language/values/element_identifiers.h"
#include "language/values/gcalclib/calc_reading.h"
#include "language/values/ppoint_operands.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

using namespace calc;

namespace {

constexpr int32_t kPositionAttribute = 916801;   // a p-point's position
constexpr int32_t kDirectionAttribute = 892420;  // a p-point's direction
constexpr int32_t kBoreAttribute = 534778;       // a p-point's diameter

// Sense words of a relative clause that turn the reference plane round.
constexpr int32_t kBelow = 27;
constexpr int32_t kUnder = 30;

// Steps over the tag even when it is the wrong one. A status already set on entry also makes the
// answer false.
bool read_wanted_tag(std::span<const int32_t> copy, int32_t& position, int32_t wanted, int32_t& status) {
    int32_t tag = 0;
    IFRMST(copy, position, tag, status);
    if (status == 0 && tag != wanted) status = 1;
    return status == 0;
}

// Normalises in place and only ever raises the status, so a caller that has nothing more to do can
// ignore the result and let the status speak.
bool unit(CalcVector& v, int32_t& status) {
    if (normalised(v)) return true;
    status = 1;
    return false;
}

// The point where the line through q along n meets the plane through the
// point offset along n, normal to n; q itself when they do not meet.
CalcVector moved_onto(const CalcVector& q, const CalcVector& n, const CalcVector& through, float offset) {
    CalcVector result{};
    bool moved = false;
    POSCAL(q, n, through, n, offset, result, moved);
    return moved ? result : q;
}

// The limit point of the element the identification names, along the normal.
void element_limit(std::span<const int32_t> list, const CalcVector& normal, CalcVector& point, int32_t& status,
                   const CalcWorld& world) {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    IDEVST(list, element, type, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    // The world's own status is taken up only after the identification was read without error, so
    // it cannot hide an earlier failure. world.reference is of use only when it is 0.
    status = world.status;
    if (status != 0) {
        MOLMES(status);
        return;
    }
    BOXLIM(element, type, world.reference, normal, true, point, status);
}

// The limit point of a p-point's face along the normal.
void ppoint_limit(std::span<const int32_t> operand, const CalcVector& normal, CalcVector& point, int32_t& status,
                  const CalcWorld& world) {
    int32_t number = 0, qualifier = 0, type = 0, attribute = 0;
    std::array<int32_t, 2> element{};
    // The first two words, the item's length and its kind, are not part of what PPEVST reads. The
    // caller has checked that the item holds at least three words.
    PPEVST(operand.subspan(2), false, number, qualifier, element, type, attribute, status);
    if (status == 0) status = world.status;
    CalcVector at{}, along{};
    // Position, direction and bore are fetched in a chain that stops at the first failure, so one
    // message is put out, for the status that broke it.
    if (status == 0) GATPOS(element, type, kPositionAttribute, number, world.reference, 0, at, status);
    if (status == 0) GATDIR(element, type, kDirectionAttribute, number, world.reference, 0, along, status);
    std::array<float, 1> bore{};
    int32_t count = 0;
    if (status == 0) GATREA(element, type, kBoreAttribute, 0, 0, number, world.reference, 0, bore, count, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    PPLIMI(world.reference, 0, world.reference, 0, at, along, bore[0], normal, point);
}

// The object of a relative clause: where the plane is to touch.
void relative_object(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal,
                     int32_t& status, const CalcWorld& world) {
    int32_t object = 0;
    IFRMST(copy, position, object, status);
    if (status != 0) return;
    std::span<const int32_t> item;
    // A case that breaks out ends in the status 1 at the foot of the routine; a case that returns
    // keeps the status its own reading left. The position is moved past an item only once that
    // item has been evaluated.
    switch (object) {
        case calc_tag::kElement:
            if (!item_at(copy, position, item)) break;
            element_limit(item, normal, point, status, world);
            if (status == 0) position += item[0];
            return;
        case calc_tag::kPointLine: {
            if (!item_at(copy, position, item) || item.size() < 3) break;
            CalcVector at{}, along{};
            if (item[1] == calc_tag::kPin) {
                SCPINP(item[2], at);
                SCPIND(item[2], along);
                point = at;
                // A pin brings its own direction, which replaces the reference plane's normal,
                // including one the sense word has just turned round. The caller goes on with this
                // normal.
                normal = along;
            } else if (item[1] == calc_tag::kPline) {
                // The p-line is read, but the plane stays where the
                // reference puts it.
                GCGTPP(item, at, along, status, world);
            } else {
                ppoint_limit(item, normal, point, status, world);
            }
            if (status == 0) position += item[0];
            return;
        }
        // POS3D steps over one more word and then the compiled block, so the position needs no
        // moving here.
        case calc_tag::kThrough: return POS3D(copy, position, point, status, world);
        // Any other word is no error: point and normal stay as the caller set them, and the plane
        // is placed from the reference plane's own point.
        default: return;
    }
    status = 1;
}

}  // namespace

void LINJOI(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/LINJOI");
    CalcVector p2{};
    GETPSN(copy, position, point, status, world);
    if (status == 0) GETPSN(copy, position, p2, status, world);
    if (status != 0) return;
    // The line starts at the first position and points to the second. If they coincide, unit sets
    // the status.
    direction = minus(p2, point);
    unit(direction, status);
}

void LINPAR(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/LINPAR");
    CalcVector q{};
    if (!read_wanted_tag(copy, position, calc_tag::kLine, status)) return;
    // Only the direction of the reference line is kept; its point goes into q and is dropped,
    // since the new line runs through the position read next.
    GETLP(copy, position, q, direction, status, world);
    if (status == 0) GETPSN(copy, position, point, status, world);
}

void LINNOR(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/LINNOR");
    int32_t tag = 0;
    IFRMST(copy, position, tag, status);
    if (status != 0) return;
    if (tag != calc_tag::kLine && tag != calc_tag::kPlane) {
        status = 1;
        return;
    }
    CalcVector q{}, d{};
    GETLP(copy, position, q, d, status, world);
    if (status == 0) GETPSN(copy, position, point, status, world);
    if (status != 0) return;
    if (tag == calc_tag::kPlane) {
        direction = d;
        return;
    }
    // The normal runs from the foot on the line out to the position. With q at the origin, d
    // (1,0,0) and the position (4,3,0), the foot is (4,0,0) and the direction (0,1,0).
    const CalcVector foot = plus(q, times(dot(minus(point, q), d), d));
    direction = minus(point, foot);
    // A position on the line has no normal to it.
    unit(direction, status);
}

void LINPRJ(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/LINPRJ");
    CalcVector p{}, d{}, q{}, n{};
    if (!read_wanted_tag(copy, position, calc_tag::kLine, status)) return;
    GETLP(copy, position, p, d, status, world);
    if (status != 0 || !read_wanted_tag(copy, position, calc_tag::kPlane, status)) return;
    GETLP(copy, position, q, n, status, world);
    if (status != 0) return;
    bool meets = false;
    // The point where the line pierces the plane lies on its projection as well, so it serves as
    // the projected line's point.
    GCLTOP(p, d, q, n, point, meets);
    if (!meets) {
        // A line parallel to the plane keeps its direction and is only shifted by its height: p
        // (1,2,5) over the plane z = 0 becomes (1,2,0).
        point = minus(p, times(dot(minus(p, q), n), n));
        direction = d;
        return;
    }
    const CalcVector c = cross(d, n);
    // A line along the normal projects to a single point, which has no direction. This has to be
    // caught before c is used.
    if (length(c) < kParallelTolerance) {
        status = 1;
        return;
    }
    // Crossing back with n leaves the part of d that lies in the plane. For d (0.6,0,0.8) and n
    // (0,0,1), c is (0,-0.6,0) and the result (0.6,0,0), which unit stretches to (1,0,0).
    direction = cross(n, c);
    unit(direction, status);
}

void LININS(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/LININS");
    CalcVector q1{}, n1{}, q2{}, n2{};
    if (!read_wanted_tag(copy, position, calc_tag::kPlane, status)) return;
    GETLP(copy, position, q1, n1, status, world);
    if (status != 0 || !read_wanted_tag(copy, position, calc_tag::kPlane, status)) return;
    GETLP(copy, position, q2, n2, status, world);
    if (status != 0) return;
    int32_t ierr = 0;
    // Each plane goes in as its normal and its distance from the origin along it; the common line
    // comes back as point and direction.
    ISPLPL(n1, dot(q1, n1), n2, dot(q2, n2), point, direction, ierr);
    if (ierr == kParallelPlanes) status = 1;
}

void PLA3P(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
           const CalcWorld& world) {
    const CalcTrace trace("gcalclib/PLA3P");
    CalcVector p1{}, p3{};
    GETPSN(copy, position, p1, status, world);
    // The second position goes straight into the result: it is the corner both arms are measured
    // from and also the plane's point.
    if (status == 0) GETPSN(copy, position, point, status, world);
    if (status == 0) GETPSN(copy, position, p3, status, world);
    if (status != 0) return;
    // The order of the positions sets the side the normal points to. (1,0,0), (0,0,0), (0,1,0)
    // give (0,0,1); reading the first and last the other way round gives (0,0,-1).
    normal = cross(minus(point, p1), minus(point, p3));
    // Positions on one line span no plane.
    unit(normal, status);
}

void PLADPD(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/PLADPD");
    GETDRN(copy, position, normal, status, world);
    if (status == 0) GETPSN(copy, position, point, status, world);
    if (status != 0) return;
    int32_t word = 0;
    // The offset is optional. A zero word stands for none and stays consumed; any other word is
    // the length that opens a value block, so the position is put back for value_block_offset to
    // read the block whole.
    const int32_t at = position;
    IFRMST(copy, position, word, status);
    if (status != 0 || word == 0) return;
    position = at;
    float offset = 0.0F;
    value_block_offset(copy, position, offset, status);
    if (status == 0) point = plus(point, times(offset, normal));
}

void PLARPL(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/PLARPL");
    status = 0;
    CalcVector q{};
    GETLP(copy, position, q, normal, status, world);
    if (status != 0) return;
    // Stands as the touching point when the clause names no object that supplies another.
    point = q;
    float offset = 0.0F;
    int32_t word = 0;
    const int32_t at = position;
    IFRMST(copy, position, word, status);
    if (status != 0) return;
    if (word != 0) {
        position = at;
        value_block_offset(copy, position, offset, status);
        if (status != 0) return;
    }
    int32_t sense = 0;
    IFRMST(copy, position, sense, status);
    if (status != 0) return;
    // Turned before the object is read, so that an element's or p-point's limit is sought along
    // the turned normal and the offset is measured that way too.
    if (sense == kBelow || sense == kUnder) normal = times(-1.0F, normal);
    relative_object(copy, position, point, normal, status, world);
    if (status != 0) return;
    // q slides along the normal, so the result stays in line with the reference point. With q
    // (1,2,0), a normal turned to (0,0,-1), a touching point at z = 500 and an offset of 100, the
    // plane lies at z = 400 and its point is (1,2,400).
    point = moved_onto(q, normal, point, offset);
}

void PLATHP(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
            const CalcWorld& world) {
    const CalcTrace trace("gcalclib/PLATHP");
    CalcVector q{}, through{};
    GETLP(copy, position, q, normal, status, world);
    // POS3D steps over the word in front of the block without looking at it, so no tag is checked
    // here.
    if (status == 0) POS3D(copy, position, through, status, world);
    if (status != 0) return;
    // The parallel plane keeps the reference normal; its point is q carried along that normal to
    // the level of the position, not the position itself.
    point = moved_onto(q, normal, through, 0.0F);
}

}  // namespace krv
