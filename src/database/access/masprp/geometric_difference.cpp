// Whether an element's geometry, or that of anything below it, differs
// between the current session and the comparison session.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/masprp/element_geometry_checks.h"
#include "database/access/masprp/mass_build_scopes.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/objects/db_comparison_entries.h"
#include "database/objects/change_query_entries.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "model/catalogue/catalogue_parameters.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kImpliedTube = name_code("TUBI");
// What a tube's geometry is made of beyond its ends.
constexpr std::array<int32_t, 2> kTubeAttributes{name_code("LSTU"), name_code("HBOR")};

struct Geometry {
    int32_t code = 0;
    int32_t item = 0;
    std::array<float, 12> transform{};

    Geometry() = default;
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
    ~Geometry() {
        if (item != 0) GMRTRE(item);
    }
    void take(bool tube) { code = tube ? GTTUBG(item, transform) : GTGEOM(item, transform); }
};

struct Outcome {
    int32_t different = 0;
    int32_t failed = 0;
    bool ended() const { return different != 0 || failed != 0; }
};

// The current element's geometry against its own in the comparison session.
void compare(const ElementRef& element, int32_t type, const Geometry& here, Outcome& outcome) {
    const bool tube = type == kImpliedTube;
    Geometry there;
    bool exists = false;
    {
        const DB_StackGuard keep;
        if (!CSESWT()) {
            outcome.failed = 1;
            return;
        }
        GTPINI();
        exists = go_to_reference(element);
        if (exists) there.take(tube);
        CSEBCK();
        GTPINI();
    }
    if (!exists || here.code != there.code) {
        outcome.different = 1;
        return;
    }
    if (here.code != 0 &&
        (!GMQEQL(here.item, there.item) || !placements_agree(here.transform, there.transform))) {
        outcome.different = 1;
        return;
    }
    if (tube && std::any_of(kTubeAttributes.begin(), kTubeAttributes.end(), [&](int32_t attribute) {
            return CSEATM(element, type, attribute, 0);
        })) {
        outcome.different = 1;
    }
}

// Depth first from the current element: an element without geometry is
// looked through to its members, one with geometry compared whole. Only the
// members are walked, so the walk never leaves the tree it started at.
void walk(Outcome& outcome) {
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    Geometry here;
    here.take(type == kImpliedTube);
    if (here.code < 0) {
        element_access::for_each_member([&](const DB_Ref&) {
            walk(outcome);
            return !outcome.ended();
        });
        return;
    }
    compare(element, type, here, outcome);
}

}  // namespace

bool placements_agree(std::span<const float, 12> first, std::span<const float, 12> second) {
    for (std::size_t k = 0; k < first.size(); ++k) {
        const double a = first[k];
        const double b = second[k];
        const double tolerance = std::max((std::fabs(a) + std::fabs(b)) / 2'000'000.0, 1e-12);
        if (std::fabs(a - b) > tolerance) return false;
    }
    return true;
}

void GEODIF(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t& different, int32_t& failed) {
    different = 0;
    failed = 0;
    const MassKernelKeeper keep;
    const MassTolerances tolerances(kFacetTolerance);
    const MassBuildScope scope(1, 0);
    if (!go_to_reference(element)) {
        failed = 1;
        return;
    }
    Outcome outcome;
    walk(outcome);
    different = outcome.different;
    failed = outcome.failed;
}

namespace {

// The element layer's comparison session asks the geometry difference here.
const bool kGeometryDifferenceInstalled = [] {
    db_install_geometry_difference(&GEODIF);
    return true;
}();

}  // namespace

}  // namespace krv
