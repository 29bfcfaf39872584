// The one place that decides an element's item class: by the item kind of
// its type.
#include <memory>

#include "geometry/backend/access/element_access.h"
#include "geometry/backend/access/element_kinds.h"
#include "geometry/backend/spine_read_scope.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_fittings.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_joints.h"
#include "model/elements/items/db_member_line.h"
#include "model/elements/items/db_pane.h"
#include "model/elements/items/db_prim.h"
#include "model/elements/items/db_sctn.h"
#include "model/elements/items/db_spine.h"
#include "model/elements/items/db_structure_items.h"
#include "model/elements/items/item_reads.h"

namespace {

// Creates the item object for an element, picking the class from a kind number worked out from the
// element's type. makeItem holds the whole choice, and this helper passes reference, parent and
// depth on unchanged and returns the object as a DB_Item. A class named in the switch must
// therefore derive from DB_Item and take those three arguments, and DB_Item needs a virtual
// destructor because the owner deletes through the base pointer.
template <typename Item>
std::unique_ptr<DB_Item> make(const DB_Ref& reference, DB_Item* parent, int32_t depth) {
    return std::make_unique<Item>(reference, parent, depth);
}

}  // namespace

// The caller owns the result and must allow for null, which is returned for a kind without a
// class. parent is handed on as a plain pointer, so ownership of the parent does not pass here.
std::unique_ptr<DB_Item> DB_Item::makeItem(DB_Ref reference, DB_Item* parent, int32_t depth) {
    // Only the type counts: two elements of one type always get the same class, whatever their
    // parent or depth.
    const int32_t kind = krv::ovxKindOfType(krv::item_reads::type_of(reference));
    switch (kind) {
        case 1:
            return make<DB_Stru>(reference, parent, depth);
        case 2:
            return make<DB_Subs>(reference, parent, depth);
        case 3:
            return make<DB_Frmw>(reference, parent, depth);
        case 4:
            return make<DB_Sbfr>(reference, parent, depth);
        case 5:
            return make<DB_Sctn>(reference, parent, depth);
        case 6:
            return make<DB_Pnod>(reference, parent, depth);
        case 7:
            return make<DB_Pjoi>(reference, parent, depth);
        case 8:
            return make<DB_Snod>(reference, parent, depth);
        case 9:
            return make<DB_Sjoi>(reference, parent, depth);
        case 10:
            return make<DB_Fitt>(reference, parent, depth);
        case 11:
            return make<DB_CmFitt>(reference, parent, depth);
        case 12:
            return make<DB_CmPfit>(reference, parent, depth);
        case 13:
            return make<DB_Sbfi>(reference, parent, depth);
        case 14:
            return make<DB_Pane>(reference, parent, depth);
        case 15:
            return make<DB_Pfit>(reference, parent, depth);
        case 16:
            return make<DB_Cofit>(reference, parent, depth);
        case 17:
            return make<DB_Pcoj>(reference, parent, depth);
        case 18:
            return make<DB_Scoj>(reference, parent, depth);
        case 19:
            return make<DB_Subj>(reference, parent, depth);
        case 20:
            return make<DB_Palj>(reference, parent, depth);
        case 21:
            return make<DB_Selj>(reference, parent, depth);
        case 22:
            return make<DB_DPrim>(reference, parent, depth);
        case 23:
            return make<DB_NegDPrim>(reference, parent, depth);
        // These ten kinds need no class of their own and use the base item. 31 is missing from the
        // run because it has its own class below, so the cases cannot be folded into a range from
        // 26 to 35.
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 32:
        case 33:
        case 34:
        case 35:
        case 46:
            return make<DB_Item>(reference, parent, depth);
        case 31:
            return make<DB_MemberLine>(reference, parent, depth);
        // Both kinds share one class; 38 has the negative counterpart.
        case 36:
        case 37:
            return make<DB_CPrim>(reference, parent, depth);
        case 38:
            return make<DB_NegCPrim>(reference, parent, depth);
        // The braces are required: without them a jump to a later case would pass the
        // initialisation of reads, which C++ does not allow.
        case 39: {
            // The spine's own item and each of its segments ask for the
            // spine again while the section is made: it is read once.
            const krv::SpineReadScope reads;
            // The returned item is fully constructed before reads is destroyed, so the scope
            // covers the whole constructor.
            return make<DB_Gensec>(reference, parent, depth);
        }
        // A spine, curve or spine point asked for directly gets no read scope from this function;
        // only the generic section opens one.
        case 40:
            return make<DB_Spine>(reference, parent, depth);
        case 41:
            return make<DB_Curve>(reference, parent, depth);
        case 42:
            return make<DB_Poinsp>(reference, parent, depth);
        case 43:
            return make<DB_Jldatu>(reference, parent, depth);
        case 44:
            return make<DB_Pldatu>(reference, parent, depth);
        case 45:
            return make<DB_Fixing>(reference, parent, depth);
        default:
            // 0 and above 46, and 24 and 25, which no type has.
            return nullptr;
    }
}
