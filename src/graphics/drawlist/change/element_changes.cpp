#include "graphics/drawlist/change/element_changes.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/list_tops.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/change_support.h"
#include "graphics/drawlist/change/type_decided_moves.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace drawlist_names;

// The element current after the step from the owner to the member beside
// the current element: the owner itself when the element ends the list.
ElementRef adjacent_member() {
    int32_t status = 0;
    CRETUR(status);
    if (status != 0) return current_reference();
    NATTA(kDbDirectionForward);
    return current_reference();
}

// The nearest element at or above the element whose type passes the test,
// climbed by owner references: a climb by the navigation stack would search
// each owner's members for the list position, and a zone may hold
// thousands. The null reference when there is none; the current element
// afterwards is the element.
template <typename Test>
ElementRef nearest_at_or_above(std::span<const int32_t, 2> element, Test passes) {
    ElementRef found{};
    {
        const DB_StackGuard keep;
        ElementRef at{element[0], element[1]};
        for (int32_t step = 0; step < kMaxOwnerSteps && go_to_reference(at); ++step) {
            const int32_t type = current_element_type();
            if (type == kWorldType || type == 0) break;
            if (passes(type)) {
                found = at;
                break;
            }
            at = current_owner();
            if (is_null_reference(at)) break;
        }
        db_clear_error();
    }
    return found;
}

bool is_structure(int32_t type) { return type == kStructureType; }
bool is_shape_owner(int32_t type) { return is_one_of(kShapeOwnerTypes, type); }

// The nearest structure and shape owner at or above the element, each as
// its own climb would find it: one climb serves both, as the climbs read
// the same owners and nothing between them changes the databases. While a
// trace is on each climb is taken apart, as the trace shows every step.
struct MoveOwners {
    ElementRef structure{};
    ElementRef shape_owner{};
};

MoveOwners nearest_move_owners(std::span<const int32_t, 2> element) {
    MoveOwners found{};
    const DB_StackGuard keep;
    ElementRef at{element[0], element[1]};
    bool structure_found = false;
    bool shape_owner_found = false;
    // The moved element is current already: the climb starts by reading it.
    for (int32_t step = 0; step < kMaxOwnerSteps && (step == 0 || go_to_reference(at)); ++step) {
        const int32_t type = current_element_type();
        // The list-top question asked after the climb wants this owner's type.
        if (step == 1) note_owner_type(at, type);
        if (type == kWorldType || type == 0) break;
        if (!structure_found && is_structure(type)) {
            found.structure = at;
            structure_found = true;
        }
        if (!shape_owner_found && is_shape_owner(type)) {
            found.shape_owner = at;
            shape_owner_found = true;
        }
        if (structure_found && shape_owner_found) break;
        at = current_owner();
        if (is_null_reference(at)) break;
    }
    db_clear_error();
    return found;
}

// Moves, kinds 3 and 4: what else the change reaches and the element that
// carries it.
ElementRef moved_target(std::span<const int32_t, 2> element, int32_t type, int32_t& kind) {
    ElementRef target{element[0], element[1]};
    if (INCOMP(type) > 0) {
        kind = kChangeRebuild;
        EVALCD(element, kind);
    }
    if (!go_to_reference(element)) return target;
    const bool one_climb = !db_memos_hidden_by_trace();
    const MoveOwners owners = one_climb ? nearest_move_owners(element) : MoveOwners{};
    const ElementRef structure = one_climb ? owners.structure : nearest_at_or_above(element, is_structure);
    if (!is_null_reference(structure)) ADSTCH(element);
    if (LISTOP(type)) EVALCD(element, kind);
    const ElementRef shape_owner = one_climb ? owners.shape_owner : nearest_at_or_above(element, is_shape_owner);
    if (!is_null_reference(shape_owner)) {
        kind = kChangeRebuild;
        return shape_owner;
    }
    if (INCOMP(type) > 0) {
        kind = kChangeRebuild;
        return current_owner();
    }
    if ((kind == kChangeMoved || kind == kChangeRebuild) && (is_one_of(kOutlineMemberTypes, type) || LPOINT(type))) {
        ElementRef top{};
        FNDTOP(false, top);
        db_clear_error();
        kind = kChangeRebuild;
        return top;
    }
    if (type == kSpinePointType) kind = kChangeRebuild;
    return target;
}

