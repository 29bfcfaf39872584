/*
 * Keeps the links of a graph of items and does the work that runs along them: adding and removing
 * members, walking shared subtrees, finding limits and facets, printing and counting memory. A
 * link is an instance entered both in its owner's member list and in its member's owner list, so
 * links are cut by destroying the instance, and the lists follow. addMember refuses a link that
 * would close a cycle, and the recursive methods rely on that to end. Facets come from
 * computeFacets through the virtual calcFacets and makeFacets, after which getOperandFacets moves
 * and relabels them for the owner. Defaults and the trace depth are shared through gm_settings().
 */
#include "geometry/modeller/gm_item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <unordered_set>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_transform.h"

namespace {

// The comparison is written so that a NaN fails it and takes the smallest value; testing for "less
// than the smallest" instead would let a NaN through.
double stored_tolerance(double tolerance) {
    return tolerance >= GM_Item::kSmallestFacetTolerance ? tolerance : GM_Item::kSmallestFacetTolerance;
}

// Indents by the shared trace depth, so nested faceting shows as nested lines. The flush puts each
// line out before the faceting it announces goes on.
void trace_faceting(std::string_view text, const GM_UserObject& item) {
    std::ostream& os = gm_listing_stream();
    os << ' ';
    for (int32_t i = 0; i < gm_settings().trace_depth; ++i) os << ".  ";
    os << text << item.name() << '\n';
    os.flush();
}

// Every item below (members) or above (owners) start, each once, until visit
// answers true.
template <class Next, class Visit>
bool walk_once(const GM_Item& start, Next next, Visit visit) {
    // Most walks meet a handful of items: those are looked through in place,
    // and a set is made only for a walk that meets more.
    constexpr std::size_t kFew = 16;
    // The start counts as met from the beginning, so the array has room for 15 further items.
    std::array<const GM_Item*, kFew> few{&start};
    std::size_t few_count = 1;
    std::unordered_set<const GM_Item*> seen;
    const auto first_meeting = [&](const GM_Item* item) {
        if (!seen.empty()) return seen.insert(item).second;
        if (std::find(few.begin(), few.begin() + static_cast<std::ptrdiff_t>(few_count), item) !=
            few.begin() + static_cast<std::ptrdiff_t>(few_count))
            return false;
        // An item is marked when it is pushed, not when it is visited, so one reached along two
        // paths is never pending twice.
        if (few_count < kFew) {
            few[few_count++] = item;
            return true;
        }
        // The 17th distinct item moves the 16 held in the array into the set. From then on the set
        // is not empty, and it alone answers whether an item has been met.
        seen.insert(few.begin(), few.end());
        seen.insert(item);
        return true;
    };
    // An explicit stack rather than recursion, so the depth of the tree does not load the call
    // stack. The start is visited first, then the neighbour pushed last.
    std::vector<const GM_Item*> pending{&start};
    while (!pending.empty()) {
        const GM_Item* item = pending.back();
        pending.pop_back();
        if (visit(*item)) return true;
        next(*item, [&](const GM_Item& n) {
            if (first_meeting(&n)) pending.push_back(&n);
        });
    }
    return false;
}

template <class Visit>
bool walk_members(const GM_Item& start, Visit visit) {
    return walk_once(
        start,
        [](const GM_Item& item, auto push) {
            for (int32_t i = 0; i < item.numberOfMembers(); ++i) push(item.member(i));
        },
        visit);
}

}  // namespace

GM_Item::GM_Item(double facet_tolerance) : facetTolerance_(stored_tolerance(facet_tolerance)) {}

GM_Item::GM_Item(const GM_Item& other)
    : GM_UserObject(other), facetTolerance_(other.facetTolerance_), label_(other.label_) {}

GM_Item::~GM_Item() { removeInstances(); }

// Each loop ends only because destroying an instance takes it out of the list being counted.
// Working from the back keeps the remaining entries in place. Items at the other ends of the links
// are left alive, even if nothing else owns them.
void GM_Item::removeInstances() {
    while (numberOfOwners() > 0) gm_destroy(&ownerInstance(numberOfOwners() - 1));
    while (numberOfMembers() > 0) gm_destroy(&memberInstance(numberOfMembers() - 1));
    firstOwner_ = nullptr;
    furtherOwners_.reset();
    members_.reset();
}

void GM_Item::addMemberInstance(GM_Instance& instance) {
    if (!members_) members_ = std::make_unique<GM_PointerList<GM_Instance>>();
    members_->append(&instance);
}

// An instance that is not in the list changes nothing. The search runs from the end, which suits
// the removals here, since they start with the last member.
void GM_Item::removeMemberInstance(GM_Instance& instance) {
    if (!members_) return;
    const int32_t i = members_->lastIndexOf(&instance);
    if (i >= 0) members_->removeAt(i);
}

