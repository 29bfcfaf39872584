/*
 * Holds the one shared record of a run and the helpers that count and rebuild its detail lists,
 * where handle 0 means that no list is made.
 */
#include "drawings/isometric/options/iso_shared_record.h"

#include "system/memory/memory_areas.h"

namespace krv {

IsoSharedRecord& iso_shared() {
    static IsoSharedRecord record;
    return record;
}

int32_t detail_entry_count(int32_t list) {
    // Three words make an entry, so a length of 9 gives 3.
    return list == 0 || !HQEXST(list) ? 0 : HQLNIR(list) / kDetailEntryWords;
}

void recreate_detail_list(int32_t index) {
    IsoSharedRecord& shared = iso_shared();
    int32_t& element = shared.detailList[static_cast<std::size_t>(index)];
    if (element != 0 && HQEXST(element)) HDLTEL(element);
    // Cleared before the area test, so no deleted handle stays behind when the area is not made.
    element = 0;
    const int32_t area = shared.area(IsoArea::DetailElements);
    if (area != 0) HCRTEL(area, 0, 0, element);
}

}  // namespace krv
