// The mark operations of the database layer: every block's table_roots record
// in force follows the current mark, and records that can no longer be reached
// are dropped.
#include <algorithm>
#include <iterator>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

// Visits every slot in use, including blocks whose current flag is not set, since their chains
// have to follow the marks too.
template <class Visit>
void for_blocks_in_use(Visit&& visit) {
    for (db_block& block : db2_state().dblu) {
        if (block.in_use()) visit(block);
    }
}

void drop_records(db_block& block, Db2RootsChain::iterator first, Db2RootsChain::iterator last) {
    // The trace reads each record, so it has to run before the erase.
    for (auto record = first; record != last; ++record) db2_trace_roots_dropped(*record);
    block.chain.erase(first, last);
}

// Starts behind the record in force, so that record survives; when it is already the newest, the
// range is empty.
void drop_records_above(db_block& block) {
    drop_records(block, std::next(block.roots), block.chain.end());
}

void drop_all_records_above() {
    for_blocks_in_use(drop_records_above);
    Db5Control& control = db5_control();
    control.highest_mark = control.current_mark;
}

// Moves the block's record in force one step along the chain when the current
// mark says so; the claim table's root stays what it was. Answers whether it
// moved.
bool follow_mark(db_block& block, int32_t direction, int32_t mark) {
    // The chain runs from the oldest record to the newest. With marks 0, 2 and 5 and 5 in force,
    // going back to mark 4 selects record 2, and going forward to mark 5 selects record 5 again.
    // Going back from 5 to 6 or forward from 2 to 4 moves nothing. Only one step is taken, so this
    // must be called for each single step of the current mark.
    Db2RootsChain::iterator to = block.roots;
    if (direction == 0) {
        if (block.roots == block.chain.begin() || block.roots->mark <= mark) return false;
        --to;
    } else {
        ++to;
        if (to == block.chain.end() || to->mark > mark) return false;
    }
    // Copied before the switch, while block.roots still names the record being left.
    to->claim_root = block.roots->claim_root;
    block.roots = to;
    return true;
}

}  // namespace

bool db2_set_roots_for_mark(int32_t direction, std::span<int32_t, 2> index_before,
                            std::span<int32_t, 2> claim_before, std::span<int32_t, 2> index_after,
                            std::span<int32_t, 2> claim_after) {
    Db5Section section("2.2.8", "db2_set_roots_for_mark");
    db_raise_every_change_count();
    const int32_t mark = db5_control().current_mark;
    const int32_t current_dbno = db4_get_current_dbno();
    for_blocks_in_use([&](db_block& block) {
        // Stepping erases nothing, so the record left behind can still be read after the move. Its
        // claim root equals the new one, because follow_mark carried it over.
        const Db2RootsChain::iterator left = block.roots;
        if (!follow_mark(block, direction, mark)) return;
        // For other blocks the four outputs stay untouched, which is why callers preset them.
        if (block.dbno != current_dbno || block.current != 1) return;
        std::copy(left->index_root.begin(), left->index_root.end(), index_before.begin());
        std::copy(left->claim_root.begin(), left->claim_root.end(), claim_before.begin());
        std::copy(block.roots->index_root.begin(), block.roots->index_root.end(),
                  index_after.begin());
        std::copy(block.roots->claim_root.begin(), block.roots->claim_root.end(),
                  claim_after.begin());
    });
    return true;
}

bool db2_remove_roots_above_given_mark() {
    Db5Section section("2.2.9", "db2_remove_roots_above_given_mark");
    db_raise_every_change_count();
    drop_all_records_above();
    return true;
}

bool db2_remove_all_but_newest_roots() {
    Db5Section section("2.2.10", "db2_remove_all_but_newest_roots");
    db_raise_every_change_count();
    for_blocks_in_use([](db_block& block) {
        // Needs at least one record in the chain. The newest is kept even when an older one was in
        // force, unlike in drop_records_above; block.roots may then name an erased record and is
        // set again at once.
        drop_records(block, block.chain.begin(), std::prev(block.chain.end()));
        block.roots = block.chain.begin();
        block.roots->mark = 0;
    });
    Db5Control& control = db5_control();
    control.current_mark = 0;
    control.highest_mark = 0;
    control.first_temp_page_of_mark = -1;
    return true;
}

bool db2_clear_mark() {
    Db5Section section("2.2.11", "db2_clear_mark");
    db_raise_every_change_count();
    Db5Control& control = db5_control();
    if (control.current_mark < 1) {
        db_set_error(553);
        return false;
    }
    // Lowered before the walk, because the blocks are compared with the mark that takes in the
    // work.
    const int32_t mark = --control.current_mark;
    for_blocks_in_use([&](db_block& block) {
        // Such a block has no record made since the latest mark, so there is nothing to fold.
        if (block.roots == block.chain.begin() || block.roots->mark <= mark) return;
        // Walks all blocks again inside this walk, which is possible because it erases chain
        // records and leaves the table of blocks alone.
        drop_all_records_above();
        const Db2RootsChain::iterator older = std::prev(block.roots);
        // With marks 0, 1, 2 and the current mark lowered from 2 to 1, record 1 is dropped and
        // record 2 is renumbered 1. With marks 0 and 2, record 0 stays as the state of before and
        // only the renumbering happens.
        if (older->mark == mark) drop_records(block, older, block.roots);
        control.highest_mark = --block.roots->mark;
    });
    return true;
}

}  // namespace krv
