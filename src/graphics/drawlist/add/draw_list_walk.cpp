// The walk of the draw list and the object layer's add and remove.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/list_tops.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_kept_reads.h"
#include "database/project/mdblib/mdb_queries.h"
#include "graphics/drawlist/add/draw_list_words.h"
#include "graphics/drawlist/draw_list.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace draw_list_words;

// The element's top element, or the element itself when it has none.
ElementRef top_or_self(DrawListRef element) {
    // Looking for the top moves the current element, so the guard covers the search, and an error
    // from a failed one is cleared before returning.
    const DB_StackGuard keep;
    ElementRef top{};
    const bool found = go_to_reference(element) && LTOPLE(current_element_type(), top);
    db_clear_error();
    return found ? top : ElementRef{element[0], element[1]};
}

}  // namespace

// Calls the routine for the element and then for what the routine itself puts on the walk list.
// That list is the only channel between the two, so it has to be empty when a walk begins.
void ADDREM(DrawListRef element, int32_t colour, int32_t translucency, int32_t edges, DrawListRoutine routine) {
    const Trace trace("add/ADDREM");
    if (is_null_reference(element)) return;
    const DB_StackGuard keep;
    const int32_t walk = draw_list_record().walk_list;
    if (go_to_reference(element)) {
        // The kind of database decides the reach: a walked one gets the element and its queue, the
        // catalogue the element alone, and others nothing.
        const int32_t database = MDBTYP(element);
        if (walked_database(database)) {
            routine(element, colour, translucency, edges);
            // The routine may queue further elements: the length is read
            // again before every pass.
            for (int32_t word = 1; word + 1 <= HQLNIR(walk); word += kWalkEntryWords) {
                const ElementRef queued{HGETI1(walk, word), HGETI1(walk, word + 1)};
                // The start element has had its call already, so a queued copy of it is passed
                // over. An unreachable entry is skipped too, without ending the walk.
                if (queued == ElementRef{element[0], element[1]} || !go_to_reference(queued)) continue;
                routine(queued, colour, translucency, edges);
            }
        } else if (database == kCatalogueDatabase) {
            routine(element, colour, translucency, edges);
        }
    }
    // Done on failure as well, so that nothing queued here leaks into the next call.
    HLENIR(walk, 0);
    db_clear_error();
}

// Only the step from element to top element is remembered between calls. The add list is searched
// each time, as its entries change independently of the database.
bool LADITM(DrawListRef element, std::span<int32_t, 2> top, int32_t& colour, int32_t& translucency, bool& edges,
            bool& visible) {
    const Trace trace("add/LADITM");
    bool has_top = false;
    const DB_Ref from(element[0], element[1]);
    if (const DB_KeptElement* kept = db_kept_read(DB_KeptRead::ListTop, from)) {
        has_top = kept->answer;
        top[0] = kept->element[0];
        top[1] = kept->element[1];
    } else {
        {
            const DB_StackGuard keep;
            has_top = go_to_reference(element) && LTOPLE(current_element_type(), top);
            db_clear_error();
        }
        // An element without a top is kept too, with has_top false, which spares the search next
        // time.
        db_keep_read(DB_KeptRead::ListTop, from, {DB_Ref(top[0], top[1]), nullptr, nullptr, has_top});
    }
    // Without a top there is no entry to read: a catalogue element counts as present, any other
    // does not, and the settings are left untouched.
    if (!has_top) return MDBTYP(element) == kCatalogueDatabase;
    int32_t word = 0;
    return LADALL(top, word, colour, translucency, edges, visible);
}

void drawlist_add_walk(DrawListRef element, int32_t colour, int32_t translucency, bool edges) {
    // The lambda drops ADDELE's result, which the walk has no use for.
    ADDREM(element, colour, translucency, edges ? 1 : 0, [](DrawListRef e, int32_t c, int32_t t, int32_t g) {
        static_cast<void>(ADDELE(e, c, t, g));
    });
}

void drawlist_add_element(DrawListRef element) {
    const Trace trace("add/drawlist_add_element");
    drawlist_add_walk(element, kDefaultDrawColour, 0, false);
}

void drawlist_remove_element(DrawListRef element) {
    const Trace trace("add/drawlist_remove_element");
    // The top is found first because the walk hands REMELE exactly the reference it is given and
    // does not climb itself.
    const ElementRef removed = top_or_self(element);
    ADDREM(removed, kDefaultDrawColour, 0, 0, REMELE);
}

}  // namespace krv
