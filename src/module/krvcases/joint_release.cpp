// A panel joint set free again keeps the place it was at: the offset it had
// from its own data is folded into its shift.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/section_frames.h"
#include "module/krvcases/joint_release.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kPanelJoint = name_code("PJOI");
constexpr int32_t kFreeFlag = name_code("JFRE");
constexpr int32_t kConnection = name_code("CREF");
constexpr int32_t kShift = name_code("DELP");

// The joint's shift as stored, zero when it has none.
std::array<float, 3> stored_shift() {
    std::array<float, 3> shift{};
    int32_t count = 0;
    DGETRA(kShift, shift, count);
    if (db_last_error() != 0 || count != 3) shift = {};
    db_clear_error();
    return shift;
}

}  // namespace

void fold_joint_offset(std::span<const int32_t, 2> element, int32_t type, int32_t attribute) {
    if (type != kPanelJoint || attribute != kFreeFlag) return;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return;
    int32_t free = 0;
    DGETL(kFreeFlag, free);
    std::array<int32_t, 2> connection{};
    if (db_last_error() == 0) DGETF(kConnection, connection);
    if (db_last_error() != 0 || (free & 1) == 0 || is_null_reference(connection)) {
        db_clear_error();
        return;
    }
    std::array<float, 3> origin{};
    int32_t status = 0;
    GJDORG(element, type, origin, status);
    db_clear_error();
    if (status != 0) return;
    // The place and frame are taken as the joint stands when it is not free.
    DPUTL(kFreeFlag, 0);
    std::array<float, 3> place{};
    PICOPS(place, status);
    std::array<float, 9> axes{};
    if (status == 0) GJTOR0(element, type, axes, status);
    db_clear_error();
    if (status == 0) {
        std::array<float, 3> shift = stored_shift();
        // The difference in the joint's own axes: the transposed frame, whose
        // columns are the axes, applied to it.
        for (std::size_t axis = 0; axis < 3; ++axis) {
            for (std::size_t i = 0; i < 3; ++i) shift[axis] += axes[3 * axis + i] * (place[i] - origin[i]);
        }
        DPUTRA(kShift, shift, 3);
    }
    DPUTL(kFreeFlag, free);
    if (status == 0) pline_cache_clear();
    db_clear_error();
}

}  // namespace krv
