// Ordered trees in tree areas: the members of an owner form a circular
// doubly-linked list through next/previous, and the owner holds its last
// member (the first member is the last member's next).
#include "system/memory/kestro_records.h"
#include "system/memory/member_walk.h"

namespace krv {
namespace {

// Links, unlinks and walks tree elements by slot number, with slot 0 standing for no element. The
// public routines resolve a handle to an area and slot, work on the link records through the slot
// helpers, and turn a resulting slot back into a handle. HSCNTR walks a subtree with no state
// beyond the caller's current and step, and HCPYTR drives that walk, copying elements and joining
// them with HINSEL. Because the member lists are circular, the owner's last field decides where a
// list begins and ends, so a change to a list must keep it right.
KESTRO_Links& links_of(KESTRO_Area& area, int32_t slot) {
    return area.links[static_cast<std::size_t>(slot)];
}

// The slot related to a slot of a tree area, 0 when there is none.
int32_t related_slot(KESTRO_Area& area, int32_t slot, int32_t rel) {
    const KESTRO_Links& e = links_of(area, slot);
    const int32_t owner = e.owner;
    // A slot with an owner is itself a member, so owner_last is nonzero whenever owner is; cases 3
    // and 4 rely on that when they index or compare with it.
    const int32_t owner_last = owner != 0 ? links_of(area, owner).last : 0;
    switch (rel) {
        case 1: return owner_last != 0 ? links_of(area, owner_last).next : 0;
        case 2: return owner_last;
        // The first member's previous points round to the last member, so it has to be answered as
        // no sibling. With members B, C and last = C, C.next is B: B gives 0 and C gives B.
        case 3: return owner != 0 && links_of(area, owner_last).next != slot ? e.previous : 0;
        case 4: return owner != 0 && owner_last != slot ? e.next : 0;
        case 5: return e.last != 0 ? links_of(area, e.last).next : 0;
        case 6: return e.last;
        case 7: return owner;
        default: return 0;
    }
}

// Links slot e between two neighbouring members (or as an only member when
// after is 0) of owner.
void link_between(KESTRO_Area& area, int32_t e, int32_t before, int32_t after, int32_t owner) {
    KESTRO_Links& links = links_of(area, e);
    // A lone member points to itself both ways, which is how kestro_unlink recognises it. With one
    // existing member, before and after are the same slot and both of its links turn to e. The
    // owner's last is left to the caller.
    if (before == 0) {
        links.next = e;
        links.previous = e;
    } else {
        links.previous = before;
        links.next = after;
        links_of(area, before).next = e;
        links_of(area, after).previous = e;
    }
    links.owner = owner;
}

// True when slot is top or lies in its subtree. A top without members (the
// usual new element) answers at once; otherwise the owners of slot are walked.
bool within_subtree(KESTRO_Area& area, int32_t slot, int32_t top) {
    if (links_of(area, top).last == 0) return slot == top;
    // The walk ends at a root, whose owner is 0, so the cost is the depth of slot.
    for (int32_t s = slot; s != 0; s = links_of(area, s).owner) {
        if (s == top) return true;
    }
    return false;
}

}  // namespace

// Takes the element out of its owner's list but leaves its own last alone, so its members stay
// with it as a detached subtree. An element without an owner is left as it is.
void kestro_unlink(KESTRO_Area& area, int32_t slot) {
    KESTRO_Links& e = links_of(area, slot);
    const int32_t owner = e.owner;
    if (owner == 0) return;
    KESTRO_Links& o = links_of(area, owner);
    if (e.next == slot) {
        o.last = 0;
    } else {
        links_of(area, e.previous).next = e.next;
        links_of(area, e.next).previous = e.previous;
        // Must come before e.previous is cleared. Removing D from B, C, D makes C the last member,
        // and C.next already leads to B.
        if (o.last == slot) o.last = e.previous;
    }
    e.next = 0;
    e.previous = 0;
    e.owner = 0;
}

// Writes related only on success, so the caller's value survives a false answer. A plain area
// answers false without a report, even for a bad rel, because it is tested first.
bool HQTREE(int32_t elmnt, int32_t rel, int32_t& related) {
    constexpr int32_t routine = kestro_routine::HQTREE;
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref) {
        kestro_report_handle(routine, elmnt, kestro_error::ELM);
        return false;
    }
    if (!ref->area->tree) return false;
    if (rel < 1 || rel > 7) {
        kestro_report(routine, ref->area, kestro_error::REL);
        return false;
    }
    const int32_t slot = related_slot(*ref->area, ref->slot, rel);
    if (slot == 0) return false;
    related = kestro_handle(ref->area_number, slot);
    return true;
}

