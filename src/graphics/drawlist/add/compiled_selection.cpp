/*
 * Fetches the compiled selection phrase and tests it for a plain ALL, printing any failure.
 */
#include "graphics/drawlist/add/compiled_selection.h"

#include <algorithm>

#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"

namespace krv {

std::vector<int32_t> compiled_selection() {
    std::vector<int32_t> words(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(words, status);
    if (status != 0) {
        MOLMES(status);
        return {};
    }
    // The first word is the phrase's length, held between 1 and the buffer size; a success is thus
    // not empty, which marks failure.
    words.resize(static_cast<std::size_t>(std::clamp<int32_t>(words[0], 1, static_cast<int32_t>(words.size()))));
    return words;
}

bool plain_all(const std::vector<int32_t>& selection, bool& failed) {
    int32_t status = 0;
    const bool all = LEVALL(selection, status);
    failed = status != 0;
    if (failed) MOLMES(status);
    return all;
}

}  // namespace krv
