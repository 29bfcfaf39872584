#pragma once
// The kind tests the engine asks of an element's object: the spool and
// isometric tests live on the isometric branch of the object family, so an
// object of another branch answers false to all of them.
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_spool_objects.h"

namespace spool_kinds {

inline const DB_IsoElement* isoElement(const DB_Object* object) {
    return dynamic_cast<const DB_IsoElement*>(object);
}

inline bool isPipingComponent(const DB_Object* object) { return object != nullptr && object->isPipingComponent(); }

inline bool isSpoolDrawing(const DB_Object* object) {
    const DB_IsoElement* iso = isoElement(object);
    return iso != nullptr && iso->isSpoolDrawing();
}

inline bool isSpoolOrField(const DB_Object* object) {
    const DB_IsoElement* iso = isoElement(object);
    return iso != nullptr && iso->isSpoolField();
}

inline bool isSpoolTemp(const DB_Object* object) {
    const DB_IsoElement* iso = isoElement(object);
    return iso != nullptr && iso->isSpoolTemp();
}

}  // namespace spool_kinds