// A spine draws in its owner's drawing owner; equipment and sections have
// their negative members re-evaluated (unless holes are cut as a whole).
ElementRef widened_target(const ElementRef& target, int32_t kind) {
    if (current_reference() != target && !go_to_reference(target)) return target;
    const int32_t type = current_element_type();
    if (type == kSpineType) {
        int32_t status = 0;
        CRETUR(status);
        ElementRef top{};
        if (status == 0) FNDTOP(false, top);
        db_clear_error();
        return is_null_reference(top) ? target : top;
    }
    const bool holes_cut = (representation_settings().words[0] & kRepHolesCut) != 0;
    if ((IECOMP(type) > 0 || type == kNegativeOwnerType) && !holes_cut) {
        for (bool found = move_down(kDbDirectionFromStart, 1); found; found = CFIND(kDbDirectionForward)) {
            if (INCOMP(current_element_type()) > 0) EVALCD(current_reference(), kind);
        }
        db_clear_error();
    }
    return target;
}

// A move of the current element whose targets its type decides: the same
// triples as moved_target and widened_target record, without a step through
// the owners or the stack. False, with nothing recorded, when the long way
// must run.
bool record_type_decided_move(std::span<const int32_t, 2> element, int32_t type, int32_t kind) {
    const TypeDecidedMove move = type_decided_move(type);
    if (!move.decided) return false;
    if (move.holes_walked && (representation_settings().words[0] & kRepHolesCut) == 0) return false;
    // The climbs read the element's own type, which the caller's may not be.
    if (current_reference() != ElementRef{element[0], element[1]} || current_element_type() != type) return false;
    if (move.list_top) EVALCD(element, kind);
    // Recording the element again at the same kind finds it recorded.
    if (!move.list_top || type == kSpinePointType) EVALCD(element, type == kSpinePointType ? kChangeRebuild : kind);
    // The long way leaves no kernel error pending either.
    db_clear_error();
    return true;
}

}  // namespace

void EVALNW(std::span<const int32_t, 2> element, int32_t type) {
    const Trace trace("change/EVALNW");
    if (!in_graphics_mode()) return;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    if (ICCOMP(type) > 0) {
        drawlist_add_walk(element, kDefaultDrawColour, 0, false);
        return;
    }
    ElementRef top{};
    if (!LTOPLE(type, top)) {
        db_clear_error();
        return;
    }
    if (top == ElementRef{element[0], element[1]} || !change_on_draw_list(top)) {
        drawlist_add_walk(top, kDefaultDrawColour, 0, false);
    } else {
        EVALAT(element, type, kAnyAttribute);
    }
}

void EVALAT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute) {
    const Trace trace("change/EVALAT");
    if (!in_graphics_mode()) return;
    int32_t kind = kChangeRebuild;
    if (attribute == kAdjacentMemberAttribute) {
        kind = kChangeAdjacent;
    } else if (attribute != kAnyAttribute) {
        kind = IDCHNG(attribute);
    }
    if (kind == kChangeNone) return;
    if (kind != kChangeAdjacent && kind != kChangeFull && record_type_decided_move(element, type, kind)) return;
    const DB_StackGuard keep;
    ElementRef target{element[0], element[1]};
    if (kind == kChangeAdjacent) {
        if (go_to_reference(element)) target = adjacent_member();
        kind = kChangeRebuild;
    } else if (kind == kChangeFull) {
        kind = kChangeRebuild;
    } else {
        target = moved_target(element, type, kind);
    }
    db_clear_error();
    target = widened_target(target, kind);
    db_clear_error();
    EVALCD(target, kind);
}

int32_t IDCHNG(int32_t attribute) {
    const Trace trace("change/IDCHNG");
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, kChangeKindProperty, kind, status);
    if (status != 0) return kChangeNone;
    int32_t pline = 0;
    ATAINT(attribute, kPlineChangeProperty, pline, status);
    change_list_record().pline_changed = status == 0 && pline == 1;
    return kind;
}

void DEEVNA(std::span<const int32_t, 2> element, int32_t type) {
    const Trace trace("change/DEEVNA");
    if (!in_graphics_mode()) return;
    RMKELE(element, type);
    draw_list_record().draw_list_changed = true;
}

}  // namespace krv
