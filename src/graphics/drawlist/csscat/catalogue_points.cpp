// P-points, p-lines and the origin of catalogue members.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/csscat/catalogue_roles.h"
#include "graphics/drawlist/csscat/catalogue_segments.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using PointsTrace = RoutineTrace<kGeneralCommandsFlag>;
namespace roles = catalogue_roles;

// The drawn symbols keep their matrix.
constexpr bool kKeepMatrix = true;
// A 4 by 4 identity laid out in sixteen words. Words 12 to 14 (from 0) are the start position,
// here the origin, and CSPLIN overwrites them.
constexpr std::array<float, kPlineRecordWords> kDefaultPlineRecord = {1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F,
                                                                      0.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F,
                                                                      0.0F, 0.0F, 0.0F, 1.0F};
constexpr std::array<float, 3> kDefaultPlineDirection = {0.0F, 0.0F, 1.0F};
constexpr std::array<float, 3> kOriginDirection = {0.0F, 0.0F, 1.0F};

// The identity rotation at the position, as a homogeneous matrix.
std::array<float, 16> placed_at(std::span<const float, 3> position) {
    std::array<float, 16> matrix{};
    MUNIT(std::span<float, 9>(matrix.data(), 9));
    // The position follows the nine rotation words directly, in words 9 to 11. It must be there
    // before CONV, which turns these twelve words into the sixteen of the homogeneous form.
    matrix[9] = position[0];
    matrix[10] = position[1];
    matrix[11] = position[2];
    CONV(matrix);
    return matrix;
}

void draw_ppoint(std::span<const float, 3> position, std::span<const float, 3> direction, int32_t number) {
    std::array<float, 16> matrix = placed_at(position);
    // Copied before WDPPNT runs, so the number is placed from the same matrix whatever the symbol
    // call does with its own.
    std::array<float, 16> text_matrix = matrix;
    WDPPNT(matrix, number, direction);
    WDPPTX(text_matrix, number);
}

}  // namespace

void ITCDRA(int32_t type, int32_t kind, bool origin) {
    const PointsTrace trace("csscat/ITCDRA");
    // Set ahead of the origin test, so the origin symbol takes the style as well.
    pelvane::GLSATT(pelvane::kAttributeStyle, kind);
    // The origin flag outranks the type: the current element is then a set, which neither branch
    // below would draw.
    if (origin) {
        CSPZER();
        return;
    }
    if (IPTCOM(type) == 1) {
        int32_t number = 0;
        read_integer(roles::kPpointNumber, number);
        std::array<float, 3> position{};
        std::array<float, 3> direction{};
        float bore = 0.0F;
        int32_t connection = 0;
        int32_t extra = 0;
        int32_t second_extra = 0;
        int32_t status = 0;
        SPPT(position, direction, bore, connection, extra, second_extra, 0, status);
        // Success is judged by status, a local value that clearing the kernel error does not
        // touch. A p-point that cannot be evaluated draws nothing.
        db_clear_error();
        if (status == 0) draw_ppoint(position, direction, number);
    } else if (type == roles::kPlineType) {
        std::array<float, 3> direction{};
        std::array<float, kPlineRecordWords> record{};
        int32_t key = 0;
        CSPLIN(direction, record, key);
        // The text gets its own copy, taken before WDPLIN is handed the record.
        std::array<float, kPlineRecordWords> text_matrix = record;
        WDPLIN(kKeepMatrix, record, direction);
        WDPLTX(0, text_matrix, key);
    }
}

void CSPZER() {
    const PointsTrace trace("csscat/CSPZER");
    draw_ppoint(std::array<float, 3>{}, kOriginDirection, 0);
}

// Works on the current element, which must be the p-line. The start is the p-line's own PX and PY
// added to the position RVPLAX returns: with PX 10, PY 5 and a returned (2, 0, 0) it becomes (12,
// 5, 0). The whole record is rewritten, so its contents on entry do not matter.
void CSPLIN(std::span<float, 3> direction, std::span<float, kPlineRecordWords> record, int32_t& key) {
    const PointsTrace trace("csscat/CSPLIN");
    std::ranges::copy(kDefaultPlineRecord, record.begin());
    const float x = YPARAM(roles::kPositionX);
    const float y = YPARAM(roles::kPositionY);
    key = 0;
    read_integer(roles::kPlineKey, key);
    // Read from the record just reset, so this is the origin. If the direction code cannot be
    // resolved, the start is simply (PX, PY, 0).
    const std::array<float, 3> default_position{record[kPlineStartWord], record[kPlineStartWord + 1],
                                                record[kPlineStartWord + 2]};
    std::array<float, 3> position{};
    RVPLAX(roles::kPlineDirection, direction, kDefaultPlineDirection, position, default_position);
    int32_t error = 0;
    // Scales the direction to unit length, whether it came from a code or from the default.
    VNORM(direction, error);
    record[kPlineStartWord] = x + position[0];
    record[kPlineStartWord + 1] = y + position[1];
    // The p-line has no third parameter here, so the height is that of the resolved position
    // alone.
    record[kPlineStartWord + 2] = position[2];
    db_clear_error();
}

}  // namespace krv
