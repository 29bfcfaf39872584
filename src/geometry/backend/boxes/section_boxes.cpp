// Boxes of sections, generic sections, joints, fittings and fixings: the
// section's profile primitives swept between its two end planes, the
// catalogue geometry of a joint or fitting in the frame of the p-line it
// stands on, and a generic section's spine grown by its profile.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/box_reads.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/boxlib/primitive_boxes.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {

namespace {

using boxes::Box;
using boxes::Point;
using boxes::Ref;
using boxes::Trace;
using boxes::Tram12;
using mathlib::Vec3;
using Plane = std::array<float, 4>;

constexpr int32_t kSection = name_code("SCTN");
constexpr int32_t kGenericSection = name_code("GENSEC");
// A compound section's part runs along a spine as a generic section does.
constexpr int32_t kCompoundPart = name_code("GSEC");
constexpr int32_t kSpinePoint = name_code("POINSP");
constexpr int32_t kCatalogueDatabase = 2;
// The profile queries trace what they found from this level of the layer's
// flag on.
constexpr int32_t kDebugLevel = 2;
// An end direction with less than this along the section is no cut.
constexpr float kLeastAlong = 0.001F;
// The sharpest turn of a spine a generic section's profile is grown for.
constexpr float kSharpestTurn = -0.9F;

bool generic(int32_t type) { return type == kGenericSection || type == kCompoundPart; }

bool debugging() { return trace_flag<kClashDetectionFlag>() >= kDebugLevel; }

Tram12 after(std::span<const float, 12> a, std::span<const float, 12> b) {
    Tram12 out{};
    CONCAT(out, a, b);
    return out;
}

// The local box grown by g on every side.
void grow(std::span<float, 6> box, float g) {
    for (std::size_t i = 0; i < 3; ++i) {
        box[i] -= g;
        box[i + 3] += g;
    }
}

// The end plane through p with normal n, as n . x = n . p.
Plane plane_of(const Vec3& n, const Vec3& p) { return {n[0], n[1], n[2], mathlib::dot(n, p)}; }

// Adds where the line from a towards b meets the plane.
void add_on_plane(std::span<const float, 12> t, const Vec3& a, const Vec3& b, const Plane& plane,
                  std::span<float, 6> box, int32_t& first) {
    Vec3 d = mathlib::subtract(b, a);
    if (!mathlib::normalise(d)) d = {0.0F, 0.0F, 1.0F};
    const Point origin{};
    const Point normal{plane[0], plane[1], plane[2]};
    Point at{};
    bool moved = false;
    POSCAL(a, d, origin, normal, plane[3], at, moved);
    if (moved) MBXPOI(t, at[0], at[1], at[2], box, first);
}

// The lines from the start corners to the far corners, cut by both planes.
template <std::size_t N>
void add_edge_lines(std::span<const float, 12> t, const std::array<Vec3, N>& near, const std::array<Vec3, N>& far,
                    std::span<const float, 4> plane1, std::span<const float, 4> plane2, std::span<float, 6> box) {
    int32_t first = boxes::kTrue;
    const Plane p1{plane1[0], plane1[1], plane1[2], plane1[3]};
    const Plane p2{plane2[0], plane2[1], plane2[2], plane2[3]};
    for (std::size_t i = 0; i < N; ++i) {
        add_on_plane(t, near[i], far[i], p1, box, first);
        add_on_plane(t, near[i], far[i], p2, box, first);
    }
    // Lines that meet neither plane leave the box at the profile's origin.
    if ((first & 1) != 0) boxes::origin_box(t, box);
}

void trace_pair(std::string_view a, float x, std::string_view b, float y) {
    MTRREL(a, x, false);
    MTRREL(b, y, true);
}

// One profile primitive of a section: its box between the planes through p1
// and p2 of normals d1 and d2; false when it gives none.
bool profile_box(std::span<const float, 12> t, const Vec3& p1, const Vec3& d1, const Vec3& p2, const Vec3& d2,
                 float len, Box& out) {
    const int32_t type = boxes::type_here();
    std::array<float, 9> orientation{};
    Point origin{};
    int32_t status = 0;
    float v[8]{};
    if (type == name_code("SREC")) {
        QSRECT(orientation, origin, v[4], v[5], len, v[0], v[1], v[6], v[7], status);
    } else if (type == name_code("SANN")) {
        QSANNU(orientation, origin, v[4], v[5], v[2], len, v[0], v[1], v[6], v[7], status);
    } else if (type == name_code("SPRO")) {
        QSPROF(orientation, origin, status);
    } else {
        return false;
    }
    boxes::failed();
    if (status != 0) return false;
    Tram12 r{};
    std::copy(orientation.begin(), orientation.end(), r.begin());
    std::copy(origin.begin(), origin.end(), r.begin() + 9);
    if (debugging()) {
        if (type == name_code("SREC")) {
            MTRRAR("QSRECT transform", r);
            trace_pair("XLEN = ", v[0], " ;  YLEN = ", v[1]);
            trace_pair("DX = ", v[4], " ;  DY = ", v[5]);
            trace_pair("DXLEN = ", v[6], " ;  DYLEN = ", v[7]);
        } else if (type == name_code("SANN")) {
            MTRRAR("QSANNU transform", r);
            MTRREL("RAD = ", v[0], false);
            MTRREL(" ;  WIDTH = ", v[1], false);
            MTRREL(" ;  ANG = ", v[2], true);
            trace_pair("DX = ", v[4], " ;  DY = ", v[5]);
            trace_pair("DRAD = ", v[6], " ;  DWID = ", v[7]);
        }
    }
    // The section's ends in the primitive's own frame.
    Point q1{};
    Point q2{};
    Point n1{};
    Point n2{};
    TRAVCI(q1, r, p1);
    TRAVCI(q2, r, p2);
    MVMLTI(n1, orientation, d1);
    MVMLTI(n2, orientation, d2);
    const Plane plane1 = plane_of(n1, q1);
    const Plane plane2 = plane_of(n2, q2);
    const Tram12 f = after(t, r);
    const bool offset = v[4] != 0.0F || v[5] != 0.0F || v[6] != 0.0F || v[7] != 0.0F;
    if (type == name_code("SREC")) {
        if (offset) {
            MBXTRE(f, plane1, plane2, v[0], v[1], len, v[4], v[5], v[6], v[7], out);
        } else {
            MBXSRE(f, plane1, plane2, v[0], v[1], out);
        }
    } else if (type == name_code("SANN")) {
        if (offset) {
            MBXTAE(f, plane1, plane2, v[0], v[1], v[2], len, v[4], v[5], v[6], v[7], out);
        } else {
            MBXSAN(f, plane1, plane2, v[0], v[1], v[2], out);
        }
    } else {
        if (n1[2] == 0.0F || n2[2] == 0.0F) return false;
        MBXSPR(f, plane1, plane2, out, status);
        return status == 0;
    }
    return true;
}

// The section data of the element an attached template hangs on: the
// attached element as the catalogue and the frame of the fitting above it.
// False when there is no template; ierr 1 when the frames cannot be found.
bool attached_data(const Ref& own, std::span<float, 12> frame, std::span<int32_t, 2> catalogue, int32_t& ierr) {
    const DB_StackGuard keep;
    DFINDI(kDbDirectionFromStart, boxes::kTypeAttribute, name_code("TMPL"), name_code("TMPL"));
    if (boxes::failed()) return false;
    Ref taken = boxes::reference_here();
    Ref reached{};
    ierr = 1;
    if (boxes::read_reference(kDbOwnerAttribute, reached) && boxes::go_to(reached) &&
        boxes::type_here() == name_code("TMAR")) {
        if (!boxes::go_to(own)) return true;
        bool found = false;
        const Ref attached = taken;
        boxes::each_member([&] {
            Ref named{};
            if (boxes::read_reference(name_code("ORRF"), named) && named == attached) {
                taken = boxes::reference_here();
                found = true;
            }
            return !found;
        });
        if (!found) return true;
    }
    std::copy(taken.begin(), taken.end(), catalogue.begin());
    if (!boxes::go_to(taken)) return true;
    // Up through the fittings the attached element hangs on.
    for (int32_t guard = 0; guard < 64; ++guard) {
        Ref owner{};
        if (!boxes::read_reference(kDbOwnerAttribute, owner) || !boxes::go_to(owner)) break;
        int32_t status = 0;
        CLIMBA(boxes::kPosition, status);
        boxes::failed();
        const int32_t type = boxes::type_here();
        if (type != name_code("PFIT") && type != name_code("CMPF")) break;
    }
    const Ref holder = boxes::reference_here();
    int32_t status = 0;
    CSTRAM(frame, holder, taken, status);
    boxes::failed();
    if (status == 0) ierr = 0;
    return true;
}

// The catalogue reference of a component the element's specification
// reaches; null when there is none.
Ref catalogue_of(int32_t type) {
    const DB_StackGuard keep;
    Ref specification{};
    if (!boxes::read_reference(name_code("SPRE"), specification) || specification == Ref{}) return {};
    int32_t status = 0;
    CGOCAT(specification, 0, status);
    boxes::failed();
    if (status != 0) return {};
    Ref catalogue{};
    if (type == kSection || generic(type)) {
        if (!boxes::read_reference(name_code("GSTR"), catalogue)) return {};
    } else if (!boxes::read_reference(name_code("GMRE"), catalogue) || catalogue == Ref{}) {
        if (!boxes::read_reference(name_code("NGMR"), catalogue)) return {};
    }
    if (catalogue == Ref{}) return {};
    const DB_StackGuard check;
    return boxes::go_to(catalogue) ? catalogue : Ref{};
}

// The positions (from the positions' getter) of the section's two ends.
bool end_positions(const Ref& own, int32_t type, Point& start, Point& end) {
    int32_t s1 = 0;
    int32_t s2 = 0;
    GATPS1(own, type, name_code("POSS"), start, s1);
    GATPS1(own, type, name_code("POSE"), end, s2);
    boxes::failed();
    return s1 == 0 && s2 == 0;
}

struct SpineBox {
    bool boxed = false;
    float cosine = 1.0F;  // the sharpest turn along the spine
};

// The segments of a generic section's spine added through t.
SpineBox spine_box(std::span<const float, 12> t, const Vec3& d1, const Vec3& d2, std::span<float, 6> box,
                   int32_t& first) {
    SpineBox out;
    const DB_StackGuard keep;
    DFINDI(kDbDirectionFromStart, boxes::kTypeAttribute, name_code("SPINE"), name_code("SPINE"));
    if (boxes::failed()) return out;
    const auto turn = [](const Vec3& a, const Vec3& b) {
        const float c = mathlib::dot(a, b);
        return 2.0F * c * c - 1.0F;
    };
    Vec3 last_end{};
    bool any = false;
    boxes::each_member([&] {
        if (boxes::type_here() != kSpinePoint) return true;
        SpineSegment segment;
        int32_t status = 0;
        GSGDAT(boxes::reference_here(), segment, status);
        boxes::failed();
        if (status != 0) {
            if (any && mathlib::length(d2) > 0.5) out.cosine = std::min(out.cosine, turn(d2, last_end));
            return false;
        }
        boxes::add_axis_pairs(t, segment.box, box, first);
        const Vec3 start_direction = segment.start_tangent;
        if (any) {
            out.cosine = std::min(out.cosine, mathlib::dot(last_end, start_direction));
        } else if (mathlib::length(d1) > 0.5) {
            out.cosine = std::min(out.cosine, turn(d1, start_direction));
        }
        last_end = segment.end_tangent;
        any = true;
        return true;
    });
    out.boxed = any;
    return out;
}

}  // namespace

