// The editor's changes of a drawing's pieces: re-rooting, adding and
// removing items and pieces, and building the drawing anew.
#include <algorithm>

#include "drawings/spool/engine/spool_drawing_editor.h"
#include "drawings/spool/engine/spool_editor_elements.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_object_kinds.h"
#include "drawings/spool/krv_spool/spool_element_writes.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"

namespace {

void checkMembersModifiable(const DB_Object* owner) {
    spoolCheckModifiable(owner->getRef(), spool_names::kChangeMembers);
}

// Asks a copy for the element, so the caller's piece is untouched; a piece without an element
// gives an empty reference.
DB_Ref pieceReference(const SpoolPiece& piece) {
    SpoolPiece copy = piece;
    const DB_Object* element = copy.element();
    return element != nullptr ? element->getRef() : DB_Ref();
}

}  // namespace

// Makes the path start at the extremity found from the item and puts the elements in the same
// order. Item data is saved before the reordering and restored after it, because restoring deletes
// the attachment holders. With no paths only those holders are cleared, and the item may then be
// empty.
void SpoolDrawingEditor::reroot(const SpoolItem& item, int32_t order) {
    checkMembersModifiable(owner());
    ensureChecked();
    if (paths_.empty()) {
        deleteAttachmentHolders();
        return;
    }
    spoolAssert(item.isValid());
    ItemDataMap data;
    saveItemData(data);
    const SpoolItem start = extremityFrom(item, order);
    SpoolPieceSet& pieces = paths_.front().pieces();
    pieces.reorderFrom(start, order);
    pieces.orderElements(owner_);
    // Overwrites the record, so later calls to extremity() start from the new root.
    rememberExtremity(item, order, true);
    restoreItemData(data);
}

void SpoolDrawingEditor::addItem(const SpoolItem& item, int32_t constraint, bool include_fields, int32_t order) {
    checkMembersModifiable(owner());
    ensureChecked();
    const bool created_now = paths_.empty();
    // addPiece() needs a set to work on, so an empty drawing gets an empty path first.
    if (created_now) paths_.emplace_back();
    const SpoolPiece piece(item, spoolEditorPieceSetting());
    SpoolPieceSet& pieces = paths_.front().pieces();
    if (!pieces.addPiece(piece, constraint, piece.constraintOwner(constraint), true, include_fields)) {
        throw SPOOL_NoPath(piece.startItem(), owner_->getRef(), constraint);
    }
    pieces.createMissingElements(owner_);
    // The new item sets the extremity only if it opened the path or none was remembered. Otherwise
    // the old record stands, and the re-rooting below starts from it, so adding an item does not
    // by itself move the root.
    rememberExtremity(item, order, created_now);
    reroot(extremity(order), order);
    forgetWeldJointChecks();
}

void SpoolDrawingEditor::removeItem(const SpoolItem& item, int32_t order) {
    checkMembersModifiable(owner());
    ensureChecked();
    DB_Object* weld_group = spoolWeldGroupOf(owner_);
    DB_Object* joint_group = spoolJointGroupOf(owner_);
    // The groups are checked before anything is removed, so groups that already disagree with the
    // path stop the removal with the drawing unchanged. Only the groups that exist are asked for.
    checkWeldsAndJoints(weld_group != nullptr, joint_group != nullptr);
    if (paths_.empty()) return;
    // An item leaves with the piece that holds it: a piece without one of
    // its items would no longer be the piece its items form.
    const SpoolPieceSet& pieces = paths_.front().pieces();
    const auto holder = std::find_if(pieces.begin(), pieces.end(),
                                     [&](const SpoolPiece& piece) { return piece.items().contains(item); });
    if (holder == pieces.end()) return;
    dropPiece(*holder, false);
    if (weld_group == nullptr && joint_group == nullptr) return;
    // Removing the last piece leaves an empty path, which has no extremity and so nothing to order
    // the groups by.
    const SpoolItem start = paths_.front().pieces().empty() ? SpoolItem() : extremity(order);
    if (start.isValid()) paths_.front().pieces().orderMembers(start, order, weld_group, joint_group);
}

void SpoolDrawingEditor::dropPiece(const SpoolPiece& piece, bool include_fields) {
    SpoolPieceSet removed;
    // The argument may refer to a piece inside the very set that is about to shrink, as it does
    // from removeItem(), so a copy is taken before the removal.
    const SpoolPiece leaving = piece;
    if (!paths_.front().pieces().tryRemovePiece(leaving, include_fields, removed)) {
        throw SPOOL_CantRemove(pieceReference(leaving), owner_->getRef());
    }
    // One removal can drop several pieces, and the element of each is deleted, not just that of
    // the piece asked for.
    for (std::size_t at = 0; at < removed.size(); ++at) removed.modify(at).deleteElement();
}

