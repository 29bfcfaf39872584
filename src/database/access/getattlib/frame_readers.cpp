// Stored positions, directions and orientations, carried from the frame of
// the element's owner into the frame of a wrt element.
#include <algorithm>
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

bool no_element(GetterElement element) { return element[0] == 0 && element[1] == 0; }

void unit_transform(std::span<float, 12> transform) {
    MUNIT(transform.first<9>());
    VUNIT(transform.last<3>(), 0);
}

// Up to three stored reals; false (the kernel error cleared) when there are
// none to read.
bool three_reals(int32_t attribute, std::array<float, 3>& values, int32_t& count) {
    values = {0.0F, 0.0F, 0.0F};
    count = 3;
    DGETRA(attribute, values, count);
    if (db_last_error() == 0) return true;
    db_clear_error();
    count = 0;
    return false;
}

// GATTRO's transform for the wrt element; false (found false, the status
// set) when it cannot be formed.
bool wrt_transform(GetterElement wrt, std::span<float, 12> transform, bool& found, int32_t& status) {
    GATTRO(wrt, 0, transform, status);
    if (status == 0) return true;
    found = false;
    return false;
}

}  // namespace

void GATTRO(GetterElement wrt, int32_t /*companion*/, std::span<float, 12> transform, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATTRO");
    status = 0;
    if (no_element(wrt)) {
        unit_transform(transform);
        return;
    }
    std::array<int32_t, 2> self{};
    int32_t type = 0;
    DGETF(kDbSettingReference, self);
    DGETI(kDbSettingHardType, type);
    std::array<int32_t, 2> owner{};
    int32_t owner_type = 0;
    int32_t owner_status = 0;
    if (db_last_error() == 0) DBOWNR(self, type, owner, owner_type, owner_status);
    if (db_last_error() != 0 || owner_status != 0) {
        db_clear_error();
        status = getter_status::no_owner;
        return;
    }
    if (owner[0] == wrt[0] && owner[1] == wrt[1]) {
        unit_transform(transform);
        return;
    }
    int32_t frame_status = 0;
    CSTRAM(transform, wrt, owner, frame_status);
    if (frame_status != 0) {
        db_clear_error();
        status = getter_status::no_frame;
    }
}

void GATRPO(int32_t attribute, GetterElement wrt, std::span<float, 3> value, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRPO");
    found = true;
    status = 0;
    std::array<float, 3> stored{};
    int32_t count = 0;
    if (!three_reals(attribute, stored, count)) {
        found = false;
        return;
    }
    if (count < 1) {
        found = false;
        status = getter_status::no_value;
        return;
    }
    if (no_element(wrt)) {
        std::copy(stored.begin(), stored.end(), value.begin());
        return;
    }
    std::array<float, 12> transform{};
    if (wrt_transform(wrt, transform, found, status)) TRAVEC(value, transform, stored);
}

void GATRDI(int32_t attribute, GetterElement wrt, std::span<float, 3> value, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATRDI");
    found = true;
    status = 0;
    std::array<float, 3> stored{};
    int32_t count = 0;
    if (!three_reals(attribute, stored, count) || count != 3) {
        found = false;
        status = getter_status::no_value;
        return;
    }
    if (no_element(wrt)) {
        std::copy(stored.begin(), stored.end(), value.begin());
        return;
    }
    std::array<float, 12> transform{};
    if (wrt_transform(wrt, transform, found, status)) {
        MVMULT(value, std::span<const float, 12>(transform).first<9>(), stored);
    }
}

void GATROR(int32_t attribute, GetterElement wrt, std::span<float, 3> value, bool& found, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATROR");
    found = true;
    status = 0;
    std::array<float, 3> angles{};
    int32_t count = 0;
    if (!three_reals(attribute, angles, count)) {
        found = false;
        return;
    }
    std::array<float, 12> transform{};
    if (!wrt_transform(wrt, transform, found, status)) return;
    std::array<float, 9> stored{};
    std::array<float, 9> turned{};
    GTORI1(stored, angles);
    MMUL33(turned, std::span<const float, 12>(transform).first<9>(), stored);
    PTORI1(turned, value);
}

}  // namespace krv
