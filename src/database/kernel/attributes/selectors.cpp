// The database attribute selectors: single fields of a database's current block
// and the roots of the table_roots record in force.
#include <algorithm>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {

constexpr int32_t kPairWords = 2;

void refuse_selector(int32_t selector) {
    db_set_error(507, "Attribute name is %s", db2_code_text(selector).c_str());
}

// The single-word field a selector names, or none. Selector 9 is not a field
// of the block and is handled by its callers.
int32_t* block_field(db_block& block, int32_t selector) {
    switch (selector) {
        case kDbSelExtract: return &block.extno;
        case kDbSelSession: return &block.sesno;
        case kDbSelCurrent: return &block.current;
        case kDbSelOpenMode: return &block.open_mode;
        case kDbSelTemplateType: return &block.template_type;
        case kDbSelAccess: return &block.access;
        case kDbSelMain: return &block.main;
        case kDbSelHeaderWord7: return &block.header_word_7;
        case kDbSelMasterExtract: return &block.master_extno;
        case kDbSelClaimResets: return &block.header_word_95;
        case kDbSelClaimChecking: return &block.claim_checking;
        default: return nullptr;
    }
}

// The two words a pair selector names, or none.
Db2PageId* block_pair(db_block& block, int32_t selector) {
    switch (selector) {
        case kDbSelIndexRoot: return &block.roots_in_force().index_root;
        case kDbSelClaimRoot: return &block.roots_in_force().claim_root;
        case kDbSelNextReference: return &block.next_reference;
        default: return nullptr;
    }
}

// The size check of the pair selectors: the size becomes 2, and a caller's
// array that held fewer words is refused.
bool pair_size_fits(int32_t& size, std::size_t held) {
    const int32_t given = size;
    size = kPairWords;
    if (given < kPairWords || held < kPairWords) {
        db_set_error(23, "Given size is %d, required size is %d", given, kPairWords);
        return false;
    }
    return true;
}

}  // namespace

bool db2_get_db_int_att(int32_t dbno, int32_t selector, int32_t& value) {
    Db5Section section("2.2.1a", "db2_get_db_int_att");
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    if (selector == kDbSelUserTableCount) {
        value = static_cast<int32_t>(block->roots_in_force().user_tables.size());
        return true;
    }
    const int32_t* field = block_field(*block, selector);
    if (field == nullptr) {
        refuse_selector(selector);
        return false;
    }
    value = *field;
    return true;
}

bool db2_set_db_int_att(int32_t dbno, int32_t selector, int32_t value) {
    Db5Section section("2.2.2a", "db2_set_db_int_att");
    db_raise_change_count(dbno);
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    if (selector == kDbSelUserTableCount) {
        // The count is the list's own length here, so a new count cuts the
        // list or adds empty entries, and no walk reaches past the list.
        return db5_resize(block->roots_in_force().user_tables,
                          static_cast<std::size_t>(std::max(value, 0)), "db user tables list");
    }
    int32_t* field = selector == kDbSelOpenMode || selector == kDbSelClaimResets
                         ? nullptr
                         : block_field(*block, selector);
    if (field == nullptr) {
        refuse_selector(selector);
        return false;
    }
    *field = value;
    return true;
}

bool db2_get_db_arr_att(int32_t dbno, int32_t selector, std::span<int32_t> words, int32_t& size) {
    Db5Section section("2.2.1b", "db2_get_db_arr_att");
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    const Db2PageId* pair = block_pair(*block, selector);
    if (pair == nullptr) {
        refuse_selector(selector);
        return false;
    }
    if (!pair_size_fits(size, words.size())) return false;
    std::copy(pair->begin(), pair->end(), words.begin());
    return true;
}

bool db2_set_db_arr_att(int32_t dbno, int32_t selector, std::span<const int32_t> words,
                        int32_t& size) {
    Db5Section section("2.2.2b", "db2_set_db_arr_att");
    // Every new element moves the next reference, which no table page holds.
    if (selector == kDbSelNextReference) {
        db_raise_change_count_only(dbno);
    } else {
        db_raise_change_count(dbno);
    }
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    Db2PageId* pair = block_pair(*block, selector);
    if (pair == nullptr) {
        refuse_selector(selector);
        return false;
    }
    if (!pair_size_fits(size, words.size())) return false;
    std::copy_n(words.begin(), kPairWords, pair->begin());
    return true;
}

bool db2_get_next_fileid(int32_t kind, int32_t& dbno, int32_t& extno, int32_t& position) {
    Db5Section section("2.2.7", "db2_get_next_fileid");
    if (dbno == -1) position = -1;
    const std::vector<db_block>& blocks = db2_state().dblu;
    for (auto n = static_cast<std::size_t>(std::max(position + 1, 0)); n < blocks.size(); ++n) {
        const db_block& block = blocks[n];
        if (!block.in_use() || block.current != 1) continue;
        const bool wanted = kind == 1 || (kind == 2 && block.open_mode != 0) ||
                            (kind == 3 && block.open_mode == 0);
        if (!wanted) continue;
        dbno = block.dbno;
        extno = block.extno;
        position = static_cast<int32_t>(n);
        return true;
    }
    dbno = -1;
    return false;
}

}  // namespace krv
