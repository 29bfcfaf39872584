#pragma once
// ZEKBinaryStream: the engine's typed items on an open sequential binary file
// token. Integers and logicals are one 32-bit word each, a number is one
// single-precision word, a text is its length word and then its bytes. The
// stream carries no tags: reader and writer keep the same order.
// Implemented in binary_stream.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

class ZEKBinaryStream {
public:
    explicit ZEKBinaryStream(int32_t token) : token_(token) {}

    bool writeChar(char value);
    bool writeInt(int32_t value);
    bool writeUInt(uint32_t value);
    bool writeBool(bool value);
    bool writeDouble(double value);
    bool writeString(std::string_view text);

    // On failure the value is left as it was (a text is left empty).
    bool readInt(int32_t& value);
    bool readBool(bool& value);
    bool readDouble(double& value);
    // A length above most is refused before anything is read past it.
    bool readString(std::string& text, int32_t most);
    // n bytes that follow a length the caller has read and checked.
    bool readBytes(std::string& text, int32_t n);

private:
    int32_t token_;
};

}  // namespace krv
