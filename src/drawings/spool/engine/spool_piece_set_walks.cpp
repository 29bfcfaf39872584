// The walks over a path's items: the extremity search, the regeneration
// walk that hands items and connections to the generation context, the
// attachment check, and the member order of the weld and joint lists. All
// are depth first over the items the path's pieces hold; they keep their
// own stack, since a long branch makes a path of thousands of items.
#include <cstddef>
#include <map>
#include <vector>

#include "drawings/spool/engine/spool_connection.h"
#include "drawings/spool/engine/spool_end_codes.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_membership_helpers.h"
#include "drawings/spool/engine/spool_piece_set.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "model/elements/objects/db_object.h"

namespace {

// One item of a depth-first walk and the p-point it goes on with.
struct WalkFrame {
    SpoolItem item;
    // Read once when the frame is made, in the walk's order, so the walk can leave for a neighbour
    // and resume at next.
    std::vector<int32_t> points;
    std::size_t next = 0;
    // Whether the generation context has been given the item; walkConnections alone uses it.
    bool handed = false;
};

WalkFrame walk_frame(const SpoolItem& item, int32_t order) {
    WalkFrame frame;
    frame.item = item;
    item.allPoints(frame.points, order);
    return frame;
}

// Where one walk puts the elements it meets: after the last one it put into
// the same owner's list, the first at the head.
class MemberPlacer {
public:
    void place(DB_Object* element) {
        if (element == nullptr) return;
        DB_Object* owner = element->ownerObject();
        // The owner object may not be at hand, in which case it is looked up by its reference.
        if (owner == nullptr) owner = DB_Object::find(element->ownerRef());
        spoolCheckDatabase(owner != nullptr);
        // A new owner starts with null in the map, which puts its first element at the head. The
        // reference lets the line below update the same entry.
        DB_Object*& last = last_[owner];
        // An element met again after others is moved again, so its last meeting decides: A, B, A
        // in one owner's list ends as B, A. Met twice running, it stays where it is.
        if (last != element) spoolPlaceAfter(owner, last, element);
        last = element;
    }

private:
    std::map<DB_Object*, DB_Object*> last_;
};

}  // namespace

// A null after means the head of the list. The database order is changed and checked first, and
// the cached member list is touched after that.
void spoolPlaceAfter(DB_Object* owner, DB_Object* after, DB_Object* member) {
    spoolAssert(owner != nullptr && member != nullptr);
    if (after == member) return;
    spoolCheckDatabase(owner->reorderElementAfter(after, member));
    // The cached list follows; one not loaded yet is read again instead.
    if (!owner->moveMemberAfter(after, member)) owner->loadMembers();
}

// Decides whether a connection belongs to this path. With both items held it does; with one held,
// the end inside has to claim it, so that a connection between two paths can be told apart from
// either side.
bool SpoolPieceSet::connectionCounts(const SpoolConnection& connection) const {
    const SpoolItemEnd& first = connection.first();
    const SpoolItemEnd& second = connection.second();
    const bool holds_first = first.item().isValid() && containsItem(first.item());
    const bool holds_second = second.item().isValid() && containsItem(second.item());
    if (holds_first && holds_second) return true;
    // The end inside must be an arrive or leave end. If the outer end is one too, the inner must
    // also be leading; if the outer is some other point, the inner side has it. A held end that is
    // neither arrive nor leave does not claim the connection.
    const auto counts_from = [](const SpoolItemEnd& inner, const SpoolItemEnd& outer) {
        const bool inner_side = inner.isArriveEnd() || inner.isLeaveEnd();
        const bool outer_side = outer.isArriveEnd() || outer.isLeaveEnd();
        return inner_side && (inner.isLeading() || !outer_side);
    };
    if (holds_first) return counts_from(first, second);
    if (holds_second) return counts_from(second, first);
    return false;
}

