/*
 * Folds two simple structures into one new structure; gm_take_simple must first have turned each
 * operand into a GM_Facets.
 */
#include "geometry/modeller/gm_merge_facets.h"

#include "geometry/modeller/gm_combine.h"

// Ownership moves by release, so facets is empty after a success; the cast rests on isSimple.
std::unique_ptr<GM_Facets> gm_take_simple(std::unique_ptr<GM_FacetStructure>& facets) {
    if (!facets || !facets->isSimple()) return nullptr;
    return std::unique_ptr<GM_Facets>(static_cast<GM_Facets*>(facets.release()));
}

std::unique_ptr<GM_Facets> gm_merge_facets(int32_t operation, std::unique_ptr<GM_Facets> a,
                                           std::unique_ptr<GM_Facets> b) {
    // Operands with 6 and 4 facets reserve 11.
    auto result = std::make_unique<GM_Facets>(a->numberOfFacets() + b->numberOfFacets() + 1,
                                              a->numberOfEdges() + b->numberOfEdges() + 1,
                                              a->numberOfVertices() + b->numberOfVertices() + 1);
    gm_combine(operation, *a, *b, *result);
    return result;
}
