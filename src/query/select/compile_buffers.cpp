// The four compile buffers read back by copy, and the current element list
// that the element-list action leaves for its command.
#include <algorithm>

#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "query/selection_start.h"
#include "query/stored_selection.h"

namespace krv {
namespace {

// The first word is the number of words in use, itself included, so a count of 3 copies words 0 to
// 2. On an empty buffer or an overflow the caller's words are left untouched and only the status
// tells.
void copy_buffer(std::span<const int32_t> buffer, int32_t empty_status, std::span<int32_t> words,
                 int32_t& status) {
    const int32_t count = buffer[0];
    if (count < 1) {
        status = empty_status;
        return;
    }
    // The count is held against the caller's room and the buffer's own size, since the copy reads
    // one and writes the other.
    if (static_cast<std::size_t>(count) > words.size() || static_cast<std::size_t>(count) > buffer.size()) {
        status = kSelectionOverflow;
        return;
    }
    std::copy_n(buffer.begin(), count, words.begin());
    status = 0;
}

}  // namespace

// One record for the whole program, created at the first call; the parser actions and the
// evaluation meet here.
SelectionBuffersRecord& selection_buffers() {
    static SelectionBuffersRecord record;
    return record;
}

void ATGTST(std::span<int32_t> words, int32_t& status) {
    copy_buffer(selection_buffers().selection, kNoSelectionCompiled, words, status);
}

void CLGTST(std::span<int32_t> words, int32_t& status) {
    copy_buffer(selection_buffers().klass, kNoClassCompiled, words, status);
}

void VOGTST(std::span<int32_t> words, int32_t& status) {
    copy_buffer(selection_buffers().volume, kNoVolumeCompiled, words, status);
}

void HIGTST(std::span<int32_t> words, int32_t& status) {
    copy_buffer(selection_buffers().hierarchy, kNoHierarchyCompiled, words, status);
}

void SACINI() { selection_buffers().current = CurrentElementList{}; }

void SELGET(int32_t& handle, int32_t& count, int32_t& status) {
    CurrentElementList& current = selection_buffers().current;
    handle = current.list;
    count = current.count;
    status = current.status;
    // The list now belongs to the caller. Were the handle kept, the next evaluate_afresh would
    // delete a list still in the caller's hands.
    current.list = 0;
    current.count = 0;
    current.status = 0;
}

bool SELGTH() { return selection_buffers().current.option; }

}  // namespace krv