void SpoolDrawingEditor::removePiece(const SpoolPiece& piece, bool include_fields, int32_t order) {
    checkMembersModifiable(owner());
    ensureChecked();
    if (!paths_.empty()) dropPiece(piece, include_fields);
    // Looked up after the piece is gone: if the remembered item left with it, extremity() falls
    // back to the first remaining member.
    const SpoolItem start = extremity(order);
    if (start.isValid()) reroot(start, order);
    forgetWeldJointChecks();
}

// Pieces are formed again from the items of the present members instead of being taken as stored.
// Saving comes first and restoring last, so item data survives the exchange of elements in
// between.
SpoolDrawingEditor::SpoolDrawingEditor(DB_Object* owner, std::vector<DB_Object*>& owners, bool allow_others,
                                       int32_t order)
    : owner_(owner) {
    spoolAssert(owner_ != nullptr);
    checkMembersModifiable(owner_);
    const int32_t setting = spoolEditorPieceSetting();
    ItemDataMap data;
    SpoolPieceSet members;
    for (DB_Object* member : spoolMembersOf(owner_)) {
        if (!spool_kinds::isSpoolOrField(member)) continue;
        const SpoolPiece piece(member, setting);
        for (const SpoolItem& item : piece.items()) {
            item.saveData(data[item]);
            const SpoolPiece regenerated(item, setting);
            // Items of one piece regenerate that same piece, so duplicates are dropped. If a
            // member holds a, b and c, and c now forms a piece of its own, a adds one piece, b
            // adds none and c adds the second.
            if (regenerated.isValid() && !members.contains(regenerated)) members.insert(regenerated);
        }
    }
    buildPaths(members);
    buildPieces(owners, allow_others);
    const SpoolItem start = extremity(order);
    if (!paths_.empty() && start.isValid()) {
        SpoolPieceSet& pieces = paths_.front().pieces();
        pieces.reorderFrom(extremityFrom(start, order), order);
        pieces.orderElements(owner_);
        rememberExtremity(start, order, true);
    }
    restoreItemData(data);
    forgetWeldJointChecks();
}

void SpoolDrawingEditor::buildPieces(std::vector<DB_Object*>& owners, bool allow_others) {
    // Throws when the paths cannot be made one, before an element has been touched.
    joinPaths(false, false);
    owners.clear();
    for (const SpoolPath& path : paths_) path.pieces().collectDrawings(owners);
    std::erase(owners, nullptr);
    // A single owner counts as foreign too when it is not this drawing.
    const bool foreign = owners.size() >= 2 || (owners.size() == 1 && owners.front() != owner_);
    if (foreign && !allow_others) throw SPOOL_DependantSPLDRG(owner_->getRef());
    // Every owner is tested before the first write, so one that may not be changed stops the build
    // while all of them are still intact.
    for (const DB_Object* other : owners) checkMembersModifiable(other);

    DB_Object* temporary = spoolTemporaryElementOf(owner_);
    // Pieces superseded earlier are deleted before the present ones move in, so the temporary
    // element holds only the latest replaced set.
    for (DB_Object* member : spoolMembersOf(temporary)) {
        if (!spool_kinds::isSpoolOrField(member)) continue;
        unlink(member);
        deleteSpoolElement(member);
    }
    for (const DB_Object* other : owners) {
        for (DB_Object* member : spoolMembersOf(other)) {
            if (spool_kinds::isSpoolOrField(member)) unlink(member);
        }
    }
    // The present elements must be out of the drawing before new ones are created in it; otherwise
    // old and new would stand side by side.
    for (DB_Object* member : spoolMembersOf(owner_)) {
        if (spool_kinds::isSpoolOrField(member)) spoolMoveInto(temporary, member);
    }
    for (SpoolPath& path : paths_) path.pieces().createElements(owner_);
    // The pieces taken over emptied the tables of the elements they came
    // from; those wait with the superseded ones.
    const int32_t setting = spoolEditorPieceSetting();
    for (const DB_Object* other : owners) {
        for (DB_Object* member : spoolMembersOf(other)) {
            if (spool_kinds::isSpoolOrField(member) && SpoolPiece(member, setting).items().empty()) {
                spoolMoveInto(temporary, member);
            }
        }
    }
    // The owners are recorded on the temporary element, beside the pieces that were superseded.
    std::vector<DB_Ref> taken;
    taken.reserve(owners.size());
    for (const DB_Object* other : owners) taken.push_back(other->getRef());
    spoolCheckModifiable(temporary->getRef(), spool_names::kTakenOwners);
    // The write goes to the current element, so it is tried only if moving to the temporary
    // element succeeded.
    DB_CurrentElement current;
    spoolCheckDatabase(current.gotoElement(temporary->getRef()) &&
                       current.putRefListAttribute(spool_names::kTakenOwners, taken));
}
