/*
 * Answers questions about existing objects, each query checking its ids before it reads anything.
 * The type queries accept any object, label and equality need an item, and limits need a 3-D item.
 * A failed check gives a fixed answer, or leaves the outputs of gm_QueryItem as they were. Only
 * gm_QueryLimits writes to the journal.
 */
#include "geometry/modeller/gm_cc_item_queries.h"

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_item_parameters.h"
#include "geometry/modeller/gm_journal_transform.h"
#include "geometry/modeller/gm_output_streams.h"

void gm_QueryItem(int32_t object_id, int32_t& type, std::vector<double>& values) {
    static GM_CallSite site{"GMQITM/gm_QueryItem"};
    gm_call(site, [&] {
        const GM_UserObject* object = gm_check_object(object_id, site.prefix);
        if (object == nullptr) return;
        type = object->typeCode();
        // The vector is not cleared here, so a caller that reuses one has to empty it first.
        gm_append_item_parameters(*object, values);
    });
}

int32_t gm_QueryLabel(int32_t item_id) {
    static GM_CallSite site{"GMQLAB/gm_QueryLabel"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_Item* item = gm_check_item(item_id, site.prefix);
        // A bad id and a label of 0 give the same answer.
        return item != nullptr ? item->label() : 0;
    });
}

int32_t gm_QueryType(int32_t object_id) {
    static GM_CallSite site{"GMQTYP/gm_QueryType"};
    return gm_call(site, int32_t{-1}, [&] {
        const GM_UserObject* object = gm_check_object(object_id, site.prefix);
        // Here -1 marks a bad id, unlike the 0 of gm_QueryLabel.
        return object != nullptr ? object->typeCode() : -1;
    });
}

bool gm_QueryIsOfType(int32_t object_id, int32_t type) {
    static GM_CallSite site{"GMQITP/gm_QueryIsOfType"};
    return gm_call(site, false, [&] {
        const GM_UserObject* object = gm_check_object(object_id, site.prefix);
        // False means another type or a bad id; only the message tells them apart.
        return object != nullptr && object->isOfType(type);
    });
}

bool gm_QueryEquals(int32_t first_id, int32_t second_id) {
    static GM_CallSite site{"GMQEQL/gm_QueryEquals"};
    return gm_call(site, false, [&] {
        const GM_Item* first = gm_check_item(first_id, site.prefix);
        // Stops at the first bad id, so two bad ids send a message for the first only.
        if (first == nullptr) return false;
        const GM_Item* second = gm_check_item(second_id, site.prefix);
        return second != nullptr && first->equalsTree(*second);
    });
}

D3_Limits gm_QueryLimits(int32_t item_id, const D3_Transform& transform) {
    static GM_CallSite site{"GMQLIM/gm_QueryLimits"};
    return gm_call(site, D3_Limits(), [&] {
        // Opens a bracket that the transform's text closes, so these two calls must stay together
        // and in this order.
        gm_journal_line("gmqlim", gm_journal_name(item_id), ", rvec( $");
        gm_journal_transform(transform, " ), rvec 3, rvec 3");
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return D3_Limits();
        // Tested after the item, so a bad id is reported first. A NaN or infinite entry would
        // otherwise spread into the limits.
        if (!transform.isFinite()) {
            gm_refuse(2014, site.prefix, " - Bad transform value");
            return D3_Limits();
        }
        return GM_Item::limitsUnder(*item, transform);
    });
}
