// The byte-buffer family over the module state: keys set once, kept, and used
// by every later call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cipher/ciphra.h"
#include "cipher/fresh_library.h"
#include "cipher/hex_bytes.h"

namespace ciphra_test {
namespace {

const Bytes whitening = bytes_of("00112233445566778899AABBCCDDEEFF");

Bytes des_encrypted(const Bytes& with_key, const Bytes& plain) {
    Bytes out(8);
    EncDES_HSM(with_key.data(), 8, plain.data(), 8, out.data(), 8);
    return out;
}

TEST(ByteBufferState, UntilInitialisedKeysAndVectorAreZeroAndDesxIsRefused) {
    // Set keys in this instance first: the fresh one must not see them.
    ASSERT_EQ(B_InitDES(key_bytes.data(), 8), 1);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    const FreshLibrary fresh;
    const Bytes zero(8);
    Bytes out(8, untouched);
    ASSERT_EQ(CIPHRA_FRESH(fresh, B_EncDES)(block_bytes.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(zero, block_bytes));
    ASSERT_EQ(CIPHRA_FRESH(fresh, B_CBC_Encryption)(block_bytes.data(), 8, out.data(), 8), 1);
    EXPECT_EQ(out, des_encrypted(zero, block_bytes));  // zero key, zero vector
    ASSERT_EQ(CIPHRA_FRESH(fresh, B_EncTripleDES)(block_bytes.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(zero, block_bytes));

    Bytes refused(8, untouched);
    EXPECT_EQ(CIPHRA_FRESH(fresh, B_EncDESX)(block_bytes.data(), 8, refused.data(), 8), 0);
    EXPECT_EQ(CIPHRA_FRESH(fresh, B_ECB_DESX_Encryption)(block_bytes.data(), 8, refused.data(), 8), 0);
    EXPECT_EQ(refused, Bytes(8, untouched));
    char answer[17] = "##";
    CIPHRA_FRESH(fresh, EncDESX)("0123456789ABCDEF", answer);
    EXPECT_STREQ(answer, "00");
}

TEST(ByteBufferState, RejectedInitialisationsKeepThePreviousValues) {
    ASSERT_EQ(B_InitDES(key_bytes.data(), 8), 1);
    EXPECT_EQ(B_InitDES(whitening.data(), 16), 0);
    Bytes out(8);
    ASSERT_EQ(B_EncDES(block_bytes.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(key_bytes, block_bytes));

    ASSERT_EQ(B_InitTripleDES(key_bytes.data(), 8, key_bytes.data(), 8, key_bytes.data(), 8), 1);
    EXPECT_EQ(B_InitTripleDES(k2_bytes.data(), 8, k2_bytes.data(), 7, k2_bytes.data(), 8), 0);
    ASSERT_EQ(B_EncTripleDES(block_bytes.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(out, des_encrypted(key_bytes, block_bytes));

    ASSERT_EQ(B_CBC_Init(iv_bytes.data(), 8), 1);
    EXPECT_EQ(B_CBC_Init(whitening.data(), 16), 0);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    EXPECT_EQ(B_InitDESX_KEY(whitening.data(), 12), 0);
    Bytes expected(8);
    ASSERT_EQ(CBC_DESX_Encryption_HSM(key_bytes.data(), whitening.data(), 16, block_bytes.data(), 8,
                                      expected.data(), 8, iv_bytes.data()),
              8);
    ASSERT_EQ(B_CBC_DESX_Encryption(block_bytes.data(), 8, out.data(), 8), 1);
    EXPECT_EQ(out, expected);
}

TEST(ByteBufferState, DesxUsesTheDesKeyAndAnEightByteWhiteningOnBothSides) {
    const Bytes pre(whitening.begin(), whitening.begin() + 8);
    ASSERT_EQ(B_InitDESX_KEY(pre.data(), 8), 1);
    for (const Bytes& inner : {key_bytes, k2_bytes}) {
        ASSERT_EQ(B_InitDES(inner.data(), 8), 1);
        Bytes ours(8), expected(8);
        ASSERT_EQ(B_CalDESX(1, block_bytes.data(), 8, ours.data(), 8), 1);
        ASSERT_EQ(EncDESX_HSM(inner.data(), 8, pre.data(), 8, block_bytes.data(), 8, expected.data(), 8),
                  0);
        EXPECT_EQ(ours, expected);
        Bytes back(8);
        ASSERT_EQ(B_DecDESX(ours.data(), 8, back.data(), 8), 1);
        EXPECT_EQ(back, block_bytes);
    }
}

// The round keys are derived when a key is set and kept: every way of setting
// keys (byte buffers, hex texts, the calculator) must reach every later call,
// and a new DES key must also reach DESX, whose inner key it is.
struct KeySet {
    Bytes des, k1, k2, k3, whitening, iv;
};

// Every keyed transform of the family, over a buffer that fills more than one
// group of blocks and over single blocks, against the per-call-key functions.
void expect_keys_in_force(const KeySet& keys) {
    std::mt19937 random(13);
    const Bytes text = random_bytes(random, 40);
    const auto w_length = static_cast<uint32_t>(keys.whitening.size());
    Bytes ours(40), theirs(40);
    auto same = [&](int32_t ours_result, uint8_t theirs_result, const char* what) {
        ASSERT_GT(ours_result, 0) << what;
        ASSERT_NE(theirs_result, 0) << what;
        EXPECT_EQ(ours, theirs) << what;
    };
    same(B_ECB_Encryption(text.data(), 40, ours.data(), 40),
         ECB_Encryption_HSM(keys.des.data(), text.data(), 40, theirs.data(), 40), "DES ECB");
    same(B_CBC_Decryption(text.data(), 40, ours.data(), 40),
         CBC_Decryption_HSM(keys.des.data(), text.data(), 40, theirs.data(), 40, keys.iv.data()),
         "DES CBC");
    same(B_ECB_TripleDesDecryption(text.data(), 40, ours.data(), 40),
         ECB_TripleDesDecryption_HSM(keys.k1.data(), 8, keys.k2.data(), 8, keys.k3.data(), 8,
                                     text.data(), 40, theirs.data(), 40),
         "3DES ECB");
    same(B_CBC_TripleDesEncryption(text.data(), 40, ours.data(), 40),
         CBC_TripleDesEncryption_HSM(keys.k1.data(), 8, keys.k2.data(), 8, keys.k3.data(), 8,
                                     text.data(), 40, theirs.data(), 40, keys.iv.data()),
         "3DES CBC");
    same(B_ECB_DESX_Encryption(text.data(), 40, ours.data(), 40),
         ECB_DESX_Encryption_HSM(keys.des.data(), keys.whitening.data(), w_length, text.data(),
                                 40, theirs.data(), 40),
         "DESX ECB");
    same(B_CBC_DESX_Decryption(text.data(), 40, ours.data(), 40),
         CBC_DESX_Decryption_HSM(keys.des.data(), keys.whitening.data(), w_length, text.data(),
                                 40, theirs.data(), 40, keys.iv.data()),
         "DESX CBC");
    std::fill(theirs.begin() + 8, theirs.end(), 0);
    std::fill(ours.begin() + 8, ours.end(), 0);
    same(B_DecDES(text.data(), 8, ours.data(), 8),
         DecDES_HSM(keys.des.data(), 8, text.data(), 8, theirs.data(), 8), "DES block");
    same(B_EncTripleDES(text.data(), 8, ours.data(), 8),
         EncTripleDES_HSM(keys.k1.data(), 8, keys.k2.data(), 8, keys.k3.data(), 8, text.data(), 8,
                          theirs.data(), 8),
         "3DES block");
    same(B_EncDESX(text.data(), 8, ours.data(), 8),
         CalDESX_HSM(1, keys.des.data(), keys.whitening.data(), w_length, text.data(),
                     theirs.data()),
         "DESX block");
}

TEST(ByteBufferState, KeysSetByEveryPathReachEveryLaterCall) {
    using Setter = std::function<void(const KeySet&)>;
    auto status_01 = [](auto&& set) {
        char status[3] = "##";
        set(status);
        EXPECT_STREQ(status, "01");
    };
    const std::vector<std::pair<std::string, Setter>> paths = {
        {"byte buffers",
         [](const KeySet& k) {
             ASSERT_EQ(B_InitDES(k.des.data(), 8), 1);
             ASSERT_EQ(B_InitTripleDES(k.k1.data(), 8, k.k2.data(), 8, k.k3.data(), 8), 1);
             ASSERT_EQ(B_InitDESX_KEY(k.whitening.data(),
                                      static_cast<uint32_t>(k.whitening.size())),
                       1);
             ASSERT_EQ(B_CBC_Init(k.iv.data(), 8), 1);
         }},
        {"hex texts",
         [&](const KeySet& k) {
             status_01([&](char* s) { InitDES(hex_of(k.des).c_str(), s); });
             status_01([&](char* s) {
                 InitTripleDES(hex_of(k.k1).c_str(), hex_of(k.k2).c_str(), hex_of(k.k3).c_str(),
                               s);
             });
             status_01([&](char* s) { InitDESX_KEY(hex_of(k.whitening).c_str(), s); });
             status_01([&](char* s) { CBC_Init(hex_of(k.iv).c_str(), s); });
         }},
        // The calculator sets no whitening key; the hex text does.
        {"calculator",
         [&](const KeySet& k) {
             std::string answer(70, '\0');
             const std::string data = " 0123456789ABCDEF";
             CC_Calculate("DES-CBC-Encryption",
                          (hex_of(k.des) + " " + hex_of(k.iv) + data).c_str(), answer.data());
             EXPECT_EQ(std::string(answer.c_str()).size(), 16u);
             CC_Calculate("3DES-Encryption",
                          (hex_of(k.k1) + " " + hex_of(k.k2) + " " + hex_of(k.k3) + data).c_str(),
                          answer.data());
             EXPECT_EQ(std::string(answer.c_str()).size(), 16u);
             status_01([&](char* s) { InitDESX_KEY(hex_of(k.whitening).c_str(), s); });
         }},
    };
    std::mt19937 random(14);
    auto some_keys = [&](std::size_t whitening_length) {
        return KeySet{random_bytes(random, 8), random_bytes(random, 8), random_bytes(random, 8),
                      random_bytes(random, 8), random_bytes(random, whitening_length),
                      random_bytes(random, 8)};
    };
    for (const auto& [name, set] : paths) {
        SCOPED_TRACE(name);
        for (const std::size_t whitening_length : {16u, 8u, 16u}) {
            KeySet keys = some_keys(whitening_length);
            set(keys);
            expect_keys_in_force(keys);
            // A new DES key alone renews DESX too; a refused one changes nothing.
            keys.des = random_bytes(random, 8);
            ASSERT_EQ(B_InitDES(keys.des.data(), 8), 1);
            EXPECT_EQ(B_InitDESX_KEY(keys.k1.data(), 12), 0);
            EXPECT_EQ(B_InitDES(keys.k1.data(), 7), 0);
            expect_keys_in_force(keys);
        }
    }
}

TEST(ByteBufferBlocks, ResultsAndRejections) {
    ASSERT_EQ(B_InitDES(key_bytes.data(), 8), 1);
    ASSERT_EQ(B_InitTripleDES(key_bytes.data(), 8, k2_bytes.data(), 8, key_bytes.data(), 8), 1);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    Bytes out(16, untouched);
    EXPECT_EQ(B_CalDES(1, block_bytes.data(), 8, out.data(), 16), 8);
    EXPECT_EQ(B_CalTripleDES(0, block_bytes.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(B_CalDESX(1, block_bytes.data(), 8, out.data(), 8), 1);
    EXPECT_EQ(B_EncDESX(block_bytes.data(), 8, out.data(), 8), 1);
    std::fill(out.begin(), out.end(), untouched);
    EXPECT_EQ(B_CalDES(2, block_bytes.data(), 8, out.data(), 8), 0);
    EXPECT_EQ(B_CalTripleDES(2, block_bytes.data(), 8, out.data(), 8), 0);
    EXPECT_EQ(B_CalDESX(-1, block_bytes.data(), 8, out.data(), 8), 0);
    EXPECT_EQ(B_EncDES(block_bytes.data(), 7, out.data(), 8), 0);
    EXPECT_EQ(B_DecTripleDES(block_bytes.data(), 8, out.data(), 7), 0);
    EXPECT_EQ(B_DecDESX(block_bytes.data(), 16, out.data(), 16), 0);
    EXPECT_EQ(out, Bytes(16, untouched));
}

TEST(ByteBufferBuffers, BlockCountsAndRejections) {
    ASSERT_EQ(B_InitDES(key_bytes.data(), 8), 1);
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
    ASSERT_EQ(B_InitDES(key_bytes.data(), 8), 1);
    ASSERT_EQ(B_CBC_Init(iv_bytes.data(), 8), 1);
    Bytes first(8), second(8);
    ASSERT_EQ(B_CBC_Encryption(block_bytes.data(), 8, first.data(), 8), 1);
    ASSERT_EQ(B_CBC_Encryption(block_bytes.data(), 8, second.data(), 8), 1);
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
    ASSERT_EQ(B_InitDES(key_bytes.data(), 8), 1);
    ASSERT_EQ(B_InitTripleDES(key_bytes.data(), 8, k2_bytes.data(), 8, iv_bytes.data(), 8), 1);
    ASSERT_EQ(B_InitDESX_KEY(whitening.data(), 16), 1);
    ASSERT_EQ(B_CBC_Init(iv_bytes.data(), 8), 1);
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
