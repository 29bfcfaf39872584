// Boxes of the elements drawn by their vertices: polyhedra and polygons,
// linear joints, and loops swept into extrusions, revolutions and panels.
#include <cmath>

#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/box_reads.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/panel_justification.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

using boxes::Point;
using boxes::Ref;
using boxes::Trace;

constexpr int32_t kPointList = name_code("POLPTL");
constexpr int32_t kPolygonSet = name_code("POHE");

// Merges the position of every member of the current element.
void add_member_positions(std::span<const float, 12> t, std::span<float, 6> box, int32_t& first) {
    // A member without a readable position is passed over. The flag first belongs to the caller,
    // so several calls can grow one box.
    boxes::each_member([&] {
        Point p{};
        if (boxes::read_point(boxes::kPosition, p)) MBXPOI(t, p[0], p[1], p[2], box, first);
        return true;
    });
}

// A polyhedron's next point list, or a polygon set's next polygon.
bool to_next_face(int32_t type) {
    if (type == kPolygonSet) return boxes::to_next_member();
    DFINDI(kDbDirectionForward, boxes::kTypeAttribute, kPointList, kPointList);
    return !boxes::failed();
}

}  // namespace

// For the listed face types the vertices lie two levels down, below each face; for other types the
// members of the element itself are taken as vertices. An ierr of -1 means that no point was
// merged.
void MBXPOH(std::span<const float, 12> t, int32_t type, std::span<float, 6> box, int32_t& ierr) {
    const Trace trace("dbboxlib/MBXPOH");
    int32_t first = boxes::kTrue;
    const bool faces = type == kPointList || type == name_code("POLYHE") || type == name_code("NPOLYH") ||
                       type == kPolygonSet;
    if (!faces) {
        add_member_positions(t, box, first);
    } else {
        const int32_t face_type = type == kPolygonSet ? kPolygonSet : kPointList;
        // Done once, ahead of the loop: repeating it inside would lead back to the first face each
        // time.
        DBEFOR();
        boxes::failed();
        while (to_next_face(face_type)) {
            add_member_positions(t, box, first);
            boxes::back_up();
        }
    }
    ierr = (first & 1) != 0 ? -1 : 0;
}

// Takes one point per member from GTSEPS instead of the member's own position attribute. Members
// for which it answers a nonzero status are left out, and ierr is -1 if none remains.
void MBXSJO(std::span<const float, 12> t, std::span<float, 6> box, int32_t& ierr) {
    const Trace trace("dbboxlib/MBXSJO");
    int32_t first = boxes::kTrue;
    boxes::each_member([&] {
        const Ref member = boxes::reference_here();
        Point p{};
        int32_t status = 0;
        GTSEPS(member, name_code("SEVE"), p, status);
        boxes::failed();
        if (status == 0) MBXPOI(t, p[0], p[1], p[2], box, first);
        return true;
    });
    ierr = (first & 1) != 0 ? -1 : 0;
}

// Finds the outline loop, settles the sweep limits bottom and top, then merges each vertex swept
// between them. For an extrusion the limits are heights from 0 to HEIG, for a revolution angles
// from 0 to ANGL. The answer is set to -1 at the start, so the early return for an element without
// a loop reports no box.
void MBXXTR(std::span<const float, 12> t, std::span<float, 6> box, int32_t& ierr) {
    const Trace trace("dbboxlib/MBXXTR");
    ierr = -1;
    const int32_t type = boxes::type_here();
    int32_t kind = kExtrusionSweep;
    float bottom = 0.0F;
    float top = 0.0F;
    if (type == name_code("EXTR") || type == name_code("NXTR")) {
        top = boxes::real_or(name_code("HEIG"), 0.0F);
    } else if (type == name_code("REVO") || type == name_code("NREV")) {
        kind = kRevolutionSweep;
        top = boxes::real_or(name_code("ANGL"), 0.0F);
        // No sweep at all reads as a full turn; beyond a full turn adds nothing.
        if (std::abs(top) < 0.001F) top = 360.0F;
        // The sign is kept, since it gives the direction of the turn: -400 becomes -360.
        if (std::abs(top) > 360.0F) top = std::copysign(360.0F, top);
    }
    constexpr int32_t kLoop = name_code("LOOP");
    constexpr int32_t kPanelLoop = name_code("PLOO");
    const bool is_loop = type == kLoop || type == kPanelLoop || type == name_code("PALJ");
    // The search below leaves the loop as the current element, so that its attributes and vertices
    // can be read; the guard covers both that and the early return.
    const DB_StackGuard keep;
    int32_t loop_type = type;
    // An element that is itself a loop needs no search. Otherwise the first LOOP or PLOO among the
    // members is used and later ones are ignored.
    if (!is_loop) {
        DBEFOR();
        boxes::failed();
        for (;;) {
            if (!boxes::to_next_member()) return;
            loop_type = boxes::type_here();
            if (loop_type == kLoop || loop_type == kPanelLoop) break;
            boxes::back_up();
        }
    }
    // A panel loop carries its own thickness, which replaces the limits set above. With a height
    // of 10 and a bottom offset of -5, the sweep runs from -5 to 5.
    if (loop_type == kPanelLoop) {
        const float h = boxes::real_or(name_code("HEIG"), 0.0F);
        int32_t justification = 0;
        boxes::read_integer(name_code("SJUS"), justification);
        bottom = plate_bottom_offset(justification, h);
        top = h + bottom;
    }
    int32_t first = boxes::kTrue;
    boxes::each_member([&] {
        const int32_t vertex = boxes::type_here();
        Point p{};
        if ((vertex == name_code("VERT") || vertex == name_code("PAVE")) && boxes::read_point(boxes::kPosition, p)) {
            // Only the first two coordinates of the vertex are used; the third direction comes
            // from bottom and top.
            MBXVER(t, std::span<const float, 2>(p.data(), 2), bottom, top, box, first, kind);
        }
        return true;
    });
    ierr = (first & 1) != 0 ? -1 : 0;
}

}  // namespace krv
