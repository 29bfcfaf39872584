// An item end answers what is connected at its p-point, which side of the
// item it is, and what is attached there. Reads that fail count as nothing
// there; only a missing owning branch is a database failure, since the walk
// direction cannot be known without it.
#include "drawings/spool/engine/spool_item_end.h"

#include <array>

#include "database/access/spool_getters.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/engine/spool_end_codes.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/reference_words.h"

SpoolItemEnd::SpoolItemEnd(const SpoolItem& item, const OptionalNumber& point) : item_(item), point_(point) {
    spoolAssert(isValid());
}

bool SpoolItemEnd::isConnected() const { return connectedEnd().isValid(); }

SpoolItemEnd SpoolItemEnd::connectedEnd() const {
    if (!isValid()) return {};
    SpoolItem far_item;
    OptionalNumber far_point;
    item_.connectionAt(point_.value(), far_item, far_point);
    if (!far_item.isValid() || !far_point.isSet()) return {};
    return SpoolItemEnd(far_item, far_point);
}

bool SpoolItemEnd::isArriveEnd() const { return isValid() && point_ == item_.arrivePoint(); }

bool SpoolItemEnd::isLeaveEnd() const { return isValid() && point_ == item_.leavePoint(); }

bool SpoolItemEnd::isLeading() const {
    spoolAssert(isValid());
    const bool arrive = isArriveEnd();
    const bool leave = isLeaveEnd();
    if (!arrive && !leave) {
        // An open side end has nothing to give way to.
        const SpoolItemEnd other = connectedEnd();
        return !other.isValid() || *this < other;
    }
    const DB_Ref branch = item_.referenceAt(spool_names::kBranch);
    spoolCheckDatabase(!branch.isNull());
    int32_t flow = 0;
    {
        DB_CurrentElement current;
        spoolCheckDatabase(current.gotoElement(branch));
        flow = current.getWordAttribute(spool_end_codes::kFlow);
    }
    return flow == spool_end_codes::kBackwardFlow ? leave : arrive;
}

D3_Point SpoolItemEnd::position() const {
    spoolAssert(isValid());
    D3_Point point;
    if (item_.isImpliedTube()) {
        // The tube starts at its component's leave point and ends where the
        // next item takes it; an open tail ends where it starts.
        if (point_.value() != 1) {
            const SpoolItemEnd far = connectedEnd();
            if (far.isValid() && !far.item().isImpliedTube()) return far.position();
        }
        const SpoolItem component(item_.component(), false);
        const OptionalNumber leave = component.leavePoint();
        if (!leave.isSet()) return point;
        return SpoolItemEnd(component, leave).position();
    }
    DB_CurrentElement current;
    if (current.gotoElement(item_.componentRef())) {
        current.getPositionAttribute(spool_end_codes::kPointPosition, point, point_.value());
    }
    return point;
}

void SpoolItemEnd::attachment(SpoolElementHandle& handle) const {
    handle.clear();
    if (!isValid()) return;
    // The tables are searched directly: an implied tube has no element of
    // its own to read an attribute of.
    const DB_Ref component = item_.componentRef();
    DB_Ref attached;
    for (const int32_t table : {spool_end_codes::kWeldAtEnd, spool_end_codes::kJointAtEnd}) {
        std::array<int32_t, 2> words{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATWJF(table, reference_words(component), item_.typeCode(), point_.value(), words, count, status);
        krv::db_clear_error();
        if (status == 0 && count > 0 && (words[0] != 0 || words[1] != 0)) {
            attached = DB_Ref(words[0], words[1]);
            break;
        }
    }
    if (attached.isNull()) return;
    DB_Object* element = DB_Object::find(attached);
    if (element == nullptr) return;
    const int32_t type = element->elementType();
    if (type == spool_names::kImpliedWeld || type == spool_names::kImpliedJoint) handle.setElement(element);
}

bool operator<(const SpoolItemEnd& a, const SpoolItemEnd& b) {
    if (a.item_ < b.item_) return true;
    if (b.item_ < a.item_) return false;
    return a.point_ < b.point_;
}

bool operator==(const SpoolItemEnd& a, const SpoolItemEnd& b) { return a.item_ == b.item_ && a.point_ == b.point_; }
