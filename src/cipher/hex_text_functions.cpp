// The hex-text family: texts of hexadecimal digits in, the byte-buffer family in
// the middle, texts out. Every answer is written whole into the caller's
// buffer: "01", "00", or two digits a result byte and a terminating zero.
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "cipher/ciphra.h"
#include "platform/harnvell/harnvell.h"

namespace {

constexpr std::string_view accepted = "01";
constexpr std::string_view rejected = "00";
constexpr std::string_view version = "909";

void write_answer(char* answer, std::string_view text) {
    if (answer == nullptr) return;
    std::memcpy(answer, text.data(), text.size());
    answer[text.size()] = '\0';
}

// A trailing odd digit belongs to no byte.
uint32_t byte_count(const char* text) {
    return text == nullptr ? 0 : static_cast<uint32_t>(std::strlen(text) / 2);
}

// Converts the first `count` bytes of `text` into `bytes`, which hold at least
// that many. False when a character inside those bytes is not a hexadecimal
// digit: a shorter conversion must not pass for a shorter key or buffer.
bool convert(const char* text, uint8_t* bytes, uint32_t count) {
    uint32_t converted = count;
    TwoAsciiInOneByte(bytes, text, &converted);
    return converted == count;
}

void write_hex(char* answer, const uint8_t* bytes, uint32_t count) {
    if (answer != nullptr) TwoBytesInOneAscii(answer, bytes, count);
}

// A byte-buffer function over (input, length, output, capacity).
using BufferFunction = int32_t (*)(const uint8_t*, uint32_t, uint8_t*, uint32_t);
// A byte-buffer single-block function that takes a direction first.
using DirectedFunction = int32_t (*)(int16_t, const uint8_t*, uint32_t, uint8_t*, uint32_t);

// Converts an 8-byte key text, or answers false.
bool key_of(const char* text, uint8_t (&key)[8]) {
    return byte_count(text) == 8 && convert(text, key, 8);
}

void single_block(const char* data, char* answer, BufferFunction function) {
    uint8_t input[8];
    uint8_t output[8];
    if (byte_count(data) != 8 || !convert(data, input, 8) || function(input, 8, output, 8) <= 0) {
        write_answer(answer, rejected);
        return;
    }
    write_hex(answer, output, 8);
}

void directed_block(const char* direction_text, const char* data, char* answer,
                    DirectedFunction function) {
    uint8_t direction = 0xFF;
    const bool direction_read =
        byte_count(direction_text) >= 1 && convert(direction_text, &direction, 1);
    uint8_t input[8];
    uint8_t output[8];
    if (!direction_read || byte_count(data) != 8 || direction > 1 || !convert(data, input, 8) ||
        function(direction, input, 8, output, 8) <= 0) {
        write_answer(answer, rejected);
        return;
    }
    write_hex(answer, output, 8);
}

void buffer(const char* data, char* answer, BufferFunction function) {
    const uint32_t count = byte_count(data);
    if (count % 8 != 0) {
        write_answer(answer, rejected);
        return;
    }
    if (count == 0) {
        write_answer(answer, "");
        return;
    }
    try {
        std::vector<uint8_t> input(count);
        std::vector<uint8_t> output(count);
        if (!convert(data, input.data(), count) ||
            function(input.data(), count, output.data(), count) <= 0) {
            write_answer(answer, rejected);
            return;
        }
        write_hex(answer, output.data(), count);
    } catch (const std::bad_alloc&) {
        write_answer(answer, rejected);
    }
}

}  // namespace

extern "C" {

void InitDES(const char* key, char* answer) {
    uint8_t bytes[8];
    write_answer(answer, key_of(key, bytes) && B_InitDES(bytes, 8) > 0 ? accepted : rejected);
}

void InitTripleDES(const char* k1, const char* k2, const char* k3, char* answer) {
    uint8_t b1[8];
    uint8_t b2[8];
    uint8_t b3[8];
    const bool ok = key_of(k1, b1) && key_of(k2, b2) && key_of(k3, b3) &&
                    B_InitTripleDES(b1, 8, b2, 8, b3, 8) > 0;
    write_answer(answer, ok ? accepted : rejected);
}

void InitDESX_KEY(const char* whitening, char* answer) {
    uint8_t bytes[16];
    const uint32_t count = byte_count(whitening);
    const bool ok = (count == 8 || count == 16) && convert(whitening, bytes, count) &&
                    B_InitDESX_KEY(bytes, count) > 0;
    write_answer(answer, ok ? accepted : rejected);
}

void CBC_Init(const char* iv, char* answer) {
    uint8_t bytes[8];
    write_answer(answer, key_of(iv, bytes) && B_CBC_Init(bytes, 8) > 0 ? accepted : rejected);
}

void CalDES(const char* direction, const char* data, char* answer) {
    directed_block(direction, data, answer, B_CalDES);
}
void EncDES(const char* data, char* answer) { single_block(data, answer, B_EncDES); }
void DecDES(const char* data, char* answer) { single_block(data, answer, B_DecDES); }

void CalTripleDES(const char* direction, const char* data, char* answer) {
    directed_block(direction, data, answer, B_CalTripleDES);
}
void EncTripleDES(const char* data, char* answer) { single_block(data, answer, B_EncTripleDES); }
void DecTripleDES(const char* data, char* answer) { single_block(data, answer, B_DecTripleDES); }

void CalDESX(const char* direction, const char* data, char* answer) {
    directed_block(direction, data, answer, B_CalDESX);
}
void EncDESX(const char* data, char* answer) { single_block(data, answer, B_EncDESX); }
void DecDESX(const char* data, char* answer) { single_block(data, answer, B_DecDESX); }

void ECB_Encryption(const char* data, char* answer) { buffer(data, answer, B_ECB_Encryption); }
void ECB_Decryption(const char* data, char* answer) { buffer(data, answer, B_ECB_Decryption); }
void CBC_Encryption(const char* data, char* answer) { buffer(data, answer, B_CBC_Encryption); }
void CBC_Decryption(const char* data, char* answer) { buffer(data, answer, B_CBC_Decryption); }

void ECB_TripleDesEncryption(const char* data, char* answer) {
    buffer(data, answer, B_ECB_TripleDesEncryption);
}
void ECB_TripleDesDecryption(const char* data, char* answer) {
    buffer(data, answer, B_ECB_TripleDesDecryption);
}
void CBC_TripleDesEncryption(const char* data, char* answer) {
    buffer(data, answer, B_CBC_TripleDesEncryption);
}
void CBC_TripleDesDecryption(const char* data, char* answer) {
    buffer(data, answer, B_CBC_TripleDesDecryption);
}

void ECB_DESX_Encryption(const char* data, char* answer) {
    buffer(data, answer, B_ECB_DESX_Encryption);
}
void ECB_DESX_Decryption(const char* data, char* answer) {
    buffer(data, answer, B_ECB_DESX_Decryption);
}
void CBC_DESX_Encryption(const char* data, char* answer) {
    buffer(data, answer, B_CBC_DESX_Encryption);
}
void CBC_DESX_Decryption(const char* data, char* answer) {
    buffer(data, answer, B_CBC_DESX_Decryption);
}

void Info_Version_ciphra(char* answer) { write_answer(answer, version); }

}  // extern "C"
