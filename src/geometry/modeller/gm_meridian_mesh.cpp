/*
 * Fills the tables of row sines and cosines once, then refreshes the longitude pair when at meets
 * a new angle.
 */
#include "geometry/modeller/gm_meridian_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/modeller/gm_edge.h"

GM_MeridianAngles::GM_MeridianAngles(int32_t rows, const std::function<double(int32_t q)>& colatitude) {
    // A negative rows would become a huge size_t in reserve; clamped to 0, it leaves both tables
    // empty.
    const auto count = static_cast<std::size_t>(std::max(rows, 0));
    sinColatitude_.reserve(count);
    cosColatitude_.reserve(count);
    for (int32_t q = 0; q < rows; ++q) {
        const double c = colatitude(q);
        sinColatitude_.push_back(std::sin(c));
        cosColatitude_.push_back(std::cos(c));
    }
}

void GM_MeridianAngles::newLongitude(double longitude) {
    values_.sin_longitude = std::sin(longitude);
    values_.cos_longitude = std::cos(longitude);
    longitude_ = longitude;
    haveLongitude_ = true;
}
