// Moves of the structural elements that hold no ordinary position: each
// kind transforms its own ends, offsets, directions and section angle.
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/orient/orient_names.h"
#include "model/modelling/orient/rigid_moves.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

using namespace orient_names;

// Moves structural elements by type, transforming whichever of their ends, offsets, directions,
// axes and section angle the move affects. STROT is the dispatcher: it passes positions and
// directions to ROTPOS and ROTDIR, section angles to ROTBAN and the offset of a top joint to
// ROTDEL. Whether an element is the top of the move or a member matters, because a member's owner
// may be moving with it. The type of the top element is kept in a static record between calls, so
// the top call must come before the calls for its members.
constexpr int32_t kNodePosition = name_code("NPOS");
constexpr int32_t kJointOffset = name_code("DELP");
constexpr int32_t kOpenDirection = name_code("OPDI");
constexpr int32_t kCutPlane = name_code("CUTP");

constexpr int32_t kPrimaryNodeType = name_code("PNOD");
constexpr int32_t kSecondaryNodeType = name_code("SNOD");
constexpr int32_t kPointLoadType = name_code("SPLO");
constexpr int32_t kNodeLoadType = name_code("NOLO");
constexpr int32_t kNodeDisplacementType = name_code("NODI");
constexpr int32_t kReleaseType = name_code("RELE");
constexpr int32_t kPanelVertexType = name_code("PAVE");
constexpr int32_t kSectionVertexType = name_code("SEVE");
constexpr int32_t kPanelJointType = name_code("PALJ");
constexpr int32_t kSectionJointType = name_code("SELJ");

struct StrotRecord {
    // The type of the top element of the move under way.
    int32_t top_type = 0;
};

// One record for the whole program. It keeps its value after a move ends, until the next top call
// of STROT overwrites it.
StrotRecord& strot_record() {
    static StrotRecord record;
    return record;
}

void turn(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
          std::span<const float, 12> transform) {
    bool ok = false;
    ROTORI(attribute, element, type, transform.first<9>(), ok);
    db_clear_error();
}

// The orientation of a section or joint, or of a linear joint along its
// vertex's span; false when it cannot be had.
bool section_orientation(std::span<const int32_t, 2> element, int32_t type, mathlib::Mat3& orientation) {
    int32_t status = 0;
    // Linear joint vertices get their orientation from GLJORI by element; for the rest PINAOR is
    // asked, and only once GSJFDT has succeeded.
    if (type == kPanelVertexType || type == kSectionVertexType) {
        GLJORI(element, orientation, status);
    } else {
        GSJFDT(status);
        if (status == 0) PINAOR(orientation, status);
    }
    db_clear_error();
    return status == 0;
}

}  // namespace

int32_t section_angle_after(std::span<const float, 9> orientation, std::span<const float, 12> transform) {
    using namespace mathlib;
    // The rotation is applied here, so the orientation passed in must be the one from before the
    // move. Column 2 of the result is the section's axis and column 1 its own up direction.
    const Mat3 turned = multiply(rotation_of(transform), load(orientation));
    const Vec3 z = column(turned, 2);
    const Vec3 y = column(turned, 1);
    const Vec3 up{0.0F, 0.0F, 1.0F};
    // Takes u level and square to the axis. For a vertical axis up x z vanishes and could not be
    // normalised, so world Y stands in, and the natural up v then comes out as world Y.
    Vec3 u = std::fabs(std::fabs(dot(z, up)) - 1.0F) < 1e-7F ? cross(Vec3{0.0F, 1.0F, 0.0F}, z) : cross(up, z);
    normalise(u);
    Vec3 v = cross(z, u);
    normalise(v);
    float c = dot(v, y);
    // Rounding can push the cosine just past 1, where acos gives no number; 1.0000001 is brought
    // back to 1.
    if (std::fabs(c) > 1.0F) c = static_cast<float>(NINTCL(c));
    // Near 1 the cosine hardly changes with the angle: 2e-6 corresponds to about 0.002 radians, so
    // angles below roughly 11 hundredths of a degree become 0.
    if (std::fabs(std::fabs(c) - 1.0F) >= 2e-6F) {
        // The factor is 18000 / pi, from radians to hundredths of a degree. acos gives no sign, so
        // the cross product supplies it: for an axis along X, natural up is Z, a section up of -Y
        // gives 9000 and one of +Y gives -9000.
        int32_t angle = NINTCL(std::acos(c) * 5729.578F);
        if (dot(cross(y, v), z) > 0.0F) angle = -angle;
        return angle;
    }
    return c >= 0.0F ? 0 : 18000;
}

void ROTBAN(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 12> transform) {
    mathlib::Mat3 orientation{};
    // With no orientation to start from, the stored angle is left as it is.
    if (!section_orientation(element, type, orientation)) return;
    bool ok = false;
    BPUTI(kSectionAngle, section_angle_after(orientation, transform), element, type, ok);
}

