// The box of one element, chosen by its type: primitives by their closed
// forms, point-like elements by their position, loops and polyhedra by their
// vertices, and the elements that take their shape from the catalogue or a
// section by the routines of catalogue_boxes.cpp and section_boxes.cpp.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/box_reads.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/boxlib/primitive_boxes.h"
#include "model/catalogue/catalogue_context.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

using boxes::floored;
using boxes::not_negative;
using boxes::Point;
using boxes::Ref;
using boxes::Trace;

constexpr float kRadiansPerDegree = 0.017453292F;

// Types boxed in the same way share a rule. A new rule needs both a place in rule_of and a case in
// box_by_rule.
enum class Rule {
    catalogue_nozzle,
    section_like,
    cylinder,
    block,
    dish,
    cone,
    snout,
    pyramid,
    torus,
    swept_loop,
    sloped_cylinder,
    polyhedron,
    point,
    linear_joint,
    section_end,
    pline_node,
    section_node,
    piping_component,
    spine_point,
    curve,
    pline_datum,
    catalogue_primitive,
};

// The order decides. The types named first are never tested as piping components, whatever their
// class says, while the three in the last switch are reached only when the component test fails. A
// type that nothing names becomes catalogue_primitive, and MBXCPR then finds no box for it, so it
// ends as ierr -1 and not as a separate unknown case.
Rule rule_of(int32_t type) {
    switch (type) {
        case name_code("NOZZ"): return Rule::catalogue_nozzle;
        case name_code("SUBJ"): case name_code("SBFI"): case name_code("CMFI"): case name_code("CMPF"):
        case name_code("PCOJ"): case name_code("SCOJ"): case name_code("PJOI"): case name_code("SJOI"):
        case name_code("COFI"): case name_code("PFIT"): case name_code("FITT"): case name_code("FIXING"):
        case name_code("SCTN"): case name_code("GENSEC"):
            return Rule::section_like;
        case name_code("CYLI"): case name_code("NCYL"): return Rule::cylinder;
        case name_code("NBOX"): case name_code("RPLA"): case name_code("BOX"): case name_code("PVOL"):
            return Rule::block;
        case name_code("DISH"): case name_code("NDIS"): return Rule::dish;
        case name_code("CONE"): case name_code("NCON"): return Rule::cone;
        case name_code("SNOU"): case name_code("NSNO"): return Rule::snout;
        case name_code("PYRA"): case name_code("NPYR"): return Rule::pyramid;
        case name_code("NRTO"): case name_code("NCTO"): case name_code("CTOR"): case name_code("RTOR"):
            return Rule::torus;
        case name_code("LOOP"): case name_code("NXTR"): case name_code("NREV"): case name_code("EXTR"):
        case name_code("REVO"): case name_code("PALJ"): case name_code("PANE"): case name_code("PLOO"):
            return Rule::swept_loop;
        case name_code("SLCY"): case name_code("NSLC"): return Rule::sloped_cylinder;
        case name_code("NPOLYH"): case name_code("POLYHE"): case name_code("BOUN"): case name_code("DRAW"):
        case name_code("POGO"): case name_code("POHE"): case name_code("GRDM"):
            return Rule::polyhedron;
        case name_code("DATU"): case name_code("LOAP"): case name_code("VERT"): case name_code("PAVE"):
        case name_code("TPOI"): case name_code("POIN"): case name_code("IPOI"):
            return Rule::point;
        case name_code("SELJ"): return Rule::linear_joint;
        case name_code("SEVE"): return Rule::section_end;
        case name_code("PNOD"): return Rule::pline_node;
        case name_code("SNOD"): return Rule::section_node;
        default: break;
    }
    if (IPCOMP(type) != 0 || IHCOMP(type) != 0) return Rule::piping_component;
    switch (type) {
        case name_code("POINSP"): return Rule::spine_point;
        case name_code("CURVE"): return Rule::curve;
        case name_code("PLDATU"): return Rule::pline_datum;
        default: return Rule::catalogue_primitive;
    }
}

void point_box(std::span<const float, 12> t, const Point& p, std::span<float, 6> box) {
    // The set flag makes the point replace what is in box; otherwise the zeros that BOXELE filled
    // in would count as a contribution and stretch the box to the world origin.
    int32_t first = boxes::kTrue;
    MBXPOI(t, p[0], p[1], p[2], box, first);
}

// A slope angle in radians: a real in degrees, or else an integer in
// hundredths of a degree.
float slope(int32_t code) {
    float degrees = 0.0F;
    if (!boxes::read_real(code, degrees)) {
        int32_t hundredths = 0;
        // An integer of 4500 means 45 degrees, about 0.785 radians. When neither read works the
        // slope is 0, a square end.
        degrees = boxes::read_integer(code, hundredths) ? static_cast<float>(hundredths) / 100.0F : 0.0F;
    }
    return degrees * kRadiansPerDegree;
}

