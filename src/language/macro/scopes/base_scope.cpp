// What every scope and block shares, and what every scope holds: its pair
// table and converted line (kept in work areas that scopes hand on to the
// next scope made), its texts and flags.
#include <array>
#include <utility>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/scope_work_area.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/graph_interpreter.h"
#include "support/lasting_record.h"

namespace krv {
namespace {

// Work areas of scopes that have gone: a scope made for one command (an
// internal command, a callback) takes one back instead of its own 28 KB.
struct FreeWorkAreas {
    // Used as a stack: a new ZEKScope takes the last area and a destroyed one puts its own back,
    // so the list grows to at most the number of scopes alive at one time.
    std::vector<std::unique_ptr<ScopeWorkArea>> areas;
};

FreeWorkAreas& free_work_areas() {
    static LastingRecord<FreeWorkAreas> record;
    return record.get();
}

// Indexed by block kind, so the order must follow the kind numbers; kind 8 gives " IF".
constexpr std::array<std::string_view, 15> kKindNames = {
    " BASE",  " ZEKSCOPE", " FILE", " COMMAND", " MACRO",   " FUNCTION", " CONTROL", " LABEL",
    " IF",    " DO",       " DOFrToBy", " ARRAY?", " DOIndex", " DOValues", " HANDLE"};

}  // namespace

ZEKBaseScope::~ZEKBaseScope() { delete_blocks(); }

[[gnu::hot]] void ZEKBaseScope::delete_blocks() {
    // The labels are bare pointers to blocks owned elsewhere, so they go first and none outlives
    // its block.
    labels_.clear();
    while (!blocks_.empty()) blocks_.pop_back();
    current_block_index_ = -1;
}

void ZEKBaseScope::addBlock(std::unique_ptr<ZEKBaseScope> block) {
    block->setOwner(this);
    blocks_.push_back(std::move(block));
    // Keeps the index on the block just added: the first one moves it from -1 to 0.
    ++current_block_index_;
}

// Steps before it reads, so an index of -1 gives block 0. There is no range check: callers must
// ask hasNextBlock() first, as zek_revisit_block does.
ZEKBaseScope* ZEKBaseScope::nextBlock() {
    ++current_block_index_;
    return blocks_[static_cast<std::size_t>(current_block_index_)].get();
}

int32_t ZEKBaseScope::indexOfBlock(const ZEKBaseScope* block) const {
    for (std::size_t at = 0; at < blocks_.size(); ++at) {
        if (blocks_[at].get() == block) return static_cast<int32_t>(at);
    }
    return -1;
}

// A block counts as containing itself.
bool ZEKBaseScope::contains(const ZEKBaseScope* block) const {
    // Owners are walked upwards: a root is its own owner.
    for (const ZEKBaseScope* at = block; at != nullptr; at = at->owner()) {
        if (at == this) return true;
        // Without this stop the walk would circle for ever at a root other than this one.
        if (at->owner() == at) return false;
    }
    return false;
}

// The caller receives the old block and owns it from then on. The index must name an existing
// block, and the current index stays where it was.
std::unique_ptr<ZEKBaseScope> ZEKBaseScope::replaceBlock(int32_t index, std::unique_ptr<ZEKBaseScope> block) {
    block->setOwner(this);
    std::unique_ptr<ZEKBaseScope>& slot = blocks_[static_cast<std::size_t>(index)];
    // Labels are redirected before the swap, while the slot still holds the old block to compare
    // with.
    for (ZEKBaseScope*& label : labels_) {
        if (label == slot.get()) label = block.get();
    }
    std::swap(slot, block);
    return block;
}

// Ownership of the blocks passes to the caller; this scope is left as if none had been added.
std::vector<std::unique_ptr<ZEKBaseScope>> ZEKBaseScope::clearBlocks() {
    labels_.clear();
    current_block_index_ = -1;
    return std::exchange(blocks_, {});
}

void ZEKBaseScope::addLabel(ZEKBaseScope* label) {
    if (findLabel(label->labelName()) != nullptr) zek_raise_engine_error(95);
    labels_.push_back(label);
}

// Looks only at the labels held by this block, not those of nested ones; of equal names the first
// added is found.
ZEKBaseScope* ZEKBaseScope::findLabel(std::string_view name) const {
    for (ZEKBaseScope* label : labels_) {
        if (label->labelName() == name) return label;
    }
    return nullptr;
}

std::string ZEKBaseScope::kindName(int32_t kind) {
    if (kind >= 0 && static_cast<std::size_t>(kind) < kKindNames.size()) {
        return std::string(kKindNames[static_cast<std::size_t>(kind)]);
    }
    return " Block? " + std::to_string(kind);
}

ZEKScope::ZEKScope(std::string name) : ZEKBaseScope(zek_kind::scope), name_(std::move(name)) {
    zek_trace_line("Instantiating Scope object");
    std::vector<std::unique_ptr<ScopeWorkArea>>& free = free_work_areas().areas;
    if (free.empty()) {
        work_ = std::make_unique<ScopeWorkArea>();
    } else {
        // An area taken back is not reset here, so it may still hold what its last scope left.
        work_ = std::move(free.back());
        free.pop_back();
    }
}

ZEKScope::~ZEKScope() {
    source_.release();
    // Done here and not left to the base destructor, so that the blocks go while this scope's own
    // members still stand. The base destructor then finds nothing to delete.
    delete_blocks();
    free_work_areas().areas.push_back(std::move(work_));
}

void ZEKScope::takeLineOf(const ZEKScope& other) {
    current_line_ = other.current_line_;
    line_number_ = other.line_number_;
}

// Reads and clears in one step, so a request is reported once.
bool ZEKScope::takeSuspendRequest() { return std::exchange(suspend_request_, false); }

void ZEKScope::appendText(std::string_view text) {
    // Text that would pass the limit is refused whole and the accumulation stays unchanged;
    // filling it exactly is allowed.
    if (accumulation_.size() + text.size() > static_cast<std::size_t>(kAccumulationCharacters)) {
        zek_internal_error("QUALIFIED NAME TOO LONG");
        return;
    }
    accumulation_ += text;
}

void ZEKScope::drop_line_in_hand() {
    line_pending_ = false;
    pending_line_converted_ = false;
    same_line_again_ = false;
    pair_index_ = 0;
    valid_words_ = 0;
}

void ZEKScope::skipRestOfLine() {
    // With the index at the count of valid words, no pair of the line is left to read.
    pair_index_ = valid_words_;
    CIRSTR();
}

}  // namespace krv
