/*
 * Recursive operations over a tree of items whose members hang on instances carrying a transform
 * and a label map. Expanding, clipping and making the solid tree build a new tree: each node is
 * copied, each member is processed, and a non-null result is attached through the member's own
 * instance with copyFor. Compressing instead changes the tree in place, from the leaves upwards,
 * with compress and compressMember calling each other. Validation and comparison only report on
 * what they find.
 */
#include <algorithm>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_transform.h"

namespace {

constexpr int32_t kNullCode = 26;
constexpr int32_t kThreeDimensional = 3;

// A new tree that nobody else holds: everything below goes with it.
void discard_new_tree(GM_Item* root) {
    root->removeAllMembers();
    gm_destroy(root);
}

bool valid_state(int32_t state) { return state == 1 || state == 4; }

}  // namespace

// The sign change stays in force for the later members too. With distance 5, a subtraction passes
// 5 to its first member and -5 to the others; a subtraction nested among those passes -5 to its
// first and 5 to the rest.
GM_Item* GM_Item::createExpandedTree(double distance, int32_t facet_allowance, double minimum_size,
                                     int32_t& failure, const GM_Item* /*owner*/) {
    GM_Item* expanded = copy();
    // The node itself expands with the values as given, before the loop may negate them.
    expanded->expand(distance, facet_allowance, minimum_size);
    const bool subtraction = isSubtraction();
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        // What a subtraction takes away must shrink for the result to grow.
        if (subtraction && i == 1) {
            distance = -distance;
            facet_allowance = -facet_allowance;
        }
        GM_Item* grown = member(i).createExpandedTree(distance, facet_allowance, minimum_size, failure, this);
        if (grown != nullptr) memberInstance(i).copyFor(*expanded, *grown);
    }
    const int32_t state = expanded->state();
    // Degenerate is accepted here although valid_state does not include it. In any other state the
    // new tree is thrown away and an unexpanded solid tree of this item takes its place, which may
    // be null.
    if (valid_state(state) || state == gm_state_degenerate) return expanded;
    discard_new_tree(expanded);
    return solidTree();
}

// The transform gathers the placements from the root down, so the limits are compared with the box
// in the root's coordinates. Only three-dimensional items are tested; other nodes are copied even
// when none of their members is kept. Null means the item and everything below it is left out.
GM_Item* GM_Item::clippedTree(const D3_Transform& transform, const D3_Limits& box) {
    if (isOfType(kThreeDimensional) && !limitsUnder(*this, transform).overlaps(box)) return nullptr;
    GM_Item* clipped = copy();
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        const D3_Transform* placed = memberTransform(i);
        GM_Item* kept = placed != nullptr ? member(i).clippedTree(transform * *placed, box)
                                          : member(i).clippedTree(transform, box);
        if (kept != nullptr) memberInstance(i).copyFor(*clipped, *kept);
    }
    return clipped;
}

// A null copyForSolidTree drops the whole branch, since the members are not visited then.
GM_Item* GM_Item::solidTree() {
    GM_Item* solid = copyForSolidTree();
    if (solid == nullptr) return nullptr;
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        GM_Item* kept = member(i).solidTree();
        if (kept != nullptr) memberInstance(i).copyFor(*solid, *kept);
    }
    return solid;
}

// Returns 0 when nothing is left of the item, 1 when a combination or section is down to a single
// member and its node may be collapsed, and 2 when it stays as it is. Kinds other than
// combinations and sections never answer 1.
int32_t GM_Item::compress() {
    if (!isOfType(gm_family_combination) && !isOfType(gm_family_section)) {
        if (isOfType(gm_family_normalised)) return numberOfMembers() == 0 || compressMember(0) == 0 ? 0 : 2;
        if (isOfType(gm_family_user_facets)) {
            const GM_FacetStructure* facets = static_cast<const GM_3DItem*>(this)->userFacets();
            return facets == nullptr || facets->isEmpty() ? 0 : 2;
        }
        return typeCode() == kNullCode ? 0 : 2;
    }
    const bool subtraction = isSubtraction();
    const bool intersection = isIntersection();
    // Runs backwards so that removing member n leaves the indices still to be visited unchanged.
    // For A minus B with B empty, member 1 is removed and 1 is returned; with A empty the whole
    // result is empty and 0 is returned.
    for (int32_t n = numberOfMembers() - 1; n >= 0; --n) {
        if (compressMember(n) != 0) continue;
        if (intersection || (subtraction && n == 0)) {
            // An empty operand that empties the whole result.
            if (isOfType(gm_family_section)) {
                removeMembersAfterFirst();
            } else {
                removeAllMembers();
            }
            return 0;
        }
        removeMember(n);
    }
    const int32_t left = numberOfMembers();
    return left == 0 ? 0 : (left == 1 ? 1 : 2);
}

