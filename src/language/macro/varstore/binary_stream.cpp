/*
 * Writes and reads the items of a save as words and bytes through a file token. With runs on,
 * small writes gather in one buffer that goes out when the next item does not fit, and reads are
 * served from bytes taken out of the file routines' own buffer; with runs off each item goes
 * straight to those routines. The held and read counts serve both directions, and the writing flag
 * tells which one they mean. Items carry no type mark, so a restore must read them in the order
 * and kinds they were written.
 */
#include "language/macro/varstore/binary_stream.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "language/macro/engine/engine_log.h"
#include "language/macro/engine/run_state.h"
#include "system/files/file_records.h"
#include "system/files/file_utilities.h"

namespace krv {
namespace {

// Looked at when a stream is constructed; a stream already open keeps its mode.
bool stream_runs = true;

// Each item goes to the engine log too while the debug switch is on, so a
// save and the restore that disagrees with it can be laid side by side.
bool debugging() { return zek_run_state().debug; }

std::string number_text(double value) {
    std::string text = std::to_string(value);
    return text;
}

void log_read(bool ok, std::string_view item, std::string_view value) {
    zek_log_line(std::string("result = ") + (ok ? "1" : "0") + ", READ " + std::string(item) + std::string(value));
}

std::string text_item(int32_t length, std::string_view gap, std::string_view text) {
    return "M string: (length " + std::to_string(length) + ")" + std::string(gap) + "<" + std::string(text) + ">";
}

bool write_word(int32_t token, int32_t value) {
    const int32_t word = value;
    return FHWSEQ(token, std::span<const int32_t>(&word, 1), 1);
}

bool read_word(int32_t token, int32_t& value) {
    int32_t word = 0;
    if (!FHRSEQ(token, std::span<int32_t>(&word, 1), 1)) return false;
    value = word;
    return true;
}

}  // namespace

void zek_set_stream_runs(bool on) { stream_runs = on; }

// A switch of 10,000 globals is some 100,000 items of a word or a few
// bytes: each through the file routines' checks was a third of the switch.
ZEKBinaryStream::ZEKBinaryStream(int32_t token, bool in_runs)
    : token_(token), runs_(in_runs && stream_runs), quick_(runs_ && !debugging()) {}

// What is still held goes out first, then bytes taken but not read return to the file, so that its
// next reader starts right after the last item. The flush result is dropped here: only an earlier
// flush can tell a caller that the last bytes were refused.
ZEKBinaryStream::~ZEKBinaryStream() {
    if (!runs_) return;
    static_cast<void>(flush());
    giveBack();
}

// A stream is a save or a restore: once it has written, the bytes it holds
// are bytes to write, never bytes taken to read.
bool ZEKBinaryStream::flush() {
    if (!writing_ || held_ == 0 || refused_) return !refused_;
    // The count is cleared before the write, so a refused run is not sent a second time; the
    // refusal itself stays and fails every later flush and run write.
    const std::size_t n = std::exchange(held_, 0);
    if (!FHWBUF(token_, std::span<const std::byte>(run_.data(), n), static_cast<int32_t>(n))) refused_ = true;
    return !refused_;
}

void ZEKBinaryStream::giveBack() {
    if (!writing_ && held_ > read_) static_cast<void>(fh_give_back(token_, static_cast<int32_t>(held_ - read_)));
    held_ = 0;
    read_ = 0;
}

bool ZEKBinaryStream::writeRun(const void* bytes, std::size_t n) {
    if (refused_) return false;
    writing_ = true;
    // The held bytes go out before an item that does not fit, also before one longer than the
    // whole buffer, which is then written directly: the file keeps the order of the calls.
    if (held_ + n > run_.size() && !flush()) return false;
    if (n > run_.size()) return FHWBYT(token_, std::span<const std::byte>(static_cast<const std::byte*>(bytes), n),
                                       static_cast<int32_t>(n));
    std::memcpy(run_.data() + held_, bytes, n);
    held_ += n;
    return true;
}

bool ZEKBinaryStream::writeWord(int32_t value) {
    if (!runs_) return write_word(token_, value);
    return writeRun(&value, sizeof value);
}

// Gives 1 when the bytes came from the run, 0 when the caller must read the item through the file
// routines, -1 when no bytes could be taken.
int32_t ZEKBinaryStream::fromRun(void* bytes, std::size_t n) {
    if (!runs_ || writing_ || n == 0) return 0;
    if (held_ == read_) {
        held_ = 0;
        read_ = 0;
        const int32_t taken = fh_take_buffered(token_, run_);
        if (taken <= 0) return -1;
        held_ = static_cast<std::size_t>(taken);
    }
    // With 2 bytes left and a word of 4 wanted, the 2 go back and the routines read all 4; without
    // that the word would start 2 bytes late.
    if (held_ - read_ < n) {
        // An item across the buffer's end, or longer than it: read whole by
        // the routines from where the run stopped.
        giveBack();
        return 0;
    }
    std::memcpy(bytes, run_.data() + read_, n);
    read_ += n;
    return 1;
}

bool ZEKBinaryStream::readWord(int32_t& value) {
    int32_t word = 0;
    const int32_t taken = fromRun(&word, sizeof word);
    if (taken < 0) return false;
    if (taken == 0) return read_word(token_, value);
    value = word;
    return true;
}

bool ZEKBinaryStream::writeChar(char value) {
    if (debugging()) zek_log_line(std::string("WRITE A char: ") + value);
    // Sign-extended whatever the platform's plain char is: the byte 0xE9 goes out as -23.
    return writeWord(static_cast<signed char>(value));
}

bool ZEKBinaryStream::writeIntItem(int32_t value) {
    if (debugging()) zek_log_line("WRITE B int: " + std::to_string(value));
    return writeWord(value);
}

bool ZEKBinaryStream::writeUInt(uint32_t value) {
    if (debugging()) zek_log_line("WRITE G uint: " + std::to_string(value));
    // The bits are kept: 4294967295 goes out as the word -1.
    return writeWord(static_cast<int32_t>(value));
}

bool ZEKBinaryStream::writeBoolItem(bool value) {
    if (debugging()) zek_log_line(std::string("WRITE K bool: ") + (value ? "1" : "0"));
    return writeWord(value ? 1 : 0);
}

bool ZEKBinaryStream::writeDoubleItem(double value) {
    // Only single precision is stored, so 0.1 is restored as about 0.1000000015; the log shows the
    // narrowed value, the one a restore will log.
    const auto single = static_cast<float>(value);
    if (debugging()) zek_log_line("WRITE J double: " + number_text(single));
    return writeWord(std::bit_cast<int32_t>(single));
}

// The length word, then the bytes with no terminator: "abc" adds 4 + 3 bytes to a run, an empty
// text the word alone.
bool ZEKBinaryStream::writeStringItem(std::string_view text) {
    const auto n = static_cast<int32_t>(text.size());
    if (debugging()) zek_log_line("WRITE " + text_item(n, "   ", text));
    if (!writeWord(n)) return false;
    if (n == 0) return true;
    if (runs_) return writeRun(text.data(), text.size());
    return FHWBYT(token_, std::as_bytes(std::span<const char>(text.data(), text.size())), n);
}

bool ZEKBinaryStream::readIntItem(int32_t& value) {
    const bool ok = readWord(value);
    if (debugging()) log_read(ok, "B int: ", std::to_string(value));
    return ok;
}

bool ZEKBinaryStream::readBoolItem(bool& value) {
    int32_t word = 0;
    const bool ok = readWord(word);
    // Any word but 0 is true; a failed read leaves the caller's value as it was.
    if (ok) value = word != 0;
    if (debugging()) log_read(ok, "K bool: ", value ? "1" : "0");
    return ok;
}

bool ZEKBinaryStream::readDoubleItem(double& value) {
    int32_t word = 0;
    const bool ok = readWord(word);
    if (ok) value = std::bit_cast<float>(word);
    if (debugging()) log_read(ok, "J double: ", number_text(value));
    return ok;
}

// The length is checked against the caller's limit before any memory is taken for it. On a refusal
// the text is empty and the length word, if it was read, stays consumed.
bool ZEKBinaryStream::readString(std::string& text, int32_t most) {
    text.clear();
    int32_t n = 0;
    if (!readWord(n) || n < 0 || n > most) {
        if (debugging()) log_read(false, text_item(n, "  ", ""), "");
        return false;
    }
    return readBytes(text, n);
}

bool ZEKBinaryStream::readBytesItem(std::string& text, int32_t n) {
    text.clear();
    if (n < 0) return false;
    std::string read(static_cast<std::size_t>(n), '\0');
    // A length of 0 succeeds without touching the file.
    bool ok = n == 0;
    if (!ok) {
        const int32_t taken = fromRun(read.data(), read.size());
        ok = taken > 0 || (taken == 0 && FHRBYT(token_, std::as_writable_bytes(std::span<char>(read)), n));
    }
    if (ok) text = std::move(read);
    if (debugging()) log_read(ok, text_item(n, "  ", text), "");
    return ok;
}

}  // namespace krv
