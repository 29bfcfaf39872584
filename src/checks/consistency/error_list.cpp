#include "checks/consistency/error_list.h"

#include "checks/consistency/datacon_trace.h"
#include "database/changes/dbscroutines/element_references.h"

namespace krv {

namespace {

DCERRL& error_list_record() {
    static DCERRL record;
    return record;
}

DCSTAT& check_state_record() {
    static DCSTAT record;
    return record;
}

}  // namespace

DCERRL& error_list() { return error_list_record(); }
DCSTAT& check_state() { return check_state_record(); }
void reset_error_list() { error_list_record() = DCERRL{}; }
void reset_check_state() { check_state_record() = DCSTAT{}; }

void DNSTER(std::span<const int32_t, 2> ref, int32_t code) {
    const DataconTrace trace("datacon/DNSTER");
    DCERRL& list = error_list();
    // Compared with the last element seen, not the last stored, so that the
    // elements dropped after an overflow are each counted once.
    if (list.elemCount == 0 || !EQREF(ref, list.lastRef)) {
        ++list.elemCount;
        list.lastRef = {ref[0], ref[1]};
        // A full code list ends recording as the element limit does, so the
        // run reports the truncation instead of writing past the list.
        if (list.elemCount > kCheckMaxElements || list.nextCode > kCheckMaxCodes) list.overflow = true;
        list.curCodeCount = 0;
        if (list.overflow) return;
        ++list.elemIndex;
        list.refs[static_cast<std::size_t>(list.nextRefWord - 1)] = ref[0];
        list.refs[static_cast<std::size_t>(list.nextRefWord)] = ref[1];
        list.nextRefWord += 2;
    }
    if (list.overflow) return;
    if (list.nextCode > kCheckMaxCodes) {
        list.overflow = true;
        return;
    }
    list.codes[static_cast<std::size_t>(list.nextCode - 1)] = code;
    ++list.nextCode;
    ++list.curCodeCount;
    list.codeCounts[static_cast<std::size_t>(list.elemIndex - 1)] = list.curCodeCount;
}

}  // namespace krv
