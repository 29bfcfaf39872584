// The angle of a component against the range the specification's angle
// selection gives it.
#include "checks/angle_checks.h"

#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"

namespace krv {

namespace {

constexpr float kAngleSlack = 0.001F;

}  // namespace

void CHKANG(int32_t /*type*/, std::span<const int32_t, 2> specification, float angle, int32_t& result,
            float& minimum, float& maximum) {
    const DataconTrace trace("datacon/CHKANG");
    using namespace datacon;
    result = 0;
    minimum = 0.0F;
    maximum = 0.0F;
    const KeptStack kept;
    if ((specification[0] == 0 && specification[1] == 0) || !go_to(specification)) {
        result = -1;
    } else {
        // Up the selections until the one that selects on the angle; a
        // damaged owner chain ends the climb with no range.
        for (int32_t step = 0; step < kDeepestWalk; ++step) {
            CheckReference below{};
            CheckReference owner{};
            int32_t owner_type = 0;
            if (!read_own(below) || !read_owner(owner) || !go_to(owner) || !read_type(owner_type) ||
                owner_type != kSpecSelector) {
                break;
            }
            int32_t question = 0;
            DGETI(kQuestion, question);
            if (!kernel_ok() || question != kAngle) continue;
            if (go_to(below)) {
                DGETR(kMaximumAnswer, maximum);
                if (!kernel_ok()) maximum = 0.0F;
                DGETR(kAnswer, minimum);
                if (!kernel_ok()) minimum = 0.0F;
                if (angle - maximum > kAngleSlack) result = 1;
                if (minimum - angle > kAngleSlack) result = 2;
            }
            break;
        }
    }
}

}  // namespace krv
