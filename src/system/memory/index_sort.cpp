// Sorting index tables: Knuth's quicksort (Algorithm Q, M = 9) over records
// 0..NREC with the upper sentinel key after them, then one straight-insertion
// pass, then a check of the order. Works in place and allocates nothing.
#include "system/memory/index_sort.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "runtime/trace/routine_trace.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kSmallPart = 9;

int compare_keys(const int32_t* a, const int32_t* b, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// Records at positions 1..N (position p is the span's record p - 1), keys of
// nkey words, records of width words. The record that starts at the sentinel
// position (0 when none) is the table's lower sentinel: it orders before every
// record, even one whose key equals or undercuts the sentinel key, so that the
// sort can never move a real record into record 0's place.
class RecordSorter {
public:
    RecordSorter(std::span<int32_t> records, int32_t nkey, int32_t width, int32_t sentinel)
        : base_(records.data()), nkey_(nkey), width_(width), sentinel_(sentinel) {}

    int compare(int32_t p, int32_t q) const {
        if (p == q) return 0;
        if (p == sentinel_) return -1;
        if (q == sentinel_) return 1;
        return compare_keys(at(p), at(q), nkey_);
    }

    void exchange(int32_t p, int32_t q) {
        if (p == q) return;
        std::swap_ranges(at(p), at(p) + width_, at(q));
        if (sentinel_ == p) {
            sentinel_ = q;
        } else if (sentinel_ == q) {
            sentinel_ = p;
        }
    }

    // Straight insertion over positions 1..n; equal keys keep their order.
    void insertion(int32_t n) {
        for (int32_t p = 2; p <= n; ++p) {
            if (compare(p - 1, p) <= 0) continue;
            int32_t q = p - 1;
            while (q > 1 && compare(q - 1, p) > 0) --q;
            std::rotate(at(q), at(p), at(p) + width_);
            if (sentinel_ == p) {
                sentinel_ = q;
            } else if (sentinel_ >= q && sentinel_ < p) {
                ++sentinel_;
            }
        }
    }

    // Partitions positions 1..n, leaving parts of 9 or fewer for the
    // insertion pass. Position n + 1 must hold a key no record exceeds.
    void partition_all(int32_t n) {
        std::array<std::pair<int32_t, int32_t>, 64> stack{};
        std::size_t depth = 0;
        int32_t left = 1;
        int32_t right = n;
        while (true) {
            exchange(left, (left + right) / 2);
            int32_t i = left;
            int32_t j = right + 1;
            while (true) {
                do ++i; while (compare(i, left) < 0);
                do --j; while (compare(left, j) < 0);
                if (i >= j) break;
                exchange(i, j);
            }
            exchange(left, j);
            const int32_t left_size = j - left;
            const int32_t right_size = right - j;
            if (left_size > kSmallPart && right_size > kSmallPart) {
                // The larger part waits; the smaller goes first, which keeps the
                // stack within the logarithm of the record count.
                if (right_size >= left_size) {
                    stack[depth++] = {j + 1, right};
                    right = j - 1;
                } else {
                    stack[depth++] = {left, j - 1};
                    left = j + 1;
                }
            } else if (left_size > kSmallPart) {
                right = j - 1;
            } else if (right_size > kSmallPart) {
                left = j + 1;
            } else if (depth > 0) {
                std::tie(left, right) = stack[--depth];
            } else {
                return;
            }
        }
    }

private:
    int32_t* at(int32_t p) const {
        return base_ + static_cast<std::ptrdiff_t>(p - 1) * static_cast<std::ptrdiff_t>(width_);
    }

    int32_t* base_;
    int32_t nkey_;
    int32_t width_;
    int32_t sentinel_;
};

// The number of whole records of width words a span holds (the last may be
// a key-only record when the span ends after its key).
bool holds_records(std::span<const int32_t> records, int32_t nkey, int32_t width, int32_t count) {
    if (nkey < 1 || width < nkey || count < 0) return false;
    if (count == 0) return true;
    return records.size() >= static_cast<std::size_t>(count - 1) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(nkey);
}

}  // namespace

int32_t IXCOMP(std::span<const int32_t> a, std::span<const int32_t> b, int32_t n) {
    if (n <= 0) return 0;
    const auto words = std::min({static_cast<std::size_t>(n), a.size(), b.size()});
    return compare_keys(a.data(), b.data(), static_cast<int32_t>(words));
}

void IXCOPY(std::span<int32_t> a, std::span<int32_t> b, int32_t count, int32_t mode) {
    if (count <= 0) return;
    const auto words = std::min({static_cast<std::size_t>(count), a.size(), b.size()});
    if (mode == 1) {
        std::copy_n(a.begin(), words, b.begin());
    } else {
        std::swap_ranges(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(words), b.begin());
    }
}

void IXINSS(std::span<int32_t> records, int32_t nkey, int32_t width, int32_t count) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXINSS");
    // Every record is moved whole, so each must be there in full.
    if (nkey < 1 || nkey > width || !holds_records(records, width, width, count)) return;
    RecordSorter(records, nkey, width, 0).insertion(count);
}

void IXCHEK(std::span<const int32_t> records, int32_t nkey, int32_t width, int32_t count,
            bool& unique, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXCHEK");
    unique = true;
    status = ix::kOk;
    if (!holds_records(records, nkey, width, count)) {
        status = ix::kInvalid;
        return;
    }
    for (int32_t p = 1; p < count; ++p) {
        const auto at = static_cast<std::size_t>(p - 1) * static_cast<std::size_t>(width);
        const int c = compare_keys(records.data() + at, records.data() + at + width, nkey);
        if (c > 0) {
            status = ix::kOutOfOrder;
            return;
        }
        if (c == 0) unique = false;
    }
}

void IXSORT(std::span<int32_t> ix, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlib/IXSORT");
    const std::optional<ix::Header> h = ix::read_header(ix);
    if (!h) {
        status = ix::kInvalid;
        return;
    }
    if (ix::marked_sorted(ix)) {
        status = ix::kAlreadySorted;
        return;
    }
    const std::span<int32_t> high = ix::record(ix, *h, h->nrec + 1).first(
        static_cast<std::size_t>(h->nkey));
    std::fill(high.begin(), high.end(), ix::kHighKey);

    const int32_t n = h->nrec + 1;  // records 0..NREC
    const std::span<int32_t> records = ix::records_from_zero(ix);
    RecordSorter sorter(records, h->nkey, h->width(), 1);
    if (n > kSmallPart) sorter.partition_all(n);
    sorter.insertion(n);

    bool unique = true;
    IXCHEK(records, h->nkey, h->width(), n, unique, status);
    if (status != ix::kOk) return;
    ix[ix::kWordSorted] = ix::kSorted;
    if (unique) {
        ix[ix::kWordUnique] = ix::kUnique;
        status = ix::kOk;
    } else {
        status = ix::kDuplicates;
    }
}

void DXSORT(int32_t elmnt, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXSORT");
    IXSORT(HQIXIR(elmnt), status);
}

}  // namespace krv
