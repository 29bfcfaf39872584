/*
 * Carries out each report of an item tree as modelling-library calls. A scan hands itself to the
 * item with setScan and then calls DB_makeCSG, during which the item can report back through the
 * group, member and cut slots. A group asked for out of scope comes out as 0, and the member slots
 * turn a 0 owner into 0, so an unwanted branch falls away without a special case in the items. The
 * scan options are read afresh at each call, not kept in the scan.
 */
#include "geometry/backend/elements/db_scan_to_ovx.h"

#include "geometry/backend/access/callback_arguments.h"
#include "geometry/backend/elements/entry_codes.h"
#include "geometry/backend/elements/entry_support.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "model/elements/items/db_item.h"
#include "system/text/name_codes.h"

using namespace krv;
using namespace krv::entry_codes;

namespace {

inline constexpr int32_t kElementKind = 6;
inline constexpr int32_t kMemberLineType = name_code("PLIN");

bool hole_mode_1() { return ovx_scan_options().hole_mode_is_1; }
// The option is stored negated: holes are off when hole_mode_is_not_2 is false.
bool hole_mode_2() { return !ovx_scan_options().hole_mode_is_not_2; }

// A group of the type, or an assembly in hole mode 1.
int32_t new_group(int32_t type) { return gm_CreateCombination(hole_mode_1() ? kAssembly : type); }

}  // namespace

DB_Scan_to_OVX::DB_Scan_to_OVX() { ovx_shared_transform(); }

// The member line test comes first, so without flag1 a member line is refused even when it is the
// root itself. With no root set everything else is in scope, a null current item included; with a
// root set a null current item is out.
bool DB_Scan_to_OVX::inScope() const {
    const DB_Item* item = currentItem();
    if (item != nullptr && item->type() == kMemberLineType && !ovx_scan_options().flag1) return false;
    const DB_Item* root = rootItem();
    if (root == nullptr) return true;
    return item == root || (item != nullptr && item->parent() == root);
}

// The item fills in its own arguments; without an item the ones currently set for the back end are
// used.
bool DB_Scan_to_OVX::wantPiece(DB_Item* item, const DB_Ref& reference, int32_t type, int32_t kind) {
    OVX_PieceArguments arguments;
    if (item != nullptr) {
        item->representationFlags(arguments);
    } else {
        arguments = ovx_piece_arguments();
    }
    return ovx_want_piece(arguments, reference, type, kind);
}

// The flag2 test must stay ahead of the others: mayWantElements reports that flag alone, and a
// build may skip its member lines on the strength of it.
bool DB_Scan_to_OVX::wantElement(const DB_Ref& reference, int32_t type) {
    const OVX_ScanOptions& options = ovx_scan_options();
    if (!options.flag2) return false;
    DB_Item* item = currentItem();
    if (options.flag1 && item != nullptr && type == item->auxiliaryId()) return false;
    return wantPiece(item, reference, type, kElementKind);
}

bool DB_Scan_to_OVX::mayWantElements() const { return ovx_scan_options().flag2; }

// Gathers into m_result, which has to hold the receiving group before the call; with 0 there the
// additions do nothing. Each item is added under the transform its own DB_makeCSG gave, and the
// parent's is not composed into it here.
int32_t DB_Scan_to_OVX::scanItemList(DB_Item* item) {
    if (item == nullptr) return m_result;
    item->setScan(this);
    D3_Transform transform;
    const int32_t own = item->DB_makeCSG(transform);
    addMemberWithTransform(m_result, own, transform);
    ovx_remove_unheld(own);
    for (DB_Item* child = item->firstChild(); child != nullptr; child = child->nextSibling()) {
        const int32_t built = scanItemList(child);
        // The recursion gathers into the same m_result and normally returns that id, so the test
        // keeps the group from being added to itself.
        if (built != m_result) {
            addMemberWithTransform(m_result, built, transform);
            ovx_remove_unheld(built);
        }
    }
    return m_result;
}

// A null item leaves the previous m_result standing, while an item that builds nothing overwrites
// it with 0.
int32_t DB_Scan_to_OVX::scanItem(DB_Item* item, D3_Transform& transform) {
    if (item == nullptr) return 0;
    item->setScan(this);
    m_result = item->DB_makeCSG(transform);
    return m_result;
}

// The order matters: u acts first, then the old t.
void DB_Scan_to_OVX::composeTransform(D3_Transform& t, const D3_Transform& u) { t = t * u; }
void DB_Scan_to_OVX::assignTransform(D3_Transform& t, const D3_Transform& u) { t = u; }

