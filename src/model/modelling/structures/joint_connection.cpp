// The attaching of a section end to a joint: the end moved onto the joint's
// p-line end or plane, its direction the joint's, the members re-spaced.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/modelling/structures/section_connection.h"
#include "model/modelling/structures/section_members.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_trace.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace joint_connection {

namespace names = section_names;
using Vec = std::array<float, 3>;

namespace {

constexpr int32_t kJointModule = 73;
constexpr int32_t kNoTransform = 216;
constexpr int32_t kParallel = 202;

// The three attributes written for one end of the section, so that the attaching itself need not
// ask which end it is.
struct EndAttributes {
    int32_t word;
    int32_t position;
    int32_t direction;
};

EndAttributes end_attributes(int32_t end) {
    if (end == names::kStartJoint) return {names::kStartConnection, names::kStartPosition, names::kStartDirection};
    // Whatever is not the start joint is taken as the end.
    return {names::kEndConnection, names::kEndPosition, names::kEndDirection};
}

// The joint's values the attaching needs, read on the joint (current).
struct JointValues {
    int32_t word = names::kNullWord;
    bool free = false;
    // Leads from the joint's frame into the section's.
    std::array<float, 12> transform{};
    // Direction and position are read in the joint's frame, but read_joint hands both over in the
    // section's.
    Vec direction{};
    int32_t key = 0;
    Vec position{};
};

// The connection word the joint's catalogue entry gives (NULL when none).
int32_t connection_word() {
    // The word is found by following references: from the joint to its catalogue entry, and from a
    // catalogue component one step further to the element it refers to. A reference that is absent
    // or cannot be followed, and a word of 0, give the null word.
    ElementRef reference{};
    if (!read_reference(names::kSectionReference, reference) || is_null_reference(reference)) return names::kNullWord;
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return names::kNullWord;
    if (current_element_type() == names::kCatalogueComponent) {
        ElementRef catalogue{};
        if (!read_reference(names::kCatalogueReference, catalogue) || !go_to_reference(catalogue)) {
            return names::kNullWord;
        }
    }
    int32_t word = 0;
    if (!read_integer(names::kJointConnection, word) || word == 0) return names::kNullWord;
    return word;
}

// The joint's own position where its p-line gives none.
int32_t fallback_position(int32_t type, Vec& position) {
    int32_t status = 0;
    if (type == names::kPrimaryJoint) {
        Vec offset{};
        // The offset belongs to the joint and the node position to its owner, so the offset is
        // read before the owner is made current. A node at (0,0,1000) with an offset of (0,50,0)
        // gives (0,50,1000).
        frame_reads::three_reals(names::kOffset, offset);
        const DB_StackGuard kept;
        if (!frame_reads::go_to_owner()) return kPlineDataMissing;
        frame_reads::three_reals(names::kNodePosition, position);
        for (std::size_t i = 0; i < 3; ++i) position[i] += offset[i];
        return 0;
    }
    if (type == names::kSecondaryJoint) {
        PISNPS(current_owner(), position, status);
        return status;
    }
    if (type == names::kSubJoint) {
        const DB_StackGuard kept;
        if (!frame_reads::go_to_owner()) return kPlineDataMissing;
        PICOPS(position, status);
        return status;
    }
    // Other joint types have no position of their own to fall back on.
    return kPlineDataMissing;
}

int32_t joint_position(int32_t type, int32_t key, Vec& position) {
    int32_t status = 0;
    ElementRef reference{};
    // Without a catalogue entry the position comes from PINAEN, and only missing p-line data leads
    // to the fallback; other statuses go back to the caller. With an entry, the p-line is looked
    // up by the joint's key.
    if (!read_reference(names::kSectionReference, reference) || is_null_reference(reference)) {
        PINAEN(position, status);
        if (status == kPlineDataMissing) status = fallback_position(type, position);
        return status;
    }
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    PIPLID(key, pline, set, status);
    // A key that the first lookup does not find is tried through the second before it is given up.
    if (status != 0) {
        int32_t named = key;
        PINAID(named, pline, set, status);
    }
    if (status == 0) PIPLEN(pline, position, status);
    return status;
}

// Needs the joint to be the current element, since most reads here take no reference. On failure
// the message has been shown here and the values are incomplete.
bool read_joint(std::span<const int32_t, 2> section, int32_t section_type, std::span<const int32_t, 2> joint,
                int32_t joint_type, JointValues& values) {
    values.word = connection_word();
    int32_t free = 0;
    DGETL(names::kJointFree, free);
    db_clear_error();
    // Only the lowest bit carries the truth value.
    values.free = (free & 1) != 0;
    bool ok = false;
    // Written back as it is, so that a joint without it takes it as false;
    // a joint that cannot be changed now keeps what it reads as.
    if (changeable_now({joint[0], joint[1]}, names::kJointFree)) {
        BPUTL(names::kJointFree, values.free ? names::kTrue : 0, joint, joint_type, ok);
    }
    int32_t status = 0;
    GSTRAM(section, section_type, joint, joint_type, values.transform, status);
    if (status != 0) {
        ERROR(kJointModule, kNoTransform, true);
        return false;
    }
    frame_reads::three_reals(names::kCuttingDirection, values.direction);
    read_integer(names::kJointLine, values.key);
    status = joint_position(joint_type, values.key, values.position);
    if (status != 0) {
        MRSHSH(1, values.key);
        ERROR(kJointModule, status, true);
        return false;
    }
    Vec moved{};
    TRAVEC(moved, values.transform, values.position);
    values.position = moved;
    std::array<float, 12> turn = values.transform;
    // Without its shift the transform only turns, which is what a direction needs; the position
    // above took the whole transform.
    turn[9] = turn[10] = turn[11] = 0.0F;
    TRAVEC(moved, turn, values.direction);
    values.direction = moved;
    return true;
}

// Where the section's axis meets the joint's plane.
bool onto_plane(const Vec& start, const Vec& end, const JointValues& joint, Vec& position) {
    Vec axis{end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    int32_t ierr = 0;
    VNORM(axis, ierr);
    // A section whose ends coincide has no axis, so its stored start direction is used; the
    // section must therefore be current.
    if (ierr != 0) frame_reads::three_reals(names::kStartDirection, axis);
    float along = 0.0F;
    // The plane is given by its normal and the dot product of normal and position. With a start at
    // (0,0,0), axis and normal (0,0,1) and the joint at (50,0,3000), that product is 3000 and the
    // end lands at (0,0,3000): the sideways 50 plays no part.
    ISPLLN(start, axis, joint.direction, VDOT(joint.direction, joint.position), along, ierr);
    // An axis lying along the plane never meets it.
    if (ierr != 0) {
        ERROR(kJointModule, kParallel, true);
        return false;
    }
    PTONLN(start, axis, along, position);
    return true;
}

// The offset between the joint's p-line and the section's p-line of the key.
void add_pline_offset(std::span<const int32_t, 2> joint, int32_t key, Vec& position) {
    std::array<int32_t, 2> joint_line{};
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    {
        // The joint's line is looked up on the joint and the section's line on the section, so the
        // guard has to end before the second lookup. Whenever a line or the offset is not found,
        // the position stays as it was.
        const DB_StackGuard kept;
        if (!go_to_reference(joint)) return;
        int32_t joint_key = key;
        PIJLID(joint_key, joint_line, set, status);
    }
    if (status != 0) return;
    std::array<int32_t, 2> section_line{};
    PIPLID(key, section_line, set, status);
    if (status != 0) {
        int32_t named = key;
        PINAID(named, section_line, set, status);
    }
    if (status != 0) return;
    Vec offset{};
    float angle = 0.0F;
    PIPOF3(joint_line, section_line, offset, angle, status);
    db_clear_error();
    if (status != 0) return;
    for (std::size_t i = 0; i < 3; ++i) position[i] += offset[i];
}

// Gives each member a new distance from the old ends and the moved point. Deferred values go to
// the work file against the joint; otherwise they are written to the member, and one that cannot
// be reached is passed over.
void respace_members(const std::vector<MemberDistance>& members, const Vec& start, const Vec& end, const Vec& moved,
                  bool start_moved, bool deferred, std::span<const int32_t, 2> joint) {
    for (const MemberDistance& member : members) {
        const float value = NEWZ(start, end, moved, start_moved, member.value);
        if (deferred) {
            MPUTR(member.member, joint, member.attribute, value);
            continue;
        }
        const DB_StackGuard kept;
        if (!go_to_reference(member.member)) continue;
        bool ok = false;
        APUTR(member.attribute, value, member.member, member.type, ok);
    }
}

}  // namespace
}  // namespace joint_connection

