/*
 * Each non-empty text points to a counted block that comes from one pool and returns to it. The
 * pool owns the blocks for good, so a handle holds a plain pointer and letting go means lowering
 * the count, never deleting. The constructors take a block with a count of one, copies raise the
 * count, and the last release zeroes the characters and lists the block as free. The keyword test
 * at the end works on bare codes and needs no block.
 */
#include "language/macro/sources/command_text.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "support/lasting_record.h"
#include "support/narrow.h"

namespace krv {

// Every block ever made, and those free to be taken again. It lasts: texts
// held by scopes may still go after the static objects have.
struct CommandTextPool {
    std::vector<std::unique_ptr<CommandText::Block>> blocks;
    std::vector<CommandText::Block*> free;
};

namespace {

CommandTextPool& command_text_pool() {
    static LastingRecord<CommandTextPool> record;
    return record.get();
}

}  // namespace

// The block freed last is taken first. Its vector keeps its capacity when shrunk, so a block that
// held 80 codes serves a line of 5 without a new allocation.
[[gnu::hot]] CommandText::Block* CommandText::take_block(std::size_t length) {
    CommandTextPool& pool = command_text_pool();
    Block* block = nullptr;
    if (pool.free.empty()) {
        pool.blocks.push_back(std::make_unique<Block>());
        block = pool.blocks.back().get();
    } else {
        block = pool.free.back();
        pool.free.pop_back();
    }
    block->holders = 1;
    block->codes.resize(length);
    return block;
}

[[gnu::hot]] CommandText::CommandText(std::string_view bytes) {
    if (bytes.empty()) return;
    block_ = take_block(bytes.size());
    // Going through unsigned char keeps high bytes positive: 0xE9 becomes 233, where a signed char
    // would give -23.
    std::transform(bytes.begin(), bytes.end(), block_->codes.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
}

CommandText::CommandText(std::span<const int32_t> codes) {
    if (codes.empty()) return;
    block_ = take_block(codes.size());
    std::copy(codes.begin(), codes.end(), block_->codes.begin());
}

CommandText& CommandText::operator=(CommandText&& other) noexcept {
    // Without this test a self-move would release the block and then leave the handle empty. The
    // count stays as it is, since the holder only changes place.
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

[[gnu::hot]] void CommandText::give_back(Block* block) {
    // A free block is taken again for shorter lines too: what it held must
    // not stay in the part they leave.
    std::fill(block->codes.begin(), block->codes.end(), 0);
    command_text_pool().free.push_back(block);
}

void CommandText::wipe() {
    if (block_ != nullptr) std::fill(block_->codes.begin(), block_->codes.end(), 0);
}

std::string CommandText::bytes() const {
    std::string text;
    text.reserve(static_cast<std::size_t>(length()));
    for (const int32_t c : codes()) text.push_back(static_cast<char>(c & 0xFF));
    return text;
}

[[gnu::hot]] int32_t CommandText::copyTo(std::span<int32_t> out, int32_t n) const {
    // This must come before the cast below, which would turn -1 into a huge count.
    if (n < 0) zek_fatal_error("PRECONDITION Failed", 91, "intstring_code");
    const std::span<const int32_t> from = codes();
    // The smallest limit wins: 10 codes, room for 4 and n of 6 copy 4.
    const std::size_t count = std::min({from.size(), out.size(), static_cast<std::size_t>(n)});
    std::copy_n(from.begin(), count, out.begin());
    return narrow<int32_t>(count);
}

int32_t CommandText::holders() const { return block_ == nullptr ? 0 : block_->holders; }

bool startsWithKeyword(std::span<const int32_t> text, std::string_view keyword, std::string_view delimiters) {
    if (keyword.empty()) zek_fatal_error("PRECONDITION Failed", 131, "intstring_code");
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == text.size()) return false;
    for (const char k : keyword) {
        if (at == text.size()) return false;
        int32_t c = text[at++];
        // Only the text is folded, so a keyword with a lower-case letter never matches.
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
        if (c != static_cast<unsigned char>(k)) return false;
    }
    // With keyword QUIT and delimiter ";", "  quit;" and "quit" hold, but "quitx" does not.
    if (delimiters.empty() || at == text.size()) return true;
    const int32_t next = text[at];
    return std::any_of(delimiters.begin(), delimiters.end(),
                       [next](char d) { return static_cast<unsigned char>(d) == next; });
}

}  // namespace krv
