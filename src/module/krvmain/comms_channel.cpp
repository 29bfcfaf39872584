/*
 * Keeps a channel's records as the integer words of one area element, found again by its type
 * word. A selection has to come first: it sets the mode that writing and reading check, and
 * selecting for reading also goes back to the first word. The writers all end in write_words and
 * the readers in read_words, so the mode and length checks are made in one place for each
 * direction.
 */
#include "module/krvmain/comms_channel.h"

#include "support/narrow.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kOutOfRange = 3;
constexpr int32_t kNotFound = 4;
constexpr int32_t kNotReading = 5;
constexpr int32_t kNotWriting = 6;
constexpr int32_t kTooShort = 2;

bool valid_channel(int32_t channel) { return channel >= 0 && channel <= kHighestCommsChannel; }

int32_t channel_element(int32_t area, int32_t channel) {
    int32_t element = 0;
    while (HSCNAR(area, element)) {
        if (HQTYPE(element) == channel) return element;
    }
    return 0;
}

}  // namespace

void CommsChannel::select_write(int32_t channel, int32_t& status) {
    // Dropped before anything can fail, so that after a refused selection writes answer 6 and
    // reads 5 instead of using the earlier channel.
    mode_ = Mode::none;
    if (!valid_channel(channel)) {
        status = kOutOfRange;
        return;
    }
    element_ = channel_element(area_, channel);
    status = element_ != 0 ? 1 : 0;
    if (element_ == 0) {
        HCRTEL(area_, 0, 0, element_);
        if (element_ == 0) {
            status = kNotFound;
            return;
        }
        // The number filed here is what channel_element matches; without it the next selection
        // would not find these words.
        HTYPEL(element_, channel);
    }
    mode_ = Mode::writing;
}

void CommsChannel::select_read(int32_t channel, int32_t& status) {
    mode_ = Mode::none;
    if (!valid_channel(channel)) {
        status = kOutOfRange;
        return;
    }
    element_ = channel_element(area_, channel);
    if (element_ == 0) {
        status = kNotFound;
        return;
    }
    position_ = 0;
    mode_ = Mode::reading;
    status = 0;
}

void CommsChannel::write_words(std::span<const int32_t> words, int32_t& status) {
    if (mode_ != Mode::writing) {
        status = kNotWriting;
        return;
    }
    status = 0;
    if (!words.empty()) HADDIA(element_, 0, words, narrow<int32_t>(words.size()));
}

void CommsChannel::write_integer(int32_t value, int32_t& status) {
    const int32_t word = value;
    write_words(std::span<const int32_t>(&word, 1), status);
}

void CommsChannel::write_logicals(std::span<const bool> values, int32_t& status) {
    std::vector<int32_t> words;
    words.reserve(values.size());
    for (const bool value : values) words.push_back(value ? 1 : 0);
    write_words(words, status);
}

void CommsChannel::write_logical(bool value, int32_t& status) { write_integer(value ? 1 : 0, status); }

void CommsChannel::write_counted(std::span<const int32_t> words, int32_t& status) {
    write_integer(narrow<int32_t>(words.size()), status);
    if (status == 0) write_words(words, status);
}

bool CommsChannel::available(int32_t count, int32_t& status) const {
    if (mode_ != Mode::reading) {
        status = kNotReading;
        return false;
    }
    // Subtracting avoids an overflow of position_ + count. With 5 words held and 3 consumed, a
    // count of 2 passes and 3 is refused.
    if (count < 0 || count > HQLNIR(element_) - position_) {
        status = kTooShort;
        return false;
    }
    status = 0;
    return true;
}

void CommsChannel::read_words(std::span<int32_t> words, int32_t& status) {
    const int32_t count = narrow<int32_t>(words.size());
    if (!available(count, status) || count == 0) return;
    // position_ counts consumed words and the element's words are numbered from 1: after 3
    // consumed words the next read starts at word 4.
    HGETIA(element_, position_ + 1, words, count);
    position_ += count;
}

int32_t CommsChannel::read_integer(int32_t& status) {
    // Stays 0 when the read is refused, so only status tells a failed read from a stored 0.
    int32_t word = 0;
    read_words(std::span<int32_t>(&word, 1), status);
    return word;
}

void CommsChannel::read_logicals(std::span<bool> values, int32_t& status) {
    std::vector<int32_t> words(values.size());
    read_words(words, status);
    if (status != 0) return;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = words[i] == 1;
}

bool CommsChannel::read_logical(int32_t& status) { return read_integer(status) == 1; }

std::vector<int32_t> CommsChannel::read_counted(int32_t largest, int32_t& status) {
    const int32_t count = read_integer(status);
    if (status != 0) return {};
    // Tested before the vector is made, so a damaged count cannot ask for a negative or huge size.
    // The count word stays consumed when the block is refused.
    if (count < 0 || count > largest) {
        status = kTooShort;
        return {};
    }
    std::vector<int32_t> words(static_cast<std::size_t>(count));
    read_words(words, status);
    if (status != 0) return {};
    return words;
}

void CommsChannel::remove() {
    // A second call deletes nothing, element_ being 0 by then.
    if (element_ != 0 && HQEXST(element_)) HDLTEL(element_);
    element_ = 0;
    mode_ = Mode::none;
}

}  // namespace krv
