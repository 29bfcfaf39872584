#pragma once
// A search of a bolting specification for one bolt item, with the answers a
// joint's bolt selection gives ABC's M16 bolting (the type word, a diameter
// of 16, the temperature 0 and the item's bolt type): the baselines of the
// bolting benchmarks make the searches their joints' bolting must make.
#include <array>
#include <cstdint>
#include <string_view>

#include "database/kernel/interface/current_element_calls.h"
#include "model/catalogue/specification_search.h"
#include "system/text/name_codes.h"

namespace krv::bench {

// 0 when the search found a component; the current element is kept.
inline int32_t search_bolt_item(const std::array<int32_t, 2>& root, std::string_view type, bool report) {
    SPINI();
    int32_t status = 0;
    constexpr std::array<int32_t, 4> kBolt{'B', 'O', 'L', 'T'};
    SPATX(name_code("TYPE"), kBolt, 4, 0, status);
    float diameter = 16.0F;
    SPATT(name_code("BDIA"), diameter, 0, status);
    float temperature = 0.0F;
    SPATT(name_code("TEMP"), temperature, 0, status);
    const std::array<int32_t, 4> word{type[0], type[1], type[2], type[3]};
    SPATX(name_code("BTYP"), word, 4, 0, status);
    SPUSER();
    std::array<int32_t, 2> result{};
    int32_t saved = 0;
    DSAVE(saved);
    SPSEAR(root, report, name_code("DEFR"), result, status);
    DRESTO(saved);
    return status;
}

}  // namespace krv::bench
