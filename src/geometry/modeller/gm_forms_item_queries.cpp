#include "geometry/modeller/gm_forms_item_queries.h"

#include <algorithm>
#include <cfloat>
#include <vector>

#include "geometry/modeller/gm_cc_clash.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_forms_values.h"

namespace krv {

void GMQITM(int32_t object, int32_t& type, std::span<float, 10> values) {
    std::vector<double> found;
    gm_QueryItem(object, type, found);
    const std::size_t n = std::min(found.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) values[i] = gm_form_real(found[i]);
}

int32_t GMQLAB(int32_t item) { return gm_QueryLabel(item); }
int32_t GMQTYP(int32_t object) { return gm_QueryType(object); }
bool GMQITP(int32_t object, int32_t type) { return gm_QueryIsOfType(object, type); }
bool GMQEQL(int32_t item1, int32_t item2) { return gm_QueryEquals(item1, item2); }

void GMQLIM(int32_t item, std::span<const float, 12> transform, std::span<float, 3> low, std::span<float, 3> high) {
    const D3_Limits box = gm_QueryLimits(item, gm_form_transform(transform));
    if (box.isEmpty()) {
        std::fill(low.begin(), low.end(), FLT_MAX);
        std::fill(high.begin(), high.end(), -FLT_MAX);
        return;
    }
    gm_form_store(low, box.minCorner());
    gm_form_store(high, box.maxCorner());
}

bool GMQCLS(int32_t first, std::span<const float, 12> first_transform, int32_t second,
            std::span<const float, 12> second_transform, std::span<float, 3> point) {
    D3_Point found;
    if (!gm_QueryClash(first, gm_form_transform(first_transform), second, gm_form_transform(second_transform),
                       found)) {
        return false;
    }
    gm_form_store(point, found);
    return true;
}

bool GMQCLO(int32_t first, std::span<const float, 12> first_transform, int32_t second,
            std::span<const float, 12> second_transform, float distance, std::span<float, 3> point) {
    D3_Point found;
    if (!gm_QueryClose(first, gm_form_transform(first_transform), second, gm_form_transform(second_transform),
                       distance, found)) {
        return false;
    }
    gm_form_store(point, found);
    return true;
}

}  // namespace krv
