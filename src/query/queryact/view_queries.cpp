// Q DRAWLIST and Q CLIPBOX: what the 3D views show, read through the
// routines the draw list and the clip box installed.
#include <array>
#include <cstdint>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "module/element_identification.h"
#include "query/query_actions.h"
#include "query/view_query_sources.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kViewModule = 62;
constexpr int32_t kColourHeading = 517;
constexpr int32_t kTranslucencyHeading = 541;
constexpr int32_t kEdgesOff = 542;
constexpr int32_t kEdgesOn = 543;
constexpr int32_t kDrawnWord = 419;
constexpr int32_t kNotDrawnWord = 420;
constexpr int32_t kNoEntry = 400;
constexpr int32_t kEmptyList = 218;
constexpr int32_t kOnWord = 421;
constexpr int32_t kOffWord = 422;

// The element of interest of the draw-list questions, for the session.
struct DrawListQuery {
    std::array<int32_t, 2> element{};
};

DrawListQuery& draw_list_query() {
    static DrawListQuery record;
    return record;
}

int32_t drawn_count() {
    const ViewQuerySources& sources = view_query_sources();
    return sources.drawn_count == nullptr ? 0 : sources.drawn_count();
}

// The first entry that is the element or one of its owners.
bool QADD(std::span<const int32_t, 2> element, DrawnEntry& found) {
    const int32_t count = drawn_count();
    for (int32_t k = 1; k <= count; ++k) {
        const DrawnEntry entry = view_query_sources().drawn_entry(k);
        if (EQREF(entry.element, element) || ISANCE(entry.element, element)) {
            found = entry;
            return true;
        }
    }
    return false;
}

void append_bracketed(int32_t heading, int32_t value) {
    QADCHN(" (");
    QADMSG(heading, kViewModule);
    QADI1(value);
    QADAS1(')');
}

void list_drawn(bool settings) {
    const int32_t count = drawn_count();
    for (int32_t k = 1; k <= count; ++k) {
        const DrawnEntry entry = view_query_sources().drawn_entry(k);
        QADRFF(entry.element, 3, 1);
        if (settings) {
            append_bracketed(kColourHeading, entry.colour);
            append_bracketed(kTranslucencyHeading, entry.translucency);
            QADCHN(" (");
            QADMSG(entry.edges ? kEdgesOn : kEdgesOff, kViewModule);
            QADAS1(')');
        }
        QADNL();
    }
}

void choose_element() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    draw_list_query().element = element;
}

void answer_for_element(int32_t step) {
    DrawnEntry entry;
    const bool drawn = QADD(draw_list_query().element, entry);
    if (step == 5) {
        QADMSG(drawn ? kDrawnWord : kNotDrawnWord, kViewModule);
        return;
    }
    if (!drawn) {
        QADMSG(kNoEntry, kViewModule);
        return;
    }
    QADMSG(step == 6 ? kColourHeading : kTranslucencyHeading, kViewModule);
    QADI1(step == 6 ? entry.colour : entry.translucency);
}

// The clip box's words, read once per step.
struct ClipBox {
    std::array<float, 3> sides{};
    std::array<float, 3> angles{};
    std::array<float, 3> centre{};
    bool on = false;
};

ClipBox read_clip_box() {
    ClipBox box;
    const ViewQuerySources& sources = view_query_sources();
    const int32_t element = sources.clip_box == nullptr ? 0 : sources.clip_box();
    if (element == 0 || !HQEXST(element) || HQLNIR(element) < 10) return box;
    HGETRA(element, 1, box.sides, 3);
    HGETRA(element, 4, box.angles, 3);
    HGETRA(element, 7, box.centre, 3);
    box.on = HGETI1(element, 10) == 1;
    return box;
}

}  // namespace

void QPTENU(std::span<const float, 3> position) {
    const RoutineTrace<kActionsFlag> trace("queryact/QPTENU");
    const ViewQuerySources& sources = view_query_sources();
    const std::array<int32_t, 3> axis = sources.view_axis == nullptr ? std::array<int32_t, 3>{} : sources.view_axis();
    for (int32_t i = 0; i < 3; ++i) {
        if (axis[i] != 1 && axis[i] != -1) continue;
        // X +1 and -1 are 430 and 431, Y 432 and 433, Z 434 and 435.
        QADMSQ(430 + 2 * i + (axis[i] == 1 ? 0 : 1), kViewModule);
        QADDST(axis[i] == 1 ? position[i] : -position[i]);
        return;
    }
}

void QDRA(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QDRA");
    if (step == 1) {
        QADI1(drawn_count());
        QADNL();
        return;
    }
    if (drawn_count() == 0) {
        QADMSG(kEmptyList, kViewModule);
        return;
    }
    switch (step) {
        case 2: list_drawn(true); break;
        case 3: list_drawn(false); break;
        case 4: choose_element(); break;
        case 5:
        case 6:
        case 7: answer_for_element(step); break;
        default: break;
    }
}

void QCLIP(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QCLIP");
    const ClipBox box = read_clip_box();
    switch (step) {
        case 1:
        case 2:
        case 3:
            QADMSQ(610 + step, kViewModule);
            QADDST(box.sides[static_cast<std::size_t>(step - 1)]);
            break;
        case 4: {
            QADMSQ(614, kViewModule);
            std::array<float, 9> axes{};
            MUNIT(axes);
            GTORI1(axes, box.angles);
            QADORI(axes);
            break;
        }
        case 5:
            QADMSQ(615, kViewModule);
            QADPOS(box.centre);
            break;
        case 6:
            QADMSQ(615, kViewModule);
            QPTENU(box.centre);
            break;
        case 7:
            QADMSQ(624, kViewModule);
            QADMSG(box.on ? kOnWord : kOffWord, kViewModule);
            break;
        default: return;
    }
    QADNL();
}

ViewQuerySources& view_query_sources() {
    static ViewQuerySources sources;
    return sources;
}

}  // namespace krv
