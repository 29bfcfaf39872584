#pragma once
// A name code as a small value, as tracing and messages print it.
#include <cstdint>
#include <string>
#include <string_view>

class MUVO_Hash {
public:
    constexpr MUVO_Hash() = default;
    constexpr explicit MUVO_Hash(int32_t code) : code_(code) {}
    // The code of a name. With colon_keys a name that begins with ':' is the
    // key of a user-defined attribute; otherwise a character other than a
    // blank or A to Z makes the code 0.
    explicit MUVO_Hash(std::string_view name, bool colon_keys = false);

    constexpr int32_t Value() const { return code_; }
    constexpr operator int32_t() const { return code_; }

    // 0, or strictly between the blank name and the last user-defined key.
    constexpr bool IsValid() const { return code_ == 0 || (code_ > 531441 && code_ < 404729146); }

    // The name in a field of width characters (0 means 6; at most six are
    // generated): "NULL" for 0, width asterisks for an invalid code or a name
    // that does not fit, else the name blank-padded to width.
    std::string Text(int width = 0) const;

    friend constexpr bool operator==(MUVO_Hash, MUVO_Hash) = default;

private:
    int32_t code_ = 0;
};
