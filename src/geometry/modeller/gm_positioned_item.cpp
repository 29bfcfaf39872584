/*
 * Finds where two placed item trees clash or come within a distance. closeTo opens both trees into
 * leaves and runs closeInternal on the pairs, which tests boxes before it asks for facets. Boxes
 * and facets are worked out on demand and stay in the leaf entry, so a later pair with the same
 * leaf reuses them. Once an entry has facets, its box is read from them, and the repeated box
 * tests count on that.
 */
#include "geometry/modeller/gm_positioned_item.h"

#include <cmath>
#include <ostream>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_family_codes.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_set_operation.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_solid_combination.h"

namespace {

constexpr std::string_view kPositionedItemSource = "GM_PositionedItem";
constexpr int32_t kMemberNot3DLine = 121;

// Groups whose members are compared one by one: what they are is only the
// sum of their members, so a pair of leaves answers for them. Intersections,
// differences and sections of two or more members are shapes of their own
// and are compared whole.
bool is_opened(const GM_Item& item) {
    if (item.isOfType(gm_family_section)) return item.numberOfMembers() < 2;
    if (!item.isOfType(gm_family_combination)) return false;
    const auto* solid = dynamic_cast<const GM_SolidCombination*>(&item);
    return solid == nullptr || solid->operation() == GM_UNION || item.numberOfMembers() < 2;
}

// A distance that is not a number finds clashes only.
double box_growth(double distance) { return std::isnan(distance) ? 0.0 : distance; }

}  // namespace

// Destroying a vector's elements in one go promises no order; popping from the back fixes it as
// last to first.
void GM_PositionedItemList::clear() {
    while (!entries_.empty()) entries_.pop_back();
}

GM_PositionedItem::GM_PositionedItem(GM_Item& item, const D3_Transform& transform) : item_(item), transform_(transform) {}

// Owned facets are copied deeply and facets_ points at the new copy, while a lent pointer is
// shared as it is. This needs ownFacets_ declared before facets_, since members are initialised in
// declaration order.
GM_PositionedItem::GM_PositionedItem(const GM_PositionedItem& other)
    : item_(other.item_),
      transform_(other.transform_),
      box_(other.box_ ? std::make_unique<D3_Limits>(*other.box_) : nullptr),
      ownFacets_(other.ownFacets_ ? other.ownFacets_->copy() : nullptr),
      facets_(other.ownFacets_ ? ownFacets_.get() : other.facets_) {}

// Defined here because deleting ownFacets_ needs the complete GM_FacetStructure, which the header
// only declares.
GM_PositionedItem::~GM_PositionedItem() = default;

const D3_Limits& GM_PositionedItem::box() {
    // The answer can change after facets() has run, so callers ask again rather than keep an
    // earlier box.
    if (facets_) return facets_->limits();
    if (!box_) box_ = std::make_unique<D3_Limits>(GM_Item::limitsUnder(item_, transform_));
    return *box_;
}

// Only an identity transform qualifies: lent facets stay in the item's own coordinates, and
// placing them would move the item itself.
GM_FacetStructure* GM_PositionedItem::lendableFacets() {
    // A copy of a simple structure through both stages and without surfaces,
    // left in place, would be the structure itself again; the faceting trace
    // of a copy is the only thing lending leaves out.
    if (!transform_.isIdentity() || !item_.isOfType(gm_family_user_facets) || gm_settings().debug_level > 1 ||
        !item_.isValid()) {
        return nullptr;
    }
    const auto* user = dynamic_cast<const GM_3DItem*>(&item_);
    auto* held = user != nullptr ? const_cast<GM_FacetStructure*>(user->userFacets()) : nullptr;
    if (held == nullptr || !held->isSimple()) return nullptr;
    auto* simple = static_cast<GM_Facets*>(held);
    return simple->normalisationStage() >= 2 && !simple->hasSurfaces() ? simple : nullptr;
}

GM_FacetStructure& GM_PositionedItem::facets() {
    if (!facets_) {
        if (GM_FacetStructure* lent = lendableFacets()) {
            facets_ = lent;
            return *facets_;
        }
        std::unique_ptr<GM_FacetStructure> made = GM_Item::computeFacets(item_, GM_FacetRequest());
        const GM_Settings& settings = gm_settings();
        // Normalising comes before placing, so both tolerances act in the item's own coordinates.
        made->normalise(settings.default_normalisation_tolerance, settings.default_tangent_tolerance, 2);
        if (!transform_.isIdentity()) made->transform(transform_);
        made->clearLimits();
        // Stored only when finished: if a step above throws, the entry still has no facets and the
        // next call starts afresh.
        ownFacets_ = std::move(made);
        facets_ = ownFacets_.get();
    }
    return *facets_;
}

