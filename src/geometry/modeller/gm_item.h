#pragma once
// The node of the item tree: owners and members linked by instances, a facet
// tolerance and a label. The "tree" is a directed graph without cycles in
// which shared subtrees are reused.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_pointer_list.h"
#include "geometry/modeller/gm_user_object.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_transform.h"

class GM_Instance;
class GM_Transform;

class GM_Item : public GM_UserObject {
public:
    static constexpr double kSmallestFacetTolerance = 1e-6;

    explicit GM_Item(double facet_tolerance);
    // A new id, no owners and no members; tolerance and label copied.
    GM_Item(const GM_Item& other);
    // Detaches the item from every owner and member.
    ~GM_Item() override;

    bool isUnreferenced() const override { return numberOfOwners() == 0; }
    bool isUnused() const override { return numberOfOwners() == 0 && numberOfMembers() == 0; }
    bool isOfType(int32_t code) const override { return code == 1 || GM_UserObject::isOfType(code); }
    // The owner and member lists.
    void printOn(std::ostream& os) const override;
    void validate() override {}

    virtual void applyAsCutTo(std::unique_ptr<GM_FacetStructure>& target, const D3_Transform* transform,
                              int32_t multiplier, int32_t offset, int32_t operation, int32_t mode,
                              const GM_FacetRequest& request);
    virtual bool acceptsMember(const GM_Item& member) const;
    virtual D3_Limits limits(const D3_Transform& transform);
    virtual bool hasHoles();
    virtual void collectObjectIds(std::vector<int32_t>& ids) const;
    // Same type code.
    virtual bool isEqualTo(const GM_Item& other) const { return other.typeCode() == typeCode(); }
    // A new registered object of the same kind, parameters, tolerance and
    // label, without owners or members, not yet validated.
    virtual GM_Item* copy() const = 0;
    virtual GM_Item* copyForSolidTree() const { return copy(); }
    virtual void expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) {}
    virtual bool isSubtraction() const { return false; }
    virtual bool isIntersection() const { return false; }
    virtual std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request);
    // Primitives: makeFacets, with surfaces when asked.
    virtual std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request);
    virtual void memberChanged(GM_Item& /*member*/) {}
    virtual int32_t extraMemoryUse() const { return 0; }

    // Whole-tree operations (gm_item_tree_operations.cpp). The new trees are
    // registered objects without owners, linked by copies of the source
    // instances (new transform objects, label map 1, 0).
    //
    // A copy of the tree with every solid grown by distance; the operands a
    // subtraction takes away shrink instead. The facet allowance and the
    // minimum size go to each kind's expand; failure is passed down for the
    // kinds that report one (profiles). owner is the item whose member is
    // being expanded, none at the top. An expanded copy that is invalid gives
    // way to the unexpanded solid tree.
    virtual GM_Item* createExpandedTree(double distance, int32_t facet_allowance, double minimum_size,
                                        int32_t& failure, const GM_Item* owner);
    // A copy without the three-dimensional items whose limits under
    // transform (this item's space to the box's) miss box; touching counts as
    // meeting. None when this item itself misses it.
    GM_Item* clippedTree(const D3_Transform& transform, const D3_Limits& box);
    // A copy without curves and marks; none when this item is one.
    GM_Item* solidTree();
    // Drops empty operands, collapses members of a single member and drops
    // identity transforms, in place: 0 nothing left, 1 one member left, 2
    // anything else.
    int32_t compress();
    int32_t compressMember(int32_t i);
    // The state of the first invalid item in depth-first pre-order, or 7 for
    // the first degenerate one when no invalid item follows, else this
    // item's state; bad receives the item with that state, or none.
    int32_t validateTree(GM_Item*& bad);
    // Equal kinds and parameters node by node, with equal member transforms
    // (none counting as the identity); labels and label maps are not compared.
    bool equalsTree(const GM_Item& other) const;

    // Called by the instances only.
    void addMemberInstance(GM_Instance& instance);
    void removeMemberInstance(GM_Instance& instance);
    void addOwnerInstance(GM_Instance& instance);
    void removeOwnerInstance(GM_Instance& instance);

    int32_t numberOfOwners() const;
    GM_Instance& ownerInstance(int32_t i) const;
    GM_Item& owner(int32_t i) const;
    int32_t numberOfMembers() const { return members_ ? members_->count() : 0; }
    GM_Instance& memberInstance(int32_t i) const { return *members_->at(i); }
    GM_Instance* lastMemberInstance() const;
    GM_Item& member(int32_t i) const;
    // None when the member has no transform.
    const D3_Transform* memberTransform(int32_t i) const;
    void memberLabelMap(int32_t i, int32_t& multiplier, int32_t& offset) const;

    int32_t label() const { return label_; }
    void setLabel(int32_t label) { label_ = label; }
    // This item and every item below it, each once.
    void setLabelForTree(int32_t label);
    double facetTolerance() const { return facetTolerance_; }
    // At least 1e-6; NaN counts as that smallest value.
    void setFacetTolerance(double tolerance);
    void setFacetToleranceForTree(double tolerance);

    // 0 added, 1 refused by the owner, 2 would close a cycle; nothing changes
    // unless 0.
    static int32_t addMember(GM_Item& owner, GM_Item& member, GM_Transform* transform);
    // Whether adding candidate as a member of this item would close a cycle.
    bool reachesFrom(const GM_Item& candidate) const;
    // Deletes member instance i; a member left without owners loses its own
    // members the same way and is deleted.
    void removeMember(int32_t i);
    void removeAllMembers();
    void removeMembersAfterFirst();

    // Limits of a valid item; empty for a degenerate one, and after message
    // 2200 for an invalid one.
    static D3_Limits limitsUnder(GM_Item& item, const D3_Transform& transform);
    D3_Limits memberLimits(int32_t i, const D3_Transform& transform) const;
    // Facets of any item, with the faceting trace at debug level 2 and above.
    static std::unique_ptr<GM_FacetStructure> computeFacets(GM_Item& item, const GM_FacetRequest& request);
    // Member i's facets in this item's space and label space.
    std::unique_ptr<GM_FacetStructure> getOperandFacets(int32_t i, const GM_FacetRequest& request) const;
    static void reportInvalidItem(const GM_UserObject& item);

    // Ancestors with " <" marks, the item, descendants with " >" marks.
    void printTree(std::ostream& os, int32_t level, const GM_Transform* link) const;
    int32_t ownMemoryUse() const;
    int32_t treeMemoryUse() const;

    // The library defaults items are built with.
    static int32_t defaultLabel();
    static void setDefaultLabel(int32_t label);
    static double defaultFacetTolerance();
    static void setDefaultFacetTolerance(double tolerance);
    static double defaultNormalisationTolerance();
    static void setDefaultNormalisationTolerance(double tolerance);
    static double defaultTangentTolerance();
    static void setDefaultTangentTolerance(double tolerance);
    static double resolutionTolerance();
    static void setResolutionTolerance(double tolerance);
    static int32_t clashMode();
    static void setClashMode(int32_t mode);

protected:
    // The "object N is Class[" head of every kind's printout.
    void printHead(std::ostream& os, std::string_view class_name) const;
    // The item lists and "]" that end every kind's printout.
    void printTail(std::ostream& os) const;

private:
    void removeInstances();
    // Whether member, a group of one, may be collapsed into this item
    // without losing its transparency; carries it over when it is.
    bool collapseKeepsTransparency(const GM_Item& member);

    GM_Instance* firstOwner_ = nullptr;
    std::unique_ptr<GM_PointerList<GM_Instance>> furtherOwners_;
    std::unique_ptr<GM_PointerList<GM_Instance>> members_;
    double facetTolerance_;
    int32_t label_ = 0;
};
