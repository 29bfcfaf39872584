/*
 * Checks one item's welds and joint and reports through two flags that are only ever set to false.
 * The caller sets them to true first and can carry them over many items.
 */
#include <vector>

#include "drawings/spool/engine/spool_connection.h"

void SpoolCheckContext::checkItem(const SpoolItem& item, bool& weld_ok, bool& joint_ok) const {
    // A type-T14 item is welded through its own weld reference, and only it.
    std::vector<SpoolElementHandle> named;
    item.addWeldReferenceTo(named);
    // Equal values mean a type-T14 item without a weld reference, or another item that has one.
    if (item.isTypeT14() == named.empty()) weld_ok = false;

    if (!item.isImpliedTube()) {
        const int32_t count = item.attachmentCount();
        SpoolElementHandle attached;
        for (int32_t number = 1; number <= count; ++number) {
            item.attachmentAt(number, attached);
            if (!attached.exists()) weld_ok = false;
        }
        // Nothing may be attached one place beyond the count.
        item.attachmentAt(count + 1, attached);
        if (attached.exists()) weld_ok = false;
    }

    if (!item.isItemKindX()) return;
    const OptionalNumber arrive = item.arrivePoint();
    const OptionalNumber leave = item.leavePoint();
    if (!arrive.isSet()) return;
    const SpoolItemEnd arrive_end(item, arrive);
    const SpoolItemEnd before = arrive_end.connectedEnd();
    const SpoolItemEnd beyond = leave.isSet() ? SpoolItemEnd(item, leave).connectedEnd() : SpoolItemEnd();
    const SpoolConnection connection = before.isValid() ? SpoolConnection(arrive_end, before) : SpoolConnection();
    SpoolElementHandle a1;
    SpoolElementHandle a2;
    if (before.isValid()) before.attachment(a1);
    if (beyond.isValid()) beyond.attachment(a2);
    if (a1.exists() && a2.exists()) {
        // Both neighbours must hold the same joint, of this component; a joint of kind 0 fits any
        // connection that has a joint kind.
        const bool right = a1.sameElement(a2) && a1.isJoint() &&
                           (a1.connectionKind() == 0 || a1.connectionKind() == connection.kind()) &&
                           connection.hasJointKind() && a1.component() == component_;
        if (!right) joint_ok = false;
    } else if (connection.hasJointKind()) {
        joint_ok = false;
    }
    if ((a1.exists() && a1.isWeld()) || (a2.exists() && a2.isWeld())) weld_ok = false;
}
