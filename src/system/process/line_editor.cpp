// The command-line editor: keys one at a time from the console, echo of the
// edited line on the standard output, and the history of the ten latest lines.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/routing.h"
#include "support/narrow.h"
#include "system/process/command_mask.h"
#include "system/process/error_exit.h"
#include "system/process/terminal_input.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/local_text.h"

namespace krv {
namespace {

constexpr int32_t kBackspace = 8;
constexpr int32_t kBell = 7;
constexpr int32_t kBlank = ' ';
constexpr int32_t kDelete = 127;
constexpr int32_t kExtendedPrefix = 224;

// The message for a line that an East-Asian edition cannot take as it stands.
constexpr int32_t kRefusedLineModule = 41;
constexpr int32_t kRefusedLineNumber = 340;

// Echo is gathered for one key and written at once.
class Echo {
public:
    void put(int32_t code) { pending_.push_back(code); }
    void put(std::span<const int32_t> codes) { pending_.insert(pending_.end(), codes.begin(), codes.end()); }
    void repeat(int32_t code, int32_t times) {
        if (times > 0) pending_.insert(pending_.end(), static_cast<std::size_t>(times), code);
    }
    void bell() { repeat(kBell, 2); }
    void flush() {
        if (pending_.empty()) return;
        CONIAR(pending_);
        pending_.clear();
    }

private:
    std::vector<int32_t> pending_;
};

// One call's editing state over the caller's line.
class LineEditor {
public:
    LineEditor(std::span<int32_t> line, int32_t count)
        : line_(line), width_(line.size(), 1), count_(count), cursor_(count) {
        set_widths();
    }

    // Applies one key; false once the line has ended.
    bool key(int32_t code, int32_t status);

    int32_t count() const { return count_; }
    // A key was lost for want of room since the line was last empty, so the
    // line as it stands is not the one typed.
    bool overflowed() const { return overflowed_; }
    void end_line() {
        echo_.put(kCarriageReturn);
        echo_.put(kLineFeed);
        echo_.flush();
    }
    // The line is thrown away: "^C" after what it shows, and a new line.
    void interrupt() {
        echo_.put(text(cursor_, count_));
        echo_.put('^');
        echo_.put('C');
        end_line();
    }
    void flush() { echo_.flush(); }

private:
    int32_t capacity() const { return narrow<int32_t>(line_.size()); }
    std::span<const int32_t> text(int32_t from, int32_t to) const {
        return std::span<const int32_t>(line_).subspan(static_cast<std::size_t>(from),
                                                       static_cast<std::size_t>(to - from));
    }

    void set_widths();
    void remove(int32_t from, int32_t k);
    void erase_before(int32_t k);
    void erase_after(int32_t k);
    void character(int32_t code);
    void replace_line(std::span<const int32_t> recalled);
    void clear_line() { replace_line({}); }
    void recall_older();
    void recall_newer();
    bool recall(int32_t age);

