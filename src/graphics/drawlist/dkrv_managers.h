#pragma once
// The draw list's two database plug-ins: the graphics manager keeps the
// segments right through undo, redo and getting other users' work; the
// write manager processes the spatial map's pending changes at a flush.
// Each registers itself with the database plug-in list when made
// (krv_create_graphics_mngr, krv_create_write_mngr).
// Implemented in dkrv_managers.cpp.
#include "database/objects/db_db_plugger.h"

class DKRV_GraphicsMngr : public DB_DBMngr {
public:
    DKRV_GraphicsMngr();
    void preGetWork(DB_DB* database, const DB_RawChanges& changes, int oldSession, int newSession) override;
    void postGetWork(DB_DB* database, const DB_RawChanges& changes, int oldSession, int newSession) override;
    void preUndo(const DB_RawChanges& changes, int markNumber) override;
    void postUndo(const DB_RawChanges& changes, int markNumber) override;
    void preRedo(const DB_RawChanges& changes, int markNumber) override;
    void postRedo(const DB_RawChanges& changes, int markNumber) override;

    // Top-level deletions leave the draw list; top-level creations join it;
    // every modified element is rebuilt after the command.
    static void removeDeleted(const DB_RawChanges& changes);
    static void addCreated(const DB_RawChanges& changes);
    static void updateModified(const DB_RawChanges& changes);
};

class DKRV_WriteMngr : public DB_DBMngr {
public:
    DKRV_WriteMngr();
    void clearPending() override;
};