void ROTDEL(std::span<const int32_t, 2> element, std::span<const float, 12> transform) {
    using namespace mathlib;
    std::array<float, 3> offset{};
    if (!ppoint_reads::three_reals(kJointOffset, offset)) return;
    // Stays at zero when the owner or its node position cannot be read; the transform then acts on
    // the offset alone.
    std::array<float, 3> origin{};
    {
        const ppoint_reads::StackKeeper kept;
        ElementRef owner{};
        if (read_reference(kOwner, owner) && go_to_reference(owner)) ppoint_reads::three_reals(kNodePosition, origin);
    }
    std::array<float, 3> moved{};
    // The offset is measured from the node, but the transform acts on points of the frame, so the
    // node position is added before and taken off after. With the node at (1000, 0, 0), offset (0,
    // 0, 100) and 90 degrees about Z, the end goes to (0, 1000, 100) and the offset becomes
    // (-1000, 1000, 100).
    const Vec3 absolute = add(load(origin), load(offset));
    TRAVEC(moved, transform, absolute);
    const Vec3 shifted = subtract(load(moved), load(origin));
    bool ok = false;
    BPUTRA(kJointOffset, shifted, 3, element, kPrimaryJointType, ok);
}

void STROT(std::span<const int32_t, 2> element, int32_t type, std::span<const float, 12> transform,
           bool translate_only, bool member) {
    const bool top = !member;
    // Member calls leave the record alone, so the vertex branches below can tell what kind of
    // element the move started from.
    if (top) strot_record().top_type = type;
    const int32_t top_type = strot_record().top_type;
    const auto positions = [&](std::initializer_list<int32_t> attributes) {
        for (const int32_t attribute : attributes) ROTPOS(attribute, element, type, transform);
    };
    const auto directions = [&](std::initializer_list<int32_t> attributes) {
        for (const int32_t attribute : attributes) ROTDIR(attribute, element, type, transform);
    };
    if (type == kSectionType) {
        if (!translate_only) {
            directions({kStartDirection, kEndDirection});
            // Done before the end positions are put: ROTBAN applies the rotation itself, and an
            // orientation taken from ends already moved would be turned twice.
            ROTBAN(element, type, transform);
        }
        positions({kStartPosition, kEndPosition});
    } else if (type == kPrimaryJointType) {
        if (translate_only) {
            // As a member the joint keeps its offset, which is relative to a node that is moving
            // too; as the top it moves against a node that stays.
            if (top) positions({kJointOffset});
            return;
        }
        ROTBAN(element, type, transform);
        directions({kOpenDirection, kCutPlane});
        if (top) {
            ROTDEL(element, transform);
        } else {
            // The node is moved by the same transform, so the offset is turned as a direction and
            // gets no shift.
            directions({kJointOffset});
        }
    } else if (type == kSecondaryJointType) {
        if (translate_only || !top) return;
        ROTBAN(element, type, transform);
        directions({kCutPlane});
    } else if (type == kFittingType) {
        if (!translate_only && top) ROTBAN(element, type, transform);
    } else if (type == kPrimaryNodeType) {
        positions({kNodePosition});
    } else if (type == kSecondaryNodeType) {
        // Returns explicitly; otherwise the last branch would try to move an orientation and a
        // position.
        return;
    } else if (type == kPanelType) {
        if (!translate_only) turn(kOrientation, element, type, transform);
        positions({kPosition});
    } else if (type == kPointLoadType) {
        // Forces and moments are directions, which a translation does not affect.
        if (!translate_only) directions({name_code("FORC"), name_code("MOME")});
    } else if (type == kDistributedLoadType) {
        if (!translate_only) {
            directions({name_code("SFOR"), name_code("EFOR"), name_code("SMOM"), name_code("EMOM")});
        }
    } else if (type == kNodeLoadType) {
        if (translate_only) return;
        turn(kLocalAxes, element, type, transform);
        directions({name_code("FORC"), name_code("MOME")});
    } else if (type == kNodeDisplacementType) {
        if (translate_only) return;
        turn(kLocalAxes, element, type, transform);
        directions({name_code("DISP"), name_code("ROTN")});
    } else if (type == kReleaseType) {
        if (translate_only) return;
        turn(kLocalAxes, element, type, transform);
        directions({name_code("DFLF"), name_code("RFLF")});
    } else if (type == kPanelVertexType) {
        // As a member, a vertex is touched just when the move began at a panel joint; in a move
        // begun at another type it is left unchanged.
        if (!top && top_type != kPanelJointType) return;
        if (translate_only) {
            positions({kPosition});
        } else {
            ROTBAN(element, type, transform);
        }
    } else if (type == kSectionVertexType) {
        if (!top && top_type != kSectionJointType) return;
        if (translate_only) {
            positions({kJointOffset});
        } else {
            ROTBAN(element, type, transform);
        }
    } else {
        // Types without a branch of their own are treated as ordinary elements, with an
        // orientation and a position.
        if (!translate_only) turn(kOrientation, element, type, transform);
        positions({kPosition});
    }
}

}  // namespace krv
