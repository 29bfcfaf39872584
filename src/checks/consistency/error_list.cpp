#include "checks/consistency/error_list.h"

#include <algorithm>

#include "checks/consistency/datacon_trace.h"

namespace krv {

DCERRL& error_list() {
    static DCERRL record;
    return record;
}

DCSTAT& check_state() {
    static DCSTAT record;
    return record;
}

void DNSTCV(bool varMode) {
    const DataconTrace trace("datacon/DNSTCV");
    DCERRL& list = error_list();
    list.varMode = varMode;
    list.overflow = false;
    list.branchRef = {0, 0};
    list.lastRef = {0, 0};
    list.elemCount = 0;
    list.curCodeCount = 0;
    list.elemIndex = 0;
    list.nextRefWord = 1;
    list.nextCode = 1;
}

void DNSTER(std::span<const int32_t, 2> ref, int32_t code) {
    const DataconTrace trace("datacon/DNSTER");
    DCERRL& list = error_list();
    // Compared with the last element seen, not the last stored, so that the
    // elements dropped after an overflow are each counted once.
    // Every report of a run comes here: the element is compared in place.
    if (list.elemCount == 0 || ref[0] != list.lastRef[0] || ref[1] != list.lastRef[1]) {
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

void DNGTST(std::span<int32_t> refs, std::span<int32_t> codes, std::span<int32_t> counts, int32_t& n) {
    const DataconTrace trace("datacon/DNGTST");
    const DCERRL& list = error_list();
    n = list.elemCount;
    const std::size_t elements =
        std::min({static_cast<std::size_t>(std::max(list.elemIndex, 0)), refs.size() / 2, counts.size()});
    std::size_t from = 0;
    std::size_t to = 0;
    for (std::size_t j = 0; j < elements; ++j) {
        refs[2 * j] = list.refs[2 * j];
        refs[2 * j + 1] = list.refs[2 * j + 1];
        const auto stored = static_cast<std::size_t>(list.codeCounts[j]);
        const std::size_t copied = std::min(stored, codes.size() - std::min(to, codes.size()));
        std::copy_n(list.codes.begin() + static_cast<std::ptrdiff_t>(from), copied,
                    codes.begin() + static_cast<std::ptrdiff_t>(to));
        counts[j] = static_cast<int32_t>(copied);
        from += stored;
        to += copied;
    }
}

}  // namespace krv