// Tries the search limited to short items first and the unlimited one after it, so an end
// reachable over short items wins over one behind a long item.
void SpoolPieceSet::findExtremity(const SpoolItem& item, int32_t order, SpoolItem& extremity) const {
    spoolAssert(item.isValid() && containsItem(item));
    SpoolItem start = item;
    // Such an item hands the start over to a held neighbour of the flange start type. The loop
    // does not stop at a match, so the last one counts.
    if (item.isTypeT20()) {
        SpoolItemSet neighbours;
        item.extremityNeighbours(neighbours, order, false);
        for (const SpoolItem& neighbour : neighbours) {
            if (neighbour.isValid() && neighbour.typeCode() == spool_end_codes::kFlangeStartType &&
                containsItem(neighbour)) {
                start = neighbour;
            }
        }
    }
    SpoolItemSet visited;
    SpoolItem result;
    searchExtremity(start, order, true, visited, result);
    if (!result.isValid()) {
        // The first search has marked the items it met; left in place, those marks would close the
        // same ways to the second search.
        visited.clear();
        searchExtremity(start, order, false, visited, result);
    }
    // Items that close on themselves, with no open end and no neighbour outside the set, have no
    // extremity and end here.
    spoolAssert(result.isValid());
    extremity = result;
}

// Depth first, stopping at the first item that qualifies. The result must come in empty, since a
// valid one ends the loop before any neighbour is followed.
void SpoolPieceSet::searchExtremity(const SpoolItem& item, int32_t order, bool short_walk, SpoolItemSet& visited,
                                    SpoolItem& result) const {
    struct Frame {
        std::vector<SpoolItem> neighbours;
        std::size_t next = 0;
    };
    std::vector<Frame> stack;
    // Visits the item: the result when it lies at an open end or beside an
    // item outside the set, else a frame to walk on from.
    const auto visit = [&](const SpoolItem& at) {
        visited.insert(at);
        SpoolItemSet neighbours;
        at.extremityNeighbours(neighbours, order, true);
        Frame frame;
        for (const SpoolItem& neighbour : neighbours) {
            // One open or outside neighbour is enough, so the item gets no frame and the walk ends
            // with it.
            if (!neighbour.isValid() || !containsItem(neighbour)) {
                result = at;
                return;
            }
            frame.neighbours.push_back(neighbour);
        }
        stack.push_back(std::move(frame));
    };
    visit(item);
    while (!result.isValid() && !stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next >= frame.neighbours.size()) {
            stack.pop_back();
            continue;
        }
        // Copied out because visit may grow the stack and move its frames; the frame reference is
        // not used after that call.
        const SpoolItem next = frame.neighbours[frame.next++];
        if (visited.contains(next)) continue;
        // An item at or above the limit is not entered, and neither is what lies behind it on this
        // way. The start item is not measured.
        if (short_walk && !(next.length() < spool_end_codes::kShortWalkLength)) continue;
        visit(next);
    }
}

// Hands over items and connections in walk order, an item at most once. The visited set belongs to
// the caller, so items it already holds are skipped along with the ways through them.
void SpoolPieceSet::walkConnections(const SpoolItem& item, int32_t order, bool welds, bool joints,
                                    SpoolGenerationContext& context, SpoolItemSet& visited) const {
    std::vector<WalkFrame> stack;
    const auto enter = [&](const SpoolItem& at) {
        if (!at.isValid() || !containsItem(at) || visited.contains(at)) return;
        visited.insert(at);
        WalkFrame frame = walk_frame(at, order);
        // An item that does not count waits for its first connection, so
        // that it follows the item it hangs on.
        frame.handed = at.countsForConnection();
        if (frame.handed) context.addItem(at, welds, joints);
        stack.push_back(std::move(frame));
    };
    enter(item);
    while (!stack.empty()) {
        WalkFrame& frame = stack.back();
        if (frame.next >= frame.points.size()) {
            // An item that was waiting and met no accepted connection is still handed over, when
            // its points run out.
            if (!frame.handed) context.addItem(frame.item, welds, joints);
            stack.pop_back();
            continue;
        }
        const SpoolItemEnd own(frame.item, OptionalNumber(frame.points[frame.next++]));
        const SpoolItemEnd far = own.connectedEnd();
        if (!far.isValid()) continue;
        const SpoolConnection connection(own, far);
        // A refused connection also closes the way: the item beyond it is reached only if another
        // connection leads there.
        if (!context.accepts(connection) || !connectionCounts(connection)) continue;
        // A waiting item goes before the connection at its leave end and after one at any other
        // end. With accepted connections at arrive and then leave, the context gets the arrive
        // connection, the item, and later the leave connection.
        if (!frame.handed && own.isLeaveEnd()) {
            context.addItem(frame.item, welds, joints);
            frame.handed = true;
        }
        context.addConnection(connection, welds, joints);
        if (!frame.handed) {
            context.addItem(frame.item, welds, joints);
            frame.handed = true;
        }
        // Must stay last in the loop, since entering may grow the stack and leave the frame
        // reference dangling.
        enter(far.item());
    }
}

