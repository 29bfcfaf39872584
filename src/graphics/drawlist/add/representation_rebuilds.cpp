// Rebuilding the representations of drawn elements.
#include "graphics/drawlist/add/representation_rebuilds.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_queries.h"
#include "graphics/drawlist/add/draw_list_words.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawing_services.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace draw_list_words;

// Rebuilds graphics that are already drawn, in two ways. REPALL drops entries whose elements can
// no longer be reached, queues the rest on the walk list and runs REPELE over that queue; REPELE
// removes a listed element's structure and calls the add routine for its database. REPHOL, REPRHO,
// REPINV and REPRIN instead change bits in the shared representation word and then replace
// segments in place through replace_segments.
constexpr int32_t kModelDatabase = 1;

// Returned by reference, so the callers' bit operations change the shared settings themselves.
int32_t& representation_word() { return representation_settings().words[0]; }

// Rebuilds the segment of each member of the element, and the element's
// own first when asked.
void replace_segments(std::span<const int32_t, 2> element, bool with_element) {
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    if (with_element) SEGREP(element);
    // Only direct members are visited: DRETUR steps back out of each one before DFIND looks for
    // the next, so the search does not go down into it.
    DFIND(kDbDirectionFromStart, 1);
    // Any failure ends the members, not only the end of the list.
    while (db_last_error() == 0) {
        SEGREP(current_reference());
        DRETUR();
        if (db_last_error() != 0) break;
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
}

}  // namespace

void REPALL() {
    const Trace trace("add/REPALL");
    const int32_t add_list = draw_list_record().add_list;
    const int32_t walk = draw_list_record().walk_list;
    int32_t length = HQLNIR(add_list);
    // Entries begin at word 2 and take six words each, so they are read at words 2, 8, 14 and so
    // on.
    for (int32_t word = 2; word < length;) {
        const ElementRef element{HGETI1(add_list, word), HGETI1(add_list, word + 1)};
        bool reached = false;
        {
            const DB_StackGuard keep;
            reached = go_to_reference(element);
            db_clear_error();
        }
        if (!reached) {
            DRWREM(element);
            TOPDEL(element);
            // The word stays where it is, because the next entry is expected to move up into the
            // gap. With two entries the length is 13; dropping the first makes it 7, and word 2 is
            // read again for the second.
            length -= kEntryWords;
            continue;
        }
        EVALST(walk, element, kWalkLevel);
        word += kEntryWords;
    }
    if (DRLLEN() > 0) {
        // Rebuilding may queue the list-level members again: each element
        // is rebuilt once, in queue order, whatever its database.
        std::vector<ElementRef> rebuilt;
        // The queue length is read anew on each turn, since REPELE can reach ADDKRV, whose walk
        // appends to this same list. Entries are three words long, at words 1, 4, 7 and so on.
        for (int32_t word = 1; word + 1 <= HQLNIR(walk); word += kWalkEntryWords) {
            const ElementRef queued{HGETI1(walk, word), HGETI1(walk, word + 1)};
            if (std::find(rebuilt.begin(), rebuilt.end(), queued) != rebuilt.end()) continue;
            rebuilt.push_back(queued);
            REPELE(queued);
        }
    }
    // Emptied even when no entry was left to rebuild, so that the next walk starts with a clear
    // queue.
    HLENIR(walk, 0);
}

void REPELE(std::span<const int32_t, 2> element) {
    const Trace trace("add/REPELE");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    int32_t word = 0;
    int32_t colour = kDefaultDrawColour;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = true;
    const bool listed = LADALL(element, word, colour, translucency, edges, visible);
    // The result is not needed, unlike in ADDELE: without a rule, the settings of the entry, or
    // the defaults above for an unlisted element, are the ones to use.
    static_cast<void>(AUTCO2(element, kDisplayRuleSet, colour, translucency, edges));
    // Only the structure goes, the entry stays. Passing listed as is_new then makes ADDKRV build
    // everything again, while an unlisted model element only has its list-level members queued.
    if (listed) TOPDEL(element);
    switch (MDBTYP(element)) {
        case kModelDatabase: ADDKRV(element, colour, translucency, edges, visible, listed); break;
        case kCatalogueDatabase:
            if (listed) ADDCAT(element, colour);
            break;
        case kSpoolDatabase:
            if (listed) ADDISO(element, colour, translucency, edges);
            break;
        default: break;
    }
    db_clear_error();
}

void REPHOL(std::span<const int32_t, 2> element) {
    const Trace trace("add/REPHOL");
    int32_t& word = representation_word();
    // Nothing happens unless holes are cut and negatives are not already shown with them. The
    // kRepHolesPass bit records that this routine made the change.
    if ((word & kRepHolesCut) == 0 || (word & kRepNegativesWithHoles) != 0) return;
    word |= kRepNegativesWithHoles | kRepHolesPass;
    replace_segments(element, true);
}

void REPRHO(std::span<const int32_t, 2> element) {
    const Trace trace("add/REPRHO");
    int32_t& word = representation_word();
    // Without that mark REPHOL changed nothing, so a kRepNegativesWithHoles bit set elsewhere is
    // left as it is.
    if ((word & kRepHolesPass) == 0) return;
    word &= ~(kRepNegativesWithHoles | kRepHolesPass);
    replace_segments(element, true);
}

void REPINV(std::span<const int32_t, 2> element) {
    const Trace trace("add/REPINV");
    representation_word() |= kRepEndSymbols;
    // False leaves the element's own segment alone.
    replace_segments(element, false);
}

void REPRIN(std::span<const int32_t, 2> element) {
    const Trace trace("add/REPRIN");
    representation_word() &= ~kRepEndSymbols;
    replace_segments(element, false);
}

}  // namespace krv
