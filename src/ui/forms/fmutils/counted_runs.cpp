#include "system/memory/memory_areas.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {

void UTFNBD(int32_t element, int32_t start, int32_t n, int32_t& index, int32_t& length) {
    index = 0;
    length = 0;
    if (!HQEXST(element) || start < 1 || n < 1) return;
    const std::span<const int32_t> words = HQIXIR(element);
    const auto count = static_cast<int64_t>(words.size());
    // A run is sound when its length word lies inside the words and its words
    // end inside them too.
    int64_t at = start;
    for (int32_t run = 1;; ++run) {
        if (at > count) return;
        const int64_t run_length = words[static_cast<std::size_t>(at - 1)];
        if (run_length < 0 || at + run_length > count) return;
        if (run == n) {
            index = static_cast<int32_t>(at);
            length = static_cast<int32_t>(run_length);
            return;
        }
        at += run_length + 1;
    }
}

}  // namespace krv
