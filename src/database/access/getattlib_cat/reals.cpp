// The reals of catalogue elements. For now only the attribute's own real
// array: held by the element, else read on its catalogue component; every
// other real is 201.
#include <algorithm>
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kListRoom = 100;

// The array as the current element holds it: false (the kernel error
// cleared) when it holds none.
bool held_array(int32_t attribute, std::array<float, kListRoom>& list, int32_t& count) {
    count = kListRoom;
    DGETRA(attribute, list, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    if (!read) count = 0;
    return read;
}

}  // namespace

void CATPRE(GetterElement /*element*/, int32_t type, int32_t attribute, int32_t /*qualifier*/, GetterElement /*wrt*/,
            int32_t /*wrt_type*/, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    if (attribute != name_code("PARA")) {
        pseudo_not_served(found, status);
        return;
    }
    std::array<float, kListRoom> list{};
    int32_t held = 0;
    if (!held_array(attribute, list, held)) {
        GATGOC(type, status);
        if (status != 0) {
            found = false;
            return;
        }
        held_array(attribute, list, held);
    }
    held = std::clamp(held, 0, kListRoom);
    if (static_cast<std::size_t>(held) > values.size()) {
        pseudo_fail(getter_status::too_small, found, status);
        return;
    }
    std::copy_n(list.begin(), held, values.begin());
    count = held;
}

}  // namespace krv
