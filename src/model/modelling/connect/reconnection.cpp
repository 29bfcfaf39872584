// The reconnection of sections, joints, nozzles and vertices at and below the
// current element.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/catalogue_context.h"
#include "model/modelling/connect/reconnection.h"
#include "model/modelling/orient/member_walk.h"
#include "model/modelling/structures/section_connection.h"
#include "model/modelling/structures/section_ends.h"
#include "model/modelling/structures/section_names.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace reconnection {

namespace names = section_names;

namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kReattach = name_code("RECO");
constexpr int32_t kDetach = name_code("DISC");
constexpr int32_t kBothEnds = name_code("BOTH");
constexpr int32_t kGroup = name_code("GROU");
constexpr int32_t kSite = name_code("SITE");
constexpr int32_t kZone = name_code("ZONE");
constexpr int32_t kEquipment = name_code("EQUI");
constexpr int32_t kNozzle = name_code("NOZZ");
constexpr int32_t kFramework = name_code("FRMW");
constexpr int32_t kSubframework = name_code("SBFR");
constexpr int32_t kPanel = name_code("PANE");
constexpr int32_t kPanelLoop = name_code("PLOO");
constexpr int32_t kPanelJoint = name_code("PALJ");
constexpr int32_t kWorld = name_code("WORL");
constexpr int32_t kGroupWorld = name_code("GPWL");
constexpr int32_t kStructuralModule = 73;
constexpr int32_t kModelModule = 61;
constexpr int32_t kWrongType = 5;
constexpr int32_t kNotReconnected = 25;

bool is_joint(int32_t type) {
    return type == names::kFixing || type == names::kSubJoint || type == names::kPrimaryJoint ||
           type == names::kSecondaryJoint;
}

bool is_section(int32_t type) { return type == names::kSection || type == names::kGenericSection; }

bool is_vertex(int32_t type) { return type == names::kPanelVertex || type == names::kSectionVertex; }

// The types RECONX accepts, both containers to search below and elements that are reconnected
// themselves. RECON0 deals with joints and sections before it gets that far.
bool reconnectable(int32_t type) {
    switch (type) {
        case kGroup: case kSite: case kZone: case kEquipment: case kNozzle:
        case names::kStructure: case kFramework: case kSubframework: case names::kSection:
        case kPanel: case kPanelLoop: case names::kJointList: case kPanelJoint:
        case names::kPanelVertex: case names::kSectionVertex: return true;
        default: return false;
    }
}

void refuse_type() {
    MRSREF(1, current_reference());
    refuse_command(kStructuralModule, kWrongType);
}

void report_not_reconnected(int32_t type) {
    MRSHSH(1, type);
    ERROR(kStructuralModule, kNotReconnected, true);
}

// The joint an end of the current section refers to now.
ElementRef end_joint(int32_t end) {
    // RECONZ also calls this with the head and tail references of a branch, so it has to go on
    // working for a reference attribute of whatever element is current.
    ElementRef joint{};
    read_reference(end, joint);
    return joint;
}

// Calls STRCNT once for each chosen end and returns the sum of the errors, which callers test only
// against zero. Detaching hands over an empty joint; re-attaching hands over the joint the end
// already refers to, so that the connection is worked out again.
int32_t reattach_section(const ElementRef& section, int32_t type, int32_t ends, bool detach, bool move_members) {
    const DB_StackGuard kept;
    if (!go_to_reference(section)) return kConnectFailed;
    int32_t total = 0;
    for (const int32_t end : {names::kStartJoint, names::kEndJoint}) {
        if (ends != kBothEnds && ends != end) continue;
        // The joint is read from the current element, so the second pass depends on the section
        // still being current after the first STRCNT.
        const ElementRef joint = detach ? ElementRef{} : end_joint(end);
        int32_t error = 0;
        STRCNT(type, section, end, joint, move_members, error);
        // A failure at the start does not stop the end from being tried.
        total += error;
    }
    return total;
}

