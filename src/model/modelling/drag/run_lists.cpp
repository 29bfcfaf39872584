// The run lists in the scratch area.
#include <algorithm>

#include "model/modelling/drag/run_lists.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// An entry is the two words of the branch, then first and last. Entries count from 0 and words
// from 1, so entry 2 starts at word 9.
constexpr int32_t kEntryWords = 4;

}  // namespace

RunList::RunList() : holder_(0, 0) {}

int32_t RunList::size() const { return made() ? HQLNIR(holder_.element()) / kEntryWords : 0; }

DragRun RunList::at(int32_t index) const {
    std::array<int32_t, kEntryWords> words{};
    HGETIA(holder_.element(), index * kEntryWords + 1, words, kEntryWords);
    return {{words[0], words[1]}, words[2], words[3]};
}

void RunList::set(int32_t index, const DragRun& run) {
    const std::array<int32_t, kEntryWords> words{run.branch[0], run.branch[1], run.first, run.last};
    HPUTIA(holder_.element(), index * kEntryWords + 1, words, kEntryWords);
}

void RunList::append(const DragRun& run) {
    // Writing at size(), one past the last entry, is what lengthens the list.
    if (made()) set(size(), run);
}

void RunList::remove(int32_t index) { HEXTIR(holder_.element(), index * kEntryWords + 1, -kEntryWords); }

int32_t RunList::find(std::span<const int32_t, 2> branch) const {
    for (int32_t i = 0; i < size(); ++i) {
        const DragRun run = at(i);
        if (run.branch[0] == branch[0] && run.branch[1] == branch[1]) return i;
    }
    return -1;
}

void DRAGTS(RunList& list, const DragRun& run) {
    const int32_t index = list.find(run.branch);
    if (index < 0) return list.append(run);
    DragRun held = list.at(index);
    // The result spans both runs: 2 to 4 with 7 to 9 gives 2 to 9, members 5 and 6 included. This
    // needs kRunToTail to compare above every member index.
    held.first = std::min(held.first, run.first);
    held.last = std::max(held.last, run.last);
    list.set(index, held);
}

void DRAGCH(RunList& done, RunList& to_do, const DragRun& run) {
    const int32_t index = done.find(run.branch);
    if (index < 0) return DRAGTS(to_do, run);
    DragRun held = done.at(index);
    // With 2 to 6 done, a request for 3 to 4 adds nothing, while 5 to 8 takes the branch out of
    // done and queues 2 to 8.
    if (run.first >= held.first && run.last <= held.last) return;
    // The run reaches beyond what was examined: all of it is examined again.
    done.remove(index);
    held.first = std::min(held.first, run.first);
    held.last = std::max(held.last, run.last);
    DRAGTS(to_do, held);
}

}  // namespace krv
