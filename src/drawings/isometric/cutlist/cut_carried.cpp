/*
 * Keeps one function-local static instance, so every caller shares the same two carried texts.
 */
#include "drawings/isometric/cutlist/cut_carried.h"

namespace krv {

IPP_Carried& ipp_carried() {
    static IPP_Carried carried;
    return carried;
}

void ipp_clearCarried() {
    IPP_Carried& carried = ipp_carried();
    carried.itemCode.clear();
    carried.description.clear();
}

}  // namespace krv
