#pragma once
// ZEKBinaryStream: the engine's typed items on an open sequential binary file
// token. Integers and logicals are one 32-bit word each, a number is one
// single-precision word, a text is its length word and then its bytes. The
// stream carries no tags: reader and writer keep the same order. With the
// engine's debug switch on, every item is also a line of the engine log.
// Implemented in binary_stream.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The longest text a stream reads unless the caller says otherwise: the
// longest STRING value.
inline constexpr int32_t kZekLongestStreamText = 32'767;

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
    // A negative length, or one above most, is refused before anything is
    // read past it.
    bool readString(std::string& text, int32_t most = kZekLongestStreamText);
    // n bytes that follow a length the caller has read and checked.
    bool readBytes(std::string& text, int32_t n);

private:
    int32_t token_;
};

}  // namespace krv
