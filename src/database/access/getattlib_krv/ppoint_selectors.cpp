// The p-point selectors of the modelling family: not built yet, every
// selector finds no p-point.
#include "database/access/getattlib_krv/ppoint_selectors.h"

#include <algorithm>

namespace krv {

bool read_selected_ppoint(GetterElement /*element*/, int32_t /*type*/, PpointSelector /*selector*/,
                          int32_t /*qualifier*/, uint32_t /*parts*/, SelectedPpoint& ppoint, int32_t& status) {
    ppoint = SelectedPpoint{};
    status = 0;
    return false;
}

bool selected_ppoint_transform(GetterElement /*element*/, int32_t /*type*/, const SelectedPpoint& /*ppoint*/,
                               GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 12> transform,
                               int32_t& status) {
    std::fill(transform.begin(), transform.end(), 0.0F);
    status = 231;
    return false;
}

bool read_ppoint_in_frame(GetterElement element, int32_t type, PpointSelector selector, int32_t qualifier,
                          uint32_t parts, GetterElement /*wrt*/, int32_t /*wrt_type*/, SelectedPpoint& ppoint,
                          int32_t& status) {
    return read_selected_ppoint(element, type, selector, qualifier, parts, ppoint, status);
}

}  // namespace krv