void GTSTDT(int32_t type, std::span<float, 12> frame, std::span<float, 3> start, std::span<float, 3> start_direction,
            std::span<float, 3> end, std::span<float, 3> end_direction, std::span<int32_t, 2> catalogue,
            int32_t& ierr) {
    const Trace trace("dbboxlib/GTSTDT");
    const DB_StackGuard keep;
    std::fill(catalogue.begin(), catalogue.end(), 0);
    std::copy(boxes::kIdentityTram.begin(), boxes::kIdentityTram.end(), frame.begin());
    const Ref own = boxes::reference_here();
    ierr = 0;
    const bool attached = type != kSection && !generic(type) && attached_data(own, frame, catalogue, ierr);
    if (ierr != 0) return;
    if (!attached) {
        // A generic section's profile is boxed in a frame of its own and
        // its p-lines give it no axis frame: it needs none to reach its
        // catalogue.
        if (IFCOMP(type) != 0 && type != name_code("STRU") && !generic(type)) {
            std::array<float, 9> orientation{};
            Point origin{};
            int32_t s1 = 0;
            int32_t s2 = 0;
            if (!section_catalogue_frame(orientation, s1, origin, s2)) {
                PICAOR(orientation, s1);
                PICOPS(origin, s2);
            }
            boxes::failed();
            if (s1 != 0 || s2 != 0) {
                ierr = 1;
                return;
            }
            std::copy(orientation.begin(), orientation.end(), frame.begin());
            std::copy(origin.begin(), origin.end(), frame.begin() + 9);
        }
        const Ref found = catalogue_of(type);
        std::copy(found.begin(), found.end(), catalogue.begin());
    }
    if (type != kSection && !generic(type)) return;
    Point p1{};
    Point p2{};
    Point n1{};
    Point n2{};
    end_positions(own, type, p1, p2);
    int32_t status = 0;
    GATDR1(own, type, name_code("DRNS"), n1, status);
    GATDR1(own, type, name_code("DRNE"), n2, status);
    boxes::failed();
    if (type == kSection) {
        // Ends and their cut directions in the frame of the profile, which
        // runs along local Z from the start to the end.
        TRAVCI(start, frame, p1);
        TRAVCI(end, frame, p2);
        std::array<float, 9> r{};
        std::copy(frame.begin(), frame.begin() + 9, r.begin());
        MVMLTI(start_direction, r, n1);
        MVMLTI(end_direction, r, n2);
        for (const auto d : {start_direction, end_direction}) {
            if (std::abs(d[2]) < kLeastAlong) {
                d[0] = 0.0F;
                d[1] = 0.0F;
                d[2] = 1.0F;
            }
        }
        if (start_direction[2] < 0.0F) mathlib::store(start_direction, mathlib::negate(mathlib::load(start_direction)));
        if (end_direction[2] > 0.0F) mathlib::store(end_direction, mathlib::negate(mathlib::load(end_direction)));
    } else {
        mathlib::store(start, p1);
        mathlib::store(end, p2);
        mathlib::store(start_direction, n1);
        mathlib::store(end_direction, n2);
    }
}

