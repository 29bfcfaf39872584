// Index tables in a caller's array.
#include "system/memory/index_tables.h"

#include <algorithm>
#include <array>

#include "runtime/trace/routine_trace.h"
#include "system/memory/index_records.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_table_layout.h"

namespace krv {
namespace {

enum class Sorted { any, required };

// The header of a valid table (sorted, where that is required); otherwise the
// status says why and there is none.
std::optional<ix::Header> checked_header(std::span<const int32_t> table, Sorted sorted, int32_t& status) {
    std::optional<ix::Header> h = ix::read_header(table);
    if (!h) {
        status = ix::kInvalid;
    } else if (sorted == Sorted::required && !ix::marked_sorted(table)) {
        status = ix::kNotSorted;
        h.reset();
    }
    return h;
}

bool holds(std::span<const int32_t> words, int32_t count) {
    return words.size() >= static_cast<std::size_t>(count);
}

// A data range dfirst..dfirst+dcnt-1 within the record's data words, and
// a caller's array long enough for it.
bool data_range_ok(const ix::Header& h, int32_t dfirst, int32_t dcnt, std::size_t array_size) {
    return dfirst >= 1 && dcnt >= 1 && int64_t{dfirst} + dcnt - 1 <= h.ndata &&
           array_size >= static_cast<std::size_t>(dcnt);
}

// The key words a search compares: ncmp outside 1..NKEY means NKEY.
int32_t compared_words(const ix::Header& h, int32_t ncmp) {
    return (ncmp < 1 || ncmp > h.nkey) ? h.nkey : ncmp;
}

// The binary search of IXFIND and IXFNDP over a sorted table: found = the
// lowest-numbered record whose first ncmp key words equal the key; else pos =
// the number of records smaller than the key.
bool search(std::span<const int32_t> table, const ix::Header& h, std::span<const int32_t> key,
            int32_t ncmp, int32_t& pos) {
    if (h.nrec == 0) {
        // Record 0 is the sentinel, never a record of the table, whatever key it equals.
        pos = 0;
        return false;
    }
    int32_t lo = 1;
    int32_t hi = h.nrec;
    int32_t mid = 0;
    int32_t c = 0;
    while (true) {
        mid = (lo + hi) / 2;
        c = IXCOMP(ix::record(table, h, mid), key, ncmp);
        if (lo >= hi) break;
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (c == 0) {
        pos = mid;
        return true;
    }
    pos = c < 0 ? mid : mid - 1;
    return false;
}

}  // namespace

void IXSIZE(int32_t nmax, int32_t nkey, int32_t ndata, int32_t& size, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXSIZE");
    const std::optional<int32_t> words = ix::table_words(nmax, nkey, ndata);
    if (!words) {
        status = ix::kBadSizes;
        return;
    }
    size = *words;
    status = ix::kOk;
}

void IXINIT(std::span<int32_t> table, int32_t nmax, int32_t nkey, int32_t ndata, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXINIT");
    const std::optional<int32_t> words = ix::table_words(nmax, nkey, ndata);
    if (!words || !holds(table, *words)) {
        status = ix::kBadSizes;
        return;
    }
    const std::array<int32_t, ix::kHeaderWords> header = {
        ix::kMagic, nmax, nkey, ndata, 0, ix::kSorted, ix::kUnique, 0};
    std::copy(header.begin(), header.end(), table.begin());
    const ix::Header h{nmax, nkey, ndata, 0};
    const std::span<int32_t> sentinel = ix::record(table, h, 0);
    std::fill_n(sentinel.begin(), nkey, ix::kLowKey);
    std::fill(sentinel.begin() + nkey, sentinel.end(), 0);
    status = ix::kOk;
}

void IXQIND(std::span<const int32_t> table, int32_t& nrec, int32_t& nmax, int32_t& nkey,
            int32_t& ndata, bool& sorted, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXQIND");
    const std::optional<ix::Header> h = checked_header(table, Sorted::any, status);
    if (!h) return;
    nrec = h->nrec;
    nmax = h->nmax;
    nkey = h->nkey;
    ndata = h->ndata;
    sorted = ix::marked_sorted(table);
    status = ix::kOk;
}

void IXADD(std::span<int32_t> table, std::span<const int32_t> key, std::span<const int32_t> data,
           int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXADD");
    const std::optional<ix::Header> h = checked_header(table, Sorted::any, status);
    if (!h) return;
    if (!holds(key, h->nkey) || !holds(data, h->ndata)) {
        status = ix::kBadDataRange;
        return;
    }
    if (h->nrec == h->nmax) {
        status = ix::kFull;
        return;
    }
    const std::span<int32_t> record = ix::record(table, *h, h->nrec + 1);
    std::copy_n(key.begin(), h->nkey, record.begin());
    std::copy_n(data.begin(), h->ndata, record.begin() + h->nkey);
    table[ix::kWordNrec] = h->nrec + 1;
    table[ix::kWordSorted] = -ix::kSorted;
    table[ix::kWordUnique] = -ix::kUnique;
    status = ix::kOk;
}

void IXFIND(std::span<const int32_t> table, std::span<const int32_t> key, int32_t ncmp,
            int32_t& pos, std::span<int32_t> key_out, std::span<int32_t> data_out,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXFIND");
    const std::optional<ix::Header> h = checked_header(table, Sorted::required, status);
    if (!h) return;
    const int32_t compared = compared_words(*h, ncmp);
    if (!holds(key, compared) || !holds(key_out, h->nkey) || !holds(data_out, h->ndata)) {
        status = ix::kBadDataRange;
        return;
    }
    const auto nkey = static_cast<std::size_t>(h->nkey);
    const auto ndata = static_cast<std::size_t>(h->ndata);
    if (!search(table, *h, key, compared, pos)) {
        std::fill_n(key_out.begin(), nkey, 0);
        std::fill_n(data_out.begin(), ndata, 0);
        status = ix::kNotFound;
        return;
    }
    const std::span<const int32_t> record = ix::record(table, *h, pos);
    std::copy_n(record.begin(), nkey, key_out.begin());
    std::copy_n(record.begin() + h->nkey, ndata, data_out.begin());
    status = ix::kOk;
}

void IXFNDP(std::span<const int32_t> table, std::span<const int32_t> key, int32_t& ncmp,
            int32_t dfirst, int32_t dcnt, int32_t& pos, std::span<int32_t> key_out,
            std::span<int32_t> data_out, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXFNDP");
    const std::optional<ix::Header> h = checked_header(table, Sorted::required, status);
    if (!h) return;
    const int32_t compared = compared_words(*h, ncmp);
    if (!data_range_ok(*h, dfirst, dcnt, data_out.size()) || !holds(key, compared) ||
        !holds(key_out, h->nkey)) {
        status = ix::kBadDataRange;
        return;
    }
    ncmp = compared;
    const auto nkey = static_cast<std::size_t>(h->nkey);
    const auto count = static_cast<std::size_t>(dcnt);
    if (!search(table, *h, key, ncmp, pos)) {
        std::fill_n(key_out.begin(), nkey, 0);
        std::fill_n(data_out.begin(), count, 0);
        status = ix::kNotFound;
        return;
    }
    const std::span<const int32_t> record = ix::record(table, *h, pos);
    std::copy_n(record.begin(), nkey, key_out.begin());
    std::copy_n(record.begin() + h->nkey + dfirst - 1, count, data_out.begin());
    status = ix::kOk;
}

void IXGRCP(std::span<const int32_t> table, int32_t k, int32_t dfirst, int32_t dcnt,
            std::span<int32_t> key_out, std::span<int32_t> data_out, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXGRCP");
    const std::optional<ix::Header> h = checked_header(table, Sorted::any, status);
    if (!h) return;
    if (k < 1 || k > h->nrec) {
        status = ix::kBadRecord;
        return;
    }
    if (!data_range_ok(*h, dfirst, dcnt, data_out.size()) || !holds(key_out, h->nkey)) {
        status = ix::kBadDataRange;
        return;
    }
    const std::span<const int32_t> record = ix::record(table, *h, k);
    std::copy_n(record.begin(), h->nkey, key_out.begin());
    std::copy_n(record.begin() + h->nkey + dfirst - 1, dcnt, data_out.begin());
    status = ix::kOk;
}

void IXCHNG(std::span<int32_t> table, int32_t k, std::span<const int32_t> data, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXCHNG");
    const std::optional<ix::Header> h = checked_header(table, Sorted::any, status);
    if (!h) return;
    if (k < 1 || k > h->nrec) {
        status = ix::kBadRecord;
        return;
    }
    if (!holds(data, h->ndata)) {
        status = ix::kBadDataRange;
        return;
    }
    std::copy_n(data.begin(), h->ndata, ix::record(table, *h, k).begin() + h->nkey);
    status = ix::kOk;
}

void IXCNGP(std::span<int32_t> table, int32_t k, int32_t dfirst, int32_t dcnt,
            std::span<const int32_t> data, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXCNGP");
    const std::optional<ix::Header> h = checked_header(table, Sorted::any, status);
    if (!h) return;
    if (k < 1 || k > h->nrec) {
        status = ix::kBadRecord;
        return;
    }
    if (!data_range_ok(*h, dfirst, dcnt, data.size())) {
        status = ix::kBadDataRange;
        return;
    }
    std::copy_n(data.begin(), dcnt, ix::record(table, *h, k).begin() + h->nkey + dfirst - 1);
    status = ix::kOk;
}

void IXDELR(std::span<int32_t> table, int32_t first, int32_t count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXDELR");
    const std::optional<ix::Header> h = checked_header(table, Sorted::required, status);
    if (!h) return;
    if (first < 1 || count < 1 || int64_t{first} + count - 1 > h->nrec) {
        status = count == 0 ? ix::kOk : ix::kBadDeletion;
        return;
    }
    const auto width = static_cast<std::ptrdiff_t>(h->width());
    int32_t* const to = ix::record(table, *h, first).data();
    const int32_t* const from = to + width * count;
    const int32_t* const end = ix::record(table, *h, h->nrec).data() + width;
    std::copy(from, end, to);
    table[ix::kWordNrec] = h->nrec - count;
    status = ix::kOk;
}

void IXREKY(std::span<int32_t> table, int32_t kfirst, int32_t kcount, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXREKY");
    const std::optional<ix::Header> h = checked_header(table, Sorted::any, status);
    if (!h) return;
    const int32_t width = h->width();
    if (kfirst < 1 || kcount < 1 || int64_t{kfirst} + kcount - 1 > width) {
        status = ix::kBadKeyRange;
        return;
    }
    // A longer key needs more room for the upper sentinel after the last
    // record; an array without it cannot take the new layout.
    const std::optional<int32_t> words = ix::table_words(h->nmax, kcount, width - kcount);
    if (!words || !holds(table, *words)) {
        status = ix::kBadKeyRange;
        return;
    }
    for (int32_t r = 1; r <= h->nrec; ++r) {
        const std::span<int32_t> record = ix::record(table, *h, r);
        std::rotate(record.begin(), record.begin() + kfirst - 1, record.begin() + kfirst - 1 + kcount);
    }
    const ix::Header rekeyed{h->nmax, kcount, width - kcount, h->nrec};
    table[ix::kWordNkey] = rekeyed.nkey;
    table[ix::kWordNdata] = rekeyed.ndata;
    table[ix::kWordSorted] = -ix::kSorted;
    table[ix::kWordUnique] = -ix::kUnique;
    // Record 0 must keep the lowest key under the new key too.
    std::fill_n(ix::record(table, rekeyed, 0).begin(), kcount, ix::kLowKey);
    IXSORT(table, status);
}

void IXNEWI(std::span<const int32_t> table, int32_t kfirst, int32_t kcount,
            std::span<int32_t> newix, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXNEWI");
    const std::optional<ix::Header> h = checked_header(table, Sorted::any, status);
    if (!h) return;
    if (kfirst < 1 || kcount < 1 || int64_t{kfirst} + kcount - 1 > h->width()) {
        status = ix::kBadKeyRange;
        return;
    }
    IXINIT(newix, h->nrec, kcount, h->nkey, status);
    if (status != ix::kOk) return;
    std::array<int32_t, ix::kMaxRecordWords> row{};
    const std::span<int32_t> key = std::span(row).first(static_cast<std::size_t>(h->nkey));
    const std::span<int32_t> data = std::span(row).subspan(static_cast<std::size_t>(h->nkey));
    for (int32_t k = 1; k <= h->nrec; ++k) {
        IXGREC(table, k, key, data, status);
        if (status != ix::kOk) return;
        IXADD(newix, std::span(row).subspan(static_cast<std::size_t>(kfirst - 1)), key, status);
        if (status != ix::kOk) return;
    }
    IXSORT(newix, status);
    if (status == ix::kDuplicates || status == ix::kAlreadySorted) status = ix::kOk;
}

}  // namespace krv
