// Flipping an element end for end.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_arith.h"
#include "model/modelling/orient/orient_names.h"
#include "model/modelling/orient/orientation.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace orient_names;

constexpr int32_t kStartDistance = name_code("SZDI");
constexpr int32_t kEndDistance = name_code("EZDI");
constexpr int32_t kDistance = name_code("ZDIS");

// Both values are read before either is put, so the second put still has the first one's old
// value. When either read fails, nothing is written. Values 100 and 250 end as 250 and 100.
void exchange_reals(int32_t first, int32_t second, std::span<const int32_t, 2> element, int32_t type) {
    float a = 0.0F;
    float b = 0.0F;
    if (!ppoint_reads::real(first, a) || !ppoint_reads::real(second, b)) return;
    bool ok = false;
    BPUTR(first, b, element, type, ok);
    BPUTR(second, a, element, type, ok);
}

// The members' distances along the section, measured from the other end.
void flip_members(float length) {
    struct Member {
        ElementRef element{};
        int32_t type = 0;
    };
    std::vector<Member> members;
    {
        // The keeper lives only in this inner block, so the section is current again before the
        // members are visited for writing.
        const ppoint_reads::StackKeeper kept;
        ppoint_reads::find_member([&]() {
            members.push_back({current_reference(), current_element_type()});
            // Answering false reports no match, so the search goes on and the list takes in the
            // later members too.
            return false;
        });
    }
    for (const Member& member : members) {
        const ppoint_reads::StackKeeper kept;
        if (!go_to_reference(member.element)) continue;
        if (member.type == kDistributedLoadType) {
            // The two distances trade places as they stand; the length plays no part here.
            exchange_reals(kStartDistance, kEndDistance, member.element, member.type);
            continue;
        }
        float distance = 0.0F;
        if (!ppoint_reads::real(kDistance, distance)) continue;
        bool ok = false;
        // A member at 500 on a section of length 3000 goes to 2500. A member whose distance can't
        // be read was skipped above.
        BPUTR(kDistance, length - distance, member.element, member.type, ok);
    }
}

void flip_section(std::span<const int32_t, 2> element, int32_t type) {
    ElementRef start_joint{};
    ElementRef end_joint{};
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    std::array<float, 3> start_direction{};
    std::array<float, 3> end_direction{};
    // The old values are all read before the first put, because the exchange would otherwise read
    // back what it had just written. Each pair has its own flag and is exchanged only when both
    // halves were read, so a missing half can't overwrite a good one.
    const bool joints = read_reference(kStartJoint, start_joint) && read_reference(kEndJoint, end_joint);
    const bool ends = ppoint_reads::three_reals(kStartPosition, start) && ppoint_reads::three_reals(kEndPosition, end);
    const bool directions = ppoint_reads::three_reals(kStartDirection, start_direction) &&
                            ppoint_reads::three_reals(kEndDirection, end_direction);
    const auto length = static_cast<float>(mathlib::length(mathlib::subtract(end, start)));
    flip_members(length);
    bool ok = false;
    if (joints) {
        BPUTF(kStartJoint, end_joint, element, type, ok);
        BPUTF(kEndJoint, start_joint, element, type, ok);
    }
    if (ends) {
        BPUTRA(kStartPosition, end, 3, element, type, ok);
        BPUTRA(kEndPosition, start, 3, element, type, ok);
    }
    if (directions) {
        BPUTRA(kStartDirection, end_direction, 3, element, type, ok);
        BPUTRA(kEndDirection, start_direction, 3, element, type, ok);
    }
}

}  // namespace

void STFLIP(std::span<const int32_t, 2> element, int32_t type) {
    if (type == kGenericSectionType) return;
    if (type == kSectionType) return flip_section(element, type);
    int32_t arrive = 0;
    int32_t leave = 0;
    if (!read_integer(kArrive, arrive) || !read_integer(kLeave, leave)) return;
    bool ok = false;
    // Both numbers are in hand before the first put: arrive 1 and leave 2 become 2 and 1. Leave is
    // put only if the arrive put succeeded, so a refused first put leaves the pair as it was.
    APUTI(kArrive, leave, element, type, ok);
    if (ok) APUTI(kLeave, arrive, element, type, ok);
}

}  // namespace krv
