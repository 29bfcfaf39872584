// The scan's solids of primitives, its cuts and its centre lines: the
// reports that reach the database and the primitive builders.
#include <array>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/builders/builder_bridge.h"
#include "geometry/backend/elements/entry_codes.h"
#include "geometry/backend/elements/entry_support.h"
#include "geometry/backend/elements/db_scan_to_ovx.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_sctn.h"
#include "system/text/name_codes.h"

using namespace krv;
using namespace krv::entry_codes;

namespace {

inline constexpr int32_t kSectionType = name_code("SCTN");
inline constexpr int32_t kGenericSectionType = name_code("GENSEC");
inline constexpr int32_t kNegativeSetType = name_code("NGMS");
inline constexpr int32_t kSectionKind = 4;
inline constexpr int32_t kPrimitiveKind = 2;
inline constexpr int32_t kNegativePrimitiveKind = 3;
inline constexpr int32_t kNoCode = -1;

// The representation filter on the current element: off without the flag or
// without a readable value.
bool represented(int32_t representation_flag, int32_t representation_case, bool element_primitive) {
    if (representation_flag == 0) return true;
    int32_t value = 0;
    if (!element_access::representation_value(value)) return true;
    return ovx_representation_wanted(value, representation_case, element_primitive);
}

// Kind 3 for a primitive of a negative geometry set, else 2.
int32_t primitive_kind() {
    DB_Ref set;
    if (!element_access::reference_attribute(name_code("OWNER"), set)) return kPrimitiveKind;
    return element_access::type_of(set) == kNegativeSetType ? kNegativePrimitiveKind : kPrimitiveKind;
}

}  // namespace

namespace krv {

bool ovx_representation_wanted(int32_t value, int32_t representation_case, bool element_primitive) {
    // Handled apart because -1 has all its bits set and would pass each bit test below. In case 9
    // it lets element primitives through and keeps catalogue ones out.
    if (value == -1) {
        switch (representation_case) {
            case 0:
            case 3:
            case 4:
            case 5:
            case 6:
                return true;
            case 9:
                return element_primitive;
            default:
                return false;
        }
    }
    // Case 0 looks at the bit worth 1, case 7 at the bit worth 4 and the others up to 9 at the bit
    // worth 2: a value of 5 passes in cases 0 and 7 and fails in case 3.
    if (representation_case == 0) return (value & 1) != 0;
    if (representation_case == 7) return (value & 4) != 0;
    if (representation_case >= 1 && representation_case <= 9) return (value & 2) != 0;
    // No rule for the higher cases: the piece stays.
    return true;
}

}  // namespace krv

int32_t DB_Scan_to_OVX::primitivePiece(const DB_Ref& element, bool catalogue, int32_t representation_flag,
                                       const D3_Transform& outer, D3_Transform& transform,
                                       int32_t representation_case, int32_t combine) {
    if (!inScope()) return 0;
    // Taken before go_to moves the current element, so that every return below gives the caller
    // back its own.
    const DB_StackGuard saved;
    if (!element_access::go_to(element)) return 0;
    if (!represented(representation_flag, representation_case, !catalogue)) return 0;
    DB_Item* item = currentItem();
    // With a current item the callback is asked about that item, and its type also picks the
    // section branches below; without one the element itself stands in.
    const DB_Ref reference = item != nullptr ? item->reference() : element;
    const int32_t type = item != nullptr ? item->type() : element_access::element_type();
    // Asked before anything is built, so a refusal leaves nothing to remove.
    if (!wantPiece(item, reference, type, primitive_kind())) return 0;
    if (catalogue && type == kGenericSectionType) {
        // The profile is swept along the spine by the section's own item.
        auto* section = dynamic_cast<DB_Gensec*>(item);
        return section != nullptr ? section->do_solid_segments(reference, transform) : 0;
    }
    if (catalogue && type == kSectionType) {
        // The profile runs the section's length between its end planes.
        auto* section = dynamic_cast<DB_Sctn*>(item);
        if (section == nullptr) return 0;
        double length = section->length();
        // Added to a direction, it makes the point that the section builder takes for each end
        // plane.
        const D3_Point origin;
        // The piece is built about its middle in the section's own frame,
        // which the section's standard data place.
        D3_Transform frame;
        section->standardFrame(frame);
        D3_Transform middle;
        // A section of length 6000 has its middle 3000 along Z from the origin of its frame.
        middle.translate(D3_Vector(0.0, 0.0, length / 2.0));
        // The order matters: the half-length shift is made in the section's frame, which the
        // incoming transform then places.
        transform = transform * frame * middle;
        return ovx_build_section_piece(type, transform, length, section->startPoint(),
                                       origin + section->startDirection(), section->endPoint(),
                                       origin + section->endDirection());
    }
    if (!catalogue) {
        int32_t code = kNoCode;
        return ovx_build_element_primitive(code, transform);
    }
    if (representation_flag != 0 && combine != 0) {
        // The primitive is built with a transform of its own, which is then set behind outer and
        // the incoming one, so transform already contains outer when it goes back; it is rewritten
        // even when the id is 0.
        const D3_Transform combined = outer * transform;
        D3_Transform local;
        const int32_t id = ovx_build_catalogue_primitive(local);
        transform = combined * local;
        return id;
    }
    return ovx_build_catalogue_primitive(transform);
}

