// The editor's model of a drawing: its paths, the path check, the drawing's
// extremity and what is kept of the items while the pieces change.
#include "drawings/spool/engine/spool_drawing_editor.h"

#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_editor_elements.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_object_kinds.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"

// The answer depends on which element is current at the call, not on the drawing being edited; 0
// stands in when the attribute cannot be read.
int32_t spoolEditorPieceSetting() {
    DB_CurrentElement current;
    return current.getWordAttribute(spool_names::kPieceSetting, 0);
}

// Without paths the editor serves only work that does not need them: extremity() then returns an
// empty item, and extremityFrom() asserts.
SpoolDrawingEditor::SpoolDrawingEditor(DB_Object* owner, bool skip_paths) : owner_(owner) {
    spoolAssert(owner_ != nullptr);
    if (skip_paths) return;
    const int32_t setting = spoolEditorPieceSetting();
    SpoolPieceSet members;
    for (DB_Object* member : spoolMembersOf(owner_)) {
        if (spool_kinds::isSpoolOrField(member)) members.insert(SpoolPiece(member, setting));
    }
    buildPaths(members);
    if (paths_.size() >= 2) throw SPOOL_CheckFailed(owner_->getRef());
}

// A path gathers what is reachable from its first piece, so later pieces already gathered are
// skipped. With pieces A, B, C where only A and B connect, A opens a path that also holds B, and C
// opens a second one.
void SpoolDrawingEditor::buildPaths(const SpoolPieceSet& members) {
    for (const SpoolPiece& piece : members) {
        bool held = false;
        for (const SpoolPath& path : paths_) {
            if (path.pieces().contains(piece)) {
                held = true;
                break;
            }
        }
        if (!held) paths_.emplace_back(piece, members);
    }
}

DB_Object* SpoolDrawingEditor::owner() const {
    spoolAssert(owner_ != nullptr);
    return owner_;
}

// The drawing is entered as checked only after both tests, so a throw leaves it unchecked. A
// drawing without paths passes and is entered too.
void SpoolDrawingEditor::checkPaths() {
    const DB_Ref drawing = owner()->getRef();
    if (paths_.size() >= 2) throw SPOOL_CheckFailed(drawing);
    if (paths_.size() == 1 && !paths_.front().pieces().matchesRegeneration(spoolEditorPieceSetting())) {
        throw SPOOL_CheckFailed(drawing);
    }
    checkedDrawings().insert(drawing);
}

void SpoolDrawingEditor::ensureChecked() {
    const DB_Ref drawing = owner()->getRef();
    if (!paths_.empty() && !checkedDrawings().contains(drawing)) checkPaths();
    // Repeated here because a drawing already entered as checked skips checkPaths(), while this
    // editor's own paths may still be split.
    if (paths_.size() >= 2) throw SPOOL_CheckFailed(drawing);
}

bool SpoolDrawingEditor::onSomePath(const SpoolItem& item) const {
    for (const SpoolPath& path : paths_) {
        if (path.pieces().containsItem(item)) return true;
    }
    return false;
}

// Only the first path is searched; ensureChecked() has by then refused a drawing with two or more.
SpoolItem SpoolDrawingEditor::extremityFrom(const SpoolItem& item, int32_t order) {
    ensureChecked();
    spoolAssert(!paths_.empty());
    SpoolItem extremity;
    paths_.front().pieces().findExtremity(item, order, extremity);
    return extremity;
}

// The record holds a reference, not a pointer, so the component is looked up again at each call
// and may be gone or be something other than a piping component.
SpoolItem SpoolDrawingEditor::rememberedItem() const {
    const auto at = drawingExtremities().find(owner()->getRef());
    if (at == drawingExtremities().end()) return {};
    DB_Object* component = DB_Object::find(at->second.component);
    if (component == nullptr || !component->isPipingComponent()) return {};
    if (!at->second.implied_tube) return SpoolItem(component, false);
    const SpoolItem plain(component, false);
    // The tube is asked of the plain item first, because a tube item must not be made for a
    // component that no longer implies one.
    return plain.hasImpliedTube() ? SpoolItem(component, true) : SpoolItem();
}

SpoolItem SpoolDrawingEditor::extremity(int32_t order) {
    SpoolItem start = rememberedItem();
    // A remembered item that left the path no longer roots it.
    if (!start.isValid() || !onSomePath(start)) {
        start = SpoolItem();
        const int32_t setting = spoolEditorPieceSetting();
        // The fallback root is the first item of the first spool or field that has items, in
        // member order.
        for (DB_Object* member : spoolMembersOf(owner())) {
            if (!spool_kinds::isSpoolOrField(member)) continue;
            const SpoolPiece piece(member, setting);
            if (piece.items().empty()) continue;
            start = piece.items().front();
            break;
        }
    }
    // Tested again because the fallback item comes from the stored members and need not lie on a
    // path built here. This also keeps the assertion in extremityFrom() from firing when there are
    // no paths.
    if (!start.isValid() || !onSomePath(start)) return {};
    return extremityFrom(start, order);
}

// Returns the extremity just found even when an older record is kept, so the result and the
// remembered extremity can differ.
SpoolItem SpoolDrawingEditor::rememberExtremity(const SpoolItem& item, int32_t order, bool overwrite) {
    const SpoolItem found = extremityFrom(item, order);
    const DB_Ref drawing = owner()->getRef();
    auto& remembered = drawingExtremities();
    if (overwrite || !remembered.contains(drawing)) {
        remembered[drawing] = ExtremityRecord{found.componentRef(), found.isImpliedTube()};
    }
    return found;
}

// The first path absorbs the others one at a time, and each merge restarts the scan because the
// grown path may now reach one that failed before. With paths A, C, B where C touches only B, the
// first pass skips C and joins B, and the second joins C. Each pass removes a path or ends the
// loop.
void SpoolDrawingEditor::joinPaths(bool include_fields, bool new_only) {
    while (paths_.size() >= 2) {
        bool merged = false;
        for (std::size_t at = 1; at < paths_.size(); ++at) {
            if (paths_.front().pieces().joinSet(paths_[at].pieces(), include_fields, new_only)) {
                paths_.erase(paths_.begin() + static_cast<std::ptrdiff_t>(at));
                merged = true;
                break;
            }
        }
        if (!merged) break;
    }
    if (paths_.size() >= 2) throw SPOOL_CantUpdate(owner()->getRef());
}

// The path check is left standing; only the weld and joint results are dropped.
void SpoolDrawingEditor::forgetWeldJointChecks() {
    const DB_Ref drawing = owner()->getRef();
    weldCheckedDrawings().erase(drawing);
    jointCheckedDrawings().erase(drawing);
}

void SpoolDrawingEditor::saveItemData(ItemDataMap& data) const {
    for (const SpoolPath& path : paths_) {
        for (const SpoolPiece& piece : path.pieces()) {
            for (const SpoolItem& item : piece.items()) item.saveData(data[item]);
        }
    }
}

void SpoolDrawingEditor::deleteAttachmentHolders() {
    spoolDeleteMembersOfType(owner(), spool_names::kAttachmentHolder);
}

// The old holders go first, so what the items write back is not mixed with them. An item with no
// saved data, such as one just added, is restored from an empty record.
void SpoolDrawingEditor::restoreItemData(const ItemDataMap& data) {
    deleteAttachmentHolders();
    const SpoolItemData empty;
    for (const SpoolPath& path : paths_) {
        for (const SpoolPiece& piece : path.pieces()) {
            for (const SpoolItem& item : piece.items()) {
                const auto at = data.find(item);
                item.restoreData(at != data.end() ? at->second : empty);
            }
        }
    }
}