// Compresses member i and, when that leaves it with a single member, links this item straight to
// the grandchild. The link in between goes away, so its transform and label map have to be folded
// into the outer one first.
int32_t GM_Item::compressMember(int32_t i) {
    GM_Instance& link = memberInstance(i);
    GM_Item& single = link.member();
    const int32_t result = single.compress();
    // An identity or an empty member needs no transform. Releasing it here also lets the inner
    // transform be taken over below without a product.
    if (link.transformObject() != nullptr && (result == 0 || link.transform()->isIdentity())) {
        link.releaseTransform();
    }
    if (result != 1) return result;

    if (!link.is3D() || single.numberOfMembers() != 1 || !single.memberInstance(0).is3D()) {
        gm_internal_fault("GM_Item", __LINE__);
        return result;
    }
    auto& outer = static_cast<GM_3DInstance&>(link);
    auto& inner = static_cast<GM_3DInstance&>(single.memberInstance(0));

    // Asked before the link is touched, because a refusal must leave the node whole. Agreement may
    // already have raised this item's transparency.
    if (!collapseKeepsTransparency(single)) return result;

    if (GM_Transform* below = inner.transformObject()) {
        if (const GM_Transform* own = outer.transformObject()) {
            // The grandchild is placed by the inner transform first, so the outer one stands on
            // the left. If the two cancel out, no transform is stored.
            const D3_Transform product = own->transform() * below->transform();
            outer.setTransform(product.isIdentity() ? nullptr : gm_make<GM_Transform>(product));
        } else {
            outer.setTransform(below);
        }
    }

    int32_t inner_multiplier = 1;
    int32_t inner_offset = 0;
    inner.labelMap(inner_multiplier, inner_offset);
    if (inner_multiplier != 1 || inner_offset != 0) {
        int32_t multiplier = 1;
        int32_t offset = 0;
        outer.labelMap(multiplier, offset);
        // Outer 2 × L + 10 over inner 3 × L + 1 becomes 6 × L + 12: label 4 goes to 13 and then
        // 36, the same as in one step.
        gm_compose_label_maps(multiplier, offset, inner_multiplier, inner_offset, multiplier, offset);
        outer.setLabelMap(multiplier, offset);
    }

    outer.setMember(inner.member());
    // The bypassed node may still be a member elsewhere, so it is destroyed only when no owner is
    // left.
    if (single.numberOfOwners() == 0) gm_destroy(&single);
    return result;
}

// Sets bad to the item at fault, or to null when there is none, and returns the matching state. An
// item that fails by itself is reported without looking at its members.
int32_t GM_Item::validateTree(GM_Item*& bad) {
    const int32_t own = state();
    if (!valid_state(own)) {
        bad = this;
        return own;
    }
    bad = nullptr;
    int32_t result = own;
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        GM_Item* found = nullptr;
        const int32_t found_state = member(i).validateTree(found);
        if (found == nullptr) continue;
        if (found_state != gm_state_degenerate) {
            bad = found;
            return found_state;
        }
        // A degenerate item counts only while no invalid one turns up.
        if (bad == nullptr) {
            bad = found;
            result = gm_state_degenerate;
        }
    }
    return result;
}

// Members are compared pairwise in order, so the same members in another order do not match. An
// absent transform equals an identity one.
bool GM_Item::equalsTree(const GM_Item& other) const {
    if (!isEqualTo(other) || numberOfMembers() != other.numberOfMembers()) return false;
    static const D3_Transform identity;
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        const D3_Transform* mine = memberTransform(i);
        const D3_Transform* theirs = other.memberTransform(i);
        if (!((mine != nullptr ? *mine : identity) == (theirs != nullptr ? *theirs : identity))) return false;
        if (!member(i).equalsTree(other.member(i))) return false;
    }
    return true;
}

// Not a pure test: on success the owner takes the larger of the two transparencies, so 30 over 50
// becomes 50.
bool GM_Item::collapseKeepsTransparency(const GM_Item& member) {
    const auto* group = dynamic_cast<const GM_AggregateCombination*>(&member);
    if (group == nullptr || group->transparency() == 0) return true;
    // A see-through group keeps its node unless its owner is a group that
    // can carry the setting instead.
    auto* owner = dynamic_cast<GM_AggregateCombination*>(this);
    if (owner == nullptr) return false;
    owner->setTransparency(std::max(owner->transparency(), group->transparency()));
    return true;
}