// Both answers start true and can only turn false, whatever the caller passed in. An item outside
// the set leaves both true.
void SpoolPieceSet::checkAttachments(const SpoolItem& item, const SpoolCheckContext& context, bool& weld_ok,
                                     bool& joint_ok) const {
    weld_ok = true;
    joint_ok = true;
    SpoolItemSet visited;
    std::vector<WalkFrame> stack;
    const auto enter = [&](const SpoolItem& at) {
        if (!at.isValid() || !containsItem(at) || visited.contains(at)) return;
        visited.insert(at);
        bool item_welds = true;
        bool item_joints = true;
        context.checkItem(at, item_welds, item_joints);
        weld_ok = weld_ok && item_welds;
        joint_ok = joint_ok && item_joints;
        // The order is fixed at 1 because the answers are gathered over all items met, so the
        // sequence makes no difference to them.
        stack.push_back(walk_frame(at, 1));
    };
    enter(item);
    // Once both answers are false nothing can change them, so the walk stops early.
    while (!stack.empty() && (weld_ok || joint_ok)) {
        WalkFrame& frame = stack.back();
        if (frame.next >= frame.points.size()) {
            stack.pop_back();
            continue;
        }
        const SpoolItemEnd own(frame.item, OptionalNumber(frame.points[frame.next++]));
        const SpoolItemEnd far = own.connectedEnd();
        if (!far.isValid()) continue;
        const SpoolConnection connection(own, far);
        if (!connectionCounts(connection)) continue;
        // Fresh flags for each connection keep a good answer from covering an earlier bad one.
        bool welds = true;
        bool joints = true;
        connection.checkAttachments(context.drawing(), context.component(), welds, joints);
        weld_ok = weld_ok && welds;
        joint_ok = joint_ok && joints;
        enter(far.item());
    }
}

// Lines up the elements as the walk meets them. The two pointers act as switches: a null drawing
// leaves out weld references, item attachments and welds, a null joint_owner leaves out joints.
// The list an element is moved in comes from the element's own owner.
void SpoolPieceSet::orderMembers(const SpoolItem& item, int32_t order, DB_Object* drawing,
                                 DB_Object* joint_owner) const {
    // Lives for one call, so each call starts its lists at the head again.
    MemberPlacer placer;
    SpoolItemSet visited;
    std::vector<WalkFrame> stack;
    const auto enter = [&](const SpoolItem& at) {
        if (!at.isValid() || !containsItem(at) || visited.contains(at)) return;
        visited.insert(at);
        if (drawing != nullptr) {
            std::vector<SpoolElementHandle> references;
            at.addWeldReferenceTo(references);
            for (const SpoolElementHandle& reference : references) placer.place(reference.element());
            // Attachments are numbered from 1, and the first number without an existing element
            // ends the list even if the count is higher.
            for (int32_t number = 1; number <= at.attachmentCount(); ++number) {
                SpoolElementHandle attachment;
                at.attachmentAt(number, attachment);
                if (!attachment.exists()) break;
                placer.place(attachment.element());
            }
        }
        stack.push_back(walk_frame(at, order));
    };
    enter(item);
    while (!stack.empty()) {
        WalkFrame& frame = stack.back();
        if (frame.next >= frame.points.size()) {
            stack.pop_back();
            continue;
        }
        const SpoolItemEnd own(frame.item, OptionalNumber(frame.points[frame.next++]));
        const SpoolItemEnd far = own.connectedEnd();
        if (!far.isValid()) continue;
        // A connection that does not count for this path has its weld or joint left in place and
        // is not walked through.
        if (!connectionCounts(SpoolConnection(own, far))) continue;
        SpoolElementHandle attached;
        own.attachment(attached);
        if (attached.exists()) {
            if (attached.isWeld() && drawing != nullptr) {
                placer.place(attached.element());
            } else if (attached.isJoint() && joint_owner != nullptr) {
                placer.place(attached.element());
            }
        }
        // The attachment is placed before the walk goes on, so it comes ahead of what the next
        // item brings to the same list.
        enter(far.item());
    }
}
