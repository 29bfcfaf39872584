/*
 * Answers questions about one item: its mass properties, its members and owners, and whether it
 * has holes. The calls journal the bare id first, then check it, so refused queries are recorded
 * too. Members and owners are read by asking for the count and then for each index from 1 up to
 * it. Only the mass query does heavy work, as it may have to compute and normalise a set of facets
 * before measuring them.
 */
#include "geometry/modeller/gm_cc_queries.h"

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"

namespace {

// The facets a user-facet item holds when a fresh copy of them would be
// measured as they stand: a simple structure already through both stages of
// normalisation. Measuring them in place spares the copy; only their facets'
// cached planes change.
GM_Facets* finished_user_facets(GM_3DItem& item) {
    // Null from any of these tests is not an error; it sends gm_QueryMass to the branch that
    // computes facets of its own.
    if (!item.isOfType(gm_family_user_facets)) return nullptr;
    auto* held = const_cast<GM_FacetStructure*>(item.userFacets());
    if (held == nullptr || !held->isSimple()) return nullptr;
    auto* simple = static_cast<GM_Facets*>(held);
    // Stage 2 is the same stage that gm_QueryMass asks of normalise, so both branches measure
    // facets that are equally far normalised.
    return simple->normalisationStage() >= 2 ? simple : nullptr;
}

}  // namespace

void gm_QueryMass(int32_t item_id, double& volume, double& area, D3_Point& centre, D3_Matrix& inertia) {
    static GM_CallSite site{"GMQMAS/gm_QueryMass"};
    gm_call(site, [&] {
        gm_journal_line("gmqmas", gm_journal_name(item_id), ", rvec 3, rvec 9");
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return;
        // The measurement fills these locals, and the caller's area, centre and inertia are
        // assigned only after it has returned. The bad-id exit above comes before any output is
        // written.
        double measured_area = 0.0;
        D3_Point measured_centre;
        D3_Matrix measured_inertia(0.0);
        if (GM_Facets* held = finished_user_facets(*item)) {
            volume = held->massProperties(measured_area, measured_centre, measured_inertia);
        } else {
            // The computed structure belongs to this block and is freed at its end. It must be
            // normalised before it is measured, with the tolerances currently set as defaults.
            const std::unique_ptr<GM_FacetStructure> facets = GM_Item::computeFacets(*item, GM_FacetRequest());
            const GM_Settings& settings = gm_settings();
            facets->normalise(settings.default_normalisation_tolerance, settings.default_tangent_tolerance, 2);
            volume = facets->massProperties(measured_area, measured_centre, measured_inertia);
        }
        area = measured_area;
        centre = measured_centre;
        inertia = measured_inertia;
    });
}

int32_t gm_QueryNumberOfMembers(int32_t item_id) {
    static GM_CallSite site{"GMQNOP/gm_QueryNumberOfMembers"};
    return gm_call(site, int32_t{0}, [&] {
        gm_journal_line("gmqnop", gm_journal_name(item_id));
        const GM_Item* item = gm_check_item(item_id, site.prefix);
        // A result of 0 stands both for an item without members and for a refused id.
        return item != nullptr ? item->numberOfMembers() : 0;
    });
}

int32_t gm_QueryMember(int32_t item_id, uint32_t index) {
    static GM_CallSite site{"GMQOPI/gm_QueryMember"};
    return gm_call(site, int32_t{0}, [&] {
        gm_journal_line("gmqopi", gm_journal_name(item_id), index);
        const GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        // Callers count from 1 and the item from 0: with three members, index 3 reads member(2),
        // while 0 and 4 are refused. Without the lower test, index 0 would wrap round in the
        // subtraction below.
        if (index < 1 || index > static_cast<uint32_t>(item->numberOfMembers())) {
            gm_refuse_index(site.prefix, 2);
            return 0;
        }
        return item->member(static_cast<int32_t>(index - 1)).id();
    });
}

int32_t gm_QueryNumberOfOwners(int32_t item_id) {
    static GM_CallSite site{"GMQNOW/gm_QueryNumberOfOwners"};
    return gm_call(site, int32_t{0}, [&] {
        gm_journal_line("gmqnow", gm_journal_name(item_id));
        const GM_Item* item = gm_check_item(item_id, site.prefix);
        return item != nullptr ? item->numberOfOwners() : 0;
    });
}

int32_t gm_QueryOwner(int32_t item_id, uint32_t index) {
    static GM_CallSite site{"GMQOWI/gm_QueryOwner"};
    return gm_call(site, int32_t{0}, [&] {
        gm_journal_line("gmqowi", gm_journal_name(item_id), index);
        const GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        // The bounds work as in gm_QueryMember, but against the owner count, so an item without
        // owners refuses every index.
        if (index < 1 || index > static_cast<uint32_t>(item->numberOfOwners())) {
            gm_refuse_index(site.prefix, 2);
            return 0;
        }
        return item->owner(static_cast<int32_t>(index - 1)).id();
    });
}

bool gm_QueryIfHasHoles(int32_t item_id) {
    static GM_CallSite site{"GMQHOL/gm_QueryIfHasHoles"};
    return gm_call(site, false, [&] {
        gm_journal_line("gmqhol", gm_journal_name(item_id));
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        // The null test guards the call to hasHoles, and a refused id therefore answers false,
        // just like an item without holes.
        return item != nullptr && item->hasHoles();
    });
}
