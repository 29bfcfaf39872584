#include "drawings/isometric/options/iso_shared_record.h"

#include "system/memory/memory_areas.h"

namespace krv {

IsoSharedRecord& iso_shared() {
    static IsoSharedRecord record;
    return record;
}

int32_t detail_entry_count(int32_t list) {
    return list == 0 || !HQEXST(list) ? 0 : HQLNIR(list) / kDetailEntryWords;
}

}  // namespace krv
