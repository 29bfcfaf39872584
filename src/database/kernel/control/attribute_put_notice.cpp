/*
 * Keeps a small table of callbacks and a scope object that compares counter readings from its
 * construction and destruction to decide whether to call them. Listeners must be installed before
 * the scope opens: with none, the constructor takes no readings and the destructor stays silent.
 */
#include "database/kernel/control/attribute_put_notice.h"

#include <algorithm>
#include <array>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/current_element/current_element_stacks.h"

namespace krv {
namespace {

struct Listeners {
    std::array<DbAttributePutListener, 4> heard{};
    std::size_t count = 0;
};

Listeners& listeners() {
    static Listeners kept;
    return kept;
}

}  // namespace

void db_listen_to_attribute_puts(DbAttributePutListener listener) {
    Listeners& kept = listeners();
    const auto end = kept.heard.begin() + static_cast<std::ptrdiff_t>(kept.count);
    if (listener == nullptr || std::find(kept.heard.begin(), end, listener) != end) return;
    if (kept.count < kept.heard.size()) kept.heard[kept.count++] = listener;
}

DbAttributePutNotice::DbAttributePutNotice() {
    if (listeners().count == 0) return;
    heard_ = true;
    before_ = db_change_total();
    whole_raises_ = db_whole_raises();
    openings_ = db_openings();
}

DbAttributePutNotice::~DbAttributePutNotice() {
    if (!heard_) return;
    const uint64_t after = db_change_total();
    // An equal total means nothing was raised, while the other two counters catch raises beyond
    // page writes and table roots. A total going from 10 to 12 with both unchanged is told as 10
    // and 12.
    if (after == before_ || db_whole_raises() != whole_raises_ || db_openings() != openings_) return;
    const Db4StackEntry* top = db4_current_entry();
    if (top == nullptr) return;
    const Listeners& kept = listeners();
    for (std::size_t i = 0; i < kept.count; ++i) kept.heard[i](top->reference, before_, after);
}

}  // namespace krv
