#pragma once
// The current name token of a command as a file name.
// Implemented in name_token.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "module/sp/scanner_values.h"

namespace krv {

class NameToken {
public:
    // Reads the token now.
    NameToken();

    std::span<const int32_t> words() const { return std::span<const int32_t>(words_).first(count()); }
    int32_t length() const { return length_; }
    // One byte per character, as typed.
    std::string text() const;
    // The name in the local code page; false, with the file layer's status
    // "FTL" and nothing in local, when that is longer than limit bytes: a
    // name cut short could name another file.
    bool local_name(std::size_t limit, std::string& local) const;

private:
    std::size_t count() const { return static_cast<std::size_t>(length_); }

    std::array<int32_t, kFileNameCharacters> words_{};
    int32_t length_ = 0;
};

}  // namespace krv
