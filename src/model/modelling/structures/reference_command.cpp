// The reference command: one structural reference of the current element
// set to an identified element, the reference and its back reference chosen
// from the element types.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/command_abort.h"
#include "model/modelling/structures/section_insertion.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structural_references.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace reference_command {

namespace names = section_names;

namespace {

constexpr int32_t kReferenceModule = 73;
constexpr int32_t kReferenceWrongType = 3;
constexpr int32_t kNotAJoint = 23;
constexpr int32_t kAttachment = name_code("ATTA");
constexpr int32_t kReferenceNotSet = 21;

constexpr std::array<int32_t, 14> kConnectable{
    names::kFixing,      names::kPanelFitting,  name_code("ELBO"), name_code("OLET"), names::kBranch,
    kAttachment,         name_code("FILT"),     name_code("FLAN"), name_code("REDU"), name_code("BEND"),
    name_code("VTWA"),   name_code("TEE"),      names::kFitting,   name_code("NOZZ")};
constexpr std::array<int32_t, 4> kHangerParts{names::kFitting, kAttachment, names::kPanelFitting, names::kFixing};

struct ReferenceRecord {
    ElementRef element{};
    int32_t type = 0;
    ElementRef target{};
    int32_t target_type = 0;
    int32_t attribute = 0;
    int32_t back = 0;
    bool pair_to_check = false;  // HEAD or TAIL: the pair is tested once the target is known
};

ReferenceRecord& reference_command_record() {
    static ReferenceRecord state;
    return state;
}

bool among(std::span<const int32_t> types, int32_t type) { return std::find(types.begin(), types.end(), type) != types.end(); }

bool reference_is_joint(int32_t type) {
    return type == names::kFixing || type == names::kSubJoint || type == names::kPrimaryJoint ||
           type == names::kSecondaryJoint;
}

void reference_choose(int32_t attribute) {
    ReferenceRecord& state = reference_command_record();
    state.attribute = attribute;
    state.back = 0;
    state.pair_to_check = false;
}

bool pair_allowed() {
    const ReferenceRecord& state = reference_command_record();
    const bool hanger_part = among(kHangerParts, state.type);
    return (state.target_type == names::kHanger && hanger_part) || (state.target_type == names::kBranch && !hanger_part);
}

void reference_command_run(int32_t step) {
    ReferenceRecord& state = reference_command_record();
    switch (step) {
        case 1:
            state = ReferenceRecord{};
            state.element = current_reference();
            state.type = current_element_type();
            return;
        case 2: {
            state.element = current_reference();
            state.type = current_element_type();
            int32_t status = 0;
            IDGTEV(state.target, state.target_type, status);
            if (status == 0) return;
            MOLMES(status);
            return LABORT();
        }
        case 6: return reference_choose(names::kConnectedElement);
        case 9: return reference_choose(names::kHeadReference);
        case 10: return reference_choose(names::kTailReference);
        case 12:
            if (state.type != names::kPanelFitting) return refuse_command(kReferenceModule, kReferenceWrongType);
            return reference_choose(name_code("CFRA"));
        case 13:
            if (state.type != name_code("COFI")) return refuse_command(kReferenceModule, kReferenceWrongType);
            return reference_choose(name_code("PFRE"));
        case 14:
            state.target = {};
            state.target_type = 0;
            return;
        case 4:
        case 5:
            if (!reference_is_joint(state.type)) return refuse_command(kReferenceModule, kNotAJoint);
            state.back = step == 4 ? names::kStartJoint : names::kEndJoint;
            return;
        case 7:
        case 8:
            if (!among(kConnectable, state.type)) {
                MRSHSH(1, names::kConnectedElement);
                return refuse_command(41, 232);
            }
            state.back = step == 7 ? names::kHeadReference : names::kTailReference;
            state.pair_to_check = true;
            return;
        case 3: {
            if (state.pair_to_check && !pair_allowed()) return refuse_command(kReferenceModule, kReferenceWrongType);
            if (state.back == 0) {
                if (state.target_type == names::kHanger) {
                    state.back = names::kHeadReference;
                } else if (reference_is_joint(state.target_type) &&
                           (state.type == names::kSection || state.type == names::kGenericSection)) {
                    state.back = names::kStartJoint;
                }
            }
            bool ok = false;
            go_to_reference(state.element);
            SETREF(state.element, state.type, state.target, state.attribute, state.back, 0, ok);
            if (ok) return;
            MRSHSH(1, state.attribute);
            MOLMES(kReferenceNotSet);
            return LABORT();
        }
        default: return;
    }
}

}  // namespace
}  // namespace reference_command

void SCREF(int32_t& step) {
    const structures::Trace trace("structures/SCREF");
    reference_command::reference_command_run(step);
}

}  // namespace krv
