// A real read up the owner chain of the element's catalogue component: the
// value at the level just below the owner whose number is the qualifier.
#include <array>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/real_rows.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_access.h"
#include "runtime/messages/message_routines.h"

namespace krv::modelling_rows {
namespace {

constexpr std::array<int32_t, 3> kChainCodes{name_code("CHHEI"), name_code("CHDIA"), name_code("CHDIAM")};
constexpr std::array<int32_t, 3> kChainValues{name_code("PHEI"), name_code("PDIA"), name_code("PDIA")};
constexpr int32_t kCatalogueKind = name_code("CATR");
constexpr int32_t kLevelNumber = name_code("NUMB");
constexpr int32_t kNumberUnread = 150;
// A corrupt owner cycle would never reach the number: the walk gives up
// where every other owner walk of the module does.
constexpr int32_t kMostSteps = 1000;

}  // namespace

bool chain_rows(RealRequest& request) {
    const int which = index_of(kChainCodes, request.attribute);
    if (which < 0) return false;
    if (!room_for(request, 1)) return true;
    std::array<int32_t, 2> component{};
    int32_t status = 0;
    GATCAT(request.element, request.type, kCatalogueKind, component, status);
    const GetterFrame frame;
    if (status == 0) DGOTO(component);
    if (status != 0 || db_last_error() != 0) {
        db_clear_error();
        request.found = false;
        request.status = getter_status::not_reached;
        return true;
    }
    const int32_t value_attribute = kChainValues[static_cast<std::size_t>(which)];
    for (int32_t step = 0; step < kMostSteps; ++step) {
        float value = 0.0F;
        DGETR(value_attribute, value);
        if (db_last_error() != 0) break;
        int32_t climbed = 0;
        CRETUR(climbed);
        int32_t number = 0;
        if (climbed == 0) DGETI(kLevelNumber, number);
        if (climbed != 0 || db_last_error() != 0) {
            const int32_t error = db_last_error();
            db_clear_error();
            MRSINT(1, error);
            request.found = false;
            request.status = kNumberUnread;
            return true;
        }
        if (number == request.qualifier) {
            request.values[0] = value;
            request.count = 1;
            return true;
        }
    }
    db_clear_error();
    MRSHSH(2, request.qualifier);
    request.found = false;
    request.status = getter_status::chain_ends;
    return true;
}

}  // namespace krv::modelling_rows