// The catalogue geometry of a component, or else its origin.
void catalogue_or_origin(std::span<const float, 12> t, std::span<float, 6> box, BoxFlags flags) {
    // One status carries both steps: MBXCAT runs only after MBXCMP has made the geometry set
    // current, and a failure of either falls back to the origin. The caller therefore sees no
    // error for a component without usable geometry.
    int32_t status = 0;
    MBXCMP(status);
    if (status == 0) MBXCAT(t, box, flags, status);
    if (status != 0) boxes::origin_box(t, box);
}

void box_by_rule(Rule rule, int32_t type, std::span<const float, 12> t, std::span<float, 6> box, BoxFlags flags,
                 int32_t& ierr) {
    using boxes::real_or;
    const int32_t height = name_code("HEIG");
    const int32_t diameter = name_code("DIAM");
    switch (rule) {
        case Rule::catalogue_nozzle: {
            int32_t status = 0;
            MBXCMP(status);
            if (status == 0) {
                // Unlike catalogue_or_origin, this passes on MBXCAT's error: a nozzle whose set is
                // found but yields no primitive has no box, while one whose set is not found gets
                // the origin.
                MBXCAT(t, box, flags, ierr);
            } else {
                boxes::origin_box(t, box);
            }
            return;
        }
        case Rule::section_like: MBXSTL(t, type, box, flags, 0, ierr); return;
        case Rule::cylinder: {
            // An unreadable diameter becomes 0 and then the floor of 0.5, so a cylinder with no
            // sizes set still has a small box.
            const float d = floored(real_or(diameter, 0.0F));
            MBXSNO(t, floored(real_or(height, 0.0F)), 0.0F, 0.0F, d, d, box);
            return;
        }
        case Rule::block:
            MBXBOX(t, floored(real_or(name_code("XLEN"), 0.0F)), floored(real_or(name_code("YLEN"), 0.0F)),
                   floored(real_or(name_code("ZLEN"), 0.0F)), box);
            return;
        case Rule::dish:
            MBXDSH(t, floored(real_or(height, 0.0F)), floored(real_or(diameter, 0.0F)),
                   real_or(name_code("RADI"), 0.0F), box);
            return;
        case Rule::cone:
        case Rule::snout: {
            // A cone is a snout without offsets. Its offset attributes are not even read, so
            // nothing stored there can shift the box.
            const bool offset = rule == Rule::snout;
            MBXSNO(t, floored(real_or(height, 0.0F)), offset ? real_or(name_code("XOFF"), 0.0F) : 0.0F,
                   offset ? real_or(name_code("YOFF"), 0.0F) : 0.0F, not_negative(real_or(name_code("DTOP"), 0.0F)),
                   not_negative(real_or(name_code("DBOT"), 0.0F)), box);
            return;
        }
        case Rule::pyramid:
            // Only the height is raised to the floor. The end sizes go in as read, so a top of 0
            // by 0 is boxed as a true apex.
            MBXPYR(t, real_or(name_code("XTOP"), 0.0F), real_or(name_code("YTOP"), 0.0F),
                   real_or(name_code("XBOT"), 0.0F), real_or(name_code("YBOT"), 0.0F), floored(real_or(height, 0.0F)),
                   real_or(name_code("XOFF"), 0.0F), real_or(name_code("YOFF"), 0.0F), box);
            return;
        case Rule::torus: {
            const float inside = real_or(name_code("RINS"), 0.0F);
            const float outside = real_or(name_code("ROUT"), 0.0F);
            float angle = real_or(name_code("ANGL"), 0.0F);
            // A circular torus has no height of its own: its tube's diameter.
            const float h = real_or(height, outside - inside);
            MBXTOR(t, inside, outside, angle, floored(h), box);
            return;
        }
        case Rule::swept_loop: MBXXTR(t, box, ierr); return;
        case Rule::sloped_cylinder:
            // The top slopes come before the bottom ones, and MBXSLC takes them in radians, which
            // is why they are read through slope.
            MBXSLC(t, floored(real_or(diameter, 0.0F)), floored(real_or(height, 0.0F)), slope(name_code("XTSH")),
                   slope(name_code("YTSH")), slope(name_code("XBSH")), slope(name_code("YBSH")), box);
            return;
        case Rule::polyhedron: MBXPOH(t, type, box, ierr); return;
        case Rule::point: boxes::origin_box(t, box); return;
        case Rule::linear_joint: MBXSJO(t, box, ierr); return;
        case Rule::section_end: {
            const Ref own = boxes::reference_here();
            Point p{};
            GTSEPS(own, name_code("SEVE"), p, ierr);
            // On failure box keeps the zeros from BOXELE and ierr tells the caller not to use
            // them.
            if (ierr == 0) point_box(t, p, box);
            boxes::failed();
            return;
        }
        case Rule::pline_node: {
            Point p{};
            boxes::read_point(name_code("NPOS"), p);
            point_box(t, p, box);
            return;
        }
        case Rule::section_node: {
            const Ref own = boxes::reference_here();
            Point p{};
            int32_t status = 0;
            PISNPS(own, p, status);
            // A kernel error is cleared apart from the status, since only the status decides
            // between the position and the origin.
            boxes::failed();
            // A node whose position cannot be had stands at its origin.
            if (status == 0) {
                point_box(t, p, box);
            } else {
                boxes::origin_box(t, box);
            }
            return;
        }
        case Rule::piping_component: catalogue_or_origin(t, box, flags); return;
        case Rule::spine_point: {
            Point p{};
            boxes::read_point(boxes::kPosition, p);
            point_box(t, p, box);
            return;
        }
        case Rule::curve: {
            const Ref own = boxes::reference_here();
            SpineSegment segment;
            GSGDAT(own, segment, ierr);
            boxes::failed();
            if (ierr != 0) return;
            int32_t first = boxes::kTrue;
            // The segment's box is local. All eight of its corners go through t, as two opposite
            // corners would not bound it once t turns it off the axes.
            boxes::add_axis_pairs(t, segment.box, box, first);
            return;
        }
        case Rule::pline_datum: {
            const Ref own = boxes::reference_here();
            Point p{};
            int32_t status = 0;
            GATPS1(own, type, boxes::kPosition, p, status);
            boxes::failed();
            if (status == 0) {
                point_box(t, p, box);
            } else {
                // A datum without a position is an error, where a section node falls back to the
                // origin.
                ierr = status;
            }
            return;
        }
        case Rule::catalogue_primitive: {
            int32_t first = boxes::kTrue;
            MBXCPR(t, box, first);
            // MBXCPR returns no status. A flag still set shows that nothing was merged, and so
            // that the primitive has no box.
            if ((first & 1) != 0) ierr = -1;
            return;
        }
    }
}

}  // namespace

