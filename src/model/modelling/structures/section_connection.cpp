// The connection and detaching of section ends, and the distances of the
// members that stand along a section.
#include <array>
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/section_connection.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/section_members.h"

namespace krv {
namespace section_connection {

using section_names::kConnectedElement;
using section_names::kEndConnection;
using section_names::kFixing;
using section_names::kJointFree;
using section_names::kNullWord;
using section_names::kStartConnection;

namespace {

constexpr float kSmallestSquare = 1e-10F;

// The logical that marks a joint held free, cleared when its section end
// leaves it.
void clear_free(std::span<const int32_t, 2> joint) {
    const DB_StackGuard kept;
    if (!go_to_reference(joint) || !logical_is_set(kJointFree) || !changeable_now({joint[0], joint[1]}, kJointFree)) {
        return;
    }
    bool ok = false;
    BPUTL(kJointFree, 0, joint, current_element_type(), ok);
}

void detach(int32_t section_type, std::span<const int32_t, 2> given_section, int32_t end,
            std::span<const int32_t, 2> joint, int32_t& error) {
    ElementRef section{given_section[0], given_section[1]};
    bool cleared = false;
    if (!is_null_reference(joint)) {
        const DB_StackGuard kept;
        if (go_to_reference(joint)) read_reference(kConnectedElement, section);
        clear_free(joint);
        cleared = true;
    }
    const DB_StackGuard kept;
    if (!go_to_reference(section)) {
        error = kConnectFailed;
        return;
    }
    const int32_t type = current_element_type();
    if (!cleared) {
        ElementRef present{};
        if (read_reference(end, present) && !is_null_reference(present)) clear_free(present);
    }
    bool ok = false;
    const int32_t word_attribute = end == section_names::kStartJoint ? kStartConnection : kEndConnection;
    // A section that cannot be changed now: its end's reference and word are
    // recorded, with no refusal shown.
    const bool changeable = changeable_now(section, word_attribute);
    if (changeable) {
        SETREF(section, type == 0 ? section_type : type, ElementRef{}, end, 0, 0, ok);
        BPUTW(word_attribute, kNullWord, section, type, ok);
    } else {
        BAKREF(section, type == 0 ? section_type : type, ElementRef{}, end, 0, 0, ok);
        record_reference_change(section, ElementRef{}, end, end);
    }
    if (changeable && ok) return;
    if (!changeable || refused_for_now()) {
        MPUTR(section, ElementRef{}, word_attribute, static_cast<float>(kNullWord));
        return;
    }
    error = kConnectFailed;
}

}  // namespace
}  // namespace section_connection

float NEWZ(std::span<const float, 3> old_start, std::span<const float, 3> old_end, std::span<const float, 3> moved,
           bool start_moved, float w) {
    const std::span<const float, 3> fixed = start_moved ? old_end : old_start;
    std::array<double, 3> r{};
    std::array<double, 3> s{};
    for (std::size_t i = 0; i < 3; ++i) {
        r[i] = static_cast<double>(moved[i]) - fixed[i];
        s[i] = static_cast<double>(start_moved ? old_start[i] : old_end[i]) - fixed[i];
    }
    const double r_square = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    const double s_square = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
    if (r_square < section_connection::kSmallestSquare || s_square < section_connection::kSmallestSquare) return w;
    const double r_length = std::sqrt(r_square);
    const double s_length = std::sqrt(s_square);
    const double cosine = (r[0] * s[0] + r[1] * s[1] + r[2] * s[2]) / (r_length * s_length);
    if (start_moved) return static_cast<float>(r_length - (s_length - w) * cosine);
    return static_cast<float>(w * cosine);
}

void STRCNT(int32_t section_type, std::span<const int32_t, 2> section, int32_t end, std::span<const int32_t, 2> joint,
            bool move_members, int32_t& error) {
    const structures::Trace trace("structures/STRCNT");
    namespace names = section_names;
    error = 0;
    if (end != names::kStartJoint && end != names::kEndJoint) {
        error = kConnectFailed;
        return;
    }
    const DB_StackGuard kept;
    if (is_null_reference(section) || is_null_reference(joint)) return section_connection::detach(section_type, section, end, joint, error);
    int32_t joint_type = 0;
    {
        const DB_StackGuard at_joint;
        if (!go_to_reference(joint)) {
            error = kFittingUnreadable;
            return;
        }
        joint_type = current_element_type();
    }
    if (joint_type == names::kFixing) return FXCONN(section_type, section, end, joint, move_members, error);
    JTCONN(section_type, section, end, joint, joint_type, move_members, error);
}

}  // namespace krv
