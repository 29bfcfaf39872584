#pragma once
// The module's listener on database work: whenever a database gets, saves or
// quits work, flushes, refreshes or drops elements, switches session, or
// undoes and redoes, the catalogue's p-point cache and the element data cache
// are made stale. One instance is registered with DB_DBPlugger when the
// library is loaded.
// Implemented in dkrv_read_mngr.cpp.
#include "database/objects/db_db_plugger.h"

class DKRV_ReadMngr : public DB_DBMngr {
public:
    void clearCache() override;
};
