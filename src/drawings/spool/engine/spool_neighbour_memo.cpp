// The neighbour memo of an item's component. The sides are read through the
// connected-item pseudo attribute, as the uncached item does; the memo only
// keeps the answer.
#include "drawings/spool/engine/spool_neighbour_memo.h"

#include <array>
#include <memory>
#include <utility>

#include "drawings/spool/engine/spool_item_set.h"
#include "model/elements/objects/db_object.h"

namespace {

class SpoolNeighbourMemo : public DB_ObjectMemo {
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

}  // namespace

const SpoolNeighbourSides& spoolNeighbourSides(const SpoolItem& item, SpoolNeighbourSides& fresh) {
    DB_Object* component = item.component();
    auto* memo = dynamic_cast<SpoolNeighbourMemo*>(component->memo());
    const std::size_t at = item.isImpliedTube() ? 1 : 0;
    if (memo != nullptr && memo->filled[at]) return memo->sides[at];
    // A read that throws keeps nothing.
    read_sides(item, fresh);
    // The reads may have moved the counts and dropped the memo: it is
    // looked for again, and one is kept only where memos may be.
    memo = dynamic_cast<SpoolNeighbourMemo*>(component->memo());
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
