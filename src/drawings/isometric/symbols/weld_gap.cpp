// The distance from a component's start p-point to the next welded
// connection in the walking direction, across branch ends: -1.0 when a
// flanged or loose joint comes first or the walk cannot go on.
#include <array>

#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/bolting.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Distances are zero or more, so a negative value can stand for no weld.
constexpr float kNoWeld = -1.0F;
constexpr int32_t kNozzleType = name_code("NOZZ");
constexpr int32_t kHeadRef = name_code("HREF");
constexpr int32_t kTailRef = name_code("TREF");
constexpr int32_t kHeadPos = name_code("HPOS");
constexpr int32_t kTailPos = name_code("TPOS");
// A corrupt model whose branches connect in a ring must not keep the search
// going for ever.
constexpr int32_t kMostMembers = 100000;

// Uses the transform of the current element, so the point must be in that element's coordinates
// and the call must come before the walk moves on.
void to_world(std::array<float, 3>& point) {
    std::array<float, 12> transform{};
    int32_t status = 0;
    WSTRAM(transform, status);
    db_clear_error();
    const std::array<float, 3> local = point;
    TRAVEC(point, transform, local);
}

// The current element's p-point in world; false when it cannot be read.
bool world_ppoint(int32_t number, std::array<float, 3>& position, int32_t& connection) {
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    int32_t status = 0;
    GTPPOS(element, type, number, position, status);
    // The connection is read only when the position was, and the error state is cleared in both
    // cases; the status alone carries the failure out.
    if (status == 0) GTPCON(element, type, number, connection, status);
    db_clear_error();
    if (status != 0) return false;
    to_world(position);
    return true;
}

char connection_letter(int32_t connection) {
    std::array<int32_t, 8> text{};
    int32_t length = 0;
    HSHTXT(connection, text, static_cast<int32_t>(text.size()), length);
    // An empty connection text gives a blank, which matches none of the letters tested.
    return length > 0 ? static_cast<char>(text[0] & 0xff) : ' ';
}

// -2 when the p-point's connection decides nothing; else the answer.
float decide(int32_t number, std::span<const float, 3> start) {
    std::array<float, 3> position{};
    int32_t connection = 0;
    if (!world_ppoint(number, position, connection)) return kNoWeld;
    const char letter = connection_letter(connection);
    if (letter == 'F' || letter == 'L') return kNoWeld;
    if (letter == 'W') return PTDIST(start, position);
    return -2.0F;
}

}  // namespace

// Tests the far p-point of the current component, then of each next member, until one decides. The
// distance is measured from the first component's start point, not added up along the route, so
// bends in between do not lengthen it.
float GETWAF(int32_t direction, int32_t start_attribute, int32_t far_attribute, bool flag) {
    const DB_StackGuard keep;
    int32_t start_number = 0;
    std::array<float, 3> start{};
    int32_t unused = 0;
    // The start point is fixed in world coordinates before the walk leaves the component, since
    // later members and branches may have other transforms.
    if (!read_integer(start_attribute, start_number) || !world_ppoint(start_number, start, unused)) return kNoWeld;
    int32_t walk = direction;
    int32_t far = far_attribute;
    for (int32_t step = 0; step < kMostMembers; ++step) {
        int32_t far_number = 0;
        // The attribute names the far p-point, but its number belongs to the member, so it is read
        // again at each one.
        if (!read_integer(far, far_number)) return kNoWeld;
        const float answer = decide(far_number, start);
        if (answer != -2.0F) return answer;
        // The next member is reached through the owner: up to the branch, then down one in the
        // walking direction. A failed move down is taken as the end of the branch, with the branch
        // now current.
        if (!return_up()) return kNoWeld;
        if (move_down(walk, 1)) continue;
        // The end of the branch: what its end in the walking direction meets.
        const ElementRef branch = current_reference();
        const bool forward = walk == kDbDirectionForward;
        ElementRef connected{};
        std::array<float, 3> end{};
        int32_t status = 0;
        // Walking forward leaves by the tail, walking the other way by the head; an unconnected
        // end gives no weld.
        if (!read_reference(forward ? kTailRef : kHeadRef, connected) || is_null_reference(connected)) return kNoWeld;
        std::array<float, 3> local{};
        const std::array<int32_t, 2> none{};
        GATPOS(branch, kBranchType, forward ? kTailPos : kHeadPos, 0, none, 0, local, status);
        if (status != 0) return kNoWeld;
        end = local;
        if (!go_to_reference(connected)) return kNoWeld;
        const int32_t type = current_element_type();
        if (type == kBranchType) {
            // With flag set the search stays within the first branch, though a connected element
            // that is not a branch is still tested below.
            if (flag) return kNoWeld;
            int32_t move = 0;
            int32_t facing = 0;
            int32_t other = 0;
            bool fail = false;
            PRTGBE(branch, end, connected, move, walk, facing, other, fail);
            if (fail || !go_to_reference(connected) || !move_down(move, 1)) return kNoWeld;
            // The next branch may be entered from its other end, so the far attribute is replaced
            // along with the direction before the loop tests its first member.
            far = facing;
            continue;
        }
        // A nozzle is tested at p-point 1; for other types the p-point that meets the branch end
        // is looked up.
        int32_t ppoint = 1;
        if (type != kNozzleType) {
            bool fail = false;
            PRTGPP(branch, end, connected, ppoint, 0, fail);
            if (fail) return kNoWeld;
        }
        const float last = decide(ppoint, start);
        // There is no member to go on to beyond such an element, so an undecided connection
        // becomes no weld and -2.0 does not reach the caller.
        return last == -2.0F ? kNoWeld : last;
    }
    return kNoWeld;
}

}  // namespace krv
