/*
 * Collects, while items and connections are added, which new weld or joint elements are made and
 * which old ones stood in the same places, then ties the two together in finish. Each of the three
 * kinds of association has a pair of maps with the same key type: item ends, numbered attachments
 * of an item, and items with a weld reference. New elements are created at once under the weld or
 * joint owner, but old ones are only noted. All additions must come before finish, which releases
 * the old elements, fills the new ones and links both.
 */
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "drawings/spool/engine/spool_connection.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"

namespace {

// A new weld or joint under the group; empty when the group is missing or
// refuses it: the connection then simply gets no element.
template <typename Make>
SpoolElementHandle created(DB_Object* group, Make&& make) {
    // Null groups are allowed, so a context can be built with only one of its two owners. Only
    // engine exceptions are swallowed; others pass through.
    if (group == nullptr) return {};
    try {
        return make(group);
    } catch (const SPOOL_Exception&) {
        return {};
    }
}

SpoolElementHandle newImplied(DB_Object* group, int32_t type) {
    return created(group, [type](DB_Object* owner) -> SpoolElementHandle { return SPOOL_ImpliedHandle(owner, type); });
}

template <typename Key>
void recordAttachmentAt(const SpoolItemEnd& end, const Key& key, std::map<Key, SpoolElementHandle>& old) {
    // Ends without an attachment leave no entry, so finishing has nothing to release or link for
    // them.
    if (!end.isValid()) return;
    SpoolElementHandle attached;
    end.attachment(attached);
    if (attached.exists()) old[key] = attached;
}

// The three passes of one kind of association: every distinct old element
// released (once over all kinds), every new element given the keys that map
// to it, and each key held by both linked both ways.
template <typename Key, typename Old>
void finishAssociations(const std::map<Key, SpoolElementHandle>& fresh, const std::map<Key, Old>& old,
                        std::set<DB_Object*>& released) {
    // Old elements are kept as handles for item ends but as plain object pointers for the other
    // two kinds; this gives both the same form.
    const auto handleOf = [](const Old& value) {
        if constexpr (std::is_same_v<Old, SpoolElementHandle>) {
            return value;
        } else {
            return SpoolElementHandle(value);
        }
    };
    for (const auto& [key, value] : old) {
        SpoolElementHandle handle = handleOf(value);
        // Several keys can hold one old element, and the set is shared by all three kinds, so
        // insert succeeds only the first time. Old elements whose key got no new one are released
        // here too, though nothing is linked to them later.
        if (handle.exists() && released.insert(handle.element()).second) handle.release();
    }
    // Turns the map round so that fill is called once per new element with all its keys. If ends A
    // and B both map to weld N, N is filled once with A and B.
    std::map<SpoolElementHandle, std::vector<Key>> keys;
    for (const auto& [key, handle] : fresh) {
        if (handle.exists()) keys[handle].push_back(key);
    }
    for (auto& [handle, held] : keys) {
        SpoolElementHandle target = handle;
        target.fill(held);
    }
    std::map<SpoolElementHandle, std::vector<SpoolElementHandle>> replaced;
    std::map<SpoolElementHandle, std::vector<SpoolElementHandle>> replacing;
    const auto add_once = [](std::vector<SpoolElementHandle>& list, const SpoolElementHandle& handle) {
        // Without this test a weld whose two ends were both held by the same old weld would list
        // it twice, once per end.
        for (const SpoolElementHandle& h : list) {
            if (h.sameElement(handle)) return;
        }
        list.push_back(handle);
    };
    for (const auto& [key, handle] : fresh) {
        // If new weld N covers ends A and B, formerly held by V and W, then N is linked to V and
        // W, and each of these is linked back to N.
        const auto found = old.find(key);
        if (!handle.exists() || found == old.end()) continue;
        const SpoolElementHandle previous = handleOf(found->second);
        if (!previous.exists()) continue;
        add_once(replaced[handle], previous);
        add_once(replacing[previous], handle);
    }
    for (auto& [handle, previous] : replaced) {
        SpoolElementHandle target = handle;
        target.link(previous);
    }
    for (auto& [handle, news] : replacing) {
        SpoolElementHandle target = handle;
        target.link(news);
    }
}

}  // namespace

SpoolGenerationContext::SpoolGenerationContext(DB_Object* weld_owner, DB_Object* joint_owner)
    : weld_owner_(weld_owner), joint_owner_(joint_owner) {}

