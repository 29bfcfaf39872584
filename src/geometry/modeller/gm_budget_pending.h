/*
 * Calls the builder only up to a fixed facet count: 4194304 facets are still built, while one more
 * gives an internal fault and an empty facet set without calling it.
 */
#pragma once
// Stand-in for the shared facet budget until it lands.
#include <cstdint>
#include <memory>
#include <string_view>

#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"

template <class Build>
std::unique_ptr<GM_Facets> gm_facets_within_budget(std::string_view source, int32_t line, int64_t facets,
                                                   const GM_FacetRequest& /*request*/, Build&& build) {
    if (facets > 4194304) {
        gm_internal_fault(source, line);
        return std::make_unique<GM_Facets>();
    }
    return build();
}
