// The editor's weld and joint groups: regenerating them along the path,
// checking them against it, and unlinking and clearing what was superseded.
#include <vector>

#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_connection.h"
#include "drawings/spool/engine/spool_drawing_editor.h"
#include "drawings/spool/engine/spool_editor_elements.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_object_kinds.h"
#include "drawings/spool/krv_spool/spool_element_writes.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_spool_objects.h"

namespace {

// Empties a reference list of the element after the modify check for it.
void emptyReferenceList(const DB_Object* element, int32_t attribute) {
    // The modify check comes before the move and the write, so a refusal leaves the list as it
    // was.
    spoolCheckModifiable(element->getRef(), attribute);
    DB_CurrentElement current;
    spoolCheckDatabase(current.gotoElement(element->getRef()) &&
                       current.putRefListAttribute(attribute, std::vector<DB_Ref>()));
}

}  // namespace

// Replaces both groups by new ones built along the path. Both old groups are retired whatever the
// flags say: with welds true and joints false, the drawing ends up with a new weld group and no
// joint group.
void SpoolDrawingEditor::update(const SpoolItem& item, int32_t order, bool welds, bool joints) {
    spoolCheckModifiable(owner()->getRef(), spool_names::kChangeMembers);
    ensureChecked();
    // Dropped before the first change, so a throw part way leaves the drawing unchecked rather
    // than passed on the strength of its old groups.
    forgetWeldJointChecks();
    const SpoolItem start = extremityFrom(item, order);

    DB_Object* temporary = spoolTemporaryElementOf(owner_);
    // Groups left from an earlier update are deleted first, which leaves the temporary element
    // free for the ones moved in below.
    for (DB_Object* member : spoolMembersOf(temporary)) {
        if (!spoolIsWeldGroup(member) && !spoolIsJointGroup(member)) continue;
        unlink(member);
        deleteSpoolElement(member);
    }
    for (DB_Object* group : {spoolWeldGroupOf(owner_), spoolJointGroupOf(owner_)}) {
        if (group == nullptr) continue;
        unlink(group);
        spoolMoveInto(temporary, group);
    }
    // A kind that is not wanted gets a null owner here, and its flag is passed along with each
    // connection.
    DB_Object* weld_group = welds ? spoolCreateAtHead(owner_, spool_names::kWeldGroup) : nullptr;
    DB_Object* joint_group = joints ? spoolCreateAtHead(owner_, spool_names::kJointGroup) : nullptr;
    SpoolGenerationContext context(weld_group, joint_group);

    // The joints to the items beyond the path's open end come first; their
    // far items are not walked again.
    SpoolItemSet beyond;
    // A first path exists here, because extremityFrom() has asserted it.
    const SpoolPieceSet& pieces = paths_.front().pieces();
    if (start.isValid() && pieces.containsItem(start)) {
        std::vector<int32_t> points;
        start.allPoints(points, order);
        for (const int32_t point : points) {
            SpoolItem far;
            OptionalNumber far_point;
            start.connectionAt(point, far, far_point);
            // Far items on the path are left to the walk below. If two points of the start lead to
            // the same far item, only the first makes a connection.
            if (!far.isValid() || !far_point.isSet() || beyond.contains(far) || onSomePath(far)) continue;
            const SpoolConnection joint(SpoolItemEnd(start, OptionalNumber(point)), SpoolItemEnd(far, far_point));
            // Entered before the connection is judged, so a far item whose joint is not accepted
            // is still kept out of the walk.
            beyond.insert(far);
            if (pieces.connectionCounts(joint) && context.accepts(joint)) context.addConnection(joint, welds, joints);
        }
    }
    pieces.walkConnections(start, order, welds, joints, context, beyond);
    // Runs after all connections are in, since it matches the new elements with the old ones they
    // replace.
    context.finish();

    // Groups just generated are entered as checked without a separate check. This comes last, so a
    // failure above never marks them.
    const DB_Ref drawing = owner_->getRef();
    if (welds) weldCheckedDrawings().insert(drawing);
    if (joints) jointCheckedDrawings().insert(drawing);
}

