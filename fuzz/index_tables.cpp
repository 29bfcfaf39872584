// Index tables on damaged headers: a small table laid out and filled from the
// input, then a few of its words overwritten (header, sentinels, records) and
// every routine run on it with sizes and positions from the input. A damaged
// table must be refused with a status, never read or written past its array.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_tables.h"

namespace {

using Words = std::vector<int32_t>;

Words words_from(krv::fuzzing::FuzzInput& input, int32_t count) {
    Words words(static_cast<std::size_t>(count));
    for (int32_t& word : words) word = input.small(-3, 40);
    return words;
}

// A size or position: mostly small, now and then any word.
int32_t number(krv::fuzzing::FuzzInput& input) {
    const uint8_t kind = input.byte();
    return kind < 240 ? static_cast<int32_t>(kind % 24) - 2 : input.word();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const int32_t nmax = input.small(1, 12);
    const int32_t nkey = input.small(1, 3);
    const int32_t ndata = input.small(0, 3);
    int32_t words = 0;
    int32_t status = 0;
    krv::IXSIZE(nmax, nkey, ndata, words, status);
    if (status != 0) return 0;
    // The array may be shorter than the table claims, or longer.
    Words table(static_cast<std::size_t>(std::max(0, words + input.small(-3, 3))), 0x5A5A5A5A);
    Words room(static_cast<std::size_t>(words), 0);
    krv::IXINIT(room, nmax, nkey, ndata, status);
    std::copy_n(room.begin(), std::min(room.size(), table.size()), table.begin());

    for (int32_t n = input.small(0, nmax + 1); n > 0; --n) {
        krv::IXADD(table, words_from(input, nkey), words_from(input, ndata), status);
    }
    if (input.byte() % 2 == 0) krv::IXSORT(table, status);
    for (int32_t n = input.small(0, 4); n > 0 && !table.empty(); --n) {
        const auto at = static_cast<std::size_t>(input.small(0, 255)) % table.size();
        table[at] = number(input);
    }

    Words key_out(static_cast<std::size_t>(input.small(0, 4)));
    Words data_out(static_cast<std::size_t>(input.small(0, 4)));
    while (!input.empty()) {
        const Words key = words_from(input, input.small(0, 4));
        int32_t pos = 0;
        int32_t nrec = 0, qmax = 0, qkey = 0, qdata = 0;
        bool sorted = false;
        switch (input.byte() % 11) {
            case 0: krv::IXQIND(table, nrec, qmax, qkey, qdata, sorted, status); break;
            case 1: krv::IXADD(table, key, words_from(input, input.small(0, 4)), status); break;
            case 2: krv::IXFIND(table, key, number(input), pos, key_out, data_out, status); break;
            case 3: {
                int32_t ncmp = number(input);
                const int32_t dfirst = number(input);
                krv::IXFNDP(table, key, ncmp, dfirst, number(input), pos, key_out, data_out, status);
                break;
            }
            case 4: {
                const int32_t k = number(input);
                const int32_t dfirst = number(input);
                krv::IXGRCP(table, k, dfirst, number(input), key_out, data_out, status);
                break;
            }
            case 5: krv::IXCHNG(table, number(input), key, status); break;
            case 6: {
                const int32_t k = number(input);
                const int32_t dfirst = number(input);
                krv::IXCNGP(table, k, dfirst, number(input), key, status);
                break;
            }
            case 7: {
                const int32_t first = number(input);
                krv::IXDELR(table, first, number(input), status);
                break;
            }
            case 8: {
                const int32_t kfirst = number(input);
                krv::IXREKY(table, kfirst, number(input), status);
                break;
            }
            case 9: {
                Words secondary(static_cast<std::size_t>(input.small(0, 255)));
                const int32_t kfirst = number(input);
                krv::IXNEWI(table, kfirst, number(input), secondary, status);
                break;
            }
            default: krv::IXSORT(table, status); break;
        }
    }
    return 0;
}
