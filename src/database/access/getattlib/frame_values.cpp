// Positions, directions and orientations, in the frame of a wrt element.
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

using StoredThree = void (*)(int32_t, GetterElement, std::span<float, 3>, bool&, int32_t&);
using PseudoThree = void (*)(GetterElement, int32_t, int32_t, int32_t, GetterElement, int32_t, std::span<float, 3>,
                             bool&, int32_t&);

void three(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
           int32_t companion, ValueKind kind, std::span<float, 3> value, int32_t& status, StoredThree stored_reader,
           PseudoThree dispatcher) {
    const GetterFrame frame;
    GATBEG(element, type, attribute, 1, 3, status);
    const bool uda = attribute > kLastSystemAttribute;
    if (status == 0 && uda) {
        bool carried = false;
        LXTEST(type, attribute, carried);
        if (!carried) status = getter_status::not_answered;
    }
    bool found = false;
    if (status == 0) {
        int32_t resolved = attribute;
        bool stored = false;
        bool pseudo = false;
        GATTYP(attribute, kind, resolved, stored, pseudo, status);
        if (status == 0 && stored) stored_reader(resolved, wrt, value, found, status);
        if (status == 0 && !found && pseudo) {
            dispatcher(element, type, resolved, qualifier, wrt, companion, value, found, status);
        }
        if (status == 0 && !found) status = uda ? getter_status::no_value : getter_status::not_answered;
    }
    if (status != 0) getter_inserts(element, attribute);
}

}  // namespace

void GATPOS(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATPOS");
    three(element, type, attribute, qualifier, wrt, companion, ValueKind::position, value, status, GATRPO, GATPPO);
}

void GATDIR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATDIR");
    three(element, type, attribute, qualifier, wrt, companion, ValueKind::direction, value, status, GATRDI, GATPDI);
}

void GATORI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATORI");
    three(element, type, attribute, qualifier, wrt, companion, ValueKind::orientation, value, status, GATROR,
          GATPOR);
}

void GATPS1(GetterElement element, int32_t type, int32_t attribute, std::span<float, 3> value, int32_t& status) {
    GATPOS(element, type, attribute, 0, kGetterNoWrt, 0, value, status);
}

void GATDR1(GetterElement element, int32_t type, int32_t attribute, std::span<float, 3> value, int32_t& status) {
    GATDIR(element, type, attribute, 0, kGetterNoWrt, 0, value, status);
}

void GATOR1(GetterElement element, int32_t type, int32_t attribute, std::span<float, 3> value, int32_t& status) {
    GATORI(element, type, attribute, 0, kGetterNoWrt, 0, value, status);
}

void GATPSQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<float, 3> value,
            int32_t& status) {
    GATPOS(element, type, attribute, qualifier, kGetterNoWrt, 0, value, status);
}

void GATDRQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<float, 3> value,
            int32_t& status) {
    GATDIR(element, type, attribute, qualifier, kGetterNoWrt, 0, value, status);
}

void GATORQ(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<float, 3> value,
            int32_t& status) {
    GATORI(element, type, attribute, qualifier, kGetterNoWrt, 0, value, status);
}

void GTDORI(int32_t attribute, std::span<float, 9> matrix, int32_t& status) {
    const GetattlibTrace trace("getattlib/GTDORI");
    std::array<int32_t, 2> self{};
    int32_t type = 0;
    DGETF(kDbSettingReference, self);
    DGETI(kDbSettingHardType, type);
    db_clear_error();
    std::array<float, 3> angles{};
    GATOR1(self, type, attribute, angles, status);
    if (status != 0) {
        MUNIT(matrix);
        return;
    }
    GTORI1(matrix, angles);
}

}  // namespace krv
