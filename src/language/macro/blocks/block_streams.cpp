// Each block's own items on the module-switch stream, after those of the
// class it is built on. The lines a block learns again when its statements
// run (the start line, an ELSE line) and the outer loop-skip flag are not
// carried: a restored block has them as made.
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/binary_stream.h"

namespace krv {
namespace {

// The three limits apply when reading back: the two lengths are passed to readString, and a HANDLE
// block with more than kMostHandles entries is refused, so a damaged stream cannot ask for endless
// entries.
constexpr int32_t kLongestHandleText = 64;
constexpr int32_t kLongestLabel = 256;
constexpr int32_t kMostHandles = 10'000;

// The numbers are those handleKind answers, and the two must change together. The standard entry
// is made with -1 and 0 only because its constructor wants numbers; ZEKStandardHandle::restoreFrom
// then overwrites both texts. An unknown kind gives null, which the caller turns into a failed
// restore.
std::unique_ptr<ZEKHandle> new_handle(int32_t kind) {
    switch (kind) {
        case 0: return std::make_unique<ZEKStandardHandle>(-1, 0);
        case 1: return std::make_unique<ZEKHandleAny>();
        case 2: return std::make_unique<ZEKHandleNone>();
        default: return nullptr;
    }
}

}  // namespace

// True for exactly the kinds that zek_new_block can make, so a kind read from a stream can be
// tested here before that function makes it a fatal error. do_array is left out because
// ZEKDoArrayBlock is abstract.
bool zek_block_kind(int32_t kind) {
    return kind >= zek_kind::control && kind <= zek_kind::handle && kind != zek_kind::do_array;
}

// The base's items go first and restoreFrom reads in the same order; the stream carries no field
// names, so any change here needs the same change there. The && chain stops at the first failed
// write.
bool ZEKControlBlock::saveOn(ZEKBinaryStream& out) const {
    return ZEKBaseScope::saveOn(out) && out.writeBool(outer_executing) && out.writeInt(end_line);
}

bool ZEKControlBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    return ZEKBaseScope::restoreFrom(in, depth) && in.readBool(outer_executing) && in.readInt(end_line);
}

bool ZEKLabelBlock::saveOn(ZEKBinaryStream& out) const { return ZEKControlBlock::saveOn(out) && out.writeString(name); }

bool ZEKLabelBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    return ZEKControlBlock::restoreFrom(in, depth) && in.readString(name, kLongestLabel);
}

// Without branch_taken a restored IF whose branch had already run would let elseIfMayRun answer
// true and run a second branch.
bool ZEKIfBlock::saveOn(ZEKBinaryStream& out) const {
    return ZEKControlBlock::saveOn(out) && out.writeBool(branch_taken);
}

bool ZEKIfBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    return ZEKControlBlock::restoreFrom(in, depth) && in.readBool(branch_taken);
}

// A pointer means nothing after a restore, so the variable goes out as its token, 0 standing for
// none. loopVariable() also answers null when the record has been reused, so a stale variable is
// written as 0 too.
bool ZEKDoBlock::saveOn(ZEKBinaryStream& out) const {
    const ZEKVariable* variable = loopVariable();
    return ZEKControlBlock::saveOn(out) && out.writeInt(do_line) && out.writeInt(variable ? variable->token() : 0);
}

// The token is only kept aside here: loopVariable() stays null until rebindBlocks has run, so the
// loop must not be stepped before that.
bool ZEKDoBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    return ZEKControlBlock::restoreFrom(in, depth) && in.readInt(do_line) && in.readInt(restored_variable_token_);
}

// Setting the variable through lookup records the token and serial of the record as it is now,
// which is why no serial is on the stream. The kept token is then cleared, so a second call leaves
// the variable alone.
void ZEKDoBlock::rebindBlocks(const std::function<ZEKVariable*(int32_t)>& lookup) {
    ZEKBaseScope::rebindBlocks(lookup);
    if (restored_variable_token_ != 0) setLoopVariable(lookup(restored_variable_token_));
    restored_variable_token_ = 0;
}