// The tests are independent, so one item can add a weld reference, several attachments and a
// joint. Attachment numbers run from 1 to the count.
void SpoolGenerationContext::addItem(const SpoolItem& item, bool welds, bool joints) {
    if (welds) {
        if (item.isTypeT14()) recordWeldReference(item);
        if (!item.isImpliedTube()) {
            const int32_t count = item.attachmentCount();
            for (int32_t number = 1; number <= count; ++number) recordAttachment(item, number);
        }
    }
    if (joints && item.isItemKindX()) recordExisting(item);
}

bool SpoolGenerationContext::accepts(const SpoolConnection& connection) const {
    // Refused only when both ends already have a new element; one free end is enough.
    // addConnection does not ask this itself, and it overwrites the entry of an end that is
    // already taken.
    return new_elements_.count(connection.first()) == 0 || new_elements_.count(connection.second()) == 0;
}

void SpoolGenerationContext::addConnection(const SpoolConnection& connection, bool welds, bool joints) {
    if (!connection.isCandidate()) return;
    SpoolElementHandle made;
    // The welds flag is tested inside the branch, so a weld connection with welds switched off
    // gets nothing and is not tried as a joint.
    if (connection.isWeldConnection()) {
        if (welds) made = newImplied(weld_owner_, spool_names::kImpliedWeld);
    } else if (connection.isJointConnection() && joints) {
        made = newImplied(joint_owner_, spool_names::kImpliedJoint);
    }
    if (!made.exists()) return;
    made.setConnectionKind(connection.kind());
    for (const SpoolItemEnd& end : {connection.first(), connection.second()}) {
        // Both ends map to the same element, which is how finish later fills it with the two of
        // them.
        new_elements_[end] = made;
        recordAttachmentAt(end, end, old_attachments_);
    }
}

void SpoolGenerationContext::recordExisting(const SpoolItem& item) {
    const OptionalNumber arrive = item.arrivePoint();
    const OptionalNumber leave = item.leavePoint();
    // All conditions are settled before newImplied runs, because that call already creates an
    // element under the joint group and an early return after it would leave one with no ends.
    if (!arrive.isSet() || !leave.isSet()) return;
    const SpoolItemEnd arrive_end(item, arrive);
    const SpoolItemEnd before = arrive_end.connectedEnd();
    const SpoolItemEnd beyond = SpoolItemEnd(item, leave).connectedEnd();
    if (!before.isValid() || !beyond.isValid()) return;
    // The kind is judged on the arrive side alone; the leave side only has to have a neighbour.
    const SpoolConnection connection(arrive_end, before);
    if (!connection.hasJointKind()) return;
    // The joint of a gasket is the one between the two items it separates.
    SpoolElementHandle joint = newImplied(joint_owner_, spool_names::kImpliedJoint);
    if (!joint.exists()) return;
    joint.setConnectionKind(connection.kind());
    for (const SpoolItemEnd& end : {before, beyond}) {
        new_elements_[end] = joint;
        recordAttachmentAt(end, end, old_attachments_);
    }
}

void SpoolGenerationContext::recordAttachment(const SpoolItem& item, int32_t number) {
    const AttachmentKey key{item, number};
    SpoolElementHandle previous;
    item.attachmentAt(number, previous);
    // Old and new are recorded independently. A number without an old element still gets a new
    // weld, and if creation fails the old one is still released by finish.
    if (previous.exists()) attachment_elements_[key] = previous.element();
    SpoolElementHandle made = created(weld_owner_, [](DB_Object* group) -> SpoolElementHandle {
        return SPOOL_AdditionalWeldHandle(group);
    });
    if (made.exists()) attachment_handles_[key] = made;
}

void SpoolGenerationContext::recordWeldReference(const SpoolItem& item) {
    std::vector<SpoolElementHandle> named;
    item.addWeldReferenceTo(named);
    // Only the first weld reference is kept as the old element, even when the item names more.
    if (!named.empty() && named.front().exists()) weld_reference_elements_[item] = named.front().element();
    SpoolElementHandle made =
        created(weld_owner_, [](DB_Object* group) -> SpoolElementHandle { return SPOOL_RealWeldHandle(group); });
    if (made.exists()) weld_reference_handles_[item] = made;
}

void SpoolGenerationContext::finish() {
    // One set for the three calls, so an old element found under several kinds is released by the
    // first that meets it. The maps are not cleared, so a second call would release, fill and link
    // everything again.
    std::set<DB_Object*> released;
    finishAssociations(new_elements_, old_attachments_, released);
    finishAssociations(attachment_handles_, attachment_elements_, released);
    finishAssociations(weld_reference_handles_, weld_reference_elements_, released);
}