// Makes all its checks before the first link is written, so a refused call changes nothing. An
// element that has an owner must go through HRMVEL first; its own members come along with it.
void HINSEL(int32_t elmnt, int32_t elmntb, int32_t rel) {
    constexpr int32_t routine = kestro_routine::HINSEL;
    const std::optional<KestroRef> e = kestro_resolve(elmnt);
    if (!e) return kestro_report_handle(routine, elmnt, kestro_error::ELM);
    const std::optional<KestroRef> b = kestro_resolve(elmntb);
    if (!b) return kestro_report(routine, e->area, kestro_error::ELB);
    if (e->area != b->area) return kestro_report(routine, e->area, kestro_error::NSA);
    KESTRO_Area& area = *e->area;
    if (!area.tree) return kestro_report(routine, &area, kestro_error::ANT);
    if (e->links->owner != 0) return kestro_report(routine, &area, kestro_error::ELO);
    if (rel < 1 || rel > 6) return kestro_report(routine, &area, kestro_error::REL);
    const int32_t b_owner = b->links->owner;
    // Relations 1 to 4 place the element in the list elmntb belongs to, so elmntb needs an owner;
    // 5 and 6 make elmntb itself the owner.
    if (rel <= 4 && b_owner == 0) return kestro_report(routine, &area, kestro_error::EBO);
    // Linking an element into its own subtree would make a cycle that no walk
    // or deletion could leave: that relation is refused.
    const int32_t new_owner = rel <= 4 ? b_owner : b->slot;
    if (within_subtree(area, new_owner, e->slot)) {
        return kestro_report(routine, &area, kestro_error::REL);
    }
    const int32_t slot = e->slot;
    const int32_t b_slot = b->slot;
    KESTRO_Links& owner = links_of(area, new_owner);
    switch (rel) {
        case 1:
        case 2:
        case 5:
        case 6: {
            // First and last place are the same gap in the ring, between the last member and the
            // first; only owner.last tells them apart. Adding D to B, C gives B, C, D when last
            // moves to D, and D, B, C when it stays at C. In an empty list D becomes last either
            // way.
            const int32_t last = owner.last;
            link_between(area, slot, last, last != 0 ? links_of(area, last).next : 0, new_owner);
            if (last == 0 || rel == 2 || rel == 6) owner.last = slot;
            break;
        }
        case 3:
            // If b_slot is the first member, its previous is the last one; the new element then
            // becomes first because last stays put.
            link_between(area, slot, links_of(area, b_slot).previous, b_slot, new_owner);
            break;
        case 4:
            link_between(area, slot, b_slot, links_of(area, b_slot).next, new_owner);
            // Without this, an element put after the last member would count as the first.
            if (owner.last == b_slot) owner.last = slot;
            break;
        default: break;
    }
}

void HRMVEL(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref) return kestro_report_handle(kestro_routine::HRMVEL, elmnt, kestro_error::ELM);
    if (ref->area->tree) kestro_unlink(*ref->area, ref->slot);
}