bool ZEKDoFromToByBlock::saveOn(ZEKBinaryStream& out) const {
    return ZEKDoBlock::saveOn(out) && out.writeDouble(from) && out.writeDouble(to) && out.writeDouble(by);
}

bool ZEKDoFromToByBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    return ZEKDoBlock::restoreFrom(in, depth) && in.readDouble(from) && in.readDouble(to) && in.readDouble(by);
}

// The index lets advance() go on after the element last visited instead of starting over.
// owned_token is not written at this level, only by ZEKDoValuesBlock.
bool ZEKDoArrayBlock::saveOn(ZEKBinaryStream& out) const {
    const ZEKVariable* walked = array();
    return ZEKDoBlock::saveOn(out) && out.writeInt(index) && out.writeInt(walked ? walked->token() : 0);
}

bool ZEKDoArrayBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    return ZEKDoBlock::restoreFrom(in, depth) && in.readInt(index) && in.readInt(restored_array_token_);
}

// Works like the loop variable's rebinding, with a token of its own; the array must be back before
// the next advance(), which answers false without one and so ends the loop.
void ZEKDoArrayBlock::rebindBlocks(const std::function<ZEKVariable*(int32_t)>& lookup) {
    ZEKDoBlock::rebindBlocks(lookup);
    if (restored_array_token_ != 0) setArray(lookup(restored_array_token_));
    restored_array_token_ = 0;
}

// owned_token stays a plain number and needs no rebinding: exitCleanUp releases it by token.
bool ZEKDoValuesBlock::saveOn(ZEKBinaryStream& out) const {
    return ZEKDoArrayBlock::saveOn(out) && out.writeInt(owned_token);
}

bool ZEKDoValuesBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    return ZEKDoArrayBlock::restoreFrom(in, depth) && in.readInt(owned_token);
}

bool ZEKHandleBlock::saveOn(ZEKBinaryStream& out) const {
    bool ok = ZEKControlBlock::saveOn(out) && out.writeInt(static_cast<int32_t>(handles_.size()));
    for (const std::unique_ptr<ZEKHandle>& handle : handles_) {
        // The kind goes before the entry's items because the reader must make the right class
        // before it can read them. After a failure ok stays false and nothing more is written.
        // Entries keep their order, since chooseHandle takes the first that matches.
        ok = ok && out.writeInt(handle->handleKind()) && handle->saveOn(out);
    }
    return ok;
}

// Entries are appended to what the block holds, so it is meant for a newly made block. On failure
// the entries read so far stay in it, and the caller must go by the false result.
bool ZEKHandleBlock::restoreFrom(ZEKBinaryStream& in, int32_t depth) {
    int32_t count = 0;
    if (!ZEKControlBlock::restoreFrom(in, depth) || !in.readInt(count)) return false;
    if (count < 0 || count > kMostHandles) return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t kind = 0;
        if (!in.readInt(kind)) return false;
        std::unique_ptr<ZEKHandle> handle = new_handle(kind);
        // Kind 3, for example, gives a null handle and ends the restore before anything is called
        // on it.
        if (handle == nullptr || !handle->restoreFrom(in)) return false;
        handles_.push_back(std::move(handle));
    }
    return true;
}

// Every entry carries the line its body starts at and where its blocks stand,
// the standard entry as well: without them a restored entry that takes an
// error would jump to no line.
bool ZEKHandle::saveOn(ZEKBinaryStream& out) const { return out.writeInt(line) && out.writeInt(position); }

bool ZEKHandle::restoreFrom(ZEKBinaryStream& in) { return in.readInt(line) && in.readInt(position); }

// The texts follow the base's line and position. ANY and NONE entries have no texts and use the
// base version as it is.
bool ZEKStandardHandle::saveOn(ZEKBinaryStream& out) const {
    return ZEKHandle::saveOn(out) && out.writeString(module_text) && out.writeString(message_text);
}

bool ZEKStandardHandle::restoreFrom(ZEKBinaryStream& in) {
    return ZEKHandle::restoreFrom(in) && in.readString(module_text, kLongestHandleText) &&
           in.readString(message_text, kLongestHandleText);
}

}  // namespace krv
