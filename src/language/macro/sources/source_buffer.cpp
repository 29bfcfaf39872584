/*
 * Serves source text by line number from a window of lines in memory, filled from an open file on
 * demand. A read goes from the iterator to its buffer, and on to the file only when the line is
 * not in the window. Lines already read may be dropped unless the buffer was told to keep them, so
 * a caller that means to go back asks for that before reading on. Iterators are counted, and the
 * release of the last one hands the buffer to the file manager for deletion.
 */
#include "language/macro/sources/source_buffer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_errors.h"
#include "language/macro/sources/file_manager.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"

namespace krv {
namespace {

// The longest line the file layer reads, and what marks a longer one held
// as its start.
constexpr std::size_t kLongestFileLine = 1'000;
constexpr std::string_view kCutMark = "...";

}  // namespace

SourceBuffer::SourceBuffer(std::string name) : name_(std::move(name)) {}

// The buffer takes over the open token and closes it in its destructor.
SourceBuffer::SourceBuffer(int32_t file_token, std::string name)
    : file_open_(true), file_token_(file_token), name_(std::move(name)) {}

SourceBuffer::~SourceBuffer() {
    if (file_open_ && file_token_ != 0) FHLOSE(file_token_, "KEEP");
}

bool SourceBuffer::getLine(int32_t n, CommandText& out) {
    const auto at = static_cast<uint32_t>(n - first_line_);
    if (at >= lines_.size() && !load(n)) return false;
    out = lines_[static_cast<uint32_t>(n - first_line_)];
    return true;
}

[[gnu::hot]] bool SourceBuffer::load(int32_t n) {
    if (!keep_ && lines_.size() > static_cast<std::size_t>(kDropAfter)) {
        first_line_ += static_cast<int32_t>(lines_.size()) - 1;
        lines_.erase(lines_.begin(), lines_.end() - 1);
    }
    if (!file_open_) return static_cast<uint32_t>(n - first_line_) < lines_.size();
    // Room for the mark beyond the longest read, so a cut line of 1,000 codes can still take its
    // three dots.
    std::array<int32_t, kLongestFileLine + kCutMark.size()> codes{};
    while (static_cast<uint32_t>(n - first_line_) >= lines_.size()) {
        int32_t count = 0;
        int32_t status = 0;
        // The read answers a longer line as a good one, cut: only the file
        // layer's status tells.
        FHSETS("AOK");
        FSIN(file_token_, std::span<int32_t>(codes).first(kLongestFileLine), count, status);
        if (status != 0) break;
        if (file_status().starts_with("RSE")) {
            refused_.push_back(first_line_ + static_cast<int32_t>(lines_.size()));
            while (count > 0 && codes[static_cast<std::size_t>(count - 1)] == ' ') --count;
            for (const char c : kCutMark) codes[static_cast<std::size_t>(count++)] = c;
        }
        lines_.emplace_back(std::span<const int32_t>(codes).first(static_cast<std::size_t>(count)));
    }
    return static_cast<uint32_t>(n - first_line_) < lines_.size();
}

bool SourceBuffer::refused(int32_t n) const {
    return !refused_.empty() && std::binary_search(refused_.begin(), refused_.end(), n);
}

void SourceBuffer::clear(int32_t first_line) {
    lines_.clear();
    first_line_ = first_line;
}

void SourceBuffer::addIterator() {
    if (iterators_ > kIteratorWarning) zek_error_stream("ZEK Warning: SourceIterator Reference count > 10000 \r");
    ++iterators_;
}

bool SourceBuffer::removeIterator() {
    if (iterators_ < 1) {
        zek_error_stream(" ZEK System Error: source Buffer " + name_ +
                         " attempt to decrement iterator count below zero \r");
        // Also keeps release() from asking for a deletion on a count that was already zero.
        return false;
    }
    return --iterators_ == 0;
}

void SourceIterator::attach(SourceBuffer& buffer) {
    if (buffer_ != nullptr) {
        zek_error_stream("WARNING ZEK Buffer being overwritten \r");
        release();
    }
    buffer.addIterator();
    buffer_ = &buffer;
    current_ = 1;
    highest_ = 1;
}

void SourceIterator::release() {
    if (buffer_ == nullptr) return;
    // The pointer is cleared before the buffer can be deleted, so a second release does nothing.
    SourceBuffer* buffer = std::exchange(buffer_, nullptr);
    if (buffer->removeIterator()) zek_file_manager().deleteBuffer(buffer);
}

[[gnu::hot]] bool SourceIterator::nextLine(CommandText& out, int32_t& line) {
    line = current_;
    if (buffer_ == nullptr || !buffer_->getLine(current_, out)) return false;
    ++current_;
    if (current_ > highest_) highest_ = current_;
    return true;
}

bool SourceIterator::jumpTo(int32_t line) {
    if (line == -1) {
        zek_raise_error(46, 16, "ZEK: (INTERNAL ERROR) Jumping to unset line number");
        return false;
    }
    // Whether the line exists shows only at the next read. A jump back leaves highest_ as it was.
    current_ = line;
    if (current_ > highest_) highest_ = current_;
    return true;
}

void SourceIterator::keepLines() {
    if (buffer_ != nullptr) buffer_->keepLines();
}

[[gnu::hot]] void SourceIterator::appendLine(const CommandText& text) {
    if (buffer_ != nullptr) buffer_->appendLine(text);
}

[[gnu::hot]] void SourceIterator::clear() {
    if (buffer_ != nullptr) buffer_->clear(current_);
}

}  // namespace krv
