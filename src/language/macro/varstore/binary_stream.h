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
#include <bit>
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
    [[gnu::always_inline]] bool writeInt(int32_t value) {
        if (quickWrite(value)) [[likely]] return true;
        return writeIntItem(value);
    }
    bool writeUInt(uint32_t value);
    [[gnu::always_inline]] bool writeBool(bool value) {
        if (quickWrite(value ? 1 : 0)) [[likely]] return true;
        return writeBoolItem(value);
    }
    [[gnu::always_inline]] bool writeDouble(double value) {
        if (quickWrite(std::bit_cast<int32_t>(static_cast<float>(value)))) [[likely]] return true;
        return writeDoubleItem(value);
    }
    [[gnu::always_inline]] bool writeString(std::string_view text) {
        if (quickWrite(text)) [[likely]] return true;
        return writeStringItem(text);
    }

    // On failure the value is left as it was (a text is left empty).
    [[gnu::always_inline]] bool readInt(int32_t& value) {
        if (quickRead(value)) [[likely]] return true;
        return readIntItem(value);
    }
    [[gnu::always_inline]] bool readBool(bool& value) {
        int32_t word = 0;
        if (quickRead(word)) [[likely]] {
            value = word != 0;
            return true;
        }
        return readBoolItem(value);
    }
    [[gnu::always_inline]] bool readDouble(double& value) {
        int32_t word = 0;
        if (quickRead(word)) [[likely]] {
            value = std::bit_cast<float>(word);
            return true;
        }
        return readDoubleItem(value);
    }
    // A negative length, or one above most, is refused before anything is
    // read past it.
    bool readString(std::string& text, int32_t most = kZekLongestStreamText);
    // n bytes that follow a length the caller has read and checked.
    [[gnu::always_inline]] bool readBytes(std::string& text, int32_t n) {
        if (quick_ && !writing_ && n > 0 && held_ - read_ >= static_cast<std::size_t>(n)) [[likely]] {
            text.assign(reinterpret_cast<const char*>(run_.data() + read_), static_cast<std::size_t>(n));
            read_ += static_cast<std::size_t>(n);
            return true;
        }
        return readBytesItem(text, n);
    }

private:
    static constexpr std::size_t kRunBytes = 4'096;
    // A word of a stream in runs, with no log line to write, that fits in
    // the run or is there in it: what the item routines would do, without
    // their call. A switch of 10,000 globals is some 200,000 of them.
    [[gnu::always_inline]] bool quickWrite(int32_t value) {
        if (!quick_ || refused_ || held_ + sizeof value > kRunBytes || (!writing_ && held_ != 0)) return false;
        writing_ = true;
        std::memcpy(run_.data() + held_, &value, sizeof value);
        held_ += sizeof value;
        return true;
    }
    [[gnu::always_inline]] bool quickWrite(std::string_view text) {
        const auto n = static_cast<int32_t>(text.size());
        if (!quick_ || refused_ || held_ + sizeof n + text.size() > kRunBytes || (!writing_ && held_ != 0)) {
            return false;
        }
        writing_ = true;
        std::memcpy(run_.data() + held_, &n, sizeof n);
        if (n > 0) std::memcpy(run_.data() + held_ + sizeof n, text.data(), text.size());
        held_ += sizeof n + text.size();
        return true;
    }
    [[gnu::always_inline]] bool quickRead(int32_t& value) {
        if (!quick_ || writing_ || held_ - read_ < sizeof value) return false;
        std::memcpy(&value, run_.data() + read_, sizeof value);
        read_ += sizeof value;
        return true;
    }
    bool writeIntItem(int32_t value);
    bool writeBoolItem(bool value);
    bool readIntItem(int32_t& value);
    bool readBoolItem(bool& value);
    bool writeStringItem(std::string_view text);
    bool writeDoubleItem(double value);
    bool readDoubleItem(double& value);
    bool readBytesItem(std::string& text, int32_t n);

public:
    // The next n bytes, taken, when a stream in runs without log lines has
    // them in its run; otherwise empty and nothing taken (readBytes reads
    // them). The view lasts until the next read.
    std::string_view takeInRun(int32_t n) {
        if (!quick_ || writing_ || n <= 0 || held_ - read_ < static_cast<std::size_t>(n)) return {};
        const std::string_view bytes(reinterpret_cast<const char*>(run_.data() + read_), static_cast<std::size_t>(n));
        read_ += static_cast<std::size_t>(n);
        return bytes;
    }

private:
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
