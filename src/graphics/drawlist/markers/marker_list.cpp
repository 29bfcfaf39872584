// The marker list: which element segments carry a marker, and with what
// text expression, so that a marker follows its element's changes and goes
// when its element leaves the draw list.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/list_tops.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "graphics/drawlist/markers/marker_segments.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// Opens the segment and removes its marker texts; false when it is gone.
bool clear_texts(std::span<const int32_t, 2> segment) {
    const pelvane::SegmentName name{segment[0], segment[1]};
    if (pelvane::GLXIST(name) != 1) return false;
    pelvane::GLGOTO(name);
    pelvane::GLUNMK();
    return true;
}

// The marker recorded for a displayed element: its entry and expression.
bool recorded_marker(std::span<const int32_t, 2> element, int32_t type, int32_t& entry,
                     std::vector<int32_t>& expression) {
    std::array<int32_t, 2> segment{};
    return marker_segment(element, type, segment) && LMARKD(segment, entry, expression);
}

}  // namespace

MarkerList& marker_list() {
    static MarkerList list;
    return list;
}

void MRKINI() { marker_list().entries.clear(); }

bool marker_segment(std::span<const int32_t, 2> element, int32_t type, std::array<int32_t, 2>& segment) {
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    const bool tube = type == kImpliedTubeType;
    ElementRef shown{element[0], element[1]};
    if (tube || LPOINT(type)) {
        // Drawn inside another element's segment: that element must be drawn.
        FNDTOP(tube, shown);
        db_clear_error();
        if (is_null_reference(shown)) return false;
    } else if (!LISTOP(type) && !LPRMTV(type)) {
        return false;
    }
    ElementRef top{};
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = false;
    const bool drawn = LADITM(shown, top, colour, translucency, edges, visible);
    db_clear_error();
    if (!drawn) return false;
    segment = {tube ? -element[0] : element[0], element[1]};
    return true;
}

bool LMARKD(std::span<const int32_t, 2> segment, int32_t& entry, std::vector<int32_t>& expression) {
    const std::vector<MarkerEntry>& entries = marker_list().entries;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].segment[0] != segment[0] || entries[k].segment[1] != segment[1]) continue;
        entry = static_cast<int32_t>(k) + 1;
        expression = entries[k].expression;
        return true;
    }
    entry = 0;
    expression.clear();
    return false;
}

void MRKELE(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> expression) {
    const Trace trace("markers/MRKELE");
    std::array<int32_t, 2> segment{};
    if (!marker_segment(element, type, segment)) return;
    int32_t entry = 0;
    std::vector<int32_t> recorded;
    if (LMARKD(segment, entry, recorded)) {
        if (std::equal(recorded.begin(), recorded.end(), expression.begin(), expression.end())) return;
        MRKDEL(entry);
    }
    MRKCRE(element, type, expression);
}

void RMKELE(std::span<const int32_t, 2> element, int32_t type) {
    const Trace trace("markers/RMKELE");
    int32_t entry = 0;
    std::vector<int32_t> recorded;
    if (!recorded_marker(element, type, entry, recorded)) return;
    MRKDEL(entry);
    MRKCRE(element, type, recorded);
}

void UNMELE(std::span<const int32_t, 2> element, int32_t type) {
    const Trace trace("markers/UNMELE");
    int32_t entry = 0;
    std::vector<int32_t> recorded;
    if (recorded_marker(element, type, entry, recorded)) MRKDEL(entry);
}

void MRKDEL(int32_t entry) {
    const Trace trace("markers/MRKDEL");
    std::vector<MarkerEntry>& entries = marker_list().entries;
    if (entry < 1 || entry > static_cast<int32_t>(entries.size())) return;
    const auto at = entries.begin() + (entry - 1);
    // A marker whose segment went with its element stays listed: the
    // segment made again for the element shows no text for it either way.
    if (!clear_texts(at->segment)) return;
    entries.erase(at);
}

void UNMALL() {
    const Trace trace("markers/UNMALL");
    for (const MarkerEntry& entry : marker_list().entries) clear_texts(entry.segment);
    MRKINI();
}

}  // namespace krv
