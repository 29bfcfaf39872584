// The words of catalogue elements: the parameter list as whole numbers.
#include <array>
#include <algorithm>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kWordParameters = name_code("WPAR");
constexpr int32_t kParameterList = name_code("PARA");

}  // namespace

void CATPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cat/CATPWD");
    found = true;
    status = 0;
    count = 0;
    if (attribute != kWordParameters) {
        pseudo_not_served(found, status);
        return;
    }
    std::array<float, kGetterRealRoom> reals{};
    int32_t held = 0;
    bool read = false;
    GATPRE(element, type, kParameterList, 0, element, type, reals, held, read, status);
    if (status == 0 && !read) status = getter_status::no_value;
    held = std::clamp(held, 0, kGetterRealRoom);
    if (status == 0 && static_cast<std::size_t>(held) > values.size()) status = getter_status::too_small;
    if (status == 0) {
        for (int32_t i = 0; i < held; ++i)
            values[static_cast<std::size_t>(i)] = modelling_rows::whole_word(reals[static_cast<std::size_t>(i)]);
        count = held;
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