void GM_PositionedItem::explode(GM_PositionedItemList& list) const { gm_explodePositioned(item_, transform_, list); }

void gm_explodePositioned(GM_Item& item, const D3_Transform& transform, GM_PositionedItemList& list) {
    if (!is_opened(item)) {
        list.append(std::make_unique<GM_PositionedItem>(item, transform));
        return;
    }
    for (int32_t i = 0; i < item.numberOfMembers(); ++i) {
        GM_Item& member = item.member(i);
        // A member that is not 3D is reported and skipped; its siblings are still gathered.
        if (!member.isOfType(3)) {
            gm_internal_fault(kPositionedItemSource, kMemberNot3DLine);
            continue;
        }
        const D3_Transform* placed = item.memberTransform(i);
        // The group's transform is the left factor at each level, so a leaf under placements A
        // then B gets A * B. A null member transform means the group's placement holds unchanged.
        gm_explodePositioned(member, placed != nullptr ? transform * *placed : transform, list);
    }
}

// Facets can give a tighter box than the item's limits, so the test is repeated after each
// faceting. Say A's limits end at 10, B's start at 11 and distance is 2: B grown starts at 9 and
// they overlap. If A's facets end at 8, the second test fails and B is never faceted.
bool GM_PositionedItem::boxesMeet(GM_PositionedItem& other, double distance) {
    const auto reach = [&] {
        // Grows a copy, so the box kept in the entry stays as it was for later pairs.
        D3_Limits grown = other.box();
        grown.expand(distance);
        return grown;
    };
    if (!box().overlaps(reach())) return false;
    facets();
    if (!box().overlaps(reach())) return false;
    other.facets();
    return box().overlaps(reach());
}

D3_Limits GM_PositionedItem::closeInternal(GM_PositionedItem& other, double distance, bool stop) {
    if (!boxesMeet(other, box_growth(distance))) return {};
    // The distance goes on unchanged, even when it is not a number; only the box test replaces it
    // by 0.
    return facets().closeTo(other.facets(), distance, stop);
}

D3_Limits GM_PositionedItem::clashInternal(GM_PositionedItem& other, bool stop) {
    if (!boxesMeet(other, 0.0)) return {};
    return facets().clashRegionWith(other.facets(), stop);
}

bool GM_PositionedItem::closeTo(const GM_PositionedItem& other, double distance, int32_t clash_mode,
                                D3_Point& point) const {
    const bool stop = clash_mode != 1;
    // Both lists are local, so the facets made here last for this call, and the caches of the two
    // objects themselves stay untouched.
    GM_PositionedItemList mine;
    GM_PositionedItemList theirs;
    explode(mine);
    other.explode(theirs);
    D3_Limits region;
    for (int32_t i = 0; i < mine.count(); ++i) {
        for (int32_t j = 0; j < theirs.count(); ++j) {
            // Regions merge into one box. Under mode 1, regions spanning x 0 to 2 and 8 to 10 give
            // a centre at 5, which lies in neither; any other mode stops at the first and gives 1.
            region += mine.at(i).closeInternal(theirs.at(j), distance, stop);
            if (stop && !region.isEmpty()) break;
        }
        if (stop && !region.isEmpty()) break;
    }
    if (region.isEmpty()) return false;
    point = region.centre();
    return true;
}

void GM_PositionedItem::printOn(std::ostream& os) const {
    os << "[ ";
    item_.printOn(os);
    os << "\n" << transform_ << " ]";
}

// Counts what hangs off the object, not its own size. Lent facets are left out because the item
// holds them.
int64_t GM_PositionedItem::memoryUse() const {
    int64_t bytes = 0;
    if (transform_.hasRotation()) bytes += static_cast<int64_t>(sizeof(D3_Matrix));
    if (box_) bytes += static_cast<int64_t>(sizeof(D3_Limits));
    if (ownFacets_) bytes += ownFacets_->memoryUsage();
    return bytes;
}
