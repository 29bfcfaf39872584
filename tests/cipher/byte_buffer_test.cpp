// The byte-buffer family over the module state: keys set once, kept, and used
// by every later call.
#include <gtest/gtest.h>

#include <random>

#include "cipher/ciphra.h"
#include "cipher/fresh_library.h"
#include "cipher/hex_bytes.h"

namespace ciphra_test {
namespace {

constexpr uint8_t untouched = 0xA5;
const Bytes key = bytes_of("133457799BBCDFF1");
const Bytes other_key = bytes_of("0E329232EA6D0D73");
const Bytes whitening = bytes_of("00112233445566778899AABBCCDDEEFF");
const Bytes iv = bytes_of("FEDCBA9876543210");
const Bytes block = bytes_of("0123456789ABCDEF");

Bytes des_encrypted(const Bytes& with_key, const Bytes& plain) {
    Bytes out(8);
    EncDES_HSM(with_key.data(), 8, plain.data(), 8, out.data(), 8);
    return out;
}

TEST(ByteBufferState, UntilInitialisedKeysAndVectorAreZeroAndDesxIsRefused) {
    // Set keys in this instance first: the fresh one must not see them.
    ASSERT_EQ(B_InitDES(key.data(), 8), 1);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    const FreshLibrary fresh;
    const Bytes zero(8);
    Bytes out(8, untouched);
    ASSERT_EQ(CIPHRA_FRESH(fresh, B_EncDES)(block.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(zero, block));
    ASSERT_EQ(CIPHRA_FRESH(fresh, B_CBC_Encryption)(block.data(), 8, out.data(), 8), 1);
    EXPECT_EQ(out, des_encrypted(zero, block));  // zero key, zero vector
    ASSERT_EQ(CIPHRA_FRESH(fresh, B_EncTripleDES)(block.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(zero, block));

    Bytes refused(8, untouched);
    EXPECT_EQ(CIPHRA_FRESH(fresh, B_EncDESX)(block.data(), 8, refused.data(), 8), 0);
    EXPECT_EQ(CIPHRA_FRESH(fresh, B_ECB_DESX_Encryption)(block.data(), 8, refused.data(), 8), 0);
    EXPECT_EQ(refused, Bytes(8, untouched));
    char answer[17] = "##";
    CIPHRA_FRESH(fresh, EncDESX)("0123456789ABCDEF", answer);
    EXPECT_STREQ(answer, "00");
}

TEST(ByteBufferState, RejectedInitialisationsKeepThePreviousValues) {
    ASSERT_EQ(B_InitDES(key.data(), 8), 1);
    EXPECT_EQ(B_InitDES(whitening.data(), 16), 0);
    Bytes out(8);
    ASSERT_EQ(B_EncDES(block.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(key, block));

    ASSERT_EQ(B_InitTripleDES(key.data(), 8, key.data(), 8, key.data(), 8), 1);
    EXPECT_EQ(B_InitTripleDES(other_key.data(), 8, other_key.data(), 7, other_key.data(), 8), 0);
    ASSERT_EQ(B_EncTripleDES(block.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(key, block));

    ASSERT_EQ(B_CBC_Init(iv.data(), 8), 1);
    EXPECT_EQ(B_CBC_Init(whitening.data(), 16), 0);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    EXPECT_EQ(B_InitDESX_KEY(whitening.data(), 12), 0);
    Bytes expected(8);
    ASSERT_EQ(CBC_DESX_Encryption_HSM(key.data(), whitening.data(), 16, block.data(), 8,
                                      expected.data(), 8, iv.data()),
              8);
    ASSERT_EQ(B_CBC_DESX_Encryption(block.data(), 8, out.data(), 8), 1);
    EXPECT_EQ(out, expected);
}

TEST(ByteBufferState, DesxUsesTheDesKeyAndAnEightByteWhiteningOnBothSides) {
    const Bytes pre(whitening.begin(), whitening.begin() + 8);
    ASSERT_EQ(B_InitDESX_KEY(pre.data(), 8), 1);
    for (const Bytes& inner : {key, other_key}) {
        ASSERT_EQ(B_InitDES(inner.data(), 8), 1);
        Bytes ours(8), expected(8);
        ASSERT_EQ(B_CalDESX(1, block.data(), 8, ours.data(), 8), 1);
        ASSERT_EQ(EncDESX_HSM(inner.data(), 8, pre.data(), 8, block.data(), 8, expected.data(), 8),
                  0);
        EXPECT_EQ(ours, expected);
        Bytes back(8);
        ASSERT_EQ(B_DecDESX(ours.data(), 8, back.data(), 8), 1);
        EXPECT_EQ(back, block);
    }
}

TEST(ByteBufferBlocks, ResultsAndRejections) {
    ASSERT_EQ(B_InitDES(key.data(), 8), 1);
    ASSERT_EQ(B_InitTripleDES(key.data(), 8, other_key.data(), 8, key.data(), 8), 1);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    Bytes out(16, untouched);
    EXPECT_EQ(B_CalDES(1, block.data(), 8, out.data(), 16), 8);
    EXPECT_EQ(B_CalTripleDES(0, block.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(B_CalDESX(1, block.data(), 8, out.data(), 8), 1);
    EXPECT_EQ(B_EncDESX(block.data(), 8, out.data(), 8), 1);
    std::fill(out.begin(), out.end(), untouched);
    EXPECT_EQ(B_CalDES(2, block.data(), 8, out.data(), 8), 0);
    EXPECT_EQ(B_CalTripleDES(2, block.data(), 8, out.data(), 8), 0);
    EXPECT_EQ(B_CalDESX(-1, block.data(), 8, out.data(), 8), 0);
    EXPECT_EQ(B_EncDES(block.data(), 7, out.data(), 8), 0);
    EXPECT_EQ(B_DecTripleDES(block.data(), 8, out.data(), 7), 0);
    EXPECT_EQ(B_DecDESX(block.data(), 16, out.data(), 16), 0);
    EXPECT_EQ(out, Bytes(16, untouched));
}

TEST(ByteBufferBuffers, BlockCountsAndRejections) {
    ASSERT_EQ(B_InitDES(key.data(), 8), 1);
    std::mt19937 random(11);
    const Bytes plain = random_bytes(random, 256);
    Bytes out(256, untouched);
    EXPECT_EQ(B_ECB_Encryption(plain.data(), 20, out.data(), 24), 0);
    EXPECT_EQ(B_ECB_Encryption(plain.data(), 24, out.data(), 16), 0);
    EXPECT_EQ(out, Bytes(256, untouched));
    EXPECT_EQ(B_ECB_Encryption(plain.data(), 0, out.data(), 0), 0);
    EXPECT_EQ(out, Bytes(256, untouched));
    EXPECT_EQ(B_ECB_Encryption(plain.data(), 24, out.data(), 24), 3);
    EXPECT_EQ(Bytes(out.begin() + 24, out.end()), Bytes(232, untouched));
    // 256 bytes are 32 blocks, not a rejection.
    EXPECT_EQ(B_CBC_Encryption(plain.data(), 256, out.data(), 256), 32);
}

TEST(ByteBufferBuffers, CbcStartsFromTheModuleVectorEveryCall) {
    ASSERT_EQ(B_InitDES(key.data(), 8), 1);
    ASSERT_EQ(B_CBC_Init(iv.data(), 8), 1);
    Bytes first(8), second(8);
    ASSERT_EQ(B_CBC_Encryption(block.data(), 8, first.data(), 8), 1);
    ASSERT_EQ(B_CBC_Encryption(block.data(), 8, second.data(), 8), 1);
    EXPECT_EQ(first, second);
}

TEST(ByteBufferBuffers, DecryptionGivesBackThePlainText) {
    using Function = int32_t (*)(const uint8_t*, uint32_t, uint8_t*, uint32_t);
    const std::vector<std::pair<Function, Function>> pairs = {
        {B_ECB_Encryption, B_ECB_Decryption},
        {B_CBC_Encryption, B_CBC_Decryption},
        {B_ECB_TripleDesEncryption, B_ECB_TripleDesDecryption},
        {B_CBC_TripleDesEncryption, B_CBC_TripleDesDecryption},
        {B_ECB_DESX_Encryption, B_ECB_DESX_Decryption},
        {B_CBC_DESX_Encryption, B_CBC_DESX_Decryption},
        {B_EncDES, B_DecDES},
        {B_EncTripleDES, B_DecTripleDES},
        {B_EncDESX, B_DecDESX},
    };
    ASSERT_EQ(B_InitDES(key.data(), 8), 1);
    ASSERT_EQ(B_InitTripleDES(key.data(), 8, other_key.data(), 8, iv.data(), 8), 1);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    ASSERT_EQ(B_CBC_Init(iv.data(), 8), 1);
    std::mt19937 random(12);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const uint32_t length = i < 6 ? 96 : 8;
        const Bytes plain = random_bytes(random, length);
        Bytes cipher(length), back(length);
        ASSERT_GT(pairs[i].first(plain.data(), length, cipher.data(), length), 0) << i;
        ASSERT_GT(pairs[i].second(cipher.data(), length, back.data(), length), 0) << i;
        EXPECT_NE(cipher, plain) << i;
        EXPECT_EQ(back, plain) << i;
    }
}

}  // namespace
}  // namespace ciphra_test
