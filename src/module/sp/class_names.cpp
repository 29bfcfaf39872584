// The names of the token classes as listings print them.
#include <algorithm>
#include <string_view>

#include "module/sp/scanner.h"

namespace krv {

namespace {

std::string_view class_name(int32_t token_class) {
    switch (token_class) {
        case 1: return "Newline";
        case 2: return "Word";
        case 3: return "Sdigit (space{+/-}digits)";
        case 4: return "Name";
        case 5: return "Reference Number";
        case 6: return "Text";
        case 7: return ",";
        case 8: return "(";
        case 9: return ")";
        case 10: return "Spoint (space .)";
        case 11: return "%";
        case 12: return "|";
        case 13: return "*";
        case 14: return "=";
        case 15: return "@";
        case 16: return "\"";
        case 17: return "+";
        case 18: return "-";
        case 19: return "_name";
        case 20: return ".name";
        case 21: return "Sfeet (space{+/-}digits')";
        case 22: return "Local Variable name";
        case 23: return "Global Variable name";
        case 24: return "Sfract (space{+/-}digits/digits)";
        case 25: return "[";
        case 26: return "]";
        case 27: return "Time_(digits:digits)";
        case 28: return "any reference UDA";
        case 29: return "any element type";
        case 30: case 40: return "any attribute";
        case 31: case 41: return "any integer attribute";
        case 32: case 42: return "any real attribute";
        case 33: case 43: return "any logical attribute";
        case 34: case 44: return "any text attribute";
        case 35: case 45: return "any reference attribute";
        case 36: case 46: return "any word attribute";
        case 37: case 47: return "any direction attribute";
        case 38: case 48: return "any position attribute";
        case 39: case 49: return "any orientation attribute";
        case 70: return "Xdigit ({+/-}digits)";
        case 71: return "Xpoint (.)";
        case 72: return "Xfeet ({+/-}digits')";
        case 73: return "Xfract ({+/-}digits/digits)";
        case 74: return "-.";
        case 75: return "+.";
        case 76: return "&";
        default: return {};
    }
}

}  // namespace

void CICLNM(int32_t token_class, std::span<int32_t> name, int32_t& length) {
    const std::string_view text = class_name(token_class);
    const std::size_t n = std::min(text.size(), name.size());
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), name.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    length = static_cast<int32_t>(n);
}

}  // namespace krv
