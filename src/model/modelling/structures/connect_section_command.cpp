// The structural connect command: a section end to a joint or fixing, or
// detached; at a joint, the section identified.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/command_abort.h"
#include "model/modelling/structures/section_connection.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace connect_section {

namespace names = section_names;

namespace {

constexpr int32_t kModule = 73;
constexpr int32_t kNotConnected = 25;

// The command's connect_section_command_record; the move-members option lasts from command to
// command.
struct SectionConnectRecord {
    ElementRef section{};
    int32_t section_type = 0;
    ElementRef joint{};
    int32_t joint_type = 0;
    // Holds kStartJoint or kEndJoint; steps 1 and 4 do not reset it.
    int32_t end = 0;
    bool move_members = false;
    bool no_element = false;  // DISCONNECT: the end is detached, nothing identified
};

SectionConnectRecord& connect_section_command_record() {
    static SectionConnectRecord state;
    return state;
}

bool is_section(int32_t type) { return type == names::kSection || type == names::kGenericSection; }

bool is_joint(int32_t type) {
    return type == names::kFixing || type == names::kSubJoint || type == names::kPrimaryJoint ||
           type == names::kSecondaryJoint;
}

// Reports only. Steps 1 and 4 add LABORT themselves, while a wrong type identified in step 5 or 6
// gives the message without it.
void refuse_type(int32_t type) {
    MRSHSH(1, type);
    ERROR(kModule, kNotConnected, true);
}

// False means the failure has already been reported and LABORT called, so the caller only has to
// return.
bool identified(ElementRef& element, int32_t& type) {
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status == 0) return true;
    MOLMES(status);
    LABORT();
    return false;
}

void connect(const ElementRef& section, int32_t section_type, const ElementRef& joint) {
    SectionConnectRecord& state = connect_section_command_record();
    int32_t error = 0;
    STRCNT(section_type, section, state.end, joint, state.move_members, error);
    // The type reported is that of the element current after STRCNT, not the section_type passed
    // in.
    if (error != 0) refuse_type(current_element_type());
}

void connect_section_command_run(int32_t step) {
    SectionConnectRecord& state = connect_section_command_record();
    ElementRef other{};
    int32_t type = 0;
    switch (step) {
        case 1:
            state.section = current_reference();
            state.section_type = current_element_type();
            // Steps 1 and 4 each clear the other's reference, so the record holds a section or a
            // joint, not both. Clearing no_element also stops an earlier step 9 from carrying over
            // into this command.
            state.joint = {};
            state.no_element = false;
            if (!is_section(state.section_type)) {
                refuse_type(state.section_type);
                LABORT();
            }
            return;
        case 2: state.end = names::kStartJoint; return;
        case 3: state.end = names::kEndJoint; return;
        case 4:
            state.joint = current_reference();
            state.joint_type = current_element_type();
            state.section = {};
            state.no_element = false;
            if (!is_joint(state.joint_type)) {
                refuse_type(state.joint_type);
                LABORT();
            }
            return;
        case 5:
            // Tested before identification: a detach passes a null joint and asks for no element.
            // Step 9 must therefore come after step 1, which clears the flag.
            if (state.no_element) return connect(state.section, state.section_type, ElementRef{});
            if (!identified(other, type)) return;
            if (!is_joint(type)) return refuse_type(type);
            return connect(state.section, state.section_type, other);
        case 6:
            if (!identified(other, type)) return;
            if (!is_section(type)) return refuse_type(type);
            // The mirror of step 5: the joint comes from the record and the section is identified.
            // Steps 4, 3 and 6 thus connect the identified section's end joint to the recorded
            // joint.
            return connect(other, type, state.joint);
        case 7: state.move_members = true; return;
        case 8: state.move_members = false; return;
        case 9: state.no_element = true; return;
        default: return;
    }
}

}  // namespace
}  // namespace connect_section

void STRCO(int32_t& step) {
    const structures::Trace trace("structures/STRCO");
    connect_section::connect_section_command_run(step);
}

}  // namespace krv
