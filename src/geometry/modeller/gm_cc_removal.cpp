#include "geometry/modeller/gm_cc_removal.h"

#include <vector>

#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_transform.h"

namespace {

// The ids of the live objects that keep answers true, in increasing order.
template <class Keep>
std::vector<int32_t> ids_where(Keep keep) {
    std::vector<int32_t> kept;
    for (const int32_t id : GM_ObjectRegistry::instance().ids()) {
        if (keep(*gm_find_object(id))) kept.push_back(id);
    }
    return kept;
}

// Deleting one object may delete others (the transforms its instances
// released), so each id is looked up again when its turn comes.
void destroy_if_live(int32_t id) {
    if (GM_UserObject* object = gm_find_object(id)) gm_destroy(object);
}

}  // namespace

void gm_RemoveTree(int32_t item_id) {
    static GM_CallSite site{"GMRTRE/gm_RemoveTree"};
    gm_call(site, [&] {
        gm_journal_line("gmrtre", gm_journal_name(item_id));
        GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) return;
        if (!item->isUnreferenced()) return gm_refuse(2031, site.prefix, " - Cannot remove referenced Item");
        // Removing a member link deletes the member, and its members the same
        // way, once no other owner holds it.
        item->removeAllMembers();
        gm_destroy(item);
    });
}

void gm_RemoveObject(int32_t object_id) {
    static GM_CallSite site{"GMROBJ/gm_RemoveObject"};
    gm_call(site, [&] {
        gm_journal_line("gmrobj", gm_journal_name(object_id));
        GM_UserObject* object = gm_check_object(object_id, site.prefix);
        if (object == nullptr) return;
        if (!object->isUnreferenced()) return gm_refuse(2031, site.prefix, " - Cannot remove referenced object");
        gm_destroy(object);
    });
}

void gm_RemoveUnusedObjects() {
    static GM_CallSite site{"GMRUNU/gm_RemoveUnusedObjects"};
    gm_call(site, [&] {
        gm_journal_line("gmrunu");
        const std::vector<int32_t> unused = ids_where([](const GM_UserObject& o) { return o.isUnused(); });
        for (auto id = unused.rbegin(); id != unused.rend(); ++id) destroy_if_live(*id);
    });
}

void gm_RemoveAllObjects() {
    static GM_CallSite site{"GMRALL/gm_RemoveAllObjects"};
    gm_call(site, [&] {
        gm_journal_line("gmrall");
        // Transforms last: most go with the last instance that used them.
        for (const int32_t id : ids_where([](const GM_UserObject& o) { return !o.isOfType(48); })) {
            destroy_if_live(id);
        }
        for (const int32_t id : GM_ObjectRegistry::instance().ids()) destroy_if_live(id);
    });
}