void MBXSTL(std::span<const float, 12> t, int32_t type, std::span<float, 6> box, BoxFlags flags, int32_t skip,
            int32_t& ierr) {
    const Trace trace("dbboxlib/MBXSTL");
    const DB_StackGuard keep;
    std::fill(box.begin(), box.end(), 0.0F);
    ierr = 1;
    if (type == name_code("COFI")) {
        Ref fitting{};
        if (!boxes::read_reference(name_code("PFRE"), fitting) || !boxes::go_to(fitting)) return;
    }
    const Ref element = boxes::reference_here();
    Tram12 frame{};
    Point p1{}, d1{}, p2{}, d2{};
    Ref catalogue{};
    int32_t data_status = 0;
    {
        const DB_StackGuard at_element;
        int32_t climbed = 0;
        if (type == kSpinePoint) CLIMB(kGenericSection, climbed);
        boxes::failed();
        const int32_t data_type = type == kSpinePoint ? kGenericSection : type;
        if (climbed == 0) {
            GTSTDT(data_type, frame, p1, d1, p2, d2, catalogue, data_status);
        } else {
            data_status = 1;
        }
    }
    int32_t first = boxes::kTrue;
    SpineBox spine;
    if (generic(type)) {
        // The box routines place a frame component by its structure's frame,
        // but a generic section's spine points lie in its own: its position
        // and orientation come between.
        Tram12 own{};
        GETRAM(own);
        boxes::failed();
        spine = spine_box(after(t, own), d1, d2, box, first);
        if (!spine.boxed) return;
    }
    const bool has_catalogue = data_status == 0 && catalogue != Ref{} && MDBTYP(catalogue) == kCatalogueDatabase;
    boxes::failed();
    const Tram12 placed = after(t, frame);
    if (has_catalogue) {
        CSTCAT(element);
        if (!boxes::go_to(catalogue)) return;
        if (type == kSection) {
            MBXGST(placed, p1, d1, p2, d2, box, flags, skip, ierr);
        } else if (generic(type)) {
            // The profile in a frame of its own, both planes square to it.
            const Point zero{};
            const Point along{0.0F, 0.0F, 1.0F};
            Box local{};
            int32_t status = 0;
            MBXGST(boxes::kIdentityTram, zero, along, zero, along, local, flags, skip, status);
            float g = 0.0F;
            if (status == 0) {
                const float extent = std::max({local[3] - local[0], local[4] - local[1], local[5] - local[2]});
                const float c = std::max(spine.cosine, kSharpestTurn);
                g = extent / std::sqrt((1.0F + c) / 2.0F);
            }
            grow(box, g);
            ierr = 0;
        } else if (type == kSpinePoint) {
            // The profile at the point, placed as every other box of the
            // walk is.
            const Point zero{};
            const Point along{0.0F, 0.0F, 1.0F};
            MBXGST(t, zero, along, zero, along, box, flags, skip, ierr);
        } else {
            MBXCAT(placed, box, flags, ierr);
        }
        return;
    }
    if (type == kSection) {
        Point start{};
        Point end{};
        int32_t s1 = 0;
        int32_t s2 = 0;
        GATPS1(element, type, name_code("POSS"), start, s1);
        GATPS1(element, type, name_code("POSE"), end, s2);
        boxes::failed();
        ierr = s1 != 0 ? s1 : s2;
        int32_t from_ends = boxes::kTrue;
        MBXPOI(t, start[0], start[1], start[2], box, from_ends);
        MBXPOI(t, end[0], end[1], end[2], box, from_ends);
    } else if (generic(type)) {
        ierr = 0;
    } else {
        if (data_status == 0) boxes::origin_box(placed, box);
        ierr = 1;
    }
}