    std::span<int32_t> line_;
    std::vector<int32_t> width_;
    int32_t count_;
    int32_t cursor_;
    bool insert_ = true;
    bool overflowed_ = false;
    bool prefix_ = false;
    bool second_byte_ = false;
    int32_t depth_ = 0;
    Echo echo_;
};

// Widths of a text given whole: in a multibyte language a byte above 127
// opens a double-byte character, whose two bytes both take two columns.
void LineEditor::set_widths() {
    const bool multibyte = multibyte_edition();
    for (int32_t i = 0; i < count_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (multibyte && line_[at] > 127 && i + 1 < count_) {
            width_[at] = width_[at + 1] = 2;
            ++i;
        } else {
            width_[at] = 1;
        }
    }
}

void LineEditor::remove(int32_t from, int32_t k) {
    auto first = static_cast<std::ptrdiff_t>(from);
    auto end = static_cast<std::ptrdiff_t>(count_);
    std::shift_left(line_.begin() + first, line_.begin() + end, k);
    std::shift_left(width_.begin() + first, width_.begin() + end, k);
    count_ -= k;
    // Once nothing of an overfull line is left, what follows is a new line.
    if (count_ == 0) overflowed_ = false;
}

// Removes the k positions before the cursor; the rest of the line is redrawn.
void LineEditor::erase_before(int32_t k) {
    k = std::min(k, cursor_);
    echo_.repeat(kBackspace, k);
    cursor_ -= k;
    remove(cursor_, k);
    echo_.put(text(cursor_, count_));
    echo_.repeat(kBlank, k);
    echo_.repeat(kBackspace, count_ + k - cursor_);
}

// Removes the k positions after the cursor.
void LineEditor::erase_after(int32_t k) {
    k = std::min(k, count_ - cursor_);
    remove(cursor_, k);
    echo_.put(text(cursor_, count_));
    echo_.repeat(kBlank, k);
    echo_.repeat(kBackspace, count_ + k - cursor_);
}

void LineEditor::character(int32_t code) {
    int32_t width = 1;
    if (second_byte_) {
        width = 2;
        second_byte_ = false;
    } else if (code > 127 && multibyte_edition()) {
        width = 2;
        second_byte_ = true;
    }
    const auto at = static_cast<std::size_t>(cursor_);
    if (insert_) {
        if (count_ == capacity()) {
            overflowed_ = true;
            echo_.bell();
            if (cursor_ == count_) return;
            --count_;  // the last character makes room
        }
        std::shift_right(line_.begin() + cursor_, line_.begin() + count_ + 1, 1);
        std::shift_right(width_.begin() + cursor_, width_.begin() + count_ + 1, 1);
        line_[at] = code;
        width_[at] = width;
        ++count_;
        echo_.put(text(cursor_, count_));
        echo_.repeat(kBackspace, count_ - cursor_ - 1);
        ++cursor_;
        return;
    }
    if (cursor_ == capacity()) {
        overflowed_ = true;
        echo_.bell();
        return;
    }
    line_[at] = code;
    width_[at] = width;
    if (cursor_ == count_) ++count_;
    echo_.put(code);
    ++cursor_;
}

// Puts a recalled line (or nothing) in place of the line on the screen.
void LineEditor::replace_line(std::span<const int32_t> recalled) {
    const auto n = narrow<int32_t>(std::min(recalled.size(), line_.size()));
    echo_.repeat(kBackspace, cursor_);
    std::copy_n(recalled.begin(), n, line_.begin());
    echo_.put(recalled.first(static_cast<std::size_t>(n)));
    echo_.repeat(kBlank, count_ - n);
    echo_.repeat(kBackspace, count_ - n);
    count_ = cursor_ = n;
    overflowed_ = recalled.size() > line_.size();
    second_byte_ = false;
    set_widths();
}

bool LineEditor::recall(int32_t age) {
    for (const CommandHistory::Slot& slot : command_history().slots) {
        if (slot.age == age) {
            replace_line(std::span<const int32_t>(slot.line).first(static_cast<std::size_t>(slot.count)));
            return true;
        }
    }
    return false;
}

void LineEditor::recall_older() {
    ++depth_;
    // A depth of ten or more reaches no slot: "H" recalls the nine newest lines.
    if (depth_ < kHistorySlotCount && recall(depth_)) return;
    echo_.bell();
    clear_line();
}

void LineEditor::recall_newer() {
    if (depth_ > 1) {
        --depth_;
        recall(depth_);
    } else if (depth_ == 1) {
        depth_ = 0;
        clear_line();
    }
}

bool LineEditor::key(int32_t code, int32_t status) {
    if (status == -1) return true;  // Ctrl-Z
    if (status == 2) {
        prefix_ = false;
        if (cursor_ > 0) erase_before(width_[static_cast<std::size_t>(cursor_ - 1)]);
        return true;
    }
    if (status == 1) {
        prefix_ = false;
        if (cursor_ > 0) erase_before(cursor_);
        return true;
    }
    if (code == kCarriageReturn) return false;
    if (code == kExtendedPrefix || code == 0) {
        prefix_ = true;
        return true;
    }
    if (prefix_) {
        prefix_ = false;
        switch (code) {
            case 'H': recall_older(); return true;
            case 'P': recall_newer(); return true;
            case 'K':
                if (cursor_ > 0) {
                    const int32_t k = std::min(width_[static_cast<std::size_t>(cursor_ - 1)], cursor_);
                    echo_.repeat(kBackspace, k);
                    cursor_ -= k;
                }
                return true;
            case 'M':
                if (cursor_ < count_) {
                    const int32_t k = std::min(width_[static_cast<std::size_t>(cursor_)], count_ - cursor_);
                    echo_.put(text(cursor_, cursor_ + k));
                    cursor_ += k;
                }
                return true;
            case 'G':
                echo_.repeat(kBackspace, cursor_);
                cursor_ = 0;
                return true;
            case 'O':
                echo_.put(text(cursor_, count_));
                cursor_ = count_;
                return true;
            case 'S':
                if (cursor_ < count_) erase_after(width_[static_cast<std::size_t>(cursor_)]);
                return true;
            case 'R': insert_ = !insert_; return true;
            case 'I':
            case 'Q': return true;
            default: break;
        }
    }
    // Any other control key would sit in the line unseen and move the
    // terminal's cursor where the editor does not expect it.
    if (code < kBlank || code == kDelete) return true;
    character(code);
    return true;
}

// Ages every line up to the first empty slot and puts the new line there, or,
// with all ten in use, over the line that has now grown older than ten.
void remember(std::span<const int32_t> line) {
    CommandHistory& history = command_history();
    CommandHistory::Slot* target = nullptr;
    for (CommandHistory::Slot& slot : history.slots) {
        if (slot.age == 0) {
            target = &slot;
            break;
        }
        ++slot.age;
    }
    if (target == nullptr) {
        for (CommandHistory::Slot& slot : history.slots) {
            if (slot.age > kHistorySlotCount) target = &slot;
        }
    }
    if (target == nullptr) return;
    std::copy(line.begin(), line.end(), target->line.begin());
    target->count = narrow<int32_t>(line.size());
    target->age = 1;
}

}  // namespace

CommandHistory& command_history() {
    static CommandHistory record;
    return record;
}

void TTYEDL(std::span<int32_t> line, int32_t capacity, int32_t& count) {
    const int32_t on_entry = count;
    const auto room = static_cast<std::size_t>(std::clamp<int32_t>(capacity, 0, narrow<int32_t>(line.size())));
    LineEditor editor(line.first(room), std::clamp<int32_t>(count, 0, static_cast<int32_t>(room)));
    bool input_ended = false;
    for (;;) {
        int32_t status = 0;
        const int32_t code = CONKEY(status);
        // The input has ended for good (a pipe or file run dry): reading on
        // would spin, so what was typed ends the line.
        if (status == -1 && code != kEndOfText) {
            input_ended = true;
            break;
        }
        if (status == 0 && code == kInterruptKey) {
            // Ctrl-C throws the line away, as a shell's prompt does.
            editor.interrupt();
            count = 0;
            return;
        }
        if (!editor.key(code, status)) break;
        editor.flush();
    }
    editor.end_line();
    if (editor.overflowed()) {
        // Running what fits would run another command than the one typed.
        count = kLineTooLong;
        return;
    }
    count = std::min(editor.count(), kCommandLineLength);
    if (count == 0) {
        // Nothing more will come: the terminal session is over, and ends as
        // the end of piped input ends it.
        if (input_ended) SYFATL("OK");
        return;
    }
    const auto typed = std::span<const int32_t>(line).first(static_cast<std::size_t>(count));
    remember(mask_command_words(typed));

    std::string local(typed.size(), ' ');
    std::transform(typed.begin(), typed.end(), local.begin(), [](int32_t c) { return static_cast<char>(c & 0xFF); });
    bool refused = false;
    const int32_t converted = local_line_to_internal(local, line.first(room), refused);
    if (refused) {
        MSSAGE(kRefusedLineModule, kRefusedLineNumber, true);
        count = on_entry;
        return;
    }
    count = converted;
    if (routing_state().alpha_open) TTYLOG(line, count);
}

}  // namespace krv
