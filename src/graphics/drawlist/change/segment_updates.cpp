#include <array>
#include <optional>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/list_tops.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/change_stack.h"
#include "graphics/drawlist/change/change_support.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/change/type_decided_moves.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/krv_observable.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace drawlist_names;

// Up to this many triples each look the draw list up directly; a longer
// walk takes a copy of the entries first.
constexpr int32_t kTriplesSearchedDirectly = 16;

ElementRef tube_piece_of(std::span<const int32_t, 2> element) { return {-element[0], element[1]}; }

bool has_segment(std::span<const int32_t, 2> name) { return pelvane::GLXIST({name[0], name[1]}) == 1; }

bool component_with_tube(int32_t type) { return IPCOMP(type) > 0 || IHCOMP(type) > 0; }

void replace_entries(std::span<const int32_t, 2> element) {
    ADDREM(element, 0, 0, 0, [](DrawListRef each, int32_t, int32_t, int32_t) { REPELE(each); });
}

// The element's changes reach the observers (the proxy collects them).
struct ObserverNotes {
    bool told = change_observers_told();
    void store(std::span<const int32_t, 2> element) const {
        if (told) KRV_KorvalProxy::instance()->storeChange(0, element);
    }
};

// The member before the element in its owner's list, whose tube arrives at
// the element (the owner itself at the list's head); the element current.
ElementRef arriving_member(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    ElementRef member{};
    if (go_to_reference(element)) {
        int32_t status = 0;
        CRETUR(status);
        if (status == 0) {
            NATTA(kDbDirectionBackward);
            member = current_reference();
        }
    }
    db_clear_error();
    return member;
}

// Rebuilds in the owner's segment the tube arriving at a component, the
// component itself when asked, and its own tube.
void rebuild_component_tubes(std::span<const int32_t, 2> element, std::span<const int32_t, 2> owner,
                             bool with_element) {
    bool found = false;
    const ElementRef arriving = arriving_member(element);
    if (!is_null_reference(arriving)) SADREP(owner, false, found, tube_piece_of(arriving));
    if (with_element) SADREP(owner, false, found, element);
    SADREP(owner, false, found, tube_piece_of(element));
}

// Every moved list top walks its members for list tops drawn below it; the
// members are visited in the tree scan's order by the same steps, its depth
// counted here instead of marking the stack's start and keeping the stack
// around the scan, and a member whose type can hold no list top (a
// primitive) is not gone into. While a trace is on the scan runs as before,
// its steps shown; tests switch the counted walk off to compare both.
bool& member_walks_counted() {
    static bool counted = true;
    return counted;
}

// The current element's reference and type as the caller has just read
// them, not read again.
struct CurrentRead {
    ElementRef reference{};
    int32_t type = 0;
};

// True when the walk ends with the element it started from current again.
template <typename Visit>
bool visit_members_counted(Visit visit, const std::optional<CurrentRead>& known) {
    const ElementRef start = known ? known->reference : current_reference();
    int32_t depth = 0;
    bool broken = false;
    const int32_t start_type = known ? known->type : current_element_type();
    if (may_hold_list_tops(start_type) && move_down(kDbDirectionForward, 1)) {
        depth = 1;
        while (depth > 0) {
            const int32_t type = current_element_type();
            visit(type);
            if (may_hold_list_tops(type) && move_down(kDbDirectionForward, 1)) {
                ++depth;
                continue;
            }
            // No member: on to the next one, up as many lists as have ended.
            for (;;) {
                if (!return_up()) {
                    broken = true;
                    break;
                }
                --depth;
                if (move_down(kDbDirectionForward, 1)) {
                    ++depth;
                    break;
                }
                if (depth == 0) break;
            }
            if (broken) break;
        }
    }
    db_clear_error();
    const bool back = !broken || go_to_reference(start);
    db_clear_error();
    return back;
}

// True when the counted walk ran and left the element it started from
// current.
bool transform_list_tops_below(const std::optional<CurrentRead>& known);

// The markers of the owner's members and of their members.
void refresh_member_markers() {
    for (bool found = move_down(kDbDirectionFromStart, 1); found; found = CFIND(kDbDirectionForward)) {
        RMKELE(current_reference(), current_element_type());
        for (bool inner = move_down(kDbDirectionFromStart, 1); inner; inner = CFIND(kDbDirectionForward)) {
            RMKELE(current_reference(), current_element_type());
        }
        db_clear_error();
        // CFIND leaves the owner current at the end of the inner list.
    }
    db_clear_error();
}

// Kind 3: transformations re-sent; a grouping member rebuilds its owner.
void moved(std::span<const int32_t, 2> element, int32_t type, const ElementRef& top, bool drawn,
           const ObserverNotes& notes, bool top_read_current) {
    const ElementRef self{element[0], element[1]};
    if (type == kGroupingType) {
        if (!drawn) return;
        replace_entries(top);
        notes.store(top);
        const DB_StackGuard keep;
        if (go_to_reference(top)) refresh_member_markers();
        db_clear_error();
        return;
    }
    if (top == self) {
        // A top taken from the type is the current element read just now.
        const bool back = transform_list_tops_below(
            top_read_current ? std::optional<CurrentRead>(CurrentRead{top, type}) : std::nullopt);
        if (!drawn) return;
        bool found = false;
        const ElementRef tube = tube_piece_of(element);
        SEGOPN(tube, found);
        const std::span<const int32_t, 2> name = found ? std::span<const int32_t, 2>(tube) : element;
        // The walk came back to the element whose reference and type the
        // update read: the matrix starts from them.
        if (top_read_current && back) {
            structure_matrix_of_current(name, self, type);
        } else {
            STRTRA(name);
        }
        return;
    }
    if (!LPRMTV(type)) {
        TRASCN();
        return;
    }
    if (!drawn) return;
    SEGTRA(element);
    if (component_with_tube(type)) {
        rebuild_component_tubes(element, top, false);
        notes.store(element);
    }
}

