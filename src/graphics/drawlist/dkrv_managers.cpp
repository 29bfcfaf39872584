/*
 * Keeps the draw list in step with database changes by way of two plug objects that register
 * themselves with DB_DBPlugger when they are constructed. Deleted elements are taken off in the
 * calls before a get work, undo or redo, and modified ones are rebuilt in the calls after it. Undo
 * and redo also add the created elements, ahead of that rebuild. Get work is followed only for two
 * kinds of database, while undo and redo are not filtered. The managers hold no state of their own
 * here: each call works from the change set it is given.
 */
#include "graphics/drawlist/dkrv_managers.h"

#include <array>

#include "checks/clash/spatial_map_lists.h"
#include "database/dictionary/element_types.h"
#include "database/project/files/db_db.h"
#include "database/objects/db_raw_changes.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/drawlist_start.h"
#include "module/module_plugs.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kManagerChannel = 4;
// The design and the spool databases follow getting work.
constexpr int kDesignDatabase = 1;
constexpr int kSpoolDatabase = 6;
constexpr int32_t kWorldType = krv::name_code("WORL");
constexpr int32_t kNumberingType = krv::name_code("MNUM");

bool follows_work(const DB_DB* database) {
    // A call without a database is ignored, so the type is never asked of a null pointer.
    if (database == nullptr) return false;
    const int type = database->type();
    return type == kDesignDatabase || type == kSpoolDatabase;
}

std::array<int32_t, 2> words_of(const DB_Element& element) {
    const DB_Ref& reference = element->ref();
    return {reference[0], reference[1]};
}

int32_t type_of(const DB_Element& element) {
    const DB_Noun* type = element->type();
    // An element without a type gives 0 and is still passed on to the draw list routines.
    return type == nullptr ? 0 : type->hashValue();
}

// After an undo or a redo: the elements that came back join the draw list,
// then every modified one is rebuilt.
void add_created_then_modified(const DB_RawChanges& changes) {
    DKRV_GraphicsMngr::addCreated(changes);
    DKRV_GraphicsMngr::updateModified(changes);
}

}  // namespace

DKRV_GraphicsMngr::DKRV_GraphicsMngr() { DB_DBPlugger::instance().addPlug(this); }

void DKRV_GraphicsMngr::preGetWork(DB_DB* database, const DB_RawChanges& changes, int /*oldSession*/,
                                   int /*newSession*/) {
    const MTR_Entry trace(kManagerChannel, "DKRV_GraphicsMngr::preGetWork");
    // Removal reads the reference and type from the element itself, so it is done before the new
    // work comes in.
    if (follows_work(database)) removeDeleted(changes);
}

void DKRV_GraphicsMngr::postGetWork(DB_DB* database, const DB_RawChanges& changes, int /*oldSession*/,
                                    int /*newSession*/) {
    const MTR_Entry trace(kManagerChannel, "DKRV_GraphicsMngr::postGetWork");
    if (follows_work(database)) updateModified(changes);
}

void DKRV_GraphicsMngr::preUndo(const DB_RawChanges& changes, int /*markNumber*/) {
    const MTR_Entry trace(kManagerChannel, "DKRV_GraphicsMngr::preUndo");
    removeDeleted(changes);
}

void DKRV_GraphicsMngr::postUndo(const DB_RawChanges& changes, int /*markNumber*/) {
    const MTR_Entry trace(kManagerChannel, "DKRV_GraphicsMngr::preUndo");
    add_created_then_modified(changes);
}

void DKRV_GraphicsMngr::preRedo(const DB_RawChanges& changes, int /*markNumber*/) {
    const MTR_Entry trace(kManagerChannel, "DKRV_GraphicsMngr::preRedo");
    removeDeleted(changes);
}

void DKRV_GraphicsMngr::postRedo(const DB_RawChanges& changes, int /*markNumber*/) {
    const MTR_Entry trace(kManagerChannel, "DKRV_GraphicsMngr::preRedo");
    add_created_then_modified(changes);
}

void DKRV_GraphicsMngr::removeDeleted(const DB_RawChanges& changes) {
    for (const DB_Element& element : changes.deletes()) {
        // Only the top of a deleted branch is passed on: when an owner goes together with its
        // three members, KRVDLG is called once, for the owner.
        if (changes.isElementTopLevelDelete(element)) krv::KRVDLG(words_of(element), type_of(element));
    }
}

void DKRV_GraphicsMngr::addCreated(const DB_RawChanges& changes) {
    for (const DB_Element& element : changes.creates()) {
        // The result is dropped on purpose, so one element that is not added does not keep the
        // rest from being tried.
        if (changes.isElementTopLevelCreate(element)) static_cast<void>(krv::KRVCRT(words_of(element), type_of(element)));
    }
}

void DKRV_GraphicsMngr::updateModified(const DB_RawChanges& changes) {
    for (const DB_Element& element : changes.modifications()) {
        const int32_t type = type_of(element);
        // Changes to the world or to a numbering element are left out, so they cause no rebuild.
        if (type == kWorldType || type == kNumberingType) continue;
        // The attributes that changed are not looked up; one call with the any-attribute code
        // stands for all changes to the element.
        krv::EVALAT(words_of(element), type, krv::drawlist_names::kAnyAttribute);
    }
}

DKRV_WriteMngr::DKRV_WriteMngr() { DB_DBPlugger::instance().addPlug(this); }

void DKRV_WriteMngr::clearPending() {
    const MTR_Entry trace(kManagerChannel, "DKRV_WriteMngr::clearPending");
    krv::VDEMPR();
}

namespace krv {

// The static is built on the first call and later calls do nothing, so the manager is plugged in
// once. It lives until the program ends, which matters because its constructor hands its own
// address to the plugger.
void krv_create_graphics_mngr() { static const DKRV_GraphicsMngr manager; }
void krv_create_write_mngr() { static const DKRV_WriteMngr manager; }

}  // namespace krv
