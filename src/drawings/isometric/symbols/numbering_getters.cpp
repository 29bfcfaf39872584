// The part numbering's attribute getters: of the current element, or in the
// spool-record mode of the referenced element through the general getters.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMostValues = 20;
// The one attribute the spool-record mode reads in the element's own type;
// every other is read in the specification component's.
constexpr int32_t kServedAttribute = name_code("PTNO");
constexpr int32_t kDefaultContext = name_code("SPCO");
constexpr int32_t kBranchCode = name_code("BRAN");
// The two array attributes read under other codes in the spool-record mode.
constexpr std::array<std::array<int32_t, 2>, 2> kArraySubstitutes = {{
    {name_code("PTNB"), name_code("PTNO")},
    {name_code("XMTREF"), name_code("XMTR")},
}};

}  // namespace

void PNGETI(int32_t mode, int32_t attribute, const std::array<int32_t, 2>& element, int32_t element_type,
            int32_t& value, int32_t& status) {
    value = 0;
    status = 0;
    if (mode <= 0) {
        DGETI(attribute, value);
        if (db_last_error() != 0) {
            db_clear_error();
            value = 0;
            status = 1;
        }
        return;
    }
    const bool own_type = element_type != kBranchCode && attribute == kServedAttribute;
    GATIN1(element, own_type ? element_type : kDefaultContext, attribute, value, status);
    if (status != 0) {
        value = 0;
        if (own_type) ERROR(83, 499, true);
    }
}

void PNGETA(int32_t mode, int32_t attribute, const std::array<int32_t, 2>& element, int32_t element_type,
            std::span<int32_t> values, int32_t& count) {
    count = 0;
    const auto room = std::min<std::size_t>(values.size(), kMostValues);
    if (mode <= 0) {
        // The kernel takes the count in as the room it may fill.
        count = static_cast<int32_t>(room);
        DGETIA(attribute, values.first(room), count);
        if (db_last_error() != 0) {
            db_clear_error();
            count = 0;
        }
        return;
    }
    int32_t asked = attribute;
    for (const auto& [from, to] : kArraySubstitutes)
        if (attribute == from) asked = to;
    int32_t status = 0;
    GATIAR(element, element_type, asked, values.first(room), count, status);
    if (status != 0) count = 0;
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(room));
}

}  // namespace krv