void MBXGST(std::span<const float, 12> t, std::span<const float, 3> p1, std::span<const float, 3> d1,
            std::span<const float, 3> p2, std::span<const float, 3> d2, std::span<float, 6> box, BoxFlags flags,
            int32_t skip, int32_t& ierr) {
    const Trace trace("dbboxlib/MBXGST");
    const Vec3 start = mathlib::load(p1);
    const Vec3 end = mathlib::load(p2);
    float len = static_cast<float>(mathlib::length(mathlib::subtract(end, start)));
    // A section too short to measure evaluates its profile at a usual length.
    if (!(len >= 1.0F)) len = 1000.0F;
    GTSINS();
    int32_t first = boxes::kTrue;
    const int32_t least = (flags[1] & 1) != 0 ? 2 : (flags[0] & 1) != 0 ? 1 : 0;
    boxes::each_member([&] {
        int32_t level = 0;
        boxes::note_level(flags, level);
        if ((skip & 1) != 0 && level < least) return true;
        const DB_StackGuard keep;
        Box own{};
        if (profile_box(t, start, mathlib::load(d1), end, mathlib::load(d2), len, own)) MBXADD(box, own, first);
        return true;
    });
    ierr = (first & 1) != 0 ? -1 : 0;
    int32_t seen = 0;
    GTGINS(seen);
    if (seen != 0) flags[2] = boxes::kTrue;
}

