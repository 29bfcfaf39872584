/*
 * Gives the current element's group the group colour and the previous group its former look back.
 * UPCACP chooses the new group, restores the old one through COLRES, colours the new one through
 * COLACT and then highlights the chosen element within it. The choice is kept in the change list
 * record, so that the next update knows what to undo. Elements coloured by a clash check keep that
 * colour throughout.
 */
#include <cstdlib>

#include "checks/clash/clash_display.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/list_tops.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/change_support.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace drawlist_names;

constexpr int32_t kCurrentGroupColour = 195;

// The colour of a node type from the representation settings; false for
// other types.
bool node_colour(int32_t type, int32_t& colour) {
    const RepresentationSettings& settings = representation_settings();
    if (type == kNodeClassOneType) {
        colour = settings.nodes[0].colour;
        return true;
    }
    if (is_one_of(kNodeClassTwoTypes, type)) {
        colour = settings.nodes[1].colour;
        return true;
    }
    return false;
}

bool catalogue_like(int32_t type) { return ICCOMP(type) > 0 || is_one_of(kCataloguePictureTypes, type); }

bool catalogue_geometry(int32_t type) {
    return IGMCOM(type) > 0 || IG2COM(type) > 0 || INGCOM(type) > 0 || IPTCOM(type) > 0 || IPLCOM(type) > 0;
}

// The element and everything below it, depth first, each current in turn.
template <typename Visit>
void walk_group(std::span<const int32_t, 2> group, Visit visit) {
    // The guard brings the caller's current element back after the walk. A group remembered from
    // an earlier update may have been deleted since; then nothing is visited and the error is
    // cleared.
    const DB_StackGuard keep;
    if (!go_to_reference(group)) {
        db_clear_error();
        return;
    }
    visit(current_reference(), current_element_type());
    visit_tree_below([&visit](int32_t type) { visit(current_reference(), type); });
}

// The new group of the current element and the element highlighted in it.
struct GroupChoice {
    ElementRef group{};
    ElementRef highlighted{};
    // Set in the catalogue cases alone: when such a group is left, its elements go back to
    // lowlight instead of a colour of their own.
    bool lowlight = false;
};

// Both references stay null when there is nothing to colour, and UPCACP then just undoes the old
// choice. For an ordinary member M below a drawn top T the result is group T with M highlighted;
// for T itself it is group T with no highlight.
GroupChoice choose_group(const ElementRef& current, int32_t type) {
    GroupChoice choice;
    ElementRef top{};
    if (!LTOPLE(type, top)) {
        db_clear_error();
        if (pelvane::GLXIST(current) != 1) return choice;
        if (catalogue_like(type)) {
            choice.group = draw_list_record().catalogue_drawn;
            choice.lowlight = true;
        } else if (catalogue_geometry(type)) {
            choice.highlighted = current;
            choice.group = current_owner();
            choice.lowlight = true;
        }
        return choice;
    }
    if (!change_on_draw_list(top)) return choice;
    choice.group = top;
    if (top == current) return choice;
    choice.highlighted = current;
    if (type == kOwnerHighlightType) {
        // The owner is highlighted in the element's place, unless it is the top: UPCACP skips a
        // highlight equal to the group, so the element itself is kept then.
        const ElementRef owner = current_owner();
        if (!is_null_reference(owner) && owner != top) choice.highlighted = owner;
    }
    return choice;
}

}  // namespace

namespace {

// The element's own colour; 0 lets a member with no entry of its own take
// its top's.
int32_t own_colour(std::span<const int32_t, 2> element, int32_t type) {
    int32_t colour = 0;
    // A node type's colour from the settings wins over its entry on the draw list.
    if (node_colour(type, colour)) return colour;
    if (!change_drawn_colour(element, colour)) colour = 0;
    // The sign is dropped: an entry of -5 gives colour 5.
    return std::abs(colour);
}

}  // namespace

void COLRES(std::span<const int32_t, 2> element, bool lowlight, int32_t type) {
    const Trace trace("change/COLRES");
    if (is_null_reference(element) || clash_coloured(element)) return;
    if (lowlight) {
        SEGLOL(element);
        return;
    }
    SEGCOL(element, own_colour(element, type));
}

void restore_colour_of_current(std::span<const int32_t, 2> element, int32_t type) {
    // Traced under the name of COLRES, so a trace reads the same whichever of the two the update
    // takes.
    const Trace trace("change/COLRES");
    if (is_null_reference(element) || clash_coloured(element)) return;
    colour_segment_with_current(element, own_colour(element, type), element);
}

void COLACT(std::span<const int32_t, 2> element) {
    const Trace trace("change/COLACT");
    if (is_null_reference(element) || clash_coloured(element)) return;
    SEGCOL(element, kCurrentGroupColour);
}

void UPCACP() {
    const Trace trace("change/UPCACP");
    ChangeListRecord& state = change_list_record();
    const DB_StackGuard keep;
    const ElementRef current = current_reference();
    const int32_t type = current_element_type();
    // Returning here leaves the record untouched, so the old group is still known to a later
    // update.
    if (db_last_error() != 0 || is_null_reference(current)) {
        db_clear_error();
        return;
    }
    const GroupChoice choice = choose_group(current, type);
    db_clear_error();

    // An unchanged group is not restored, as the walk below colours it afresh. The old group comes
    // before the new one: where the two overlap, restoring it afterwards would wipe out the new
    // colour.
    if (choice.group != state.group && !is_null_reference(state.group)) {
        const bool lowlight = state.group_lowlit;
        walk_group(state.group, [lowlight](const ElementRef& each, int32_t each_type) {
            COLRES(each, lowlight, each_type);
        });
    }
    bool previous_found = false;
    if (!is_null_reference(choice.group)) {
        walk_group(choice.group, [&state, &previous_found](const ElementRef& each, int32_t /*type*/) {
            COLACT(each);
            // An old highlight met here has had its turn in COLACT and needs no reset of its own.
            if (each == state.highlighted) previous_found = true;
        });
    }
    // What remains is an old highlight outside the new group that is not chosen again: a node type
    // gets its settings colour, another type is lowlit.
    if (!is_null_reference(state.highlighted) && !previous_found && state.highlighted != choice.highlighted &&
        state.highlighted != choice.group && !clash_coloured(state.highlighted)) {
        int32_t colour = 0;
        if (node_colour(state.highlighted_type, colour)) {
            SEGCOL(state.highlighted, colour);
        } else {
            SEGLOL(state.highlighted);
        }
    }
    if (!is_null_reference(choice.highlighted) && choice.highlighted != choice.group) {
        const int32_t highlighted_type = CGETTY(choice.highlighted);
        if (highlighted_type != kImpliedTubeType && !clash_coloured(choice.highlighted) &&
            !clash_coloured(choice.group)) {
            // Done after the walk, which would otherwise put the group colour over the highlight.
            SEGHIL(choice.highlighted);
        }
        // Kept so that the next update can tell a node type without going back to an element that
        // may be gone.
        state.highlighted_type = highlighted_type;
    }
    // Written last, since the steps above compare the new choice with the old one.
    state.group = choice.group;
    state.highlighted = choice.highlighted;
    state.group_lowlit = choice.lowlight;
}

}  // namespace krv
