// The transaction family's registration: its ten routines for database type
// 12 in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_tra/transaction_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void TRAPPG() {
    constexpr int32_t kTransactions = 12;
    register_pseudo_family(kTransactions,
                           {plug_value(TRAPRF), plug_value(TRAPLO), plug_value(TRAPRE), plug_value(TRAPIN),
                            plug_value(TRAPWD), plug_value(&TRAPTX), plug_value(TRAPDI), plug_value(TRAPPO),
                            plug_value(TRAPID), plug_value(TRAPOR)});
}

}  // namespace krv