// The first owner is held in the item itself, so an item with a single owner needs no list.
// firstOwner_ is null only while there are no owners at all; numberOfOwners relies on this.
void GM_Item::addOwnerInstance(GM_Instance& instance) {
    if (firstOwner_ == nullptr) {
        firstOwner_ = &instance;
        return;
    }
    if (!furtherOwners_) furtherOwners_ = std::make_unique<GM_PointerList<GM_Instance>>();
    furtherOwners_->append(&instance);
}

void GM_Item::removeOwnerInstance(GM_Instance& instance) {
    if (firstOwner_ == &instance) {
        firstOwner_ = nullptr;
        // The next owner moves up to keep that rule and the order: with owners A, B, C, removing A
        // leaves B as owner 0 and C as owner 1.
        if (furtherOwners_ && furtherOwners_->count() > 0) {
            firstOwner_ = furtherOwners_->at(0);
            furtherOwners_->removeAt(0);
        }
        return;
    }
    if (!furtherOwners_) return;
    const int32_t i = furtherOwners_->lastIndexOf(&instance);
    if (i >= 0) furtherOwners_->removeAt(i);
}

int32_t GM_Item::numberOfOwners() const {
    if (firstOwner_ == nullptr) return 0;
    return 1 + (furtherOwners_ ? furtherOwners_->count() : 0);
}

// Owner 0 is the one held directly and owner i is entry i - 1 of the list; i must be below
// numberOfOwners(), as it is not checked here.
GM_Instance& GM_Item::ownerInstance(int32_t i) const { return i == 0 ? *firstOwner_ : *furtherOwners_->at(i - 1); }

GM_Item& GM_Item::owner(int32_t i) const { return ownerInstance(i).owner(); }

GM_Instance* GM_Item::lastMemberInstance() const {
    return numberOfMembers() > 0 ? members_->at(numberOfMembers() - 1) : nullptr;
}

GM_Item& GM_Item::member(int32_t i) const { return memberInstance(i).member(); }

const D3_Transform* GM_Item::memberTransform(int32_t i) const { return memberInstance(i).transform(); }

void GM_Item::memberLabelMap(int32_t i, int32_t& multiplier, int32_t& offset) const {
    memberInstance(i).labelMap(multiplier, offset);
}

void GM_Item::setLabelForTree(int32_t label) {
    // The walk hands out const items because it also serves const queries; the cast is sound here
    // since the walk starts from an item open to change. Answering false keeps it going to the
    // end.
    walk_members(*this, [label](const GM_Item& item) {
        const_cast<GM_Item&>(item).setLabel(label);
        return false;
    });
}

void GM_Item::setFacetTolerance(double tolerance) { facetTolerance_ = stored_tolerance(tolerance); }

void GM_Item::setFacetToleranceForTree(double tolerance) {
    walk_members(*this, [tolerance](const GM_Item& item) {
        const_cast<GM_Item&>(item).setFacetTolerance(tolerance);
        return false;
    });
}

// The base version only reports a fault and leaves the target as it was; a kind that can act as a
// cut overrides it.
void GM_Item::applyAsCutTo(std::unique_ptr<GM_FacetStructure>& /*target*/, const D3_Transform* /*transform*/,
                           int32_t /*multiplier*/, int32_t /*offset*/, int32_t /*operation*/, int32_t /*mode*/,
                           const GM_FacetRequest& /*request*/) {
    gm_internal_fault("GM_Item", __LINE__);
}

bool GM_Item::acceptsMember(const GM_Item& /*member*/) const { return false; }

D3_Limits GM_Item::limits(const D3_Transform& /*transform*/) {
    gm_internal_fault("GM_Item", __LINE__);
    return {};
}

// Follows first members downwards until a kind that overrides this or an item without members,
// which answers false. Later members are not asked.
bool GM_Item::hasHoles() { return numberOfMembers() > 0 && member(0).hasHoles(); }

// Gives this item's id and those of its members' transforms, but not the members' own ids; it does
// not descend.
void GM_Item::collectObjectIds(std::vector<int32_t>& ids) const {
    ids.push_back(id());
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        const GM_Instance& instance = memberInstance(i);
        if (instance.is3D()) ids.push_back(instance.transformId());
    }
}

std::unique_ptr<GM_Facets> GM_Item::makeFacets(const GM_FacetRequest& request) {
    gm_internal_fault("GM_Item", __LINE__);
    return std::make_unique<GM_Facets>(request);
}

std::unique_ptr<GM_FacetStructure> GM_Item::calcFacets(const GM_FacetRequest& request) {
    std::unique_ptr<GM_Facets> facets = makeFacets(request);
    if (!isOfType(50)) gm_internal_fault("GM_Item", __LINE__);
    if (request.wantsSurfaces()) facets->keepSurfaces();
    return facets;
}

