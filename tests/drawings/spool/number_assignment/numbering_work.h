#pragma once
// The memory the module start makes for numbering and bolting, made for a
// check that runs without the module: the bolting library's lists and the
// numbering work lists in an area of their own, every list empty.
#include <cstdint>

#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "model/catalogue/bolting.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {

inline void start_numbering_work() {
    int32_t bolting = 0;
    HCRTAR(" ", bolting);
    HTAGAR(bolting, "Bolting items");
    USLTSP(bolting);
    int32_t list = 0;
    HCRTEL(bolting, 0, 0, list);
    USTTOT(0);
    USTLST(list);
    HCRTEL(bolting, 0, 0, list);
    USPTOT(0);
    USPLST(list);
    BLTINI();
    NumberingLists& lists = numbering_lists();
    HCRTAR(" ", lists.area);
    HTAGAR(lists.area, "Numbering work");
    for (int32_t* element : {&lists.part_list, &lists.branch_list, &lists.joint_list, &lists.extra_item_list}) {
        HCRTEL(lists.area, 0, 0, *element);
    }
    for (int32_t& element : lists.group_lists) HCRTEL(lists.area, 0, 0, element);
    reset_numbering_record();
    PRTINI();
    PRTINL();
    PRTINX();
}

}  // namespace krv::testing
