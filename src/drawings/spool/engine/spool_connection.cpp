/*
 * Decides whether two item ends meet in a weld, a joint or neither, and tests the attachments
 * stored on the ends against that answer. The constructor settles the two ends and reads the kind
 * from them; the queries that follow work from that fixed state and change nothing. The weld and
 * joint tests share a rule that picks which end of an item may carry a connection. The attachment
 * check asks for a weld first and a joint only after that, so a connection that satisfies both
 * tests is treated as a weld.
 */
#include "drawings/spool/engine/spool_connection.h"

#include <algorithm>
#include <set>
#include <vector>

#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_record_bridges.h"

namespace {

// Positions read through two components' frames never agree to the last
// bit; closer than this they are one point.
constexpr double kSamePosition = 1.0e-3;

bool countsOrLeads(const SpoolItemEnd& end) {
    return end.isValid() && (end.item().countsForConnection() || end.isLeading());
}

// The end the connection really has when the item does not count for one:
// through the item to its other end and on to whatever is connected there,
// until an item that counts. An end that leads nowhere stays as given; a
// loop of items that never count (damaged connections) stops the walk.
SpoolItemEnd movedPast(const SpoolItemEnd& given) {
    SpoolItemEnd end = given;
    std::set<SpoolItemEnd> seen;
    while (end.isValid() && !end.item().countsForConnection()) {
        // An end seen a second time means the walk is circling. Remembering the visited ends
        // bounds the loop, because each pass must reach a new end or return.
        if (!seen.insert(end).second) return given;
        const SpoolItem& item = end.item();
        // An arrive end is crossed to the leave point; an end of another sort, a branch included,
        // is crossed to the arrive point.
        const OptionalNumber opposite = end.isArriveEnd() ? item.leavePoint() : item.arrivePoint();
        if (!opposite.isSet()) return given;
        end = SpoolItemEnd(item, opposite).connectedEnd();
    }
    return end.isValid() ? end : given;
}

// The set test comes first so that the value is read only from a point that has one.
bool pointAboveZero(const SpoolItemEnd& end) { return end.point().isSet() && end.point().value() > 0; }

// The p-point across the item: 1 and 2 exchanged, any other kept.
int32_t oppositePoint(int32_t point) {
    if (point == 1) return 2;
    if (point == 2) return 1;
    return point;
}

// A short elbow-type item against a type-T14 item makes no weld of its own.
bool shortBeforeT14(const SpoolItemEnd& end) {
    if (!end.isValid()) return false;
    const SpoolItem& item = end.item();
    if (!item.isShortT3()) return false;
    SpoolItem far_item;
    OptionalNumber far_point;
    item.connectionAt(oppositePoint(end.point().value()), far_item, far_point);
    return far_item.isValid() && far_item.isTypeT14();
}

// A stored kind of 0 matches whatever kind is asked for; another value must be equal to it.
bool isWeldOfKind(const SpoolElementHandle& handle, int32_t kind) {
    return handle.isWeld() && (handle.connectionKind() == 0 || handle.connectionKind() == kind);
}

bool isJointOfKind(const SpoolElementHandle& handle, int32_t kind) {
    return handle.isJoint() && (handle.connectionKind() == 0 || handle.connectionKind() == kind);
}

}  // namespace

// At most one end is moved. A first end that counts or leads stays, and the second is moved if it
// needs to be; otherwise only the first is moved and the second is kept as given.
SpoolConnection::SpoolConnection(const SpoolItemEnd& first, const SpoolItemEnd& second)
    : first_(first), second_(second) {
    if (countsOrLeads(first_)) {
        if (!countsOrLeads(second_)) second_ = movedPast(second_);
    } else {
        first_ = movedPast(first_);
    }
    kind_ = spool_names::kNoKind;
    if (first_.isValid() && second_.isValid()) {
        int32_t kind = spool_names::kNoKind;
        // A nonzero status leaves the kind at kNoKind, so neither the weld nor the joint test by
        // kind can succeed, while data_ still keeps the status. With an invalid end the key is not
        // asked for and data_ stays zero.
        const int32_t status = spoolConnectionKey(first_, second_, kind);
        if (status == 0) kind_ = kind;
        data_ = {kind_, status};
    }
}

bool SpoolConnection::hasWeldKind() const {
    return std::find(std::begin(spool_names::kWeldKinds), std::end(spool_names::kWeldKinds), kind_) !=
           std::end(spool_names::kWeldKinds);
}

bool SpoolConnection::hasJointKind() const {
    return std::find(std::begin(spool_names::kJointKinds), std::end(spool_names::kJointKinds), kind_) !=
           std::end(spool_names::kJointKinds);
}

// Either end can rule the connection out, since each is tested against the item on its own far
// side.
bool SpoolConnection::isCandidate() const { return !shortBeforeT14(first_) && !shortBeforeT14(second_); }

bool SpoolConnection::isWeldConnection() const {
    if (!first_.isValid() || !second_.isValid()) return false;
    const SpoolItem& a = first_.item();
    const SpoolItem& b = second_.item();
    if (pointAboveZero(first_) && pointAboveZero(second_) && !a.isTypeT14() && !b.isTypeT14() && hasWeldKind() &&
        endQualifies(first_) && endQualifies(second_) && a.countsForConnection() && b.countsForConnection()) {
        return true;
    }
    // Two different type-T9 items meeting at one point are welded whatever
    // their connection types say.
    return a.isTypeT9() && b.isTypeT9() && !a.sameAs(b) && first_.position().isNear(second_.position(), kSamePosition);
}

