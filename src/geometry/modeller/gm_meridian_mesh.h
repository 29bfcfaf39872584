#pragma once
// The meridians and parallels that the sphere and the spherical dish share.
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d3_point_vector.h"

// Adds, below the vertex north, n meridians of rows points each, meridian p
// at the longitude 2 pi p / n and point(longitude, q) its point q from the
// top. Each meridian in turn: per point its vertex, its meridian edge from
// the one above (from north for q = 0) and, from meridian 1 on, the parallel
// from the previous meridian's point q with the facet between them (a
// triangle under north); with a south vertex (-1 for none), the meridian's
// edge down to it and the triangle there. The strip from meridian n - 1 back
// to meridian 0 comes last. Every edge is Invisible, every facet carries
// label. Answers the parallels of the lowest row, the strip that closes the
// ring first.
// The sines and cosines that the points of a meridian mesh are made of: of
// each row's colatitude, worked out once, and of the longitude of the
// meridian being built, worked out when it changes; the same values as
// std::sin and std::cos of the same angles every time.
class GM_MeridianAngles {
public:
    struct Sines {
        double sin_longitude = 0.0;
        double cos_longitude = 0.0;
        double sin_colatitude = 0.0;
        double cos_colatitude = 0.0;
    };

    // rows colatitudes, that of row q being colatitude(q).
    GM_MeridianAngles(int32_t rows, const std::function<double(int32_t q)>& colatitude);
    // The values at longitude on row q (0 to rows - 1).
    const Sines& at(double longitude, int32_t q) {
        if (!haveLongitude_ || !(longitude == longitude_)) newLongitude(longitude);
        const auto row = static_cast<std::size_t>(q);
        values_.sin_colatitude = sinColatitude_[row];
        values_.cos_colatitude = cosColatitude_[row];
        return values_;
    }

private:
    void newLongitude(double longitude);

    std::vector<double> sinColatitude_;
    std::vector<double> cosColatitude_;
    double longitude_ = 0.0;
    bool haveLongitude_ = false;
    Sines values_;
};

std::vector<int32_t> gm_add_meridian_mesh(GM_Facets& facets, int32_t n, int32_t rows, int32_t north, int32_t south,
                                          int32_t label,
                                          const std::function<D3_Point(double longitude, int32_t q)>& point);
