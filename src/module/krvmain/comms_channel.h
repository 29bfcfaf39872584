#pragma once
// The record stream of the communications file: one element of the memory
// area "Comm File Area" per channel, whose type word is the channel number
// and whose words are the records, appended by the writer and consumed in
// the same order by the reader. Every read is checked against the words the
// element holds, so a short or damaged file can never be read past its end.
// Implemented in comms_channel.cpp.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

inline constexpr int32_t kCommsChannel = 1;
inline constexpr int32_t kHighestCommsChannel = 63;

class CommsChannel {
public:
    // The area the channel's element lives in.
    explicit CommsChannel(int32_t area) : area_(area) {}

    // Selects the channel for writing (appending; status 1 when its element
    // exists already, 0 when it was made) or for reading (from its first
    // word; status 4 when it has no element). Status 3 for a channel out of
    // 0..63. The status is also the library message number reported.
    void select_write(int32_t channel, int32_t& status);
    void select_read(int32_t channel, int32_t& status);

    // Writing: status 6 when the channel is not selected for writing.
    void write_words(std::span<const int32_t> words, int32_t& status);
    void write_integer(int32_t value, int32_t& status);
    void write_logicals(std::span<const bool> values, int32_t& status);
    void write_logical(bool value, int32_t& status);
    // A counted block: its count, then its words.
    void write_counted(std::span<const int32_t> words, int32_t& status);

    // Reading: status 5 when not selected for reading, 2 when the channel
    // holds fewer words than asked (nothing is read then).
    void read_words(std::span<int32_t> words, int32_t& status);
    int32_t read_integer(int32_t& status);
    void read_logicals(std::span<bool> values, int32_t& status);
    bool read_logical(int32_t& status);
    // A counted block of at most largest words; status 2 for a count below 0,
    // above largest or beyond the channel's words.
    std::vector<int32_t> read_counted(int32_t largest, int32_t& status);

    // Deletes the channel's element.
    void remove();

private:
    enum class Mode { none, reading, writing };
    bool available(int32_t count, int32_t& status) const;

    int32_t area_ = 0;
    int32_t element_ = 0;
    int32_t position_ = 0;  // words consumed so far
    Mode mode_ = Mode::none;
};

}  // namespace krv
