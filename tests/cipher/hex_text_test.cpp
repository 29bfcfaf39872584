// The hex-text family: answers, rejections, and answer buffers that are never
// written past the length the answer needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "cipher/ciphra.h"
#include "cipher/hex_bytes.h"

namespace ciphra_test {
namespace {


// Calls `function` with an answer buffer of exactly `capacity` bytes followed
// by guard bytes, fails when a guard byte was written or the answer does not
// fit, and answers the text.
std::string answer_in(std::size_t capacity, const std::function<void(char*)>& function) {
    constexpr char guard = '#';
    std::string buffer(capacity + 32, guard);
    function(buffer.data());
    const std::string answer = buffer.c_str();
    EXPECT_LT(answer.size(), capacity) << "answer longer than its documented capacity";
    EXPECT_EQ(buffer.substr(capacity), std::string(32, guard)) << "written past the capacity";
    return answer;
}

std::string status_of(const std::function<void(char*)>& function) { return answer_in(3, function); }

std::string block_of(const std::function<void(char*)>& function) { return answer_in(17, function); }

// The documented capacity of a buffer function's answer.
std::size_t buffer_capacity(const std::string& data) {
    return std::max<std::size_t>(2 * (data.size() / 2) + 1, 3);
}

std::string buffer_answer(void (*function)(const char*, char*), const std::string& data) {
    return answer_in(buffer_capacity(data), [&](char* a) { function(data.c_str(), a); });
}

TEST(HexTextInit, KeyLengthsAccordingToByteCount) {
    EXPECT_EQ(status_of([&](char* a) { InitDES((key_hex + "7").c_str(), a); }), "01");
    EXPECT_EQ(status_of([&](char* a) { InitDES(key_hex.substr(0, 15).c_str(), a); }), "00");
    EXPECT_EQ(status_of([&](char* a) { InitDES("", a); }), "00");
    EXPECT_EQ(status_of([&](char* a) { InitDESX_KEY(key_hex.c_str(), a); }), "01");
    EXPECT_EQ(status_of([&](char* a) { InitDESX_KEY((key_hex + k2_hex).c_str(), a); }), "01");
    EXPECT_EQ(status_of([&](char* a) { InitDESX_KEY((key_hex + key_hex.substr(0, 8)).c_str(), a); }), "00");
    EXPECT_EQ(status_of([&](char* a) { CBC_Init(iv_hex.c_str(), a); }), "01");
    EXPECT_EQ(status_of([&](char* a) { CBC_Init((iv_hex + iv_hex).c_str(), a); }), "00");
    EXPECT_EQ(
        status_of([&](char* a) { InitTripleDES(key_hex.c_str(), k2_hex.c_str(), key_hex.c_str(), a); }),
        "01");
    EXPECT_EQ(status_of([&](char* a) {
                  InitTripleDES(key_hex.c_str(), k2_hex.substr(0, 14).c_str(), key_hex.c_str(), a);
              }),
              "00");
}

// A text with a character that is not a hexadecimal digit inside its bytes is
// refused, and the key held before stays in force.
TEST(HexTextInit, NonDigitsAreRefusedAndKeepThePreviousKey) {
    ASSERT_EQ(status_of([&](char* a) { InitDES(key_hex.c_str(), a); }), "01");
    const std::string encrypted = block_of([&](char* a) { EncDES(block_hex.c_str(), a); });
    EXPECT_EQ(status_of([&](char* a) { InitDES("133457799BBCDFG1", a); }), "00");
    EXPECT_EQ(status_of([&](char* a) { InitDES("1334 7799BBCDFF1", a); }), "00");
    EXPECT_EQ(block_of([&](char* a) { EncDES(block_hex.c_str(), a); }), encrypted);

    // Sixteen whitening bytes with a bad digit in the second half must not
    // pass as an 8-byte whitening key.
    EXPECT_EQ(status_of([&](char* a) { InitDESX_KEY((key_hex + "0E329232EA6D0DZ3").c_str(), a); }),
              "00");
}

TEST(HexTextBlocks, DirectionAndDataChecks) {
    ASSERT_EQ(status_of([&](char* a) { InitDES(key_hex.c_str(), a); }), "01");
    const std::string encrypted = block_of([&](char* a) { EncDES(block_hex.c_str(), a); });
    EXPECT_EQ(encrypted, "85E813540F0AB405");
    EXPECT_EQ(block_of([&](char* a) { CalDES("01", block_hex.c_str(), a); }), encrypted);
    EXPECT_EQ(block_of([&](char* a) { CalDES("00", encrypted.c_str(), a); }), block_hex);
    EXPECT_EQ(block_of([&](char* a) { DecDES(encrypted.c_str(), a); }), block_hex);
    EXPECT_EQ(block_of([&](char* a) { CalDES("02", block_hex.c_str(), a); }), "00");
    EXPECT_EQ(block_of([&](char* a) { CalDES("0", block_hex.c_str(), a); }), "00");
    EXPECT_EQ(block_of([&](char* a) { CalDES("0x", block_hex.c_str(), a); }), "00");
    EXPECT_EQ(block_of([&](char* a) { CalDES("01", block_hex.substr(0, 14).c_str(), a); }), "00");
    EXPECT_EQ(block_of([&](char* a) { CalDES("01", (block_hex + block_hex).c_str(), a); }), "00");
    EXPECT_EQ(block_of([&](char* a) { EncDES("0123456789ABCDEX", a); }), "00");
    // Lower case digits are read; the answer is in upper case.
    EXPECT_EQ(block_of([&](char* a) { EncDES("0123456789abcdef", a); }), encrypted);
}

TEST(HexTextBuffers, LengthsAndRejections) {
    ASSERT_EQ(status_of([&](char* a) { InitDES(key_hex.c_str(), a); }), "01");
    std::mt19937 random(13);
    const std::string data = random_hex(random, 24);
    const std::string encrypted = buffer_answer(ECB_Encryption, data);
    EXPECT_EQ(encrypted.size(), 48u);
    EXPECT_EQ(buffer_answer(ECB_Encryption, data.substr(0, 40)), "00");
    EXPECT_EQ(buffer_answer(ECB_Encryption, ""), "");
    // A trailing odd digit belongs to no byte.
    EXPECT_EQ(buffer_answer(ECB_Encryption, data + "F"), encrypted);
    // A bad digit after two whole blocks must not pass as a 16-byte buffer.
    std::string bad = data;
    bad[33] = 'g';
    EXPECT_EQ(buffer_answer(ECB_Encryption, bad), "00");
    bad = data;
    bad[0] = '-';
    EXPECT_EQ(buffer_answer(CBC_Decryption, bad), "00");
}

TEST(HexTextBuffers, DecryptionGivesBackThePlainTextInEveryMode) {
    ASSERT_EQ(status_of([&](char* a) { InitDES(key_hex.c_str(), a); }), "01");
    ASSERT_EQ(
        status_of([&](char* a) { InitTripleDES(key_hex.c_str(), k2_hex.c_str(), iv_hex.c_str(), a); }),
        "01");
    ASSERT_EQ(status_of([&](char* a) { InitDESX_KEY((k2_hex + iv_hex).c_str(), a); }), "01");
    ASSERT_EQ(status_of([&](char* a) { CBC_Init(iv_hex.c_str(), a); }), "01");
    using Function = void (*)(const char*, char*);
    const std::vector<std::pair<Function, Function>> buffers = {
        {ECB_Encryption, ECB_Decryption},
        {CBC_Encryption, CBC_Decryption},
        {ECB_TripleDesEncryption, ECB_TripleDesDecryption},
        {CBC_TripleDesEncryption, CBC_TripleDesDecryption},
        {ECB_DESX_Encryption, ECB_DESX_Decryption},
        {CBC_DESX_Encryption, CBC_DESX_Decryption},
        {EncDES, DecDES},
        {EncTripleDES, DecTripleDES},
        {EncDESX, DecDESX},
    };
    std::mt19937 random(14);
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        const std::string plain = random_hex(random, i < 6 ? 2048 : 8);
        const std::string cipher = buffer_answer(buffers[i].first, plain);
        ASSERT_EQ(cipher.size(), plain.size()) << i;
        EXPECT_NE(cipher, plain) << i;
        EXPECT_EQ(buffer_answer(buffers[i].second, cipher), plain) << i;
    }
    const std::string by_direction = block_of([&](char* a) { CalDESX("01", block_hex.c_str(), a); });
    EXPECT_EQ(by_direction, buffer_answer(EncDESX, block_hex));
    EXPECT_EQ(block_of([&](char* a) { CalTripleDES("00", by_direction.c_str(), a); }),
              buffer_answer(DecTripleDES, by_direction));
}

TEST(HexTextVersion, AnswersItsVersion) {
    EXPECT_EQ(answer_in(4, [](char* a) { Info_Version_ciphra(a); }), "909");
}

}  // namespace
}  // namespace ciphra_test
