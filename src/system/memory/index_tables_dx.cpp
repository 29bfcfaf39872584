// Index tables in an element of the shared index-table area: each routine
// takes the element's words in place and runs the routine of the same name on
// them; DXCREA, DXADD and DXNEWI also make and grow the elements.
#include <algorithm>

#include "runtime/trace/routine_trace.h"
#include "system/memory/index_area.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Appends words at the end of the element; false when it did not grow (the
// memory-area manager has reported why).
bool append_words(int32_t elmnt, int32_t count) {
    const int32_t before = HQLNIR(elmnt);
    HEXTIR(elmnt, 0, count);
    return HQLNIR(elmnt) == before + count;
}

}  // namespace

void DXCREA(int32_t nmax, int32_t nkey, int32_t ndata, int32_t& elmnt, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXCREA");
    if (index_table_area().area == 0) {
        DXINIT(0, status);
        if (status != ix::kOk) {
            status = ix::kNoArea;
            return;
        }
    }
    int32_t size = 0;
    IXSIZE(nmax, nkey, ndata, size, status);
    if (status != ix::kOk) return;
    HCRTEL(index_table_area().area, size, 0, elmnt);
    if (elmnt == 0) {
        status = ix::kNoElement;
        return;
    }
    IXINIT(HQIXIR(elmnt), nmax, nkey, ndata, status);
    if (status != ix::kOk) {
        HDLTEL(elmnt);
        elmnt = 0;
    }
}

void DXFREE(int32_t elmnt, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/DXFREE");
    HDLTEL(elmnt);
    status = ix::kOk;
}

void DXQIND(int32_t elmnt, int32_t& nrec, int32_t& nkey, int32_t& ndata, bool& sorted,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXQIND");
    int32_t nmax = 0;
    IXQIND(HQIXIR(elmnt), nrec, nmax, nkey, ndata, sorted, status);
}

void DXADD(int32_t elmnt, std::span<const int32_t> key, std::span<const int32_t> data,
           int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXADD");
    IXADD(HQIXIR(elmnt), key, data, status);
    if (status != ix::kFull) return;
    const std::optional<ix::Header> h = ix::read_header(HQIXIR(elmnt));
    // Records are addressed from the start of the table, so the new room goes
    // at the end of the element and the records keep their places.
    const int32_t more = std::min(h->nmax, ix::kMaxRecordWords);
    if (!append_words(elmnt, more * h->width())) return;
    const std::span<int32_t> table = HQIXIR(elmnt);
    table[ix::kWordNmax] = h->nmax + more;
    IXADD(table, key, data, status);
}

void DXFIND(int32_t elmnt, std::span<const int32_t> key, int32_t ncmp, int32_t& pos,
            std::span<int32_t> key_out, std::span<int32_t> data_out, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXFIND");
    IXFIND(HQIXIR(elmnt), key, ncmp, pos, key_out, data_out, status);
}

void DXFNDP(int32_t elmnt, std::span<const int32_t> key, int32_t& ncmp, int32_t dfirst,
            int32_t dcnt, int32_t& pos, std::span<int32_t> key_out, std::span<int32_t> data_out,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXFNDP");
    IXFNDP(HQIXIR(elmnt), key, ncmp, dfirst, dcnt, pos, key_out, data_out, status);
}

void DXGRCP(int32_t elmnt, int32_t k, int32_t dfirst, int32_t dcnt, std::span<int32_t> key_out,
            std::span<int32_t> data_out, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXGRCP");
    IXGRCP(HQIXIR(elmnt), k, dfirst, dcnt, key_out, data_out, status);
}

void DXCHNG(int32_t elmnt, int32_t k, std::span<const int32_t> data, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXCHNG");
    IXCHNG(HQIXIR(elmnt), k, data, status);
}

void DXCNGP(int32_t elmnt, int32_t k, int32_t dfirst, int32_t dcnt, std::span<const int32_t> data,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXCNGP");
    IXCNGP(HQIXIR(elmnt), k, dfirst, dcnt, data, status);
}

void DXDELR(int32_t elmnt, int32_t first, int32_t count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXDELR");
    IXDELR(HQIXIR(elmnt), first, count, status);
}

void DXREKY(int32_t elmnt, int32_t kfirst, int32_t kcount, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXREKY");
    // A longer key needs more room after the last record for the sort's upper
    // sentinel: the element grows by the difference first.
    if (const std::optional<ix::Header> h = ix::read_header(HQIXIR(elmnt));
        h && kfirst >= 1 && kcount > h->nkey && int64_t{kfirst} + kcount - 1 <= h->width()) {
        const int32_t needed = *ix::table_words(h->nmax, kcount, h->width() - kcount);
        const int32_t have = HQLNIR(elmnt);
        if (have < needed && !append_words(elmnt, needed - have)) {
            status = ix::kNoElement;
            return;
        }
    }
    IXREKY(HQIXIR(elmnt), kfirst, kcount, status);
}

void DXNEWI(int32_t elmnt, int32_t kfirst, int32_t kcount, int32_t& new_elmnt, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXNEWI");
    const int32_t area = index_table_area().area;
    if (area == 0) {
        status = ix::kInvalid;
        return;
    }
    const std::optional<ix::Header> h = ix::read_header(HQIXIR(elmnt));
    if (!h || h->ndata == 0) {
        status = ix::kInvalid;
        return;
    }
    int32_t size = 0;
    IXSIZE(h->nrec, kcount, h->nkey, size, status);
    if (status != ix::kOk) return;
    int32_t made = 0;
    HCRTEL(area, size, 0, made);
    if (made == 0) {
        status = ix::kNoElement;
        return;
    }
    IXNEWI(HQIXIR(elmnt), kfirst, kcount, HQIXIR(made), status);
    if (status != ix::kOk) {
        HDLTEL(made);
        return;
    }
    new_elmnt = made;
}

}  // namespace krv
