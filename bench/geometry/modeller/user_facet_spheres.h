#pragma once
// The spheres that the mass and ray benchmarks measure: a primitive sphere of
// radius 50 faceted at a chord tolerance, its user facets as callers make
// them, and the same facets fan-triangulated for the plain loops.
#include <array>
#include <cstdint>
#include <vector>

#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_solid_user_facets.h"
#include "geometry/modeller/gm_super_facet.h"

namespace gm_bench {

using Triangle = std::array<D3_Point, 3>;

struct SphereFacets {
    int32_t sphere = 0;
    int32_t user = 0;
    int32_t facets = 0;
    std::vector<Triangle> triangles;
};

inline SphereFacets sphere_facets(double tolerance) {
    SphereFacets s;
    gm_SetDefaultFacetTolerance(tolerance);
    s.sphere = gm_CreateSphere(50);
    auto& sphere = *static_cast<GM_Item*>(gm_find_object(s.sphere));
    const auto made = GM_Item::computeFacets(sphere, GM_FacetRequest());
    GM_SolidUserFacets* user = GM_SolidUserFacets::solidPartOf(*made);
    s.user = user->id();
    const auto& held = static_cast<const GM_Facets&>(*user->userFacets());
    s.facets = held.numberOfFacets();
    for (int32_t f = 0; f < held.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = held.facet(f);
        for (int32_t i = 2; i < facet.numberOfUses(); ++i) {
            s.triangles.push_back({facet.fromPoint(0), facet.fromPoint(i - 1), facet.fromPoint(i)});
        }
    }
    return s;
}

// Facets per tolerance, made once for the whole run.
inline const SphereFacets& sphere_at(int64_t hundredths_of_mm) {
    static const SphereFacets coarse = sphere_facets(0.1);
    static const SphereFacets fine = sphere_facets(0.01);
    return hundredths_of_mm == 10 ? coarse : fine;
}

}  // namespace gm_bench
