#pragma once
// CommandText: the reference-counted text in which command lines travel
// between the host interface, the engine's scopes and the input processor,
// one character code (0 to 255 as typed) per 32-bit word. Copies share one
// block; the block goes back to a free list when its last holder lets go, so
// that lines queued command after command reuse the same storage.
// Implemented in command_text.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

class CommandText {
public:
    // The empty text (length 0); it holds no block.
    CommandText() = default;
    // Each byte widened to a word, 0 to 255.
    explicit CommandText(std::string_view bytes);
    explicit CommandText(std::span<const int32_t> codes);
    // Every line a macro runs is handed on through a few of these: copies,
    // lengths and characters are had without a call.
    CommandText(const CommandText& other) noexcept : block_(other.block_) {
        if (block_ != nullptr) ++block_->holders;
    }
    CommandText(CommandText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    CommandText& operator=(const CommandText& other) noexcept {
        if (other.block_ != nullptr) ++other.block_->holders;
        release();
        block_ = other.block_;
        return *this;
    }
    CommandText& operator=(CommandText&& other) noexcept;
    ~CommandText() { release(); }

    // Makes this handle share other's text.
    void share(const CommandText& other) { *this = other; }
    int32_t length() const { return block_ == nullptr ? 0 : static_cast<int32_t>(block_->codes.size()); }
    std::span<const int32_t> codes() const {
        return block_ == nullptr ? std::span<const int32_t>() : std::span<const int32_t>(block_->codes);
    }
    // The low byte of each character.
    std::string bytes() const;
    // Copies at most n characters into out (at most its size); answers the
    // number copied. A negative n is the engine's fatal precondition report.
    int32_t copyTo(std::span<int32_t> out, int32_t n) const;
    // Overwrites the characters with zeros in place, for every holder of the
    // text: a line that carried a password, once it has been handled.
    void wipe();
    // Holders of the block; 0 for the empty text.
    int32_t holders() const;
    // Whether both hold the same block: the same text, unless it was wiped.
    bool sameBlock(const CommandText& other) const { return block_ == other.block_; }

private:
    struct Block {
        int32_t holders = 0;
        std::vector<int32_t> codes;
    };
    friend struct CommandTextPool;
    static Block* take_block(std::size_t length);
    // The last holder gives the block back to the free list.
    static void give_back(Block* block);
    void release() {
        if (block_ != nullptr && --block_->holders == 0) give_back(block_);
        block_ = nullptr;
    }

    Block* block_ = nullptr;
};

// The keyword test: leading spaces (not tabs) are passed over; each keyword
// character must equal the upper-case form of the next text character; after
// the keyword the test holds when delimiters is empty, the text ends there or
// its next character is one of the delimiters. A text of spaces only gives
// false; an empty keyword is the fatal precondition report.
bool startsWithKeyword(std::span<const int32_t> text, std::string_view keyword, std::string_view delimiters);
inline bool startsWithKeyword(const CommandText& text, std::string_view keyword, std::string_view delimiters) {
    return startsWithKeyword(text.codes(), keyword, delimiters);
}

}  // namespace krv
