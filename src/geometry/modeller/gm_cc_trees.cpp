/*
 * Derives new trees from a 3-D item, compresses a tree in place and reports validation states. The
 * three create functions check the id, build the tree, let tree_or_null replace an empty result,
 * journal and return the new id. They journal last because the line starts with the new tree's
 * name, so a bad id gets no journal line from them. Compression and validation make no new object
 * and journal first, whatever the id turns out to be.
 */
#include "geometry/modeller/gm_cc_trees.h"

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_iterator.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"

namespace {

// The tree, or a new null solid with the default label when nothing is left.
GM_Item& tree_or_null(GM_Item* tree) {
    if (tree != nullptr) return *tree;
    // The null solid is a registered object with its own id, so a caller can tell an empty result
    // from a bad id, which answers 0.
    GM_Null* null = gm_make<GM_Null>();
    null->setLabel(gm_settings().default_label);
    return *null;
}

}  // namespace

int32_t gm_CreateExpandedTree(int32_t item_id, double distance, int32_t facet_allowance, double minimum_size,
                              int32_t& failure) {
    static GM_CallSite site{"GMCXPT/gm_CreateExpandedTree"};
    return gm_call(site, int32_t{0}, [&] {
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        // Cleared before the expansion, so that a value left over from the caller's previous call
        // is not taken for a new failure.
        failure = 0;
        GM_Item& tree = tree_or_null(item->createExpandedTree(distance, facet_allowance, minimum_size, failure, nullptr));
        // The names are worked out only if the line is written, through references to both
        // objects, so tree and item must still exist at this point.
        gm_journal_line(gm_journal_name_of(tree), ":= [ gmcxpt", gm_journal_name_of(*item), ", ", distance, ", ", facet_allowance, ", ",
                        minimum_size, "; * ifail ]");
        return tree.id();
    });
}

int32_t gm_CreateClippedTree(int32_t item_id, const D3_Limits& box) {
    static GM_CallSite site{"GMCCLT/gm_CreateClippedTree"};
    return gm_call(site, int32_t{0}, [&] {
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        GM_Item& tree = tree_or_null(item->clippedTree(D3_Transform(), box));
        gm_journal_line(gm_journal_name_of(tree), ":= [ gmcclt", gm_journal_name_of(*item), ", $\n rvec( ", box.minX(), ", ", box.minY(), ", ",
                        box.minZ(), " ), $\n rvec( ", box.maxX(), ", ", box.maxY(), ", ", box.maxZ(), " ) ]");
        return tree.id();
    });
}

int32_t gm_CreateSolidTree(int32_t item_id) {
    static GM_CallSite site{"GMCSOT/gm_CreateSolidTree"};
    return gm_call(site, int32_t{0}, [&] {
        GM_3DItem* item = gm_check_3d_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        // An item made up of nothing but curves and marks leaves no tree here and comes back as a
        // null solid.
        GM_Item& tree = tree_or_null(item->solidTree());
        gm_journal_line(gm_journal_name_of(tree), ":= [ gmcsot", gm_journal_name_of(*item), "]");
        return tree.id();
    });
}

void gm_CompressTree(int32_t item_id) {
    static GM_CallSite site{"GMHCMP/gm_CompressTree"};
    gm_call(site, [&] {
        gm_journal_line("gmhcmp", gm_journal_name(item_id));
        // The root itself is never collapsed or removed, whatever is left.
        if (GM_3DItem* item = gm_check_3d_item(item_id, site.prefix)) item->compress();
    });
}

int32_t gm_ValidateObject(int32_t object_id) {
    static GM_CallSite site{"GMVITM/gm_ValidateObject"};
    return gm_call(site, int32_t{-1}, [&] {
        gm_journal_line("gmvitm", gm_journal_name(object_id));
        // Looked up with gm_find_object instead of a check function, since a check would send
        // message 2000 for a bad id.
        GM_UserObject* object = gm_find_object(object_id);
        if (object == nullptr) return -1;
        // An iterator also checks that its path still exists.
        if (object->isOfType(gm_kind_iterator.code)) return static_cast<GM_Iterator*>(object)->state();
        return object->state();
    });
}

int32_t gm_ValidateTree(int32_t item_id, int32_t& worst) {
    static GM_CallSite site{"GMVTRE/gm_ValidateTree"};
    return gm_call(site, int32_t{-1}, [&] {
        gm_journal_line("gmvtre", gm_journal_name(item_id));
        // Accepts an item of any kind, where the create functions and gm_CompressTree insist on a
        // 3-D item.
        GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) {
            worst = item_id;
            return -1;
        }
        GM_Item* bad = nullptr;
        const int32_t state = item->validateTree(bad);
        // bad starts as null and stays so when validateTree names no item; worst is then 0.
        worst = bad != nullptr ? bad->id() : 0;
        return state;
    });
}
