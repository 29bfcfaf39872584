// Chaining the pieces of hidden-line output: points that meet exactly are
// linked as they come, and the flush walks each chain from an open end.
#include "geometry/modeller/gm_draw_line_data.h"

#include <iterator>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_messages.h"

namespace {

constexpr const char* kDrawLineSource = "GM_Facets";

}  // namespace

// A point is in openEnds exactly while its link is -1. The match is exact and joins two points
// only, so a third piece meeting at the same place starts a new open end.
void DrawLineData::Group::addPoint(const D3_Point& p) {
    const auto index = static_cast<int32_t>(points.size());
    points.push_back(p);
    links.push_back(-1);
    for (auto it = openEnds.rbegin(); it != openEnds.rend(); ++it) {
        const int32_t end = *it;
        if (points[static_cast<std::size_t>(end)] != p) continue;
        links[static_cast<std::size_t>(end)] = index;
        links[static_cast<std::size_t>(index)] = end;
        // The base of a reverse iterator lies one element further on, hence the step before
        // erasing. The erase invalidates the loop's iterators, so the function returns at once.
        openEnds.erase(std::next(it).base());
        return;
    }
    openEnds.push_back(index);
}

DrawLineData::Group& DrawLineData::groupFor(int32_t label, int32_t type, int32_t status) {
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
        if (it->label == label && it->type == type && it->status == status) return *it;
    }
    Group& group = groups_.emplace_back();
    group.label = label;
    group.type = type;
    group.status = status;
    return group;
}

// Points must go in by twos: a piece occupies an even index and the odd one after it, and
// walkChain() relies on that.
void DrawLineData::add(const D3_Point& start, const D3_Point& end, int32_t label, int32_t type, int32_t status) {
    Group& group = groupFor(label, type, status);
    group.addPoint(start);
    group.addPoint(end);
}

void DrawLineData::walkChain(const Group& group, int32_t from, std::vector<bool>& used,
                             const GM_LineCallback& callback) {
    // Each step uses up a point not used before, so even a ring of equal
    // points ends, back where it started.
    int32_t at = from;
    while (at >= 0 && !used[static_cast<std::size_t>(at)]) {
        // Flipping the lowest bit gives the piece's other point, 4 to 5 or 5 to 4. A chain entered
        // at an odd index is therefore drawn from end to start.
        const int32_t other = at ^ 1;
        used[static_cast<std::size_t>(at)] = true;
        used[static_cast<std::size_t>(other)] = true;
        const D3_Point& a = group.points[static_cast<std::size_t>(at)];
        const D3_Point& b = group.points[static_cast<std::size_t>(other)];
        if (callback) {
            callback(a, b, group.label, group.type, group.status);
        } else {
            gm_internal_fault(kDrawLineSource, gm_no_line_callback_line);
        }
        at = group.links[static_cast<std::size_t>(other)];
    }
}

void DrawLineData::flush(const GM_LineCallback& callback) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "DrawLineData::flush", timing_switches().detailed_timing_on);
    for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) {
        std::vector<bool> used(g->points.size(), false);
        // Pieces A-B and C-B link at B and leave A and C open. The walk from C draws C-B and B-A;
        // the one from A then finds its point used.
        for (auto end = g->openEnds.rbegin(); end != g->openEnds.rend(); ++end) walkChain(*g, *end, used, callback);
        // What remains are closed rings, which have no open end. Doing this first would start open
        // chains in the middle and split them.
        for (auto p = static_cast<int32_t>(g->points.size()) - 2; p >= 0; p -= 2) walkChain(*g, p, used, callback);
    }
    groups_.clear();
}
