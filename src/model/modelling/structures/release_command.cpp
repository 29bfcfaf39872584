// The release command: six release bits of a section end or a release
// element, stored with their count in hundreds (bits 1, 2 and 32 as 335).
#include <bit>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/project/command_abort.h"
#include "model/modelling/structures/section_ends.h"
#include "model/modelling/structures/section_names.h"
#include "model/modelling/structures/structure_trace.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"

namespace krv::release_command {

using section_names::kEndRelease;
using section_names::kNodeRelease;
using section_names::kRelease;
using section_names::kSection;
using section_names::kStartRelease;

namespace {

constexpr int32_t kReleaseModule = 73;
constexpr int32_t kReleaseWrongType = 3;
constexpr int32_t kCountWeight = 100;
constexpr int32_t kReleaseBits = 0x3F;

struct ReleaseRecord {
    float sign = 1.0F;
    ElementRef element{};
    int32_t type = 0;
    int32_t attribute = 0;
    int32_t value = 0;
};

ReleaseRecord& release_command_record() {
    static ReleaseRecord state;
    return state;
}

void choose(int32_t type, int32_t attribute) {
    if (release_command_record().type != type) return refuse_command(kReleaseModule, kReleaseWrongType);
    release_command_record().attribute = attribute;
}

void release_command_run(int32_t& step) {
    const structures::Trace trace("structures/SRELE");
    ReleaseRecord& state = release_command_record();
    switch (step) {
        case 11:
            state = ReleaseRecord{};
            state.element = current_reference();
            state.type = current_element_type();
            return;
        case 1: return choose(kSection, kStartRelease);
        case 2: return choose(kSection, kEndRelease);
        case 3: return choose(kRelease, kNodeRelease);
        case 12:
            if (!read_integer(state.attribute, state.value)) return LABORT();
            state.value %= kCountWeight;
            return;
        case 10: state.sign *= TKSIGN(); return;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            const int32_t bit = 1 << (step - 4);
            if (state.sign > 0.0F) {
                state.value |= bit;
            } else {
                state.value &= ~bit;
            }
            state.sign = 1.0F;
            return;
        }
        case 13: {
            // The count is that of the six bits, whatever else the stored value held.
            const int32_t count = std::popcount(static_cast<uint32_t>(state.value & kReleaseBits));
            bool ok = false;
            BPUTI(state.attribute, count * kCountWeight + state.value, state.element, state.type, ok);
            return;
        }
        default: return;
    }
}

}  // namespace
}  // namespace krv::release_command

void krv::SRELE(int32_t& step) { release_command::release_command_run(step); }
