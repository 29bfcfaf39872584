#include "language/macro/varstore/binary_stream.h"

#include <bit>
#include <cstddef>
#include <span>

#include "system/files/file_records.h"
#include "system/files/file_utilities.h"

namespace krv {

bool ZEKBinaryStream::writeChar(char value) { return writeInt(static_cast<signed char>(value)); }

bool ZEKBinaryStream::writeInt(int32_t value) {
    const int32_t word = value;
    return FHWSEQ(token_, std::span<const int32_t>(&word, 1), 1);
}

bool ZEKBinaryStream::writeUInt(uint32_t value) { return writeInt(static_cast<int32_t>(value)); }

bool ZEKBinaryStream::writeBool(bool value) { return writeInt(value ? 1 : 0); }

bool ZEKBinaryStream::writeDouble(double value) {
    return writeInt(std::bit_cast<int32_t>(static_cast<float>(value)));
}

bool ZEKBinaryStream::writeString(std::string_view text) {
    const auto n = static_cast<int32_t>(text.size());
    if (!writeInt(n)) return false;
    return n == 0 || FHWBYT(token_, std::as_bytes(std::span<const char>(text.data(), text.size())), n);
}

bool ZEKBinaryStream::readInt(int32_t& value) {
    int32_t word = 0;
    if (!FHRSEQ(token_, std::span<int32_t>(&word, 1), 1)) return false;
    value = word;
    return true;
}

bool ZEKBinaryStream::readBool(bool& value) {
    int32_t word = 0;
    if (!readInt(word)) return false;
    value = word != 0;
    return true;
}

bool ZEKBinaryStream::readDouble(double& value) {
    int32_t word = 0;
    if (!readInt(word)) return false;
    value = std::bit_cast<float>(word);
    return true;
}

bool ZEKBinaryStream::readString(std::string& text, int32_t most) {
    text.clear();
    int32_t n = 0;
    return readInt(n) && n >= 0 && n <= most && readBytes(text, n);
}

bool ZEKBinaryStream::readBytes(std::string& text, int32_t n) {
    text.clear();
    if (n < 0) return false;
    std::string read(static_cast<std::size_t>(n), '\0');
    if (n > 0 && !FHRBYT(token_, std::as_writable_bytes(std::span<char>(read)), n)) return false;
    text = std::move(read);
    return true;
}

}  // namespace krv
