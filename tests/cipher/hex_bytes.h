// Hexadecimal texts and byte vectors for the cipher tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ciphra_test {

using Bytes = std::vector<uint8_t>;

inline Bytes bytes_of(std::string_view hex) {
    Bytes bytes;
    auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(value(hex[i]) << 4 | value(hex[i + 1])));
    }
    return bytes;
}

inline std::string hex_of(const uint8_t* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

inline std::string hex_of(const Bytes& bytes) { return hex_of(bytes.data(), bytes.size()); }

inline std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

inline Bytes random_bytes(std::mt19937& random, std::size_t count) {
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

inline std::string random_hex(std::mt19937& random, std::size_t bytes) {
    return hex_of(random_bytes(random, bytes));
}

// One set of keys, chaining vector and block for every family's tests, so
// that an answer one family gives can be checked against another's.
inline const std::string key_hex = "133457799BBCDFF1";
inline const std::string k2_hex = "0E329232EA6D0D73";
inline const std::string k3_hex = "1F1F1F1F0E0E0E0E";
inline const std::string iv_hex = "FEDCBA9876543210";
inline const std::string block_hex = "0123456789ABCDEF";
inline const Bytes key_bytes = bytes_of(key_hex);
inline const Bytes k2_bytes = bytes_of(k2_hex);
inline const Bytes k3_bytes = bytes_of(k3_hex);
inline const Bytes iv_bytes = bytes_of(iv_hex);
inline const Bytes block_bytes = bytes_of(block_hex);

// Output buffers start out filled with this, so a test sees which bytes a
// call wrote.
inline constexpr uint8_t untouched = 0xA5;

}  // namespace ciphra_test
