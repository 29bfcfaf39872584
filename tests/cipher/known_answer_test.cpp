// The published known answers, through every family of the library.
#include <gtest/gtest.h>

#include <string>

#include "cipher/ciphra.h"
#include "cipher/hex_bytes.h"
#include "cipher/published_vectors.h"

namespace ciphra_test {
namespace {

// Runs published DES, FIPS 81 and triple DES answers through four ways of calling the library:
// functions that get the keys with each call, byte-buffer and hex-text functions that use keys
// stored by an earlier init, and a calculator that reads keys and data from one text. Expected
// values are kept as hex, so binary results pass through hex_of before they are compared. Hex-text
// functions are called through the helper here, which owns the answer buffer. In the stored-key
// tests the init calls must come first, because the later calls name no key.
std::string answer_of(void (*function)(const char*, char*), const std::string& data) {
    // A 16-digit input gets 35 characters, enough for an answer of the same length and its closing
    // NUL.
    std::string answer(2 * data.size() + 3, '\0');
    function(data.c_str(), answer.data());
    // Going through c_str() cuts the string at its first NUL. The buffer itself would keep its
    // zero filling and never equal a 16-digit expected text.
    return answer.c_str();
}

TEST(KnownAnswers, DesTablesThroughPerCallKeys) {
    for (const KnownAnswer& v : des_known_answers()) {
        SCOPED_TRACE("key " + v.key + " plain " + v.plain);
        const Bytes key = bytes_of(v.key), plain = bytes_of(v.plain), cipher = bytes_of(v.cipher);
        uint8_t out[8];
        // The four calls of a round share one output block. ASSERT ends the test when a result is
        // wrong, so a refused call is not followed by a comparison with what an earlier call left
        // there.
        ASSERT_EQ(EncDES_HSM(key.data(), 8, plain.data(), 8, out, 8), 8);
        EXPECT_EQ(hex_of(out, 8), v.cipher);
        // Direction 0 decrypts. This function takes no lengths, so the key, the input and the
        // output must each have 8 bytes.
        ASSERT_EQ(CalDES_HSM(0, key.data(), cipher.data(), out), 8);
        EXPECT_EQ(hex_of(out, 8), v.plain);
        // Three equal keys make triple DES single DES.
        ASSERT_EQ(
            EncTripleDES_HSM(key.data(), 8, key.data(), 8, key.data(), 8, plain.data(), 8, out, 8),
            8);
        EXPECT_EQ(hex_of(out, 8), v.cipher);
        ASSERT_EQ(
            DecTripleDES_HSM(key.data(), 8, key.data(), 8, key.data(), 8, cipher.data(), 8, out, 8),
            8);
        EXPECT_EQ(hex_of(out, 8), v.plain);
    }
}

TEST(KnownAnswers, DesTablesThroughByteBuffers) {
    for (const KnownAnswer& v : des_known_answers()) {
        SCOPED_TRACE("key " + v.key + " plain " + v.plain);
        const Bytes key = bytes_of(v.key), plain = bytes_of(v.plain), cipher = bytes_of(v.cipher);
        uint8_t out[8];
        ASSERT_EQ(B_InitDES(key.data(), 8), 1);
        ASSERT_EQ(B_EncDES(plain.data(), 8, out, 8), 8);
        EXPECT_EQ(hex_of(out, 8), v.cipher);
        ASSERT_EQ(B_DecDES(cipher.data(), 8, out, 8), 8);
        EXPECT_EQ(hex_of(out, 8), v.plain);
        // With three equal keys the middle decryption undoes the first encryption and one DES
        // encryption is left, so the single DES table serves here too.
        ASSERT_EQ(B_InitTripleDES(key.data(), 8, key.data(), 8, key.data(), 8), 1);
        ASSERT_EQ(B_CalTripleDES(1, plain.data(), 8, out, 8), 8);
        EXPECT_EQ(hex_of(out, 8), v.cipher);
    }
}

TEST(KnownAnswers, DesTablesThroughHexTexts) {
    // Room for two status digits and the closing NUL; an accepted init answers 01.
    char status[3];
    for (const KnownAnswer& v : des_known_answers()) {
        SCOPED_TRACE("key " + v.key + " plain " + v.plain);
        InitDES(v.key.c_str(), status);
        ASSERT_STREQ(status, "01");
        EXPECT_EQ(answer_of(EncDES, v.plain), v.cipher);
        EXPECT_EQ(answer_of(DecDES, v.cipher), v.plain);
        InitTripleDES(v.key.c_str(), v.key.c_str(), v.key.c_str(), status);
        ASSERT_STREQ(status, "01");
        EXPECT_EQ(answer_of(EncTripleDES, v.plain), v.cipher);
        EXPECT_EQ(answer_of(DecTripleDES, v.cipher), v.plain);
    }
}

TEST(KnownAnswers, Fips81ThroughPerCallKeys) {
    const Bytes key = bytes_of(fips81_key), iv = bytes_of(fips81_iv);
    const Bytes plain = bytes_of(fips81_plain);
    const Bytes ecb = bytes_of(fips81_ecb), cbc = bytes_of(fips81_cbc);
    Bytes out(24);
    // The per-call functions are held only to a non-zero answer, while the byte-buffer functions
    // in the next test must answer the number of blocks, 24 / 8 = 3.
    ASSERT_NE(ECB_Encryption_HSM(key.data(), plain.data(), 24, out.data(), 24), 0);
    EXPECT_EQ(hex_of(out), fips81_ecb);
    ASSERT_NE(ECB_Decryption_HSM(key.data(), ecb.data(), 24, out.data(), 24), 0);
    EXPECT_EQ(hex_of(out), fips81_plain);
    ASSERT_NE(CBC_Encryption_HSM(key.data(), plain.data(), 24, out.data(), 24, iv.data()), 0);
    EXPECT_EQ(hex_of(out), fips81_cbc);
    ASSERT_NE(CBC_Decryption_HSM(key.data(), cbc.data(), 24, out.data(), 24, iv.data()), 0);
    EXPECT_EQ(hex_of(out), fips81_plain);
}

TEST(KnownAnswers, Fips81ThroughByteBuffers) {
    const Bytes key = bytes_of(fips81_key), iv = bytes_of(fips81_iv);
    const Bytes plain = bytes_of(fips81_plain), cbc = bytes_of(fips81_cbc);
    Bytes out(24);
    ASSERT_EQ(B_InitDES(key.data(), 8), 1);
    ASSERT_EQ(B_CBC_Init(iv.data(), 8), 1);
    ASSERT_EQ(B_ECB_Encryption(plain.data(), 24, out.data(), 24), 3);
    EXPECT_EQ(hex_of(out), fips81_ecb);
    ASSERT_EQ(B_CBC_Encryption(plain.data(), 24, out.data(), 24), 3);
    EXPECT_EQ(hex_of(out), fips81_cbc);
    // The vector was set once, before the encryption. Decryption must start from that same vector,
    // so the encryption may not leave its last cipher block behind as the vector for the next
    // call.
    ASSERT_EQ(B_CBC_Decryption(cbc.data(), 24, out.data(), 24), 3);
    EXPECT_EQ(hex_of(out), fips81_plain);
}

TEST(KnownAnswers, Fips81ThroughHexTextsAndCalculator) {
    char status[3];
    InitDES(fips81_key, status);
    ASSERT_STREQ(status, "01");
    CBC_Init(fips81_iv, status);
    ASSERT_STREQ(status, "01");
    EXPECT_EQ(answer_of(ECB_Encryption, fips81_plain), fips81_ecb);
    EXPECT_EQ(answer_of(ECB_Decryption, fips81_ecb), fips81_plain);
    EXPECT_EQ(answer_of(CBC_Encryption, fips81_plain), fips81_cbc);
    EXPECT_EQ(answer_of(CBC_Decryption, fips81_cbc), fips81_plain);

    std::string answer(100, '\0');
    const std::string key = fips81_key, iv = fips81_iv;
    // The calculator gets the name of the operation and one text holding the key, then the vector
    // if the mode has one, then the data.
    CC_Calculate("DES-ECB-Encryption", (key + " " + fips81_plain).c_str(), answer.data());
    EXPECT_STREQ(answer.c_str(), fips81_ecb);
    // Commas part the fields here and spaces do so in the neighbouring calls; both forms must be
    // read alike.
    CC_Calculate("DES-CBC-Encryption", (key + "," + iv + "," + fips81_plain).c_str(),
                 answer.data());
    EXPECT_STREQ(answer.c_str(), fips81_cbc);
    CC_Calculate("DES-CBC-Decryption", (key + " " + iv + " " + fips81_cbc).c_str(), answer.data());
    EXPECT_STREQ(answer.c_str(), fips81_plain);
}

TEST(KnownAnswers, TripleDesExampleInEveryFamily) {
    const Bytes k1 = bytes_of(sp80067_k1), k2 = bytes_of(sp80067_k2), k3 = bytes_of(sp80067_k3);
    const Bytes plain = bytes_of(sp80067_plain), cipher = bytes_of(sp80067_cipher);
    Bytes out(24);

    // The first stage is plain DES under K1: the keys are taken in their order.
    ASSERT_EQ(EncDES_HSM(k1.data(), 8, plain.data(), 8, out.data(), 8), 8);
    EXPECT_EQ(hex_of(out.data(), 8), sp80067_first_stage);

    ASSERT_NE(ECB_TripleDesEncryption_HSM(k1.data(), 8, k2.data(), 8, k3.data(), 8, plain.data(),
                                          24, out.data(), 24),
              0);
    EXPECT_EQ(hex_of(out), sp80067_cipher);
    ASSERT_NE(ECB_TripleDesDecryption_HSM(k1.data(), 8, k2.data(), 8, k3.data(), 8, cipher.data(),
                                          24, out.data(), 24),
              0);
    EXPECT_EQ(hex_of(out), sp80067_plain);

    ASSERT_EQ(B_InitTripleDES(k1.data(), 8, k2.data(), 8, k3.data(), 8), 1);
    ASSERT_EQ(B_ECB_TripleDesEncryption(plain.data(), 24, out.data(), 24), 3);
    EXPECT_EQ(hex_of(out), sp80067_cipher);

    char status[3];
    InitTripleDES(sp80067_k1, sp80067_k2, sp80067_k3, status);
    ASSERT_STREQ(status, "01");
    EXPECT_EQ(answer_of(ECB_TripleDesEncryption, sp80067_plain), sp80067_cipher);
    EXPECT_EQ(answer_of(ECB_TripleDesDecryption, sp80067_cipher), sp80067_plain);

    std::string answer(100, '\0');
    // The first key is made a std::string because two C strings cannot be joined with +.
    const std::string keys = std::string(sp80067_k1) + " " + sp80067_k2 + " " + sp80067_k3;
    CC_Calculate("3DES-ECB-Encryption", (keys + " " + sp80067_plain).c_str(), answer.data());
    EXPECT_STREQ(answer.c_str(), sp80067_cipher);
    // This operation name carries no mode, and its data is one block of 16 digits instead of the
    // 24-byte text.
    CC_Calculate("3DES-Decryption", (keys + " A826FD8CE53B855F").c_str(), answer.data());
    EXPECT_STREQ(answer.c_str(), "5468652071756663");
}

}  // namespace
}  // namespace ciphra_test