// One element met by the reconnection below a container.
void reconnect_one(const ElementRef& element, int32_t type) {
    // RECONZ and RECONV issue their own messages, so only the section's result is reported here.
    if (type == kNozzle) return RECONZ(element);
    if (is_vertex(type)) return RECONV(element);
    if (!is_section(type)) return;
    // Both ends and the moving of members are fixed here: the ends and move_members given to
    // RECON0 have no effect on what is found below a container.
    if (reattach_section(element, type, kBothEnds, false, true) != 0) report_not_reconnected(type);
}

// Works from the joint back to its section: reads the connected element, then looks for the end of
// that section whose reference names this joint. When neither end does, end stays the null word
// and STRCNT is still called with it.
void joint_end(const ElementRef& joint, int32_t operation, bool move_members, int32_t& error) {
    ElementRef section{};
    int32_t section_type = 0;
    int32_t end = names::kNullWord;
    {
        const DB_StackGuard kept;
        read_reference(names::kConnectedElement, section);
        if (!is_null_reference(section) && go_to_reference(section)) {
            section_type = current_element_type();
            if (end_joint(names::kStartJoint) == joint) {
                end = names::kStartJoint;
            } else if (end_joint(names::kEndJoint) == joint) {
                end = names::kEndJoint;
            }
        }
    }
    // Emptied only after the section's type and end have been found, because STRCNT still needs
    // those two when it detaches.
    if (operation == kDetach) section = {};
    STRCNT(section_type, section, end, joint, move_members, error);
}

}  // namespace
}  // namespace reconnection

// One record serves every caller; it is created on the first call and keeps its values between the
// steps of a command.
ReconnectionRecord& reconnection_record() {
    static ReconnectionRecord record;
    return record;
}

// Builds the request up in the shared record. Step 5 or 6 must come first, as it resets the
// record; 7 or 8 then narrows it to one end, 10 asks for members to move, and 9 carries it out.
// The steps 5, 7, 10, 9 end in RECON0 with RECO, the start joint and true.
void reconnection_step(int32_t step) {
    namespace rc = reconnection;
    ReconnectionRecord& record = reconnection_record();
    switch (step) {
        case 5:
        case 6:
            record.type = current_element_type();
            record.operation = step == 5 ? rc::kReattach : rc::kDetach;
            record.ends = rc::kBothEnds;
            record.move_members = false;
            // Detaching works only on a joint or a section, while step 5 takes any type because
            // RECON0 passes the others on to RECONX.
            if (step == 6 && !rc::is_joint(record.type) && !rc::is_section(record.type)) rc::refuse_type();
            return;
        case 7:
        case 8:
            // The test uses the type stored by step 5 or 6, not that of the element current now.
            // Only a section has two ends to choose from.
            if (!rc::is_section(record.type)) return rc::refuse_type();
            record.ends = step == 7 ? section_names::kStartJoint : section_names::kEndJoint;
            return;
        // RECON0 reads the current element and its type afresh, and the record is not cleared
        // afterwards.
        case 9: return RECON0(record.operation, record.ends, record.move_members);
        case 10: record.move_members = true; return;
        default: return;
    }
}

// Chooses the route by the current element's type. A joint ignores ends, since its end follows
// from the section's references, and RECONX receives none of the arguments.
void RECON0(int32_t operation, int32_t ends, bool move_members) {
    const reconnection::Trace trace("connect/RECON0");
    namespace rc = reconnection;
    const DB_StackGuard kept;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    int32_t error = 0;
    if (rc::is_joint(type)) {
        rc::joint_end(element, operation, move_members, error);
    } else if (rc::is_section(type)) {
        error = rc::reattach_section(element, type, ends, operation == rc::kDetach, move_members);
    } else if (operation == rc::kReattach) {
        RECONX();
    } else {
        return rc::refuse_type();
    }
    // After RECONX error is still 0, because that route reports its own failures.
    if (error != 0) rc::report_not_reconnected(type);
}

