#pragma once
// The sources every scope reads its lines from. A SourceBuffer holds the
// lines of one macro-library file, read from the open file as far as the
// scopes ask, or of one named input stream into which command lines are
// queued. Scopes running the same file share one buffer through iterators of
// their own; the file manager deletes a buffer when its last iterator lets
// go. While nothing could jump back, a buffer keeps only the last hundred or
// so lines; from the first line a jump could return to, it keeps every line.
// A file line longer than the file layer reads is refused, never cut: the
// scope that reaches it reports it by its file and number.
// Implemented in source_buffer.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "language/macro/sources/command_text.h"

namespace krv {

class SourceBuffer {
public:
    // Lines held before the buffer drops all but the last, while it may.
    static constexpr int32_t kDropAfter = 100;
    static constexpr int32_t kIteratorWarning = 10'000;

    // An input stream: no file, first line 1, nothing held.
    explicit SourceBuffer(std::string name);
    // Lines read from the open file of the token.
    SourceBuffer(int32_t file_token, std::string name);
    // Closes a file still open with "KEEP".
    ~SourceBuffer();
    SourceBuffer(const SourceBuffer&) = delete;
    SourceBuffer& operator=(const SourceBuffer&) = delete;

    void keepLines() { keep_ = true; }
    // Makes line n available (reading it when needed) and out share it;
    // false when there is no such line.
    bool getLine(int32_t n, CommandText& out);
    // Line n when it is held already, read nothing; null otherwise.
    const CommandText* heldLine(int32_t n) const {
        const auto at = static_cast<uint32_t>(n - first_line_);
        return at < lines_.size() ? &lines_[at] : nullptr;
    }
    void appendLine(const CommandText& text) { lines_.push_back(text); }
    // True for a line of the file longer than the file layer reads: it is
    // held as its start, marked as cut, and must never run.
    bool refused(int32_t n) const;
    // Drops every held line; reading goes on at first_line.
    void clear(int32_t first_line);
    void addIterator();
    // True when the count has become 0; false, with a note on the error
    // stream, when no iterator was attached.
    bool removeIterator();
    const std::string& name() const { return name_; }

    int32_t firstLine() const { return first_line_; }
    int32_t heldLines() const { return static_cast<int32_t>(lines_.size()); }
    bool keepsLines() const { return keep_; }
    int32_t iterators() const { return iterators_; }

private:
    bool load(int32_t n);

    int32_t first_line_ = 1;
    bool keep_ = false;
    std::vector<CommandText> lines_;
    // The numbers of the refused lines, in order.
    std::vector<int32_t> refused_;
    bool file_open_ = false;
    int32_t file_token_ = 0;
    std::string name_;
    int32_t iterators_ = 0;
};

class SourceIterator {
public:
    SourceIterator() = default;
    ~SourceIterator() { release(); }
    SourceIterator(const SourceIterator&) = delete;
    SourceIterator& operator=(const SourceIterator&) = delete;

    // Attaches the buffer (a buffer already attached is released first, with
    // a warning) and starts again at line 1.
    void attach(SourceBuffer& buffer);
    // Lets go of the buffer; the file manager deletes a buffer nobody reads.
    void release();
    bool attached() const { return buffer_ != nullptr; }
    SourceBuffer* buffer() const { return buffer_; }

    // The current line into out, its number into line whatever the result;
    // on success the current line moves on.
    bool nextLine(CommandText& out, int32_t& line);
    // -1 (not set) makes error (46, 16) pending and changes nothing.
    bool jumpTo(int32_t line);
    int32_t currentLine() const { return current_; }
    int32_t highestLine() const { return highest_; }
    bool atHighestLine() const { return current_ == highest_; }
    // The current line becomes the highest one reached.
    void makeCurrentHighest() { highest_ = current_; }
    void stepBack() { --current_; }
    void keepLines();
    void appendLine(const CommandText& text);
    bool lineRefused(int32_t line) const { return buffer_ != nullptr && buffer_->refused(line); }
    const CommandText* heldLine(int32_t line) const { return buffer_ != nullptr ? buffer_->heldLine(line) : nullptr; }
    // The buffer drops every held line; reading goes on at the current line.
    void clear();

private:
    SourceBuffer* buffer_ = nullptr;
    int32_t current_ = 1;
    int32_t highest_ = 1;
};

}  // namespace krv
