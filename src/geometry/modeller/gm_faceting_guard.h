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
#include "geometry/modeller/gm_settings.h"


// Thrown by gm_check_facet_budget; an allocation failure, so that
// gm_facet_guarded answers it as it answers running out of memory.
class GM_FacetBudgetExceeded final : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "facet budget exceeded"; }
};

// Called inside gm_facet_guarded with the facet count the segment counts
// give, worked out in 64 bits (where products of two counts cannot wrap)
// before any vertex, edge or facet is reserved.
inline void gm_check_facet_budget(int64_t facets) {
    if (facets > gm_settings().most_facets) throw GM_FacetBudgetExceeded();
}

// build's result, or the empty structure after an internal fault naming
// source and line when it runs out of memory or over the budget. build may
// answer a GM_Facets or any facet structure.
template <class Build>
auto gm_facet_guarded(std::string_view source, int32_t line, const GM_FacetRequest& request, Build&& build)
    -> decltype(build()) {
    try {
        return build();
    } catch (const std::bad_alloc&) {
        gm_internal_fault(source, line);
        return std::make_unique<GM_Facets>(request);
    }
}
