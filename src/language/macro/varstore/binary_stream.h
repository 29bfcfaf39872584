#pragma once
// ZEKBinaryStream: the engine's typed items on an open sequential binary file
// token. Integers and logicals are one 32-bit word each, a number is one
// single-precision word, a text is its length word and then its bytes. The
// stream carries no tags: reader and writer keep the same order. With the
// engine's debug switch on, every item is also a line of the engine log.
// A stream in runs gathers what it writes and hands it on a few thousand
// bytes at a time, and reads from the file's buffered bytes taken at once,
// the same bytes in the same order: a save in runs ends with flush(), whose
// failure is the save's, and a stream in runs must be gone before anything
// else reads or closes its file token.
// Implemented in binary_stream.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace krv {

// The longest text a stream reads unless the caller says otherwise: the
// longest STRING value.
inline constexpr int32_t kZekLongestStreamText = 32'767;

// Tests only: false makes every stream take each item through the file
// routines, as a stream not in runs does.
void zek_set_stream_runs(bool on);

class ZEKBinaryStream {
public:
    explicit ZEKBinaryStream(int32_t token, bool in_runs = false);
    ~ZEKBinaryStream();
    ZEKBinaryStream(const ZEKBinaryStream&) = delete;
    ZEKBinaryStream& operator=(const ZEKBinaryStream&) = delete;

    // What a stream in runs holds written goes to the file; false when the
    // file refuses it (then and at every later write).
    bool flush();

    bool writeChar(char value);
    bool writeInt(int32_t value) {
        if (quickWrite(value)) [[likely]] return true;
        return writeIntItem(value);
    }
    bool writeUInt(uint32_t value);
    bool writeBool(bool value) {
        if (quickWrite(value ? 1 : 0)) [[likely]] return true;
        return writeBoolItem(value);
    }
    bool writeDouble(double value);
    bool writeString(std::string_view text);

    // On failure the value is left as it was (a text is left empty).
    bool readInt(int32_t& value) {
        if (quickRead(value)) [[likely]] return true;
        return readIntItem(value);
    }
    bool readBool(bool& value) {
        int32_t word = 0;
        if (quickRead(word)) [[likely]] {
            value = word != 0;
            return true;
        }
        return readBoolItem(value);
    }
    bool readDouble(double& value);
    // A negative length, or one above most, is refused before anything is
    // read past it.
    bool readString(std::string& text, int32_t most = kZekLongestStreamText);
    // n bytes that follow a length the caller has read and checked.
    bool readBytes(std::string& text, int32_t n);

private:
    static constexpr std::size_t kRunBytes = 4'096;
    // A word of a stream in runs, with no log line to write, that fits in
    // the run or is there in it: what the item routines would do, without
    // their call. A switch of 10,000 globals is some 200,000 of them.
    bool quickWrite(int32_t value) {
        if (!quick_ || refused_ || held_ + sizeof value > kRunBytes || (!writing_ && held_ != 0)) return false;
        writing_ = true;
        std::memcpy(run_.data() + held_, &value, sizeof value);
        held_ += sizeof value;
        return true;
    }
    bool quickRead(int32_t& value) {
        if (!quick_ || writing_ || held_ - read_ < sizeof value) return false;
        std::memcpy(&value, run_.data() + read_, sizeof value);
        read_ += sizeof value;
        return true;
    }
    bool writeIntItem(int32_t value);
    bool writeBoolItem(bool value);
    bool readIntItem(int32_t& value);
    bool readBoolItem(bool& value);
    bool writeWord(int32_t value);
    bool writeRun(const void* bytes, std::size_t n);
    bool readWord(int32_t& value);
    // 1 with the n bytes taken from the run, 0 when the file routines must
    // read them, -1 when the file answered an error or its end.
    int32_t fromRun(void* bytes, std::size_t n);
    void giveBack();

    int32_t token_;
    bool runs_;
    bool quick_;  // in runs, and the debug switch off as the stream was made
    bool refused_ = false;
    bool writing_ = false;
    std::size_t held_ = 0;   // bytes gathered to write, or taken to read
    std::size_t read_ = 0;   // of the bytes taken, those read
    std::array<std::byte, kRunBytes> run_{};
};

}  // namespace krv
