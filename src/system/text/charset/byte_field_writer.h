#pragma once
// Fills a caller's byte field the way the conversions do: each character's
// bytes go in whole or not at all, nothing goes in once one character did not
// fit, and the rest of the field is blank-padded at the end.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace krv {

class ByteFieldWriter {
public:
    explicit ByteFieldWriter(std::span<char> field) : field_(field) {}

    // The bytes of one character (codes taken modulo 256); false when they do not fit.
    bool put(std::initializer_list<int32_t> codes) {
        if (full_ || used_ + codes.size() > field_.size()) {
            full_ = true;
            return false;
        }
        for (int32_t code : codes) field_[used_++] = static_cast<char>(static_cast<unsigned char>(code & 0xFF));
        return true;
    }

    bool put(std::string_view bytes) {
        if (full_ || used_ + bytes.size() > field_.size()) {
            full_ = true;
            return false;
        }
        std::copy(bytes.begin(), bytes.end(), field_.begin() + static_cast<std::ptrdiff_t>(used_));
        used_ += bytes.size();
        return true;
    }

    bool full() const { return full_; }

    // Blank-pads the rest of the field; answers the bytes written.
    std::string_view finish() {
        std::fill(field_.begin() + static_cast<std::ptrdiff_t>(used_), field_.end(), ' ');
        return {field_.data(), used_};
    }

private:
    std::span<char> field_;
    std::size_t used_ = 0;
    bool full_ = false;
};

}  // namespace krv