// Both refusals come before the instance is made, so a refused call leaves the graph untouched.
// The instance enters itself in the lists of both ends, which is why the result of gm_make is not
// kept.
int32_t GM_Item::addMember(GM_Item& owner, GM_Item& member, GM_Transform* transform) {
    if (!owner.acceptsMember(member)) return 1;
    if (owner.reachesFrom(member)) return 2;
    gm_make<GM_3DInstance>(owner, member, transform);
    return 0;
}

bool GM_Item::reachesFrom(const GM_Item& candidate) const {
    // This must come before the shortcut below: an item without owners or members that is offered
    // to itself would otherwise be accepted and form a cycle of one.
    if (&candidate == this) return true;
    // Nothing above this, or nothing below the candidate: neither walk can
    // meet the other side, and a fresh item joining a tree being built is
    // most often one of them.
    if (numberOfOwners() == 0 || candidate.numberOfMembers() == 0) return false;
    // Either way answers whether this item lies below the candidate; the
    // narrower side is walked, and each item once however often it is shared.
    const auto is_this = [this](const GM_Item& item) { return &item == this; };
    // Only the immediate links are compared, as a cheap guess at the smaller walk: with 1 owner
    // against 40 members the search goes up from this item. The choice affects the cost, not the
    // answer.
    if (numberOfOwners() < candidate.numberOfMembers()) {
        return walk_once(
            *this,
            [](const GM_Item& item, auto push) {
                for (int32_t i = 0; i < item.numberOfOwners(); ++i) push(item.owner(i));
            },
            [&candidate](const GM_Item& item) { return &item == &candidate; });
    }
    return walk_members(candidate, is_this);
}

void GM_Item::removeMember(int32_t i) {
    GM_Instance* instance = &memberInstance(i);
    // Fetched before the instance is destroyed, since the member can no longer be reached through
    // it afterwards.
    GM_Item& removed = instance->member();
    gm_destroy(instance);
    if (removed.isUnreferenced()) {
        // The members have to go first: the destructor merely detaches them, which would leave
        // those without another owner alive and unreachable from here. A member still owned
        // elsewhere is kept with its whole subtree.
        removed.removeAllMembers();
        gm_destroy(&removed);
    }
}

void GM_Item::removeAllMembers() {
    while (numberOfMembers() > 0) removeMember(numberOfMembers() - 1);
}

void GM_Item::removeMembersAfterFirst() {
    while (numberOfMembers() > 1) removeMember(numberOfMembers() - 1);
}

D3_Limits GM_Item::limitsUnder(GM_Item& item, const D3_Transform& transform) {
    if (item.isValid()) return item.limits(transform);
    // A degenerate item is an accepted case that gives empty limits without a message; any other
    // invalid state is reported.
    if (item.stateWord() != gm_state_degenerate) reportInvalidItem(item);
    return {};
}

D3_Limits GM_Item::memberLimits(int32_t i, const D3_Transform& transform) const {
    const D3_Transform* placed = memberTransform(i);
    // The member's placement stands on the right and the outer transform on the left; the order
    // matters wherever the two do not commute.
    return limitsUnder(member(i), placed != nullptr ? transform * *placed : transform);
}

std::unique_ptr<GM_FacetStructure> GM_Item::computeFacets(GM_Item& item, const GM_FacetRequest& request) {
    GM_Settings& settings = gm_settings();
    // Read once, so the depth is lowered exactly when it was raised, even if the debug level
    // changes during the faceting.
    const bool tracing = settings.debug_level > 1;
    if (tracing) {
        trace_faceting("Begin faceting", item);
        ++settings.trace_depth;
    }
    std::unique_ptr<GM_FacetStructure> facets;
    if (item.isValid()) {
        facets = item.calcFacets(request);
    } else {
        if (item.stateWord() != gm_state_degenerate) reportInvalidItem(item);
        // An item that cannot be processed gives an empty facet set rather than a null pointer, so
        // getOperandFacets can go on to transform and relabel it.
        facets = std::make_unique<GM_Facets>(request);
    }
    if (tracing) {
        --settings.trace_depth;
        trace_faceting("End faceting", item);
    }
    return facets;
}

std::unique_ptr<GM_FacetStructure> GM_Item::getOperandFacets(int32_t i, const GM_FacetRequest& request) const {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Item::getOperandFacets", timing_switches().detailed_timing_on);
    std::unique_ptr<GM_FacetStructure> facets = computeFacets(member(i), request);
    const D3_Transform* placed = memberTransform(i);
    if (placed != nullptr && !placed->isIdentity()) facets->transform(*placed);
    int32_t multiplier = 1;
    int32_t offset = 0;
    memberLabelMap(i, multiplier, offset);
    facets->reLabel(multiplier, offset);
    return facets;
}

