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
const std::string key = "133457799BBCDFF1";
const std::string k2 = "0E329232EA6D0D73";
const std::string k3 = "1F1F1F1F0E0E0E0E";
const std::string iv = "FEDCBA9876543210";
const std::string block = "0123456789ABCDEF";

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

std::string random_hex(std::mt19937& random, std::size_t bytes) {
    return hex_of(random_bytes(random, bytes));
}

TEST(Calculator, EveryOperationDecryptsWhatItEncrypted) {
    struct Case {
        std::string prefix;
        std::string keys;
        std::size_t bytes;
    };
    const std::vector<Case> cases = {
        {"DES-", key + " ", 8},
        {"DES-ECB-", key + " ", 2048},
        {"DES-CBC-", key + " " + iv + " ", 2048},
        {"3DES-", key + "," + k2 + "," + k3 + ",", 8},
        {"3DES-ECB-", key + ";" + k2 + ";" + k3 + ";", 1024},
        {"3DES-CBC-", key + "\t" + k2 + "\t" + k3 + "\t" + iv + "\t", 24},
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
    EXPECT_EQ(calculate("DES-Encryption", key + " " + block), "85E813540F0AB405");
    uint8_t expected[8];
    const Bytes b1 = bytes_of(key), b2 = bytes_of(k2), b3 = bytes_of(k3), data = bytes_of(block);
    ASSERT_EQ(
        EncTripleDES_HSM(b1.data(), 8, b2.data(), 8, b3.data(), 8, data.data(), 8, expected, 8), 8);
    EXPECT_EQ(calculate("3DES-Encryption", key + " " + k2 + " " + k3 + " " + block),
              hex_of(expected, 8));
}

TEST(Calculator, UnknownNamesAnswerTheErrorText) {
    for (const std::string name :
         {"des-encryption", "DES-ENCRYPTION", "DESX-Encryption", "DESX-CBC-Encryption",
          "DES-Encryption ", "", "AES-Encryption"}) {
        EXPECT_EQ(calculate(name, key + " " + block), error_text) << name;
    }
    std::string buffer(80, '#');
    CC_Calculate(nullptr, (key + " " + block).c_str(), buffer.data());
    EXPECT_STREQ(buffer.c_str(), error_text.c_str());
}

TEST(Calculator, MissingOrBadParametersAnswerTheErrorText) {
    EXPECT_EQ(calculate("3DES-Encryption", key + " " + k2 + " " + block), error_text);
    EXPECT_EQ(calculate("DES-Encryption", key), error_text);
    EXPECT_EQ(calculate("DES-CBC-Encryption", key + " " + block), error_text);
    EXPECT_EQ(calculate("DES-Encryption", ""), error_text);
    EXPECT_EQ(calculate("DES-CBC-Encryption", key + " 0123 " + block), error_text);
    EXPECT_EQ(calculate("DES-Encryption", "133457799BBCDFG1 " + block), error_text);
    // A parameter longer than its limit is refused, not cut.
    EXPECT_EQ(calculate("DES-Encryption", key + "00 " + block), error_text);
    EXPECT_EQ(calculate("DES-Encryption", key + " " + block + "00"), error_text);
    std::string buffer(80, '#');
    CC_Calculate("DES-Encryption", nullptr, buffer.data());
    EXPECT_STREQ(buffer.c_str(), error_text.c_str());
}

TEST(Calculator, DataOfTheWrongLengthAnswersZeroZero) {
    EXPECT_EQ(calculate("DES-ECB-Encryption", key + " " + block.substr(0, 12) + block), "00");
    EXPECT_EQ(calculate("DES-Encryption", key + " " + block.substr(0, 14)), "00");
    EXPECT_EQ(calculate("3DES-CBC-Decryption", key + " " + k2 + " " + k3 + " " + iv + " 0011"),
              "00");
}

TEST(Calculator, LongestDataFillsTheLargestAnswer) {
    std::mt19937 random(16);
    const std::string plain = random_hex(random, 2048);  // 4096 characters
    const std::string cipher = calculate("DES-CBC-Encryption", key + " " + iv + " " + plain, 4096);
    EXPECT_EQ(cipher.size(), 4096u);
    EXPECT_EQ(calculate("DES-CBC-Encryption", key + " " + iv + " " + plain + "00", 4098),
              error_text);
}

TEST(Calculator, AFailedOperationKeepsThePreviousKey) {
    const Bytes plain = bytes_of(block);
    uint8_t before[8], after[8];
    ASSERT_EQ(calculate("DES-Encryption", key + " " + block), "85E813540F0AB405");
    ASSERT_EQ(B_EncDES(plain.data(), 8, before, 8), 8);
    EXPECT_EQ(calculate("DES-Encryption", key.substr(0, 14) + " " + block), error_text);
    ASSERT_EQ(B_EncDES(plain.data(), 8, after, 8), 8);
    EXPECT_EQ(hex_of(after, 8), hex_of(before, 8));
}

TEST(Calculator, KeysAndVectorStayInForceForTheOtherFamilies) {
    std::mt19937 random(17);
    const std::string other_iv = random_hex(random, 8);
    const std::string data = random_hex(random, 16);
    const std::string answer = calculate("DES-CBC-Encryption", key + " " + other_iv + " " + data);
    const Bytes plain = bytes_of(data);
    uint8_t out[16];
    ASSERT_EQ(B_CBC_Encryption(plain.data(), 16, out, 16), 2);
    EXPECT_EQ(hex_of(out, 16), answer);
}

}  // namespace
}  // namespace ciphra_test