// Visits an owner before its members, and the members from last to first. For A with members B, C
// the calls give A (6), C (6), B (3), A (7), then false. Both current and step must be passed back
// unchanged.
bool HSCNTR(int32_t top, int32_t& current, int32_t& step) {
    if (current <= 0) {
        current = top;
        step = 6;
        return true;
    }
    const std::optional<KestroRef> ref = kestro_resolve(current);
    if (!ref) return false;
    if (!ref->area->tree) return false;
    KESTRO_Area& area = *ref->area;
    const KESTRO_Links& c = links_of(area, ref->slot);
    // Step 7 means the members of this element are done; going down again would repeat them
    // without end.
    if (step != 7 && c.last != 0) {
        current = kestro_handle(ref->area_number, c.last);
        step = 6;
        return true;
    }
    // Tested before the siblings, so the walk stays inside the subtree even when top has siblings
    // of its own.
    if (current == top) return false;
    const int32_t previous = related_slot(area, ref->slot, 3);
    if (previous != 0) {
        current = kestro_handle(ref->area_number, previous);
        step = 3;
        return true;
    }
    if (c.owner == 0) return false;
    current = kestro_handle(ref->area_number, c.owner);
    step = 7;
    return true;
}

// The copied root gets no owner, and copy stays 0 unless the whole subtree was copied.
void HCPYTR(int32_t elmnt, int32_t area, int32_t& copy) {
    constexpr int32_t routine = kestro_routine::HCPYTR;
    copy = 0;
    if (!kestro_resolve(elmnt)) return kestro_report_handle(routine, elmnt, kestro_error::ELM);
    if (kestro_area(area) == nullptr) return kestro_report(routine, nullptr, kestro_error::ARE);
    int32_t root = 0;
    int32_t current_copy = 0;
    int32_t current = 0;
    int32_t step = 0;
    while (HSCNTR(elmnt, current, step)) {
        // The walk went back up to an owner, so the copy side moves up too, keeping current_copy
        // the counterpart of current.
        if (step == 7) {
            int32_t owner = 0;
            HQTREE(current_copy, 7, owner);
            current_copy = owner;
            continue;
        }
        int32_t made = 0;
        HCPYEL(current, area, made);
        bool placed = made != 0;
        if (placed && root != 0) {
            // Members arrive last to first: the first one met goes under its owner's copy (6),
            // each further one before the sibling just copied (3), which restores the original
            // order. A plain target area refuses the link, so there only a single element can be
            // copied.
            HINSEL(made, current_copy, step == 6 ? 6 : 3);
            int32_t owner = 0;
            placed = HQTREE(made, 7, owner);  // linked when it has an owner now
        }
        if (!placed) {
            // A copy that cannot be completed is not left behind in pieces.
            if (made != 0) HDLTEL(made);
            // An element that failed to link is not part of the root's subtree, so it needs its
            // own deletion before this one.
            if (root != 0) HDLTEL(root);
            return;
        }
        if (root == 0) root = made;
        current_copy = made;
    }
    copy = root;
}

KestroMemberWalk::KestroMemberWalk(int32_t elmnt, bool first) {
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref || !ref->area->tree) return;
    KESTRO_Area& area = *ref->area;
    int32_t start = 0;
    if (first) {
        last_ = links_of(area, ref->slot).last;
        if (last_ != 0) start = links_of(area, last_).next;
    } else {
        const int32_t owner = links_of(area, ref->slot).owner;
        last_ = owner != 0 ? links_of(area, owner).last : 0;
        // The last sibling's next is the first member, so starting after it must give an empty
        // walk.
        if (owner != 0 && last_ != ref->slot) start = links_of(area, ref->slot).next;
    }
    area_ = &area;
    area_number_ = ref->area_number;
    if (start != 0) settle(start);
}

void KestroMemberWalk::settle(int32_t slot) {
    slot_ = slot;
    const KESTRO_Element& element = area_->slots[static_cast<std::size_t>(slot)];
    view_ = KestroElementView(element, element.type,
                              {element.words.get(), static_cast<std::size_t>(element.word_count)});
}

void KestroMemberWalk::next() {
    if (slot_ == 0) return;
    // Compared before moving on, since the last member's next leads back to the first and the walk
    // would go round again.
    if (slot_ == last_) {
        slot_ = 0;
        view_ = {};
        return;
    }
    settle(links_of(*area_, slot_).next);
}

}  // namespace krv
