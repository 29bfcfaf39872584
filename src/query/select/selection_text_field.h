#pragma once
// The blank-padded field a selection printer writes into: never more than
// its room, the characters used so far, and what is left for a sub-printer.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// A text that does not fit the room left: the text so far stays.
inline constexpr int32_t kSelectionTextTooLong = 221;

class SelectionTextField {
public:
    SelectionTextField(std::span<char> text, int32_t room)
        : field_(text.first(std::min(text.size(), static_cast<std::size_t>(std::max(room, 0))))) {
        std::fill(field_.begin(), field_.end(), ' ');
    }

    // False (nothing written) when the text does not fit.
    bool append(std::string_view text) {
        if (text.size() > field_.size() - used_) return false;
        std::copy(text.begin(), text.end(), field_.begin() + static_cast<std::ptrdiff_t>(used_));
        used_ += text.size();
        return true;
    }
    // The room after the text, for a sub-printer, and the length it used.
    std::span<char> rest() const { return field_.subspan(used_); }
    void advance(int32_t length) { used_ += std::min(rest().size(), static_cast<std::size_t>(std::max(length, 0))); }
    int32_t used() const { return static_cast<int32_t>(used_); }

private:
    std::span<char> field_;
    std::size_t used_ = 0;
};

}  // namespace krv
