// Orientation attributes read as matrices and stored back as three angles.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

// Element (row, column), from 1, of a matrix held by columns.
float at(std::span<const float, 9> m, int row, int column) {
    return m[static_cast<std::size_t>(3 * (column - 1) + row - 1)];
}

// Degrees in (-180, 180] of an angle in radians from atan2 or the +-90 rule.
float degrees(double radians) {
    auto d = static_cast<float>(radians * 57.29578);
    if (d > 180.0F) d -= 360.0F;
    return d;
}

}  // namespace

void GETORI(int32_t attribute, std::span<float, 9> orientation, int32_t& status) {
    const Trace trace("dbreflib/GETORI");
    frame_reads::Vector angles{};
    bool read = false;
    {
        const frame_reads::CatalogueContextKeeper context;
        read = frame_reads::three_reals(attribute, angles);
    }
    status = read ? 0 : kFrameUnreachable;
    if (read) {
        GTORI1(orientation, angles);
    } else {
        MUNIT(orientation);
    }
}

bool orientation_or_default(int32_t attribute, std::span<float, 9> orientation) {
    const Trace trace("dbreflib/orientation_or_default");
    frame_reads::Vector angles{};
    int32_t count = 3;
    {
        const frame_reads::CatalogueContextKeeper context;
        DGETRA(attribute, angles, count);
    }
    const bool failed = db_last_error() != 0;
    db_clear_error();
    if (!failed && count == 3) {
        GTORI1(orientation, angles);
        return true;
    }
    MUNIT(orientation);
    return !failed && count == 0;
}

void ORIPUT(int32_t attribute, std::span<const float, 9> orientation, std::span<const int32_t, 2> element,
            int32_t type, bool& ok) {
    const Trace trace("dbreflib/ORIPUT");
    const double m11 = at(orientation, 1, 1);
    const double m12 = at(orientation, 1, 2);
    const double m21 = at(orientation, 2, 1);
    const double m22 = at(orientation, 2, 2);
    const double m31 = at(orientation, 3, 1);
    const double m32 = at(orientation, 3, 2);
    const double m33 = at(orientation, 3, 3);
    std::array<float, 3> angles{};
    if (std::abs(1.0 - std::abs(m31)) >= 1e-8) {
        angles[0] = degrees(std::atan2(m32, m33));
        angles[2] = degrees(std::atan2(m21, m11));
        angles[1] = std::abs(m31) >= 1e-6 ? degrees(std::atan2(-m31, std::sqrt(m11 * m11 + m21 * m21))) : 0.0F;
    } else {
        // About Y by a right angle only the sum of the other two turns shows;
        // it all goes to Z.
        angles[0] = 0.0F;
        angles[1] = degrees((m31 + 2.0) * std::numbers::pi / 2.0);
        angles[2] = degrees(std::atan2(-m12, m22));
    }
    BPUTRA(attribute, angles, 3, element, type, ok);
}

void ROTORI(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
            std::span<const float, 9> rotation, bool& ok) {
    const Trace trace("dbreflib/ROTORI");
    frame_reads::Matrix current{};
    int32_t status = 0;
    GETORI(attribute, current, status);
    frame_reads::Matrix turned{};
    MMUL33(turned, rotation, current);
    ORIPUT(attribute, turned, element, type, ok);
}

}  // namespace krv