// Unlike the groups below, this one is made whatever the scope.
int32_t DB_Scan_to_OVX::newAssembly() { return gm_CreateCombination(kAssembly); }
int32_t DB_Scan_to_OVX::newCombination1() { return inScope() ? new_group(kUnion) : 0; }
int32_t DB_Scan_to_OVX::newCombination5() { return inScope() ? new_group(kComplex) : 0; }
int32_t DB_Scan_to_OVX::newCombination3() { return inScope() ? new_group(kDifference) : 0; }

// Made with kDifference directly, not through new_group, so it stays a difference in hole mode 1
// too. The null item takes the first place, and what is added later comes after it.
int32_t DB_Scan_to_OVX::newCombination3WithNull() {
    if (!inScope()) return 0;
    const int32_t group = gm_CreateCombination(kDifference);
    const int32_t transform = ovx_shared_transform();
    gm_AddMember(ovx_shared_items().null_item, transform, group);
    return group;
}

int32_t DB_Scan_to_OVX::newStraight(const D3_Point& start, const D3_Point& end) {
    return inScope() ? gm_CreateStraight(start, end) : 0;
}

int32_t DB_Scan_to_OVX::wrapItem(int32_t item) {
    if (!inScope()) return 0;
    // An assembly cannot cut, so in hole mode 1 the item is only held in one. Either way the
    // caller gets a new id, not the item's own.
    if (hole_mode_1()) {
        const int32_t holder = gm_CreateCombination(kAssembly);
        gm_AddMember(item, ovx_shared_transform(), holder);
        return holder;
    }
    return gm_CreateSection(item, kDifference, 0);
}

// The transform is the shared one, so a refused addition leaves nothing to remove.
int32_t DB_Scan_to_OVX::addMember(int32_t owner, int32_t member) {
    if (owner == 0) return 0;
    if (member != 0) gm_AddMember(member, ovx_shared_transform(), owner);
    return owner;
}

int32_t DB_Scan_to_OVX::addMemberWithTransform(int32_t owner, int32_t member, D3_Transform transform) {
    if (owner == 0) return 0;
    if (member == 0) return owner;
    const int32_t placed = ovx_new_transform(transform);
    // The transform was made for this addition alone; if the library refuses it, no group holds it
    // and it has to go here. The member is left to the caller.
    if (gm_AddMember(member, placed, owner) == 0) gm_RemoveObject(placed);
    return owner;
}

int32_t DB_Scan_to_OVX::addMember2(int32_t owner, int32_t member) { return addMember(owner, member); }
int32_t DB_Scan_to_OVX::addMemberWithTransform2(int32_t owner, int32_t member, D3_Transform transform) {
    return addMemberWithTransform(owner, member, transform);
}
int32_t DB_Scan_to_OVX::addMember3(int32_t owner, int32_t member) { return addMember(owner, member); }
int32_t DB_Scan_to_OVX::addMemberWithTransform3(int32_t owner, int32_t member, D3_Transform transform) {
    return addMemberWithTransform(owner, member, transform);
}

// In hole mode 2 an owner with one member already is returned unchanged and the new member is
// dropped; an empty owner still takes its first. A 0 owner skips the count and gets 0 from
// addMember.
int32_t DB_Scan_to_OVX::addMemberUnlessFull(int32_t owner, int32_t member) {
    if (hole_mode_2() && owner != 0 && gm_QueryNumberOfMembers(owner) > 0) {
        ovx_remove_unheld(member);
        return owner;
    }
    return addMember(owner, member);
}

int32_t DB_Scan_to_OVX::addMemberWithTransformUnlessFull(int32_t owner, int32_t member, D3_Transform transform) {
    if (hole_mode_2() && owner != 0 && gm_QueryNumberOfMembers(owner) > 0) {
        ovx_remove_unheld(member);
        return owner;
    }
    return addMemberWithTransform(owner, member, transform);
}

int32_t DB_Scan_to_OVX::addNegative(int32_t owner, int32_t member) {
    if (hole_mode_2()) {
        ovx_remove_unheld(member);
        return owner;
    }
    return addMember(owner, member);
}

int32_t DB_Scan_to_OVX::addNegativeWithTransform(int32_t owner, int32_t member, D3_Transform transform) {
    // In hole mode 1 groups are assemblies, where a negative is not subtracted but stands as a
    // member, so cut surfaces are dropped. The type is asked only of a non-zero member.
    if (hole_mode_2() || (hole_mode_1() && member != 0 && gm_QueryType(member) == kCutSurfaceItem)) {
        ovx_remove_unheld(member);
        return owner;
    }
    return addMemberWithTransform(owner, member, transform);
}

// Takes the member first, the reverse of addMember, and returns the member even when the library
// refuses the addition.
int32_t DB_Scan_to_OVX::addToOwner(int32_t member, int32_t owner) {
    if (member == 0 || owner == 0) return 0;
    const int32_t placed = gm_CreateTransform();
    if (gm_AddMember(member, placed, owner) == 0) gm_RemoveObject(placed);
    return member;
}
