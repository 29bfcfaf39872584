/*
 * Changes one attribute of an existing item per call. Each setter first journals the call with the
 * id as given, then checks the id, then hands the value to the item, so a refused call is
 * journaled as well but changes nothing. Whether an item can take the value is settled by the
 * check function for its kind or, for the two normalisation settings, by the item's own setter
 * answering 1.
 */
#include "geometry/modeller/gm_cc_item_attributes.h"

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_output_streams.h"

namespace {

// Shared by the two setters whose item answers 1 when it is not a normalised item.
void refuse_as_not_normalised(std::string_view prefix) { gm_refuse(2000, prefix, " - Invalid Normalised Item id"); }

}  // namespace

void gm_SetLabel(int32_t item_id, int32_t label) {
    static GM_CallSite site{"OVXLAB/gm_SetLabel"};
    gm_call(site, [&] {
        gm_journal_line("ovxlab", gm_journal_name(item_id), label);
        if (GM_Item* item = gm_check_item(item_id, site.prefix)) item->setLabel(label);
    });
}

void gm_SetTransparency(int32_t item_id, int32_t transparency) {
    static GM_CallSite site{"OVXTRP/gm_SetTransparency"};
    gm_call(site, [&] {
        gm_journal_line("ovxtrp", gm_journal_name(item_id), transparency);
        // The unchecked cast relies on the check answering null for any other kind of item.
        if (auto* item = static_cast<GM_AggregateCombination*>(gm_check_aggregate_combination(item_id, site.prefix))) {
            item->setTransparency(transparency);
        }
    });
}

void gm_SetLabelMap(int32_t item_id, int32_t index, int32_t multiplier, int32_t offset) {
    static GM_CallSite site{"OVXLBM/gm_SetLabelMap"};
    gm_call(site, [&] {
        gm_journal_line("ovxlbm", gm_journal_name(item_id), index, " ", multiplier, " ", offset);
        GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) return;
        const int32_t n = item->numberOfMembers();
        // The test for no members is needed for index 0: with n = 0 it passes both range tests and
        // would give member -1 below.
        if (index < 0 || index > n || n == 0) {
            gm_refuse_index(site.prefix, 2);
            return;
        }
        // From the caller's one-based index to a zero-based one, 0 meaning the last. With 4
        // members, 1 gives 0, 4 gives 3 and 0 gives 3.
        const int32_t member = (index == 0 ? n : index) - 1;
        // Only the links of three-dimensional members carry a label map.
        if (auto* link = dynamic_cast<GM_3DInstance*>(&item->memberInstance(member))) {
            // A member with another kind of link ends the call with no message and no change.
            link->setLabelMap(multiplier, offset);
        }
    });
}

void gm_SetFacetTolerance(int32_t item_id, double tolerance) {
    static GM_CallSite site{"OVXTOL/gm_SetFacetTolerance"};
    gm_call(site, [&] {
        gm_journal_line("ovxtol", gm_journal_name(item_id), tolerance);
        GM_Item* item = gm_check_item(item_id, site.prefix);
        // Zero, negative and NaN values are dropped without a message, though the call is already
        // in the journal.
        if (item != nullptr && tolerance > 0.0) item->setFacetTolerance(tolerance);
    });
}

void gm_SetFacetToleranceForTree(int32_t item_id, double tolerance) {
    static GM_CallSite site{"OVXTTL/gm_SetFacetToleranceForTree"};
    gm_call(site, [&] {
        gm_journal_line("ovxttl", gm_journal_name(item_id), tolerance);
        GM_Item* item = gm_check_item(item_id, site.prefix);
        // The value is tested once here, before anything in the tree is touched.
        if (item != nullptr && tolerance > 0.0) item->setFacetToleranceForTree(tolerance);
    });
}

void gm_SetNormalisationTolerance(int32_t item_id, double tolerance) {
    static GM_CallSite site{"OVXNMT/gm_SetNormalisationTolerance"};
    gm_call(site, [&] {
        gm_journal_line("ovxnmt", gm_journal_name(item_id), tolerance);
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return;
        // Written as a negation so that NaN is reported too; a test for tolerance <= 0.0 would
        // miss it. The message does not end the call, so an item that is not normalised draws both
        // messages.
        if (!(tolerance > 0.0)) {
            gm_refuse(2015, site.prefix, " arg. 2 - Tolerance value not positive");
        }
        if (item->setNormalisationTolerance(tolerance) == 1) refuse_as_not_normalised(site.prefix);
    });
}

void gm_SetTangentTolerance(int32_t item_id, double tolerance) {
    static GM_CallSite site{"OVXTNT/gm_SetTangentTolerance"};
    gm_call(site, [&] {
        gm_journal_line("ovxtnt", gm_journal_name(item_id), tolerance);
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        // The null test has to come first in the condition. The value is not tested here, so no
        // message 2015 is sent.
        if (item != nullptr && item->setTangentTolerance(tolerance) == 1) refuse_as_not_normalised(site.prefix);
    });
}
