// The tree of blocks under a scope on the module-switch stream.
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/binary_stream.h"
#include "language/macro/varstore/store_records.h"

namespace krv {

bool ZEKBaseScope::saveOn(ZEKBinaryStream& out) const {
    zek_store_log("SAVING: " + kindName(kind_) + " Block [" + std::to_string(current_block_index_) + "] owning " +
                  std::to_string(blocks_.size()));
    // The order kind, index, count is what restoreFrom reads back; change both together.
    bool ok = out.writeInt(kind_) && out.writeInt(current_block_index_) &&
              out.writeInt(static_cast<int32_t>(blocks_.size()));
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        zek_store_log(" BLOCK " + std::to_string(i));
        // The child's kind goes ahead of the child, so that restoreFrom can make the right class
        // before the child reads itself. After a failed write nothing more is written.
        ok = ok && out.writeInt(blocks_[i]->kind()) && blocks_[i]->saveOn(out);
    }
    return ok;
}

bool ZEKBaseScope::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    int32_t kind = 0;
    int32_t index = 0;
    int32_t count = 0;
    if (!in.readInt(kind) || !in.readInt(index) || !in.readInt(count)) return false;
    zek_store_log("RESTORING: " + kindName(kind) + " Block [" + std::to_string(index) + "] owning " +
                  std::to_string(count));
    // With 3 blocks the index may be -1 to 2, where -1 means none entered yet. The depth limit
    // keeps nested data from recursing without end.
    if (kind != kind_ || count < 0 || index < -1 || index >= count || depth >= kMostRestoredDepth) return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t child_kind = 0;
        if (!in.readInt(child_kind) || !zek_block_kind(child_kind)) return false;
        std::unique_ptr<ZEKControlBlock> child = zek_new_block(child_kind);
        // On failure the children already restored stay in place, so a false result leaves a
        // partial tree.
        if (!child->restoreFrom(in, depth + 1)) return false;
        child->setOwner(this);
        ZEKBaseScope* at = child.get();
        blocks_.push_back(std::move(child));
        // Labels are not on the stream as a list; it is rebuilt here from the children's kinds.
        if (child_kind == zek_kind::label) labels_.push_back(at);
    }
    current_block_index_ = index;
    return true;
}

void ZEKBaseScope::rebindBlocks(const std::function<ZEKVariable*(int32_t)>& lookup) {
    for (const std::unique_ptr<ZEKBaseScope>& block : blocks_) block->rebindBlocks(lookup);
}

}  // namespace krv
