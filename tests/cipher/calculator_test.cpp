// CC_Calculate: operations by name, their parameters, and the error answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "cipher/ciphra.h"
#include "cipher/hex_bytes.h"

namespace ciphra_test {
namespace {

const std::string error_text =
    "!ERROR ! => ciphra_CryptographicalCalculator [Function not supported]";

// Runs one operation with an answer buffer of exactly the documented size
// (70 bytes, or the data's length and one when longer) and guard bytes after.
std::string calculate(const std::string& operation, const std::string& parameters,
                      std::size_t data_length = 16) {
    const std::size_t capacity = std::max<std::size_t>(70, data_length + 1);
    std::string buffer(capacity + 32, '#');
    CC_Calculate(operation.c_str(), parameters.c_str(), buffer.data());
    EXPECT_EQ(buffer.substr(capacity), std::string(32, '#')) << "written past the answer";
    return buffer.c_str();
}

TEST(Calculator, EveryOperationDecryptsWhatItEncrypted) {
    struct Case {
        std::string prefix;
        std::string keys;
        std::size_t bytes;
    };
    const std::vector<Case> cases = {
        {"DES-", key_hex + " ", 8},
        {"DES-ECB-", key_hex + " ", 2048},
        {"DES-CBC-", key_hex + " " + iv_hex + " ", 2048},
        {"3DES-", key_hex + "," + k2_hex + "," + k3_hex + ",", 8},
        {"3DES-ECB-", key_hex + ";" + k2_hex + ";" + k3_hex + ";", 1024},
        {"3DES-CBC-", key_hex + "\t" + k2_hex + "\t" + k3_hex + "\t" + iv_hex + "\t", 24},
    };
    std::mt19937 random(15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const std::string plain = random_hex(random, c.bytes);
        const std::string cipher = calculate(c.prefix + "Encryption", c.keys + plain, plain.size());
        ASSERT_EQ(cipher.size(), plain.size());
        EXPECT_NE(cipher, plain);
        EXPECT_EQ(calculate(c.prefix + "Decryption", c.keys + cipher, plain.size()), plain);
    }
    // Single DES under the key, and triple DES with its keys in their order.
    EXPECT_EQ(calculate("DES-Encryption", key_hex + " " + block_hex), "85E813540F0AB405");
    uint8_t expected[8];
    const Bytes b1 = bytes_of(key_hex), b2 = bytes_of(k2_hex), b3 = bytes_of(k3_hex), data = bytes_of(block_hex);
    ASSERT_EQ(
        EncTripleDES_HSM(b1.data(), 8, b2.data(), 8, b3.data(), 8, data.data(), 8, expected, 8), 8);
    EXPECT_EQ(calculate("3DES-Encryption", key_hex + " " + k2_hex + " " + k3_hex + " " + block_hex),
              hex_of(expected, 8));
}

TEST(Calculator, UnknownNamesAnswerTheErrorText) {
    for (const std::string name :
         {"des-encryption", "DES-ENCRYPTION", "DESX-Encryption", "DESX-CBC-Encryption",
          "DES-Encryption ", "", "AES-Encryption"}) {
        EXPECT_EQ(calculate(name, key_hex + " " + block_hex), error_text) << name;
    }
    std::string buffer(80, '#');
    CC_Calculate(nullptr, (key_hex + " " + block_hex).c_str(), buffer.data());
    EXPECT_STREQ(buffer.c_str(), error_text.c_str());
}

TEST(Calculator, MissingOrBadParametersAnswerTheErrorText) {
    EXPECT_EQ(calculate("3DES-Encryption", key_hex + " " + k2_hex + " " + block_hex), error_text);
    EXPECT_EQ(calculate("DES-Encryption", key_hex), error_text);
    EXPECT_EQ(calculate("DES-CBC-Encryption", key_hex + " " + block_hex), error_text);
    EXPECT_EQ(calculate("DES-Encryption", ""), error_text);
    EXPECT_EQ(calculate("DES-CBC-Encryption", key_hex + " 0123 " + block_hex), error_text);
    EXPECT_EQ(calculate("DES-Encryption", "133457799BBCDFG1 " + block_hex), error_text);
    // A parameter longer than its limit is refused, not cut.
    EXPECT_EQ(calculate("DES-Encryption", key_hex + "00 " + block_hex), error_text);
    EXPECT_EQ(calculate("DES-Encryption", key_hex + " " + block_hex + "00"), error_text);
    std::string buffer(80, '#');
    CC_Calculate("DES-Encryption", nullptr, buffer.data());
    EXPECT_STREQ(buffer.c_str(), error_text.c_str());
}

TEST(Calculator, DataOfTheWrongLengthAnswersZeroZero) {
    EXPECT_EQ(calculate("DES-ECB-Encryption", key_hex + " " + block_hex.substr(0, 12) + block_hex), "00");
    EXPECT_EQ(calculate("DES-Encryption", key_hex + " " + block_hex.substr(0, 14)), "00");
    EXPECT_EQ(calculate("3DES-CBC-Decryption", key_hex + " " + k2_hex + " " + k3_hex + " " + iv_hex + " 0011"),
              "00");
}

TEST(Calculator, LongestDataFillsTheLargestAnswer) {
    std::mt19937 random(16);
    const std::string plain = random_hex(random, 2048);  // 4096 characters
    const std::string cipher = calculate("DES-CBC-Encryption", key_hex + " " + iv_hex + " " + plain, 4096);
    EXPECT_EQ(cipher.size(), 4096u);
    EXPECT_EQ(calculate("DES-CBC-Encryption", key_hex + " " + iv_hex + " " + plain + "00", 4098),
              error_text);
}

TEST(Calculator, AFailedOperationKeepsThePreviousKey) {
    const Bytes plain = bytes_of(block_hex);
    uint8_t before[8], after[8];
    ASSERT_EQ(calculate("DES-Encryption", key_hex + " " + block_hex), "85E813540F0AB405");
    ASSERT_EQ(B_EncDES(plain.data(), 8, before, 8), 8);
    EXPECT_EQ(calculate("DES-Encryption", key_hex.substr(0, 14) + " " + block_hex), error_text);
    ASSERT_EQ(B_EncDES(plain.data(), 8, after, 8), 8);
    EXPECT_EQ(hex_of(after, 8), hex_of(before, 8));
}

TEST(Calculator, KeysAndVectorStayInForceForTheOtherFamilies) {
    std::mt19937 random(17);
    const std::string other_iv = random_hex(random, 8);
    const std::string data = random_hex(random, 16);
    const std::string answer = calculate("DES-CBC-Encryption", key_hex + " " + other_iv + " " + data);
    const Bytes plain = bytes_of(data);
    uint8_t out[16];
    ASSERT_EQ(B_CBC_Encryption(plain.data(), 16, out, 16), 2);
    EXPECT_EQ(hex_of(out, 16), answer);
}

}  // namespace
}  // namespace ciphra_test
