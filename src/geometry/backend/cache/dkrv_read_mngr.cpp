#include "geometry/backend/cache/dkrv_read_mngr.h"

#include "geometry/backend/cache/pline_cache.h"
#include "model/catalogue/catalogue_parameters.h"
#include "runtime/trace/mtr_entry.h"

void DKRV_ReadMngr::clearCache() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DKRV_ReadMngr::clearCache");
    krv::GTPINI();
    krv::pline_cache_clear();
}

namespace {

// The library's one read manager, made and registered at load and gone at
// unload, when the plugger that holds it goes too.
struct ReadManagerRegistration {
    DKRV_ReadMngr manager;
    ReadManagerRegistration() { DB_DBPlugger::instance().addPlug(&manager); }
};
const ReadManagerRegistration read_manager_registration;

}  // namespace
