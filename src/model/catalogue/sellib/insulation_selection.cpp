// The selection of an insulation component by bore and temperature, asked
// for every element that an insulated view draws: the last answer is kept.
#include <array>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/sellib/specification_reads.h"
#include "model/catalogue/specification_search.h"

namespace krv {
namespace {

using namespace specification;

constexpr std::array<int32_t, 4> kInsulationType = {'I', 'N', 'S', 'U'};

// The last call's arguments (the bore as the search made it nominal) and
// answer.
struct InsulationCacheRecord {
    Reference specification{};
    float value = 0.0F;
    float bore = 0.0F;
    int32_t status = 0;
    Reference result{};
};

InsulationCacheRecord& insulation_cache() {
    static InsulationCacheRecord record;
    return record;
}

}  // namespace

void SELIPC(std::span<const int32_t, 2> specification, float value, float& bore, std::span<int32_t, 2> result,
            int32_t& status) {
    InsulationCacheRecord& cache = insulation_cache();
    if (specification[0] == cache.specification[0] && specification[1] == cache.specification[1] &&
        value == cache.value && bore == cache.bore) {
        status = cache.status;
        if (status == 0) {
            result[0] = cache.result[0];
            result[1] = cache.result[1];
        }
        return;
    }
    const Reference asked{specification[0], specification[1]};
    const float asked_value = value;
    SPINI();
    int32_t added = 0;
    SPATX(kElementType, kInsulationType, static_cast<int32_t>(kInsulationType.size()), 0, added);
    SPATT(kBore, bore, 1, added);
    float further = value;
    SPATT(kFurtherValue, further, 0, added);
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    Reference found{};
    int32_t searched = 0;
    SPSEAR(asked, false, kInsulationSelection, found, searched);
    DRESTO(saved);
    db_clear_error();
    status = searched == 0 ? 0 : 1;
    if (status == 0) {
        result[0] = found[0];
        result[1] = found[1];
    }
    cache = {asked, asked_value, bore, status, status == 0 ? found : Reference{0, 0}};
}

}  // namespace krv
