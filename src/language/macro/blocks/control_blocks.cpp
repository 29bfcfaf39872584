// Making blocks: by kind, opened in an owner at a line, and a DO block
// rebuilt as the loop kind its statement turned out to have.
#include "language/macro/blocks/control_blocks.h"

#include <utility>

#include "language/macro/diagnostics/engine_diagnostics.h"

namespace krv {

// Sets only the link to the owner; the block is not added to the owner's children here. end_line
// stays -1 and both outer flags stay true.
ZEKControlBlock::ZEKControlBlock(int32_t kind, ZEKBaseScope& owner, int32_t line) : ZEKBaseScope(kind) {
    setOwner(&owner);
    start_line = line;
}

ZEKDoBlock::ZEKDoBlock(ZEKBaseScope& owner, int32_t line, int32_t kind) : ZEKControlBlock(kind, owner, line) {
    do_line = line + 1;
}

// The index and the labels are read before clearBlocks empties the source, and the index is set
// once the children are in. The label pointers stay good because the children move by unique_ptr
// and keep their addresses.
ZEKDoBlock::ZEKDoBlock(int32_t kind, ZEKDoBlock& source) : ZEKControlBlock(kind) {
    const int32_t index = source.currentBlockIndex();
    std::vector<ZEKBaseScope*> labels = source.labels();
    for (std::unique_ptr<ZEKBaseScope>& child : source.clearBlocks()) addBlock(std::move(child));
    setCurrentBlockIndex(index);
    setLabels(std::move(labels));
    setOwner(source.owner());
    outer_executing = source.outer_executing;
    outer_loop_skip = source.outer_loop_skip;
    start_line = source.lineNumber();
    end_line = source.end_line;
    do_line = source.do_line;
    // The exchange leaves the source without a variable, so only one block can let go of it at the
    // end.
    variable_ = std::exchange(source.variable_, ZEKBlockVariable());
}

// zek_block_kind must accept the same kinds as this switch; a new kind needs both changed.
std::unique_ptr<ZEKControlBlock> zek_new_block(int32_t kind) {
    switch (kind) {
        case zek_kind::control: return std::make_unique<ZEKControlBlock>();
        case zek_kind::label: return std::make_unique<ZEKLabelBlock>();
        case zek_kind::if_block: return std::make_unique<ZEKIfBlock>();
        case zek_kind::do_block: return std::make_unique<ZEKDoBlock>();
        case zek_kind::do_from_to_by: return std::make_unique<ZEKDoFromToByBlock>();
        case zek_kind::do_indices: return std::make_unique<ZEKDoIndexBlock>();
        case zek_kind::do_values: return std::make_unique<ZEKDoValuesBlock>();
        case zek_kind::handle: return std::make_unique<ZEKHandleBlock>();
        default: zek_fatal_error("ZEK BLOCK TYPE ERROR", kind, "scope");
    }
}

// The cast is unchecked and rests on the kind given at construction: scope kinds are numbered
// below control.
ZEKControlBlock* zek_control_block(ZEKBaseScope* block) {
    return block != nullptr && block->kind() >= zek_kind::control ? static_cast<ZEKControlBlock*>(block) : nullptr;
}

// A range test, so the loop kinds must be numbered from do_block to do_values.
ZEKDoBlock* zek_do_block(ZEKBaseScope* block) {
    const bool loop = block != nullptr && block->kind() >= zek_kind::do_block && block->kind() <= zek_kind::do_values;
    return loop ? static_cast<ZEKDoBlock*>(block) : nullptr;
}

ZEKIfBlock* zek_if_block(ZEKBaseScope* block) {
    return block != nullptr && block->kind() == zek_kind::if_block ? static_cast<ZEKIfBlock*>(block) : nullptr;
}

ZEKHandleBlock* zek_handle_block(ZEKBaseScope* block) {
    return block != nullptr && block->kind() == zek_kind::handle ? static_cast<ZEKHandleBlock*>(block) : nullptr;
}

}  // namespace krv
