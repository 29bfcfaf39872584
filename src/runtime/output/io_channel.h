#pragma once
// IO_Channel: a counted handle on a named output channel, a line under
// composition with the list of streams it goes to when it ends. A handle made
// for a name that is not open holds nothing, and every operation on it does
// nothing (column queries answer 1).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class QU_Buffer;
class RIO_StreamManager;

namespace krv {
struct ChannelRecord;
}

class IO_Channel {
public:
    explicit IO_Channel(const char* name);
    explicit IO_Channel(const std::string& name);
    IO_Channel(const char* name, int32_t length);
    explicit IO_Channel(std::shared_ptr<krv::ChannelRecord> record);
    ~IO_Channel();
    IO_Channel(const IO_Channel&) = default;
    IO_Channel& operator=(const IO_Channel&) = default;

    bool valid() const { return record_ != nullptr; }

    void Append(const char* text, int32_t length);
    void Append(const std::string& text);
    void Append(char character);
    void Append(int32_t value);
    void Append(int32_t value, int32_t width);
    void Append(double value, int32_t decimals);
    void Append(double value, int32_t width, int32_t decimals);
    void Append(int32_t count, const int32_t* words);  // one character per word
    void Append(const QU_Buffer& buffer);

    // Ends the line: hands it to each stream of the list in order, then empties it.
    void Flush();
    // Append(count, words) then Flush(), for words that hold one line (no
    // new-line code), as the query buffer's line routine takes them.
    void FlushLine(std::span<const int32_t> words);

    // Binding streams by name; a name that is not registered does nothing.
    void AddStream(std::string_view stream_name);
    void RemoveStream(std::string_view stream_name);
    void AddStream(RIO_StreamManager* stream);
    void RemoveStream(const RIO_StreamManager* stream);

    void SetTab(int32_t column);
    void ClearTabs();
    void NextTab();
    void MoveOn(int32_t column);
    int32_t GetColumn() const;

    // Expands the $-codes of the message into the line, with the insert.
    void Format(std::string_view message);
    void Format(std::string_view message, int32_t insert);
    void Format(std::string_view message, double insert, int32_t decimals);
    void Format(std::string_view message, const char* insert, int32_t length);
    void Format(std::string_view message, int32_t count, const int32_t* words);

private:
    void FormatWith(std::string_view message, std::string_view insert);

    std::shared_ptr<krv::ChannelRecord> record_;
};
