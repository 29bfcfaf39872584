#pragma once
// Faceting that runs out of memory: the segment counts have no cap, so a
// large radius over a fine tolerance can ask for more records than there is
// room for. That is an internal fault of the faceting source and gives the
// empty structure, so callers never see a half-built solid.
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"

template <class Build>
std::unique_ptr<GM_FacetStructure> gm_facet_guarded(std::string_view source, int32_t line,
                                                    const GM_FacetRequest& request, Build&& build) {
    try {
        return build();
    } catch (const std::bad_alloc&) {
        gm_internal_fault(source, line);
        return std::make_unique<GM_Facets>(request);
    }
}