// Compares in both directions: first that the connections along the path have the right
// attachments, then that each member of the groups still belongs to the path.
void SpoolDrawingEditor::checkWeldsAndJoints(bool welds, bool joints) {
    ensureChecked();
    bool weld_ok = true;
    bool joint_ok = true;
    DB_Object* weld_group = spoolWeldGroupOf(owner());
    DB_Object* joint_group = spoolJointGroupOf(owner_);
    if (!paths_.empty()) {
        const SpoolItem start = extremity(1);
        if (start.isValid()) {
            // A joint belongs to the drawing's joint group as a weld does to
            // the drawing.
            const SpoolCheckContext context(owner_, joint_group);
            paths_.front().pieces().checkAttachments(start, context, weld_ok, joint_ok);
        }
    }
    const DB_Ref drawing = owner_->getRef();
    // A failed flag matters only if its check was asked for. When both fail and both were asked
    // for, the weld failure is the one thrown.
    if (!weld_ok && welds) throw SPOOL_WeldCheckFailed(drawing);
    // A joint failure found along the path is thrown before either group is looked at. If joints
    // were not asked for, the flag is ignored and the weld group is still checked.
    if (joint_ok || !joints) {
        if (welds && weld_group != nullptr && !checkGroup(weld_group)) throw SPOOL_WeldCheckFailed(drawing);
        if (joints && joint_group != nullptr && !checkGroup(joint_group)) throw SPOOL_JointCheckFailed(drawing);
    } else {
        throw SPOOL_JointCheckFailed(drawing);
    }
    // Reached only when nothing was thrown, so a drawing is never entered for one kind while the
    // other, also asked for, has failed.
    if (welds) weldCheckedDrawings().insert(drawing);
    if (joints) jointCheckedDrawings().insert(drawing);
}

// An implied weld or joint needs two valid ends and a connection that counts on the first path;
// additional and real welds need only their one item on a path. A member of another sort fails the
// group, and an empty group passes.
bool SpoolDrawingEditor::checkGroup(DB_Object* group) {
    spoolAssert(group != nullptr);
    group->loadMembers();
    for (DB_Object* member : spoolMembersOf(group)) {
        const DB_IsoElement* kind = dynamic_cast<const DB_IsoElement*>(member);
        const DB_SpoolWeld* weld = dynamic_cast<const DB_SpoolWeld*>(member);
        if ((weld != nullptr && weld->isSpoolImpliedWeld()) || (kind != nullptr && kind->isSpoolImpliedJoint())) {
            const SpoolConnection connection = SPOOL_ImpliedHandle(member).connection();
            if (!connection.first().isValid() || !connection.second().isValid() || paths_.empty() ||
                !paths_.front().pieces().connectionCounts(connection)) {
                return false;
            }
        } else if (weld != nullptr && weld->isSpoolAdditionalWeld()) {
            SpoolItemEnd end;
            int32_t value = 0;
            SPOOL_AdditionalWeldHandle(member).end(end, value);
            if (!end.item().isValid() || !onSomePath(end.item())) return false;
        } else if (weld != nullptr && weld->isSpoolRealWeld()) {
            const SpoolItemEnd end = SPOOL_RealWeldHandle(member).end();
            if (!end.item().isValid() || !onSomePath(end.item())) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Clears the references an element holds to others, so it can be deleted or set aside without
// them. Pieces also lose their partial flag. Groups and the temporary element hand the work on to
// their members, to any depth; null and other elements are left alone.
void SpoolDrawingEditor::unlink(DB_Object* element) {
    if (element == nullptr) return;
    if (spool_kinds::isSpoolOrField(element)) {
        emptyReferenceList(element, spool_names::kRelatedElements);
        spoolCheckModifiable(element->getRef(), spool_names::kPartialFlag);
        DB_CurrentElement current;
        spoolCheckDatabase(current.gotoElement(element->getRef()) &&
                           current.putLogicalAttribute(spool_names::kPartialFlag, false));
    } else if (spoolIsWeldOrJoint(element)) {
        emptyReferenceList(element, spool_names::kLinks);
    } else if (spoolIsWeldGroup(element) || spoolIsJointGroup(element) || spool_kinds::isSpoolTemp(element)) {
        // Groups do not load their members when built.
        if (!spool_kinds::isSpoolTemp(element)) element->loadMembers();
        for (DB_Object* member : spoolMembersOf(element)) unlink(member);
    }
}

// Every member of the drawing is unlinked, the current pieces and groups included, but only the
// temporary elements are deleted. Their contents are unlinked by the recursion before the
// deletion.
void SpoolDrawingEditor::clearTemporary() {
    spoolCheckModifiable(owner()->getRef(), spool_names::kChangeMembers);
    for (DB_Object* member : spoolMembersOf(owner_)) {
        unlink(member);
        if (spool_kinds::isSpoolTemp(member)) deleteSpoolElement(member);
    }
}