void MBXTRE(std::span<const float, 12> t, std::span<const float, 4> plane1, std::span<const float, 4> plane2,
            float xlen, float ylen, float len, float dx, float dy, float dxlen, float dylen, std::span<float, 6> box) {
    const Trace trace("dbboxlib/MBXTRE");
    const float z0 = -len / 2.0F;
    const float z1 = len / 2.0F;
    const std::array<Vec3, 4> near{Vec3{-(xlen + dx) / 2.0F, -(ylen + dy) / 2.0F, z0},
                                   Vec3{-(xlen + dx) / 2.0F, (ylen - dy) / 2.0F, z0},
                                   Vec3{(xlen - dx) / 2.0F, (ylen - dy) / 2.0F, z0},
                                   Vec3{(xlen - dx) / 2.0F, -(ylen + dy) / 2.0F, z0}};
    const std::array<Vec3, 4> far{Vec3{(dx - xlen - dxlen) / 2.0F, (dy - ylen - dylen) / 2.0F, z1},
                                  Vec3{(dx - xlen - dxlen) / 2.0F, (dy + ylen + dylen) / 2.0F, z1},
                                  Vec3{(dx + xlen + dxlen) / 2.0F, (dy + ylen + dylen) / 2.0F, z1},
                                  Vec3{(dx + xlen + dxlen) / 2.0F, (dy - ylen - dylen) / 2.0F, z1}};
    add_edge_lines(t, near, far, plane1, plane2, box);
}