void GM_Item::reportInvalidItem(const GM_UserObject& item) {
    std::string text = "Unable to process invalid Item (";
    text += item.shortName();
    text += "): ";
    text += std::to_string(item.id());
    gm_message(2200, text);
}

void GM_Item::printOn(std::ostream& os) const {
    os << "owner objects(" << numberOfOwners() << "): ";
    for (int32_t i = 0; i < numberOfOwners(); ++i) os << owner(i).id() << " ";
    os << "\nmember objects(" << numberOfMembers() << "): \n";
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        os << "member " << i << " is object " << member(i).id() << " instanced by ";
        memberInstance(i).printOn(os);
        os << "\n";
    }
}

void GM_Item::printHead(std::ostream& os, std::string_view class_name) const {
    os << "object " << id() << " is " << class_name << "[";
}

void GM_Item::printTail(std::ostream& os) const {
    // Named with its class to bypass the virtual call, which would run the kind's own printOn and,
    // where that ends with printTail, never return.
    GM_Item::printOn(os);
    os << "]";
}

// Level 0 prints in both directions; negative levels go only up and positive ones only down, so no
// branch turns back. Owners are printed before the item, putting the farthest ancestor first. A
// shared item appears once for each path that leads to it.
void GM_Item::printTree(std::ostream& os, int32_t level, const GM_Transform* link) const {
    if (level <= 0) {
        for (int32_t i = 0; i < numberOfOwners(); ++i) owner(i).printTree(os, level - 1, ownerInstance(i).transformObject());
    }
    for (int32_t i = 0; i < level; ++i) os << " >";
    for (int32_t i = 0; i < -level; ++i) os << " <";
    os << nameWithMemory();
    if (link != nullptr) os << "(" << link->nameWithMemory() << ")";
    os << "\n";
    if (level >= 0) {
        for (int32_t i = 0; i < numberOfMembers(); ++i) member(i).printTree(os, level + 1, memberInstance(i).transformObject());
    }
}

// Instances are counted from the member side only, so a link is charged to its owner and not again
// to its member.
int32_t GM_Item::ownMemoryUse() const {
    int32_t total = 0;
    if (furtherOwners_) total += furtherOwners_->memoryUse();
    if (members_) {
        total += members_->memoryUse();
        for (int32_t i = 0; i < numberOfMembers(); ++i) total += memberInstance(i).memoryUse();
    }
    return total;
}

int32_t GM_Item::treeMemoryUse() const {
    int32_t total = memoryUse() + extraMemoryUse();
    for (int32_t i = numberOfMembers() - 1; i >= 0; --i) {
        const GM_Instance& instance = memberInstance(i);
        if (const GM_Transform* t = instance.transformObject()) {
            // A shared transform is split among its references: 240 bytes with 3 references add 80
            // for each. Whole-number division may drop a few bytes, and a count of 0 is taken as 1
            // to avoid dividing by zero.
            total += t->memoryUse() / static_cast<int32_t>(t->references() > 0 ? t->references() : 1);
        }
        // A shared member is counted only through its first owner's instance, so it is not added
        // twice. A subtree whose first owner lies outside this tree is therefore left out of the
        // total.
        if (&instance.member().ownerInstance(0) == &instance) total += instance.member().treeMemoryUse();
    }
    return total;
}

int32_t GM_Item::defaultLabel() { return gm_settings().default_label; }
void GM_Item::setDefaultLabel(int32_t label) { gm_settings().default_label = label; }
double GM_Item::defaultFacetTolerance() { return gm_settings().default_facet_tolerance; }
// Stored as given; the lower bound is applied when an item is built with it, so a default of 1e-9
// gives items a tolerance of 1e-6. Items already built keep their own value.
void GM_Item::setDefaultFacetTolerance(double tolerance) { gm_settings().default_facet_tolerance = tolerance; }
double GM_Item::defaultNormalisationTolerance() { return gm_settings().default_normalisation_tolerance; }
void GM_Item::setDefaultNormalisationTolerance(double tolerance) {
    gm_settings().default_normalisation_tolerance = tolerance;
}
double GM_Item::defaultTangentTolerance() { return gm_settings().default_tangent_tolerance; }
void GM_Item::setDefaultTangentTolerance(double tolerance) { gm_settings().default_tangent_tolerance = tolerance; }
double GM_Item::resolutionTolerance() { return gm_settings().resolution_tolerance; }
void GM_Item::setResolutionTolerance(double tolerance) { gm_settings().resolution_tolerance = tolerance; }
int32_t GM_Item::clashMode() { return gm_settings().clash_mode; }
void GM_Item::setClashMode(int32_t mode) { gm_settings().clash_mode = mode; }