void RECONX() {
    const reconnection::Trace trace("connect/RECONX");
    namespace rc = reconnection;
    const DB_StackGuard kept;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    if (!rc::reconnectable(type)) {
        // The two world types get a message of their own; for another type the element itself is
        // named in the message.
        if (type == rc::kWorld || type == rc::kGroupWorld) {
            ERROR(rc::kModelModule, 78, true);
        } else {
            MRSREF(1, element);
            ERROR(rc::kModelModule, 79, true);
        }
        return;
    }
    // An element that can be reconnected itself is handled directly, without a walk through its
    // members.
    if (type == rc::kNozzle || rc::is_section(type) || rc::is_vertex(type)) return rc::reconnect_one(element, type);
    // Listed first and reconnected after: a reconnection writes, and the
    // p-points of a nozzle are read as the nozzle stands on its own.
    std::vector<ListedMember> found;
    walk_members([&found](const ListedMember& member) {
        if (member.type == rc::kNozzle || rc::is_section(member.type) || rc::is_vertex(member.type)) {
            found.push_back(member);
        }
        return true;
    });
    // A failure is reported inside the call and the loop goes on, so one bad element does not hold
    // up the others.
    for (const ListedMember& member : found) rc::reconnect_one(member.element, member.type);
}

// Evaluates the nozzle's first p-point, converts it into the frame of the connected branch, and
// writes it as the direction and position of the head or tail that names the nozzle. A nozzle with
// nothing connected returns without a message.
void RECONZ(std::span<const int32_t, 2> nozzle) {
    const reconnection::Trace trace("connect/RECONZ");
    namespace names = section_names;
    const DB_StackGuard kept;
    if (!go_to_reference(nozzle)) return;
    ElementRef branch{};
    if (!read_reference(names::kConnectedElement, branch) || is_null_reference(branch)) return;
    MRSREF(1, branch);
    // This message goes out before the checks below, so it does not mean that the branch end was
    // moved.
    MSSAGE(reconnection::kModelModule, 36, true);
    std::array<float, 3> direction{};
    std::array<float, 3> position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    {
        // The p-point is evaluated for the nozzle as its own type.
        const frame_reads::CatalogueContextKeeper context;
        CSTCT2(nozzle, current_element_type());
        CPOINT(1, direction, position, bore, connection, status);
    }
    if (status != 0) return ERROR(reconnection::kModelModule, 77, true);
    if (!go_to_reference(branch)) return ERROR(reconnection::kModelModule, 76, true);
    const int32_t type = current_element_type();
    if (type != names::kBranch) {
        MRSREF(1, branch);
        return ERROR(reconnection::kModelModule, 75, true);
    }
    std::array<float, 12> transform{};
    // The frame converted into comes first and the frame converted from second: from nozzle to
    // branch.
    CSTRAM(transform, branch, nozzle, status);
    db_clear_error();
    if (status != 0) return;
    std::array<float, 3> at{};
    TRAVEC(at, transform, position);
    // The position is converted first because it needs the translation held in these three
    // elements. A direction must only be turned: with a shift of 100 along x and no rotation,
    // position x 10 becomes 110 while direction (1, 0, 0) stays as it is.
    transform[9] = transform[10] = transform[11] = 0.0F;
    std::array<float, 3> along{};
    TRAVEC(along, transform, direction);
    // The branch is current here, and it must refer back to the nozzle. If head and tail both name
    // it, the head is taken.
    const bool head = reconnection::end_joint(names::kHeadReference) == ElementRef{nozzle[0], nozzle[1]};
    const bool tail = !head && reconnection::end_joint(names::kTailReference) == ElementRef{nozzle[0], nozzle[1]};
    if (!head && !tail) {
        MRSREF(1, branch);
        return ERROR(reconnection::kModelModule, 37, true);
    }
    const int32_t direction_attribute = head ? names::kHeadDirection : names::kTailDirection;
    const int32_t position_attribute = head ? names::kHeadPosition : names::kTailPosition;
    // Both attributes are checked before either is written, so a refusal for the position cannot
    // leave a changed direction behind.
    if (!BTSELE(direction_attribute, true) || !BTSELE(position_attribute, true)) return;
    bool ok = false;
    if (head) {
        STHEAD(direction_attribute, along, branch, type, ok);
        // The position is written only when the direction has gone in.
        if (ok) STHEAD(position_attribute, at, branch, type, ok);
    } else {
        STTAIL(direction_attribute, along, branch, type, ok);
        if (ok) STTAIL(position_attribute, at, branch, type, ok);
    }
}

}  // namespace krv