// Sets the reference, reads the joint, finds the end's new position, then either writes word,
// position, direction and member distances to the section or records them all for later.
void JTCONN(int32_t section_type, std::span<const int32_t, 2> section, int32_t end,
            std::span<const int32_t, 2> joint, int32_t joint_type, bool move_members, int32_t& error) {
    const structures::Trace trace("structures/JTCONN");
    namespace jc = joint_connection;
    namespace names = section_names;
    error = 0;
    // Generic sections are left untouched, with no error reported.
    if (section_type == names::kGenericSection) return;
    const DB_StackGuard kept;
    if (!go_to_reference(section)) {
        error = kFittingUnreadable;
        return;
    }
    // The old ends and the members' distances are read before anything is written, because the
    // re-spacing at the close compares them with the new position.
    jc::Vec start{};
    jc::Vec finish{};
    frame_reads::three_reals(names::kStartPosition, start);
    frame_reads::three_reals(names::kEndPosition, finish);
    const std::vector<MemberDistance> members = move_members ? member_distances({section[0], section[1]})
                                                              : std::vector<MemberDistance>{};
    // A section that cannot be changed now has its end's reference recorded
    // with the rest, and no refusal shown: the joint's side is repaired or
    // recorded as usual.
    const jc::EndAttributes attributes = jc::end_attributes(end);
    const bool changeable = changeable_now({section[0], section[1]}, attributes.word);
    bool ok = false;
    if (changeable) {
        SETREF(section, section_type, joint, end, 0, 0, ok);
    } else {
        BAKREF(section, section_type, joint, end, 0, 0, ok);
        // The end is passed both as the attribute and as the side, whose keyword then closes the
        // record.
        record_reference_change(section, joint, end, end);
    }
    jc::JointValues values;
    {
        const DB_StackGuard at_joint;
        if (!go_to_reference(joint)) {
            error = kFittingUnreadable;
            return;
        }
        if (!jc::read_joint(section, section_type, joint, joint_type, values)) return;
    }
    const bool at_start = end == names::kStartJoint;
    jc::Vec position = values.position;
    // A free joint's end goes to the joint's position itself; otherwise the end stays on the
    // section's axis and stops at the joint's plane.
    if (!values.free && !jc::onto_plane(start, finish, values, position)) return;
    // The word is written first because its outcome decides the rest: a refusal that holds only
    // for now sends everything to the work file, while another refusal ends the attaching before
    // the end has moved.
    if (changeable) BPUTW(attributes.word, values.word, section, section_type, ok);
    if (!changeable || !ok) {
        if (changeable && !refused_for_now()) {
            BPUERR(attributes.word);
            error = kConnectFailed;
            return;
        }
        // The work file takes single values as reals, so the word is converted.
        MPUTR(section, joint, attributes.word, static_cast<float>(values.word));
        MPUTRA(section, joint, attributes.position, position, 3);
        MPUTRA(section, joint, attributes.direction, values.direction, 3);
        jc::respace_members(members, start, finish, position, at_start, true, joint);
        return;
    }
    if (values.free) jc::add_pline_offset(joint, values.key, position);
    BPUTRA(attributes.position, position, 3, section, section_type, ok);
    // The direction is tried only after the position was taken, and the one test below covers
    // both.
    if (ok) BPUTRA(attributes.direction, values.direction, 3, section, section_type, ok);
    if (!ok) {
        error = kConnectFailed;
        return;
    }
    // Comes last, so that members are re-spaced only once the end really stands at its new
    // position.
    jc::respace_members(members, start, finish, position, at_start, false, joint);
}

}  // namespace krv