void MBXTAE(std::span<const float, 12> t, std::span<const float, 4> plane1, std::span<const float, 4> plane2,
            float rad, float width, float ang, float len, float dx, float dy, float drad, float dwid,
            std::span<float, 6> box) {
    const Trace trace("dbboxlib/MBXTAE");
    // The section's outline at one end: outer and inner radius at angle 0,
    // inner and outer at ang, and the corners of the tangents that cover
    // the outer arc.
    const auto outline = [ang](float outer, float inner, float x, float y, float z) {
        const float c = std::cos(ang);
        const float s = std::sin(ang);
        std::array<Vec3, 6> p{};
        p[0] = {outer + x, y, z};
        p[1] = {inner + x, y, z};
        p[2] = {inner * c + x, inner * s + y, z};
        p[3] = {outer * c + x, outer * s + y, z};
        if (std::abs(ang) < 1.5708F) {
            // One corner covers an arc of less than a quarter; it is taken twice.
            p[4] = {outer + x, outer * std::tan(ang / 2.0F) + y, z};
            p[5] = p[4];
        } else {
            const float sign = ang < 0.0F ? -1.0F : 1.0F;
            p[4] = {outer + x, sign * outer + y, z};
            p[5] = {-outer * std::tan((std::abs(ang) - 1.570795F) / 2.0F) + x, sign * outer + y, z};
        }
        return p;
    };
    const std::array<Vec3, 6> near = outline(rad, rad - width, 0.0F, 0.0F, -len / 2.0F);
    const std::array<Vec3, 6> far = outline(rad + drad, rad + drad - width - dwid, dx, dy, len / 2.0F);
    add_edge_lines(t, near, far, plane1, plane2, box);
}

void MBXSPR(std::span<const float, 12> t, std::span<const float, 4> plane1, std::span<const float, 4> plane2,
            std::span<float, 6> box, int32_t& ierr) {
    const Trace trace("dbboxlib/MBXSPR");
    int32_t first = boxes::kTrue;
    boxes::each_member([&] {
        if (boxes::type_here() != name_code("SPVE")) return true;
        const float x = YPARAM(name_code("PX"));
        const float y = YPARAM(name_code("PY"));
        MBXPOI(t, x, y, ZPRJPL(plane1, x, y), box, first);
        MBXPOI(t, x, y, ZPRJPL(plane2, x, y), box, first);
        return true;
    });
    ierr = (first & 1) != 0 ? -1 : 0;
}

}  // namespace krv
