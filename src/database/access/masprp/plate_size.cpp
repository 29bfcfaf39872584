// The size of a plate, asked of the plate query with the level filter current.
#include <algorithm>

#include "database/access/mass_properties.h"
#include "database/access/masprp/mass_build_scopes.h"
#include "geometry/backend/plate_size.h"

namespace krv {

void QPLTSZ(std::span<const int32_t, 2> element, std::span<float, 2> extents, float& angle, int32_t& status) {
    std::fill(extents.begin(), extents.end(), 0.0F);
    angle = 0.0F;
    double length = 0.0;
    double width = 0.0;
    double degrees = 0.0;
    {
        const MassBuildScope scope(0, 0);
        status = queryPlateSize(element, length, width, degrees);
    }
    if (status != 0) return;
    extents[0] = static_cast<float>(length);
    extents[1] = static_cast<float>(width);
    angle = static_cast<float>(degrees);
}

}  // namespace krv
