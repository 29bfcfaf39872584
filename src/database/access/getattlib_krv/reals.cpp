// The reals of modelling elements. For now only the catalogue parameter
// lists: stored on the element, else (the component's lists) on its
// catalogue component; every other real is 201.
#include <algorithm>
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kListRoom = 100;
constexpr std::array<int32_t, 3> kListsOfComponents{name_code("PARA"), name_code("APARA"), name_code("OPARA")};
constexpr std::array<int32_t, 2> kListsOfElements{name_code("DAPARA"), name_code("DOPARA")};

bool stored_list(int32_t attribute, std::array<float, kListRoom>& list, int32_t& count) {
    count = kListRoom;
    DGETRA(attribute, list, count);
    const bool read = db_last_error() == 0 && count > 0;
    db_clear_error();
    return read;
}

}  // namespace

void KRVPRE(GetterElement /*element*/, int32_t type, int32_t attribute, int32_t /*qualifier*/, GetterElement /*wrt*/,
            int32_t /*wrt_type*/, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    count = 0;
    const bool component_list =
        std::find(kListsOfComponents.begin(), kListsOfComponents.end(), attribute) != kListsOfComponents.end();
    const bool element_list =
        std::find(kListsOfElements.begin(), kListsOfElements.end(), attribute) != kListsOfElements.end();
    if (!component_list && !element_list) {
        pseudo_not_served(found, status);
        return;
    }
    std::array<float, kListRoom> list{};
    int32_t held = 0;
    if (!stored_list(attribute, list, held) && component_list) {
        int32_t reached = 0;
        GATGOC(type, reached);
        if (reached == 0) stored_list(attribute, list, held);
    }
    held = std::clamp(held, 0, kListRoom);
    if (held == 0) {
        found = false;
        return;
    }
    if (static_cast<std::size_t>(held) > values.size()) {
        pseudo_fail(getter_status::too_small, found, status);
        return;
    }
    std::copy_n(list.begin(), held, values.begin());
    count = held;
}

}  // namespace krv
