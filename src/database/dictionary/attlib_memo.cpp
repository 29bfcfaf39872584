// Keeping and dropping the answers of the memo of scalar property reads.
#include "database/dictionary/attlib_memo.h"

#include <new>
#include <vector>

namespace krv {
namespace {

constexpr std::size_t kFirstEntries = 256;

struct MemoTable {
    std::vector<AttlibMemoEntry> entries;
    std::size_t used = 0;
};

MemoTable& memo_table() {
    static MemoTable record;
    return record;
}

void memo_place(std::vector<AttlibMemoEntry>& entries, const AttlibMemoEntry& entry) {
    const std::size_t mask = entries.size() - 1;
    std::size_t at = attlib_memo_start(entry.read, mask);
    while (entries[at].read.kind != 0) at = (at + 1) & mask;
    entries[at] = entry;
}

void sync_view(const MemoTable& table) {
    AttlibMemoView& view = attlib_memo_view();
    view.entries = table.entries.empty() ? nullptr : table.entries.data();
    view.mask = table.entries.empty() ? 0 : table.entries.size() - 1;
}

}  // namespace

void attlib_memo_keep(const AttlibMemoRead& read, int32_t status, int32_t word) {
    MemoTable& table = memo_table();
    if (2 * (table.used + 1) > table.entries.size()) {
        // A memo that cannot grow keeps what it has; the reads still search.
        try {
            std::vector<AttlibMemoEntry> grown(table.entries.empty() ? kFirstEntries : 2 * table.entries.size());
            for (const AttlibMemoEntry& entry : table.entries) {
                if (entry.read.kind != 0) memo_place(grown, entry);
            }
            table.entries.swap(grown);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
    memo_place(table.entries, {read, status, word});
    ++table.used;
    sync_view(table);
}

void attlib_memo_forget() {
    MemoTable& table = memo_table();
    table.entries = {};
    table.used = 0;
    sync_view(table);
    AttlibMemoView& view = attlib_memo_view();
    if (++view.generation == 0) view.generation = 1;
}

}  // namespace krv
