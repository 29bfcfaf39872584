// The elements that a walk of element changes finds gone on one side. The
// list keeps a count word and two words a reference; it grows by ten words
// when a reference does not fit, so that a list emptied after every walk does
// not grow without end, and lives until the kernel finishes.
#include <cstddef>
#include <new>
#include <vector>

#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/merge/element_versions.h"
#include "database/kernel/merge/merge_steps.h"

namespace krv {
namespace {

constexpr const char* kLabel = "temp area for list of els for later checks";
constexpr std::size_t kLaterListFirstWords = 11;
constexpr std::size_t kLaterListGrowthWords = 10;

struct LaterChecks {
    std::vector<int32_t> words;  // its size is the room the list has
};

LaterChecks& later_checks() {
    static LaterChecks record;
    return record;
}

}  // namespace

bool db5_later_checks_append(std::span<const int32_t, 2> reference) {
    std::vector<int32_t>& words = later_checks().words;
    if (words.empty() && !db5_resize(words, kLaterListFirstWords, kLabel)) return false;
    const auto count = static_cast<std::size_t>(words[0]);
    const std::size_t at = 1 + 2 * count;
    if (at + 2 > words.size() && !db5_resize(words, words.size() + kLaterListGrowthWords, kLabel)) return false;
    words[at] = reference[0];
    words[at + 1] = reference[1];
    words[0] = static_cast<int32_t>(count + 1);
    return true;
}

bool db5_run_later_checks() {
    std::vector<int32_t>& words = later_checks().words;
    if (words.empty()) return true;
    const Db5MergeContext& context = db5_merge_context();
    const auto count = static_cast<std::size_t>(words[0]);
    for (std::size_t i = 0; i < count; ++i) {
        const std::array<int32_t, 2> reference{words[1 + 2 * i], words[2 + 2 * i]};
        if (!db4_ensure_el_entries_gone(reference, context.dbno, context.base, context.target)) {
            words[0] = 0;
            return false;
        }
    }
    words[0] = 0;
    return true;
}

void db5_release_later_checks() {
    std::vector<int32_t>& words = later_checks().words;
    if (!words.empty()) db5_release(words, kLabel);
}

}  // namespace krv
