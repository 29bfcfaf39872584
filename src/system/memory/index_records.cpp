// Reading one record of an index table by its number.
#include "system/memory/index_records.h"

#include <algorithm>

#include "runtime/trace/routine_trace.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/memory_areas.h"

namespace krv {

void IXGREC(std::span<const int32_t> ix, int32_t r, std::span<int32_t> key_out,
            std::span<int32_t> data_out, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXGREC");
    const std::optional<ix::Header> h = ix::read_header(ix);
    if (!h) {
        status = ix::kInvalid;
        return;
    }
    if (r < 1 || r > h->nrec) {
        status = ix::kBadRecord;
        return;
    }
    if (key_out.size() < static_cast<std::size_t>(h->nkey) ||
        data_out.size() < static_cast<std::size_t>(h->ndata)) {
        status = ix::kBadDataRange;
        return;
    }
    const std::span<const int32_t> record = ix::record(ix, *h, r);
    std::copy_n(record.begin(), h->nkey, key_out.begin());
    std::copy_n(record.begin() + h->nkey, h->ndata, data_out.begin());
    status = ix::kOk;
}

void DXGREC(int32_t elmnt, int32_t r, std::span<int32_t> key_out, std::span<int32_t> data_out,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXGREC");
    IXGREC(HQIXIR(elmnt), r, key_out, data_out, status);
}

}  // namespace krv
