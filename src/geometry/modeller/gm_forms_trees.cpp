#include "geometry/modeller/gm_forms_trees.h"

#include <array>

#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "geometry/modeller/gm_forms_values.h"

namespace krv {

int32_t GMCXPT(int32_t item, float distance, int32_t facet_allowance, float minimum_size, int32_t& failure) {
    return gm_CreateExpandedTree(item, distance, facet_allowance, minimum_size, failure);
}

int32_t GMCCLT(int32_t item, std::span<const float, 3> low, std::span<const float, 3> high) {
    D3_Limits box;
    if (high[0] >= low[0] && high[1] >= low[1] && high[2] >= low[2]) {
        box = D3_Limits(gm_form_point(low), gm_form_point(high));
    }
    return gm_CreateClippedTree(item, box);
}

int32_t GMCSOT(int32_t item) { return gm_CreateSolidTree(item); }
void GMHCMP(int32_t item) { gm_CompressTree(item); }
int32_t GMVITM(int32_t object) { return gm_ValidateObject(object); }
int32_t GMVTRE(int32_t item, int32_t& worst) { return gm_ValidateTree(item, worst); }
void GMRTRE(int32_t item) { gm_RemoveTree(item); }
void GMROBJ(int32_t object) { gm_RemoveObject(object); }
void GMRUNU() { gm_RemoveUnusedObjects(); }
void GMRALL() { gm_RemoveAllObjects(); }

void GMQMAS(int32_t item, float& volume, float& area, std::span<float, 3> centre, std::span<float, 9> inertia) {
    // Widening the caller's own values first lets a failed query hand them
    // back unchanged.
    double v = volume;
    double a = area;
    D3_Point c = gm_form_point(centre);
    D3_Matrix m(0.0);
    for (int r = 0; r < 9; ++r) m.element(r % 3, r / 3) = inertia[static_cast<std::size_t>(r)];
    gm_QueryMass(item, v, a, c, m);
    volume = gm_form_real(v);
    area = gm_form_real(a);
    gm_form_store(centre, c);
    for (int r = 0; r < 9; ++r) inertia[static_cast<std::size_t>(r)] = gm_form_real(m(r % 3, r / 3));
}

bool GMQRAY(int32_t item, std::span<const float, 3> start, std::span<const float, 3> direction,
            std::span<float, 3> hit, std::span<float, 4> plane, int32_t& label) {
    D3_Point point;
    std::array<double, 4> found{};
    int32_t found_label = label;
    if (!gm_QueryRay(item, gm_form_point(start), gm_form_vector(direction), point, found, found_label)) return false;
    gm_form_store(hit, point);
    for (std::size_t i = 0; i < 4; ++i) plane[i] = gm_form_real(found[i]);
    label = found_label;
    return true;
}

int32_t GMQNOP(int32_t item) { return gm_QueryNumberOfMembers(item); }
// A negative index reaches the function as one beyond every member list.
int32_t GMQOPI(int32_t item, int32_t index) { return gm_QueryMember(item, static_cast<uint32_t>(index)); }
int32_t GMQNOW(int32_t item) { return gm_QueryNumberOfOwners(item); }
int32_t GMQOWI(int32_t item, int32_t index) { return gm_QueryOwner(item, static_cast<uint32_t>(index)); }
bool GMQHOL(int32_t item) { return gm_QueryIfHasHoles(item); }

}  // namespace krv
