#include "drawings/spool/engine/spool_operations.h"

#include <vector>

#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_drawing_editor.h"
#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_object_kinds.h"
#include "drawings/spool/engine/spool_options.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_object.h"

namespace {

using spool_kinds::isPipingComponent;
using spool_kinds::isSpoolDrawing;
using spool_kinds::isSpoolOrField;

// The spool drawing that holds the item; SPOOL_NotInSPLDRG when none does.
DB_Object* drawingOf(const SpoolItem& item) {
    DB_Object* drawing = item.drawing();
    if (drawing == nullptr) throw SPOOL_NotInSPLDRG(item);
    return drawing;
}

// The item of a component; an empty object cannot form one.
SpoolItem itemOf(DB_Object* component, bool implied_tube) {
    spoolAssert(component != nullptr);
    return SpoolItem(component, implied_tube);
}

// Runs the body with the options read once, and hands back 0 or the code
// of the exception it threw. Editors the body makes are its locals, so they
// are gone on every way out.
template <typename Body>
int32_t guarded(Body&& body) {
    const SpoolOptions& options = *spoolOptions();
    try {
        body(options);
        return 0;
    } catch (const SPOOL_Exception& failure) {
        return spoolExceptionCode(failure);
    }
}

}  // namespace

int32_t spoolOpExtremity(DB_Object* object, bool implied_tube, DB_Ref& element, bool& element_tube) {
    element = DB_Ref();
    element_tube = false;
    return guarded([&](const SpoolOptions& options) {
        const int32_t order = options.numberingOrder();
        SpoolItem extremity;
        if (isPipingComponent(object)) {
            const SpoolItem item = itemOf(object, implied_tube);
            SpoolDrawingEditor editor(drawingOf(item), false);
            extremity = editor.extremityFrom(item, order);
        } else if (isSpoolDrawing(object)) {
            SpoolDrawingEditor editor(object, false);
            extremity = editor.extremity(order);
        }
        // An object of another kind, or a drawing without path, has no
        // extremity.
        spoolAssert(extremity.isValid());
        element = extremity.component()->getRef();
        element_tube = extremity.isImpliedTube();
    });
}

int32_t spoolOpAddItem(DB_Object* component, bool implied_tube, DB_Object* drawing) {
    return guarded([&](const SpoolOptions& options) {
        const SpoolItem item = itemOf(component, implied_tube);
        if (item.piece() != nullptr) {
            const DB_Object* holder = item.drawing();
            throw SPOOL_AlreadyInSPLDRG(item, holder != nullptr ? holder->getRef() : DB_Ref());
        }
        SpoolDrawingEditor editor(drawing, false);
        editor.addItem(item, options.constraint(), options.includeFields(), options.numberingOrder());
    });
}

int32_t spoolOpRemoveItem(DB_Object* component, bool implied_tube) {
    return guarded([&](const SpoolOptions& options) {
        const SpoolItem item = itemOf(component, implied_tube);
        SpoolDrawingEditor editor(drawingOf(item), false);
        editor.reroot(item, options.numberingOrder());
        editor.removeItem(item, options.numberingOrder());
    });
}

int32_t spoolOpRemovePiece(DB_Object* piece) {
    return guarded([&](const SpoolOptions& options) {
        spoolAssert(isSpoolOrField(piece));
        DB_Object* owner = DB_Object::find(piece->ownerRef());
        if (!isSpoolDrawing(owner)) throw SPOOL_CantRemove(piece->getRef(), DB_Ref());
        SpoolDrawingEditor editor(owner, false);
        editor.removePiece(SpoolPiece(piece), options.includeFields(), options.numberingOrder());
    });
}

int32_t spoolOpCreate(DB_Object* drawing, bool allow_others) {
    return guarded([&](const SpoolOptions& options) {
        std::vector<DB_Object*> owners;
        const SpoolDrawingEditor editor(drawing, owners, allow_others, options.numberingOrder());
    });
}

int32_t spoolOpUpdate(DB_Object* object, bool implied_tube, bool welds, bool joints) {
    return guarded([&](const SpoolOptions& options) {
        const int32_t order = options.numberingOrder();
        if (isPipingComponent(object)) {
            const SpoolItem item = itemOf(object, implied_tube);
            SpoolDrawingEditor editor(drawingOf(item), false);
            editor.update(item, order, welds, joints);
            return;
        }
        // Nothing but a component or a drawing has groups to regenerate.
        spoolAssert(isSpoolDrawing(object));
        SpoolDrawingEditor editor(object, false);
        editor.update(editor.extremity(order), order, welds, joints);
    });
}

int32_t spoolOpCheck(DB_Object* drawing) {
    return guarded([&](const SpoolOptions& /*options*/) {
        spoolAssert(drawing != nullptr);
        if (checkedDrawings().count(drawing->getRef()) != 0) return;
        SpoolDrawingEditor editor(drawing, false);
        editor.checkPaths();
    });
}

int32_t spoolOpCheckWelds(DB_Object* drawing, bool welds, bool joints) {
    return guarded([&](const SpoolOptions& /*options*/) {
        spoolAssert(drawing != nullptr);
        const DB_Ref ref = drawing->getRef();
        const bool welds_passed = !welds || weldCheckedDrawings().count(ref) != 0;
        const bool joints_passed = !joints || jointCheckedDrawings().count(ref) != 0;
        if (welds_passed && joints_passed && checkedDrawings().count(ref) != 0) return;
        SpoolDrawingEditor editor(drawing, false);
        editor.checkWeldsAndJoints(welds, joints);
    });
}

int32_t spoolOpClear(DB_Object* drawing) {
    return guarded([&](const SpoolOptions& /*options*/) {
        SpoolDrawingEditor editor(drawing, true);
        editor.clearTemporary();
    });
}
