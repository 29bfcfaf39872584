// Starting and finishing the element layer.
#include "database/kernel/elements/element_layer.h"

#include <algorithm>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/merge/merge_lists.h"

namespace krv {
namespace {

constexpr std::string_view kCacheLabel = "rqlu";
constexpr std::string_view kSessionCacheLabel = "ses cache";

// A capacity of 0 means there is no block to report, so the trace is skipped. Otherwise the trace
// comes before the reset, which gives up the words whose address it passes.
void release_scratch(Db4List& scratch) {
    if (scratch.capacity != 0) {
        // Capacity counts 32-bit words and the trace takes bytes: 100 words are reported as 400.
        db5_trace_free(kDb4ScratchLabel, static_cast<std::size_t>(scratch.capacity) * sizeof(int32_t),
                       scratch.words.data());
    }
    scratch = Db4List{};
}

}  // namespace

bool db4_init(int32_t lookup_size, int32_t stack_depth, int32_t stack_count,
              int32_t session_cache_size) {
    const Db5Section section("4.1.1", "db4_init");
    Db4Elements& elements = db4_elements();
    // Emptied before sizing, so that no entry from an earlier start survives into this one.
    elements.rqlu.clear();
    elements.session_cache.clear();
    elements.session_cache_replacement = 0;
    // A lookup_size of 0 or less still gives one reference entry, while a session cache may have
    // none: -5 becomes 0.
    if (!db5_resize(elements.rqlu, static_cast<std::size_t>(std::max(lookup_size, 1)), kCacheLabel) ||
        !db5_resize(elements.session_cache, static_cast<std::size_t>(std::max(session_cache_size, 0)),
                    kSessionCacheLabel)) {
        return false;
    }
    if (!db4_init_stacks(stack_depth, stack_count)) return false;
    db4_drop_kept_lists(-1);
    elements.nep = Db4NewElementPage{};
    // The fresh record has next_free 0, so the closed mark must be set after it: 4097 for a page
    // size of 4096.
    elements.nep.next_free = db5_control().settings.page_size + 1;
    return db4_initd();
}

void db4_finish() {
    const Db5Section section("4.1.5", "db4_finish");
    Db4Elements& elements = db4_elements();
    db4_finish_stacks();
    db4_drop_kept_lists(-1);
    // A page still being filled would be left locked in its frame.
    db4_init_element_page();
    db5_release(elements.rqlu, kCacheLabel);
    db5_release(elements.session_cache, kSessionCacheLabel);
    release_scratch(elements.scratch);
    db4_release_reorder_arrays();
}

}  // namespace krv
