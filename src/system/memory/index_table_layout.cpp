// Validation of index-table sizes and headers.
#include "system/memory/index_table_layout.h"

namespace krv::ix {

std::optional<int32_t> table_words(int32_t nmax, int32_t nkey, int32_t ndata) {
    if (nmax < 1 || nkey < 1 || ndata < 0 || int64_t{nkey} + ndata > kMaxRecordWords) {
        return std::nullopt;
    }
    const int64_t words = (int64_t{nkey} + ndata) * (int64_t{nmax} + 1) + nkey + kHeaderWords;
    if (words > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(words);
}

std::optional<Header> read_header(std::span<const int32_t> ix) {
    if (ix.size() < static_cast<std::size_t>(kHeaderWords) || ix[kWordMagic] != kMagic) {
        return std::nullopt;
    }
    const Header h{ix[kWordNmax], ix[kWordNkey], ix[kWordNdata], ix[kWordNrec]};
    if (h.nrec < 0 || h.nrec > h.nmax) return std::nullopt;
    const std::optional<int32_t> words = table_words(h.nmax, h.nkey, h.ndata);
    if (!words || ix.size() < static_cast<std::size_t>(*words)) return std::nullopt;
    return h;
}

}  // namespace krv::ix
