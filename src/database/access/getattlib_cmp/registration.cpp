// The comparator family's registration: its ten routines for database type
// 9 in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_cmp/comparator_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void CMPPPG() {
    constexpr int32_t kComparator = 9;
    int32_t status = 0;
    STDPLU(kPseudoReferenceSlot, kComparator, plug_value(&CMPPRF), status);
    STDPLU(kPseudoLogicalSlot, kComparator, plug_value(&CMPPLO), status);
    STDPLU(kPseudoRealSlot, kComparator, plug_value(&CMPPRE), status);
    STDPLU(kPseudoIntegerSlot, kComparator, plug_value(&CMPPIN), status);
    STDPLU(kPseudoWordSlot, kComparator, plug_value(&CMPPWD), status);
    STDPLU(kPseudoTextSlot, kComparator, plug_value(&CMPPTX), status);
    STDPLU(kPseudoDirectionSlot, kComparator, plug_value(&CMPPDI), status);
    STDPLU(kPseudoPositionSlot, kComparator, plug_value(&CMPPPO), status);
    STDPLU(kPseudoIdentifierSlot, kComparator, plug_value(&CMPPID), status);
    STDPLU(kPseudoOrientationSlot, kComparator, plug_value(&CMPPOR), status);
}

}  // namespace krv
