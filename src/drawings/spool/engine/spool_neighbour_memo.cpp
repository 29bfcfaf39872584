// The neighbour memo of an item's component. The sides are read through the
// connected-item pseudo attribute, as the uncached item does; the memo only
// keeps the answer.
#include "drawings/spool/engine/spool_neighbour_memo.h"

#include <array>
#include <memory>
#include <typeinfo>
#include <utility>

#include "drawings/spool/engine/spool_item_set.h"
#include "model/elements/objects/db_object.h"

namespace {

class SpoolNeighbourMemo final : public DB_ObjectMemo {
public:
    // The component's sides, then its implied tube's.
    std::array<SpoolNeighbourSides, 2> sides;
    std::array<bool, 2> filled{};
};

void read_sides(const SpoolItem& item, SpoolNeighbourSides& sides) {
    sides = SpoolNeighbourSides{};
    OptionalNumber far_point;
    const OptionalNumber arrive = item.arrivePoint();
    const OptionalNumber leave = item.leavePoint();
    if (arrive.isSet()) item.connectionAt(arrive.value(), sides.arrive, far_point);
    if (leave.isSet()) item.connectionAt(leave.value(), sides.leave, far_point);
    std::vector<int32_t> points;
    item.otherPoints(points, arrive, leave);
    SpoolItemSet others;
    for (const int32_t point : points) {
        SpoolItem far;
        item.connectionAt(point, far, far_point);
        others.insert(far);
    }
    sides.others.assign(others.begin(), others.end());
}

// The object's memo when it is one of these. Asked for every item a walk
// meets: the class is final, so its exact type answers (a cast that searches
// the class tree cost a walk's warm step a quarter of its time).
SpoolNeighbourMemo* neighbour_memo(DB_Object* component) {
    DB_ObjectMemo* memo = component->memo();
    return memo != nullptr && typeid(*memo) == typeid(SpoolNeighbourMemo) ? static_cast<SpoolNeighbourMemo*>(memo)
                                                                         : nullptr;
}

}  // namespace

const SpoolNeighbourSides& spoolNeighbourSides(const SpoolItem& item, SpoolNeighbourSides& fresh) {
    DB_Object* component = item.component();
    auto* memo = neighbour_memo(component);
    const std::size_t at = item.isImpliedTube() ? 1 : 0;
    if (memo != nullptr && memo->filled[at]) return memo->sides[at];
    // A read that throws keeps nothing.
    read_sides(item, fresh);
    // The reads may have moved the counts and dropped the memo: it is
    // looked for again, and one is kept only where memos may be.
    memo = neighbour_memo(component);
    if (memo == nullptr) {
        auto made = std::make_unique<SpoolNeighbourMemo>();
        memo = made.get();
        component->keepMemo(std::move(made));
        if (component->memo() != memo) return fresh;
    }
    memo->sides[at] = std::move(fresh);
    memo->filled[at] = true;
    return memo->sides[at];
}
