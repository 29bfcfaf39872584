#include "language/macro/varstore/binary_stream.h"

#include <bit>
#include <cstddef>
#include <span>
#include <string>

#include "language/macro/engine/engine_log.h"
#include "language/macro/engine/run_state.h"
#include "system/files/file_records.h"
#include "system/files/file_utilities.h"

namespace krv {
namespace {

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

bool ZEKBinaryStream::writeChar(char value) {
    if (debugging()) zek_log_line(std::string("WRITE A char: ") + value);
    return write_word(token_, static_cast<signed char>(value));
}

bool ZEKBinaryStream::writeInt(int32_t value) {
    if (debugging()) zek_log_line("WRITE B int: " + std::to_string(value));
    return write_word(token_, value);
}

bool ZEKBinaryStream::writeUInt(uint32_t value) {
    if (debugging()) zek_log_line("WRITE G uint: " + std::to_string(value));
    return write_word(token_, static_cast<int32_t>(value));
}

bool ZEKBinaryStream::writeBool(bool value) {
    if (debugging()) zek_log_line(std::string("WRITE K bool: ") + (value ? "1" : "0"));
    return write_word(token_, value ? 1 : 0);
}

bool ZEKBinaryStream::writeDouble(double value) {
    const auto single = static_cast<float>(value);
    if (debugging()) zek_log_line("WRITE J double: " + number_text(single));
    return write_word(token_, std::bit_cast<int32_t>(single));
}

bool ZEKBinaryStream::writeString(std::string_view text) {
    const auto n = static_cast<int32_t>(text.size());
    if (debugging()) zek_log_line("WRITE " + text_item(n, "   ", text));
    if (!write_word(token_, n)) return false;
    return n == 0 || FHWBYT(token_, std::as_bytes(std::span<const char>(text.data(), text.size())), n);
}

bool ZEKBinaryStream::readInt(int32_t& value) {
    const bool ok = read_word(token_, value);
    if (debugging()) log_read(ok, "B int: ", std::to_string(value));
    return ok;
}

bool ZEKBinaryStream::readBool(bool& value) {
    int32_t word = 0;
    const bool ok = read_word(token_, word);
    if (ok) value = word != 0;
    if (debugging()) log_read(ok, "K bool: ", value ? "1" : "0");
    return ok;
}

bool ZEKBinaryStream::readDouble(double& value) {
    int32_t word = 0;
    const bool ok = read_word(token_, word);
    if (ok) value = std::bit_cast<float>(word);
    if (debugging()) log_read(ok, "J double: ", number_text(value));
    return ok;
}

bool ZEKBinaryStream::readString(std::string& text, int32_t most) {
    text.clear();
    int32_t n = 0;
    if (!read_word(token_, n) || n < 0 || n > most) {
        if (debugging()) log_read(false, text_item(n, "  ", ""), "");
        return false;
    }
    return readBytes(text, n);
}

bool ZEKBinaryStream::readBytes(std::string& text, int32_t n) {
    text.clear();
    if (n < 0) return false;
    std::string read(static_cast<std::size_t>(n), '\0');
    const bool ok = n == 0 || FHRBYT(token_, std::as_writable_bytes(std::span<char>(read)), n);
    if (ok) text = std::move(read);
    if (debugging()) log_read(ok, text_item(n, "  ", text), "");
    return ok;
}

}  // namespace krv
