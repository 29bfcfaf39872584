// The connection exclusions of one item: the neighbours of a component or
// tube in its branch's sequence, the elements its connection references
// name (and the branch ends that point back at it), and the joints and
// owners of a structural section.
#include <algorithm>
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_check/connection_exclusions.h"
#include "checks/clash/clx_check/exclusion_builder.h"
#include "checks/clash/maplib/map_entries.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/ppoint_roles.h"

namespace krv {
namespace {

namespace ppr = ppoint_roles;
using Point = std::array<float, 3>;

constexpr int32_t kTube = clash_codes::kTubeType;
constexpr int32_t kAttachment = clash_codes::kMarkerType;
constexpr int32_t kAttachmentIsReal = clash_codes::kMarkerIsReal;
constexpr int32_t kConnection = name_code("CREF");
constexpr int32_t kConnections = name_code("CRFA");
constexpr int32_t kConnectionPosition = name_code("POS");
constexpr int32_t kHeadConnection = name_code("HREF");
constexpr int32_t kTailConnection = name_code("TREF");
constexpr int32_t kHeadPosition = name_code("HPOS");
constexpr int32_t kTailPosition = name_code("TPOS");
constexpr int32_t kSectionReference = name_code("SPRE");
constexpr std::array<int32_t, 2> kSectionEnds{name_code("JOIS"), name_code("JOIE")};
constexpr std::array<int32_t, 2> kSectionTypes{name_code("SCTN"), name_code("GENSEC")};
constexpr int32_t kPrimaryNode = name_code("PNOD");
constexpr int32_t kSecondaryNode = name_code("SNOD");
// A place of one of these kinds counts as having no length just when its arrive and leave points
// also meet; with its points apart it ends a walk's first stretch like a longer component.
constexpr std::array<int32_t, 4> kZeroLengthKinds{kAttachment, name_code("GASK"), name_code("FLAN"),
                                                  name_code("WELD")};
// A reference takes two words, so ten connections are read as twenty integers.
constexpr int32_t kMaxConnections = 10;

bool list_owner(int32_t type) { return type == clash_codes::kBranchType || type == clash_codes::kHangerType; }
bool component(int32_t type) { return IPCOMP(type) != 0 || IHCOMP(type) != 0; }

// The read succeeds only with no kernel error and exactly three values. On failure the point is
// left as it was, and the error is cleared either way so that it cannot spoil a later test.
bool read_point(int32_t attribute, Point& point) {
    std::array<float, 3> read{};
    int32_t count = 3;
    DGETRA(attribute, read, count);
    const bool ok = db_last_error() == 0 && count == 3;
    db_clear_error();
    if (ok) point = read;
    return ok;
}

// A place in a branch's sequence: the current element, or the tube after it.
struct Place {
    // A tube has no reference of its own. It carries that of the element it follows, or of the
    // branch for the tube at the head, so the type is what tells the two apart.
    ElementRef reference{};
    int32_t type = 0;  // the tube type for a tube
    bool found = false;
};

Place here(bool tube) {
    return {current_reference(), tube ? kTube : current_element_type(), true};
}

// One step along the sequence from the current place; the current element
// becomes the place reached (the tube's element for a tube).
Place step(const Place& from, int32_t direction, bool skip_attachments) {
    int32_t found_type = 0;
    bool found = false;
    // An element and the tube after it stand at the same current element, so from.type is what
    // tells NXTCMP where the step starts.
    NXTCMP(from.type, direction, !skip_attachments, found_type, found);
    db_clear_error();
    // Callers test found before they use the reference of this empty place.
    if (!found) return {};
    // NXTCMP reports a tube as kBranchContext; it becomes kTube here so that the comparisons below
    // deal with one tube type.
    return here(found_type == ppr::kBranchContext);
}

// The arrive and leave points of the current place, in its branch's frame;
// a point that cannot be worked out meets no other.
struct Ends {
    Point arrive{};
    Point leave{};
    bool arrive_known = false;
    bool leave_known = false;
};

// The current element must be the one the place stands at, because the point calls are given a
// type and no reference.
Ends ends_of(const Place& place) {
    Ends ends;
    if (place.type == kTube) {
        // A tube arrives where the element before it leaves. The tube at the head has no such
        // element: the current element is then the list owner, and the arrive point is asked in
        // the branch context.
        if (at_component_list_owner()) {
            PARPOS(ppr::kBranchContext, ends.arrive, ends.arrive_known);
        } else {
            PLVPOS(current_element_type(), ends.arrive, ends.arrive_known);
        }
        PLVPOS(ppr::kBranchContext, ends.leave, ends.leave_known);
    } else {
        PARPOS(place.type, ends.arrive, ends.arrive_known);
        PLVPOS(place.type, ends.leave, ends.leave_known);
    }
    db_clear_error();
    return ends;
}

bool meets(const Point& a, bool a_known, const Point& b, bool b_known) { return a_known && b_known && PTSAME(a, b); }

bool attachment_passed(int32_t type) { return type == kAttachment && !logical_is_set(kAttachmentIsReal); }

// Both points must be known, so a listed kind whose points cannot be worked out is treated as
// having length.
bool zero_length(const Place& place, const Ends& ends) {
    return std::find(kZeroLengthKinds.begin(), kZeroLengthKinds.end(), place.type) != kZeroLengthKinds.end() &&
           meets(ends.arrive, ends.arrive_known, ends.leave, ends.leave_known);
}

// Compares the point with the current element's own position, so the caller must stand at the
// element it means to test.
bool connection_at(const Point& point, bool known) {
    Point at{};
    return known && read_point(kConnectionPosition, at) && PTSAME(at, point);
}

// Gathers the entries for one item in the order met, without testing for repeats. CONALL enters
// through any, branch or section with the item as the current element; the helpers that move away
// hold a DB_StackGuard, so that their callers can go on reading from where they stood.
class ExclusionWalk {
public:
    explicit ExclusionWalk(bool branch_option_2) : option2_(branch_option_2) {}

