#include "platform/harnvell/harnvell.h"

namespace {

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

extern "C" void TwoAsciiInOneByte(unsigned char* destination, const char* text,
                                  unsigned int* count) {
    if (count == nullptr) return;
    if (destination == nullptr || text == nullptr) {
        *count = 0;
        return;
    }
    unsigned int converted = 0;
    // A zero terminator is not a digit, so the scan stops at the end of the text
    // without reading past it.
    while (converted < *count) {
        const int high = digit_value(text[2 * converted]);
        if (high < 0) break;
        const int low = digit_value(text[2 * converted + 1]);
        if (low < 0) break;
        destination[converted++] = static_cast<unsigned char>(high << 4 | low);
    }
    *count = converted;
}

extern "C" void TwoBytesInOneAscii(char* destination, const unsigned char* bytes,
                                   unsigned int count) {
    if (destination == nullptr) return;
    if (bytes == nullptr) count = 0;
    static constexpr char digits[] = "0123456789ABCDEF";
    for (unsigned int i = 0; i < count; ++i) {
        destination[2 * i] = digits[bytes[i] >> 4];
        destination[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    destination[2 * count] = '\0';
}