int32_t DB_Scan_to_OVX::catalogueComponent(const DB_Ref& element, int32_t representation_flag,
                                           const D3_Transform& outer, D3_Transform& transform,
                                           int32_t representation_case, int32_t combine) {
    return primitivePiece(element, true, representation_flag, outer, transform, representation_case, combine);
}

int32_t DB_Scan_to_OVX::elementPrimitive(const DB_Ref& element, int32_t representation_flag,
                                         const D3_Transform& outer, D3_Transform& transform,
                                         int32_t representation_case, int32_t combine) {
    // With catalogue false the section branches and the combining step are not reached, so outer
    // and combine have no effect here.
    return primitivePiece(element, false, representation_flag, outer, transform, representation_case, combine);
}

// Neither the representation filter nor the callback is asked here. The scope is tested only after
// the build, once the inner block has ended and with it the saved position.
int32_t DB_Scan_to_OVX::elementPrimitiveAny(const DB_Ref& element, D3_Transform& transform) {
    int32_t id = 0;
    {
        const DB_StackGuard saved;
        if (!element_access::go_to(element)) return 0;
        int32_t code = kNoCode;
        id = ovx_build_element_primitive(code, transform);
    }
    if (!inScope()) {
        // Out of scope the tree has no taker, since its id is not returned, so it is removed at
        // once.
        if (id != 0) gm_RemoveTree(id);
        return 0;
    }
    return id;
}

int32_t DB_Scan_to_OVX::cutItem(const D3_Point& point, const D3_Vector& normal, std::optional<double> width,
                                int32_t item, bool wrap) {
    if (!inScope()) return 0;
    const OVX_ScanOptions& options = ovx_scan_options();
    // Under either of these hole-mode settings the item goes back uncut and unwrapped.
    if (options.hole_mode_is_1 || !options.hole_mode_is_not_2) return item;
    if (normal.isZero()) return 0;
    D3_Transform frame;
    frame.setZDirection(normal.unit());
    frame.rotateY(-90.0);
    frame.invert();
    // Applied after the inversion, so the shift to the point is not itself inverted. Subtracting
    // the default point turns the point into a vector.
    frame.translate(point - D3_Point());
    // The cut joins the new difference instead of the item passed in, and the new id is what the
    // caller gets back.
    if (wrap) item = gm_CreateSection(item, kDifference, 0);
    const int32_t cut = gm_CreateCutSurface();
    // Without a width the cut surface gets no profile points, which is how cutByPlane differs from
    // cutByStrip.
    if (width) {
        const double half = 0.5 * *width;
        // A width of 60 gives (100, 30), (0, 30), (0, -30) and (100, -30): three sides of a
        // rectangle, left open at x 100.
        for (const D2_Point& p : {D2_Point(100.0, half), D2_Point(0.0, half), D2_Point(0.0, -half),
                                  D2_Point(100.0, -half)}) {
            gm_AddCutProfilePoint(p, cut);
        }
    }
    const int32_t placed = ovx_new_transform(frame);
    // A refused cut has no owner, so the surface and its transform are removed; the item is
    // returned without the cut.
    if (gm_AddMember(cut, placed, item) == 0) {
        gm_RemoveObject(cut);
        gm_RemoveObject(placed);
    }
    return item;
}

int32_t DB_Scan_to_OVX::cutByPlane(const D3_Point& point, const D3_Vector& normal, int32_t item, bool wrap) {
    return cutItem(point, normal, std::nullopt, item, wrap);
}

int32_t DB_Scan_to_OVX::cutByStrip(const D3_Point& point, const D3_Vector& normal, double width, int32_t item,
                                   bool wrap) {
    return cutItem(point, normal, width, item, wrap);
}

int32_t DB_Scan_to_OVX::centreLine(D3_Transform& transform) {
    if (!inScope()) return 0;
    DB_Item* item = currentItem();
    if (item == nullptr || !wantPiece(item, item->reference(), item->type(), kSectionKind)) return 0;
    if (item->type() == kGenericSectionType) {
        auto* section = dynamic_cast<DB_Gensec*>(item);
        return section != nullptr ? section->do_line_segments(transform) : 0;
    }
    if (item->type() != kSectionType) return 0;
    // Discards what the caller passed in, as the end points are used just as they are read.
    transform.setIdentity();
    const DB_StackGuard saved;
    if (!element_access::go_to(item->reference())) return 0;
    std::array<double, 3> start{};
    std::array<double, 3> end{};
    if (!element_access::real_array(start, name_code("POSS"), 3) ||
        !element_access::real_array(end, name_code("POSE"), 3)) {
        return 0;
    }
    return gm_CreateStraight(D3_Point(start[0], start[1], start[2]), D3_Point(end[0], end[1], end[2]));
}