// The element to box must be current, and type must be its type, since the rules read their
// attributes from the current element. The guard returns to it at the end, which matters because
// MBXCMP leaves a catalogue element current.
void BOXELE(int32_t type, std::span<const float, 12> t, std::span<float, 6> box, BoxFlags flags, int32_t& ierr) {
    const Trace trace("dbboxlib/BOXELE");
    const DB_StackGuard keep;
    ierr = 0;
    // A rule that gives up early leaves these zeros rather than the caller's old numbers; ierr
    // tells them from a real box.
    std::fill(box.begin(), box.end(), 0.0F);
    int32_t level = 0;
    // The level must be read before the rule runs, as a rule may move away from the element. The
    // flag is raised even when no box comes of it.
    boxes::note_level(flags, level);
    box_by_rule(rule_of(type), type, t, box, flags, ierr);
    boxes::failed();
    // A dimension or position that is not a number leaves a box no caller
    // can use; it is no box.
    if (ierr == 0 && !std::all_of(box.begin(), box.end(), [](float v) { return std::isfinite(v); })) ierr = -1;
}

// On success the component's geometry set is left current, ready for MBXCAT. Nothing here restores
// the position, so a caller needs a guard of its own, as BOXELE has.
void MBXCMP(int32_t& ierr) {
    const Trace trace("dbboxlib/MBXCMP");
    // A component reached by its catalogue reference alone has no
    // specification: an unset one counts as none.
    Ref specification{};
    if (!boxes::read_reference(name_code("SPRE"), specification) || specification == Ref{}) {
        boxes::read_reference(name_code("CATR"), specification);
    }
    CGOCAT(specification, 0, ierr);
    boxes::failed();
    // The set can be looked up only from the catalogue element CGOCAT moved to; after a failed
    // move the reference would be read from some other element.
    if (ierr != 0) return;
    Ref set{};
    // A component with no geometry set, or one that cannot be reached, answers 1, which callers
    // take as a sign to use the origin.
    if (!boxes::read_reference(name_code("GMRE"), set) || !boxes::go_to(set)) ierr = 1;
}

// Does nothing but trace the call; its argument has no effect.
void SWINSU(int32_t /*unused*/) { const Trace trace("dbboxlib/SWINSU"); }

}  // namespace krv