// Unlike the weld test this does not ask whether the items count for connection; it shuts out
// items of kind X instead, and has no fallback by position.
bool SpoolConnection::isJointConnection() const {
    if (!first_.isValid() || !second_.isValid()) return false;
    return pointAboveZero(first_) && pointAboveZero(second_) && hasJointKind() && endQualifies(first_) &&
           endQualifies(second_) && !first_.item().isItemKindX() && !second_.item().isItemKindX();
}

// Decides whether this end may carry the connection. Kind Y items always may, an arrive end needs
// only to be connected, and any other end must be the last usable point of its item. Say the
// points come as 1, 2, 3 with 1 arriving and 2 and 3 connected elsewhere: point 3 qualifies and
// point 2 does not. If 3 is unconnected it is skipped, and 2 qualifies.
bool SpoolConnection::endQualifies(const SpoolItemEnd& end) {
    if (!end.isValid()) return false;
    const SpoolItem& item = end.item();
    if (item.isEndKindY()) return true;
    if (!end.isConnected()) return false;
    if (end.isArriveEnd()) return true;
    const int32_t own = end.point().value();
    const OptionalNumber arrive = item.arrivePoint();
    const bool has_arrive_position = arrive.isSet();
    const D3_Point arrive_position = has_arrive_position ? SpoolItemEnd(item, arrive).position() : D3_Point();
    std::vector<int32_t> points;
    item.allPoints(points, 1);
    int32_t last = 0;
    bool any = false;
    for (const int32_t point : points) {
        if (point != own) {
            const SpoolItemEnd other(item, OptionalNumber(point));
            if (!other.isConnected()) continue;
            // A connected point lying where the item arrives is no separate way out, so it must
            // not displace the end's own point as the last one.
            if (has_arrive_position && other.position().isNear(arrive_position, kSamePosition)) continue;
        }
        last = point;
        any = true;
    }
    // The any flag keeps an item without usable points from matching through the initial 0 in
    // last.
    return any && last == own;
}

// Flags are only ever cleared here, so a caller sets both to true once and can pass them through
// many connections to gather the result.
void SpoolConnection::checkAttachments(DB_Object* drawing, DB_Object* component, bool& weld_ok,
                                       bool& joint_ok) const {
    SpoolElementHandle a1;
    SpoolElementHandle a2;
    if (first_.isValid()) first_.attachment(a1);
    if (second_.isValid()) second_.attachment(a2);
    const bool both_same = a1.exists() && a2.exists() && a1.sameElement(a2);
    const bool any_weld = (a1.exists() && a1.isWeld()) || (a2.exists() && a2.isWeld());
    const bool any_joint = (a1.exists() && a1.isJoint()) || (a2.exists() && a2.isJoint());
    if (isWeldConnection()) {
        // A correct weld is one element seen from both ends, of a fitting kind and belonging to
        // this drawing. A missing attachment on either side therefore fails too.
        if (both_same && isWeldOfKind(a1, kind_) && a1.drawing() == drawing) return;
        weld_ok = false;
        // A joint standing where a weld belongs is wrong for the joint check as well, even though
        // nothing is missing there from the joints' side.
        if (any_joint) joint_ok = false;
        return;
    }
    if (isJointConnection()) {
        // Joints are matched by their component, where welds are matched by their drawing.
        if (both_same && isJointOfKind(a1, kind_) && a1.component() == component) return;
        joint_ok = false;
        if (any_weld) weld_ok = false;
        return;
    }
    // Neither a weld nor a joint belongs here: an attachment on one side is
    // wrong unless the other side explains it.
    const auto counts = [](const SpoolItemEnd& end) { return end.isValid() && end.item().countsForConnection(); };
    const auto kindX = [](const SpoolItemEnd& end) { return end.isValid() && end.item().isItemKindX(); };
    if (a1.exists() && !a2.exists()) {
        // The weld is tolerated when the far end is invalid or its item does not count; a joint is
        // tolerated only when the far item is of kind X.
        if (a1.isWeld() && counts(second_)) weld_ok = false;
        if (a1.isJoint() && !kindX(second_)) joint_ok = false;
    } else if (a2.exists() && !a1.exists()) {
        if (a2.isWeld() && counts(first_)) weld_ok = false;
        if (a2.isJoint() && !kindX(first_)) joint_ok = false;
    } else if (a1.exists() && a2.exists()) {
        // With attachments on both sides one excusing end is enough: a weld is wrong only if both
        // items count, a joint only if neither is of kind X.
        if (any_weld && counts(first_) && counts(second_)) weld_ok = false;
        if (any_joint && !kindX(first_) && !kindX(second_)) joint_ok = false;
    }
}

// Orders by first end, then second. The kind takes no part, and the same two ends given in reverse
// make a different connection.
bool SpoolConnection::less(const SpoolConnection& a, const SpoolConnection& b) {
    if (a.first_ < b.first_) return true;
    if (b.first_ < a.first_) return false;
    return a.second_ < b.second_;
}