// Kind 4: the whole draw list, the element's own entries, or its model in
// its drawing owner's segment.
void rebuilt(std::span<const int32_t, 2> element, int32_t type, const ElementRef& top, bool drawn,
             const ObserverNotes& notes) {
    if (ICCOMP(type) > 0 || IGMCOM(type) > 0 || INGCOM(type) > 0 || IG2COM(type) > 0 || IPLCOM(type) > 0 ||
        IPTCOM(type) > 0 || is_one_of(kRebuildAllTypes, type)) {
        REPALL();
        // Entries of elements gone are dropped by the rebuild.
        if (change_list_record().drawn_taken) change_take_drawn_entries();
        return;
    }
    if (top == ElementRef{element[0], element[1]}) {
        replace_entries(element);
        if (drawn) notes.store(element);
        TRASCN();
        if (drawn && !has_segment(tube_piece_of(element))) STRTRA(element);
        return;
    }
    if (!LPRMTV(type)) {
        TRASCN();
        return;
    }
    if (!drawn) return;
    if (component_with_tube(type)) {
        rebuild_component_tubes(element, top, true);
    } else {
        bool found = false;
        SADREP(top, true, found, element);
    }
    notes.store(element);
}

// A moved element whose type heads its list whatever owns it (no template
// may hold it, by the open definitions) is its own top: the climb would
// stop where it starts and, with no template above, look no further. The
// decision stands aside while a trace shows the climb.
bool& list_tops_by_type() {
    static bool by_type = true;
    return by_type;
}

// The element has just been gone to: the current element is the one of that
// reference, which is not read again.
bool own_top_by_type(const ElementRef& element, int32_t kind, int32_t type, ElementRef& top) {
    if (!list_tops_by_type() || kind != kChangeMoved || type == kImpliedTubeType) return false;
    const TypeDecidedMove move = type_decided_move(type);
    if (!move.decided || !move.list_top) return false;
    top = element;
    return !is_null_reference(top);
}

}  // namespace

void set_counted_member_walks(bool on) { member_walks_counted() = on; }

void set_list_tops_by_type(bool on) { list_tops_by_type() = on; }

void UPGRPH() {
    const Trace trace("change/UPGRPH");
    const int32_t list = change_list_record().change_list;
    const ObserverNotes notes;
    if (HQLNIR(list) > kChangeTripleWords * kTriplesSearchedDirectly) change_take_drawn_entries();
    ChangeStack stack;
    for (int32_t word = 1; word + kChangeTripleWords - 1 <= HQLNIR(list); word += kChangeTripleWords) {
        // The whole triple lies within the list: one read finds the list once.
        std::array<int32_t, kChangeTripleWords> triple{};
        HGETIA(list, word, triple, kChangeTripleWords);
        const ElementRef element{triple[0], triple[1]};
        const int32_t kind = triple[2];
        ChangeStack::Change keep(stack, kind);
        if (!go_to_reference(element)) {
            keep.goto_failed();
            // Deleted later in the same command: nothing to draw.
            db_clear_error();
            notes.store(element);
            continue;
        }
        const int32_t type = current_element_type();
        ElementRef top{};
        const bool top_by_type = own_top_by_type(element, kind, type, top);
        if (!top_by_type) FNDTOP(type == kImpliedTubeType, top);
        db_clear_error();
        const bool drawn = !is_null_reference(top) && change_on_draw_list(top);
        if (kind == kChangeMoved) {
            moved(element, type, top, drawn, notes, top_by_type);
        } else if (kind == kChangeRebuild) {
            rebuilt(element, type, top, drawn, notes);
        }
        db_clear_error();
        // A move's steps each keep the stack: the element is current again,
        // and going there once more reads nothing new.
        const bool still_current =
            kind == kChangeMoved && frame_memos_kept() && current_reference() == element;
        if (still_current) {
            restore_colour_of_current(element, type);
        } else if (go_to_reference(element)) {
            COLRES(element, false, type);
        }
        db_clear_error();
    }
    change_drop_drawn_entries();
}

void TRASCN() { transform_list_tops_below(std::nullopt); }

namespace {

bool transform_list_tops_below(const std::optional<CurrentRead>& known) {
    const Trace trace("change/TRASCN");
    // The member visited is current; its matrix starts from its reference and
    // the type the walk read, and is read the long way while a trace is on or
    // the frames are not kept.
    const auto send_matrix = [](int32_t type) {
        if (!LISTOP(type)) return;
        const ElementRef element = current_reference();
        if (!change_on_draw_list(element)) return;
        const ElementRef tube = tube_piece_of(element);
        const bool by_tube = has_segment(tube) && !is_one_of(kBranchLikeTypes, type);
        structure_matrix_of_current(by_tube ? std::span<const int32_t, 2>(tube) : element, element, type);
    };
    if (db_memos_hidden_by_trace() || !member_walks_counted()) {
        visit_tree_below(send_matrix);
        return false;
    }
    return visit_members_counted(send_matrix, known);
}

}  // namespace

void SOPNDM(std::span<const int32_t, 2> name, bool& found) {
    const Trace trace("change/SOPNDM");
    SEGOPN(tube_piece_of(name), found);
    if (!found) SEGOPN(name, found);
}

void SADREP(std::span<const int32_t, 2> name, bool tube, bool& found, std::span<const int32_t, 2> element) {
    const Trace trace("change/SADREP");
    if (tube) {
        SOPNDM(name, found);
    } else {
        SEGOPN(name, found);
    }
    if (found) SEGREP(element);
}

}  // namespace krv
