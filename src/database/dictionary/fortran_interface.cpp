/*
 * Converts names to codes and back by giving each character a 32-bit word of its own, the form
 * that HSHPK6 and HSHTXT work on.
 */
#include "database/dictionary/fortran_interface.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

int DB_FortranInterface::stringToHashValue(const std::string& name) {
    std::array<int32_t, krv::kPlainNameLength> words;
    words.fill(' ');
    const std::size_t n = std::min(name.size(), words.size());
    // The signed cast makes bytes above 127 negative, so they cannot pass for letters; positions
    // past the name keep their blank.
    for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<signed char>(name[i]);
    int32_t code = 0;
    krv::HSHPK6(words, krv::kPlainNameLength, code);
    return code;
}

std::string DB_FortranInterface::hashValueToString(int code) {
    std::array<int32_t, krv::kPlainNameLength> words{};
    int32_t length = 0;
    krv::HSHTXT(code, words, krv::kPlainNameLength, length);
    std::string name;
    for (int32_t i = 0; i < length; ++i) name += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return name;
}