    void any();
    void connection(const ElementRef& own, const ElementRef& connected);
    void branch(int32_t type);
    void section(int32_t type, int32_t mode);

    const ExclusionEntries& entries() const { return entries_; }

private:
    void add(const Place& place) { entries_.push_back({place.reference, place.type}); }
    void branch_end_walk(int32_t direction, const Point& end);
    void tube_beside(int32_t direction);
    // Walks one way from the item; false when the walk stopped short of the
    // sequence's end.
    struct WalkEnd {
        bool at_end = false;  // the sequence ended, not the walk
        // Still true at the end when nothing but passed attachments and zero-length places lay
        // between the item and the end of the sequence.
        bool first = true;    // on the first step
    };
    WalkEnd neighbour_walk(const ElementRef& item, int32_t type, int32_t direction, const Point& meeting,
                           bool meeting_known);
    void branch_end(bool tail, const ElementRef& branch_reference, const Point& meeting, bool meeting_known,
                    bool check_position);

    bool option2_;
    ExclusionEntries entries_;
};

void ExclusionWalk::any() {
    const ElementRef own = current_reference();
    ElementRef connected{};
    if (read_reference(kConnection, connected)) connection(own, connected);
    db_clear_error();
    // This read counts on connection having put the current element back; otherwise it would take
    // the references of the connected element.
    const std::vector<int32_t> words = read_integers(kConnections, 2 * kMaxConnections);
    db_clear_error();
    // An odd last word is dropped: five words give two references.
    for (std::size_t n = 0; n + 1 < words.size(); n += 2) connection(own, {words[n], words[n + 1]});
}

void ExclusionWalk::connection(const ElementRef& own, const ElementRef& connected) {
    if (is_null_reference(connected)) return;
    const DB_StackGuard kept;
    if (!go_to_reference(connected)) return db_clear_error();
    const int32_t type = current_element_type();
    // A branch is not excluded as a whole. The end whose reference names own is looked for, head
    // first, and the entries are taken from that end; a branch that names own at neither end adds
    // nothing.
    if (list_owner(type)) {
        ElementRef end{};
        Point position{};
        if (read_reference(kHeadConnection, end) && end == own) {
            std::array<int32_t, 7> record{};
            // With a record here, the tube at the head is entered under the branch's own
            // reference, and no walk is made.
            if (map_entry_record(true, record)) {
                entries_.push_back({connected, kTube});
            } else if (read_point(kHeadPosition, position)) {
                branch_end_walk(kDbDirectionForward, position);
            }
        } else if (read_reference(kTailConnection, end) && end == own && read_point(kTailPosition, position)) {
            branch_end_walk(kDbDirectionBackward, position);
        }
        db_clear_error();
        return;
    }
    entries_.push_back({connected, type});
    // The tube an attachment follows may lie behind further attachments, so the step back skips
    // them.
    if (attachment_passed(type)) {
        const Place back = step(here(false), kDbDirectionBackward, true);
        if (back.found && back.type == kTube) add(back);
    } else if (option2_ && component(type)) {
        // The component's own position picks the side: at its leave point the tube after it is
        // added, at its arrive point the tube before. If both points lie there the leave side is
        // taken, and if neither does, no tube is added.
        const Ends ends = ends_of(here(false));
        if (connection_at(ends.leave, ends.leave_known)) {
            tube_beside(kDbDirectionForward);
        } else if (connection_at(ends.arrive, ends.arrive_known)) {
            tube_beside(kDbDirectionBackward);
        }
    }
    db_clear_error();
}

void ExclusionWalk::tube_beside(int32_t direction) {
    const DB_StackGuard kept;
    // Attachments are not skipped, so one standing directly beside the component means that no
    // tube is added.
    const Place next = step(here(false), direction, false);
    if (next.found && next.type == kTube) add(next);
}

// From a branch end towards the element that connects to it.
void ExclusionWalk::branch_end_walk(int32_t direction, const Point& end) {
    const DB_StackGuard kept;
    const bool forwards = direction == kDbDirectionForward;
    Place place = here(false);
    // Places are added untested up to and including the first one with length. With option 2 off,
    // a passed attachment, a zero-length place and a long component give three entries, and the
    // walk stops there.
    for (bool first = true;;) {
        place = step(place, direction, false);
        if (!place.found) return;
        const Ends ends = ends_of(place);
        // With option 2 the walk goes on, but only while the near point still meets the branch
        // end. If the end is at 0 and the first long component runs from 0 to 200, the next place
        // arrives at 200 and is not added.
        if (!first && !(forwards ? meets(ends.arrive, ends.arrive_known, end, true)
                                 : meets(ends.leave, ends.leave_known, end, true))) {
            return;
        }
        add(place);
        if (!first) continue;
        if (attachment_passed(place.type)) continue;
        if (zero_length(place, ends)) continue;
        if (!option2_) return;
        first = false;
    }
}

ExclusionWalk::WalkEnd ExclusionWalk::neighbour_walk(const ElementRef& item, int32_t type, int32_t direction,
                                                     const Point& meeting, bool meeting_known) {
    const DB_StackGuard kept;
    // The result given on failure has at_end false, so branch leaves the branch end alone.
    if (!go_to_reference(item)) {
        db_clear_error();
        return {};
    }
    const bool forwards = direction == kDbDirectionForward;
    Place place = here(type == kTube);
    for (bool first = true;;) {
        place = step(place, direction, false);
        if (!place.found) return {true, first};
        const bool ok = place.type != kAttachment || logical_is_set(kAttachmentIsReal);
        const Ends ends = ends_of(place);
        const bool meet = forwards ? meets(ends.arrive, ends.arrive_known, meeting, meeting_known)
                                   : meets(ends.leave, ends.leave_known, meeting, meeting_known);
        if (!first && !meet) return {};
        // The current element is now the attachment, so the connections added are those of the
        // attachment, not of the tube.
        if (forwards && !ok && type == kTube) any();
        add(place);
        // A passed attachment leaves first true, so the search for a neighbour with length goes on
        // beyond it.
        if (!first || !ok) continue;
        // A neighbour whose own position lies at the tube's end brings in its connections as well.
        if (option2_ && type == kTube && place.type != kTube && connection_at(meeting, meeting_known)) any();
        if (zero_length(place, ends)) continue;
        // The stop is reported as not at the end, even if this place is the last in the sequence,
        // so the branch's connection is not followed past a neighbour with length.
        if (!option2_) return {};
        first = false;
    }
}

// The element the branch end connects to, when the item reaches that end.
void ExclusionWalk::branch_end(bool tail, const ElementRef& branch_reference, const Point& meeting,
                               bool meeting_known, bool check_position) {
    const DB_StackGuard kept;
    if (!go_to_reference(branch_reference)) return db_clear_error();
    if (check_position) {
        Point end{};
        if (!read_point(tail ? kTailPosition : kHeadPosition, end) || !meets(end, true, meeting, meeting_known)) {
            return;
        }
    }
    ElementRef connected{};
    if (read_reference(tail ? kTailConnection : kHeadConnection, connected)) {
        // The branch is passed as own, not the item, because a connected branch names this branch
        // in its head or tail reference.
        connection(branch_reference, connected);
    }
    db_clear_error();
}

void ExclusionWalk::branch(int32_t type) {
    const ElementRef item = current_reference();
    const bool tube = type == kTube;
    const bool item_ok = type != kAttachment || logical_is_set(kAttachmentIsReal);
    // At the list owner the item is the tube at the head, whose reference is already the branch's.
    const ElementRef branch_reference = at_component_list_owner() ? item : current_owner();
    // For a tube the current element is the one before it, whose connections are not the tube's.
    if (!tube) any();
    // With option 2 off the points stay unknown. That does no harm, since first then stays true in
    // the walks and neither the meeting test nor the position check is reached.
    const Ends ends = option2_ ? ends_of(here(tube)) : Ends{};
    db_clear_error();

    const WalkEnd forward = neighbour_walk(item, type, kDbDirectionForward, ends.leave, ends.leave_known);
    if (forward.at_end) {
        // For a passed attachment last in the branch, the tail connection is followed only if the
        // place behind it, attachments skipped, is not a tube.
        if (forward.first && !item_ok) {
            const DB_StackGuard kept;
            const Place back = step(here(tube), kDbDirectionBackward, true);
            if (!(back.found && back.type == kTube)) branch_end(true, branch_reference, ends.leave, ends.leave_known, false);
        } else if (forward.first || option2_) {
            // Once a place with length has been passed, the branch's end must lie at the item's
            // own leave point for the connection to count.
            branch_end(true, branch_reference, ends.leave, ends.leave_known, !forward.first);
        }
    }
    // The same towards the head, with arrive for leave, but without the separate case for a passed
    // attachment.
    const WalkEnd backward = neighbour_walk(item, type, kDbDirectionBackward, ends.arrive, ends.arrive_known);
    if (backward.at_end && (backward.first || option2_)) {
        branch_end(false, branch_reference, ends.arrive, ends.arrive_known, !backward.first);
    }
}

// Mode 0 adds the joints and the elements below their nodes. Mode 1 also follows connections,
// where the joint and the connecting element have a section reference set; mode 2 follows them
// without that condition.
void ExclusionWalk::section(int32_t section_type, int32_t mode) {
    const ElementRef section_reference = current_reference();
    for (const int32_t end_attribute : kSectionEnds) {
        const DB_StackGuard kept;
        ElementRef joint{};
        // A missing joint at one end does not lose the other: the section is made current again
        // and the loop goes on.
        if (!read_reference(end_attribute, joint) || is_null_reference(joint) || !go_to_reference(joint)) {
            db_clear_error();
            if (!go_to_reference(section_reference)) return db_clear_error();
            continue;
        }
        entries_.push_back({joint, current_element_type()});
        ElementRef joint_section{};
        const bool attached =
            mode == 2 || (mode == 1 && read_reference(kSectionReference, joint_section) &&
                          !is_null_reference(joint_section));
        db_clear_error();
        int32_t owner_type = 0;
        // An owner of another type resets owner_type to 0, so a value left after the loop means
        // that a node was found and is the current element.
        for (int32_t n = 0; n < kMaxOwnerSteps; ++n) {
            const ElementRef owner = current_owner();
            if (is_null_reference(owner) || !go_to_reference(owner)) break;
            owner_type = current_element_type();
            if (owner_type == kPrimaryNode || owner_type == kSecondaryNode) break;
            owner_type = 0;
        }
        db_clear_error();
        if (owner_type != 0) {
            if (attached && owner_type == kPrimaryNode) {
                const ElementRef node_owner = current_owner();
                // The owner is entered under the item's section type; its own type is not read.
                if (!is_null_reference(node_owner)) entries_.push_back({node_owner, section_type});
            }
            visit_below([&](const ElementRef& element, int32_t type) {
                // Added before the tests, so elements below the node are excluded even when the
                // joint is not attached.
                entries_.push_back({element, type});
                if (!attached) return true;
                ElementRef reference{};
                if (mode == 1 && !(read_reference(kSectionReference, reference) && !is_null_reference(reference))) {
                    db_clear_error();
                    return true;
                }
                ElementRef connected{};
                const bool set = read_reference(kConnection, connected) && !is_null_reference(connected);
                db_clear_error();
                if (!set) return true;
                entries_.push_back({connected, section_type});
                return false;
            });
        }
        if (!go_to_reference(section_reference)) return db_clear_error();
    }
    if (mode == 0) return;
    // The section is current again, so these are its own members. They are not added themselves,
    // only the elements they connect to.
    visit_below([&](const ElementRef&, int32_t) {
        ElementRef reference{};
        const bool section_set = read_reference(kSectionReference, reference) && !is_null_reference(reference);
        ElementRef connected{};
        const bool set = read_reference(kConnection, connected) && !is_null_reference(connected);
        db_clear_error();
        if (set && (mode != 1 || section_set)) entries_.push_back({connected, section_type});
        return true;
    });
}

}  // namespace

// The item must be the current element. The option has no effect on a section, and section_mode
// none on other types.
void CONALL(int32_t type, bool branch_option_2, int32_t section_mode, int32_t& list) {
    const DB_StackGuard kept;
    ExclusionWalk walk(branch_option_2);
    if (component(type) || type == kTube) {
        walk.branch(type);
    } else if (std::find(kSectionTypes.begin(), kSectionTypes.end(), type) != kSectionTypes.end()) {
        walk.section(type, section_mode);
    } else {
        walk.any();
    }
    db_clear_error();
    // Written once from what the walk gathered, also when it found nothing.
    list = write_exclusions(walk.entries());
}

}  // namespace krv
