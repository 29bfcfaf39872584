// ciphra against an independent implementation, OpenSSL's libcrypto, on random
// keys, whitening keys, vectors and texts. Single DES and DESX live in OpenSSL's
// legacy provider; without it those comparisons are skipped, not failed.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "cipher/ciphra.h"
#include "cipher/hex_bytes.h"

namespace ciphra_test {
namespace {

// Compares the library with OpenSSL on seeded random input, so that a failing round comes back on
// the next run. The helper openssl() does one complete cipher call without padding and returns its
// bytes, or nothing if it could not. Each test draws keys and text from the fixture's generator,
// calls the library and compares the two results. Tests that need DES-CBC or DESX-CBC sit on a
// second fixture, which first tries such a call and skips the test if it does not work. Small
// deleters hand the OpenSSL objects back on every way out.
struct CipherFree {
    // unique_ptr does not call its deleter for a null pointer, so a failed fetch needs no test
    // here.
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

struct ProviderUnload {
    void operator()(OSSL_PROVIDER* provider) const { OSSL_PROVIDER_unload(provider); }
};
using Provider = std::unique_ptr<OSSL_PROVIDER, ProviderUnload>;

// The legacy provider, and the default one that an explicit load would
// otherwise leave out, loaded once for the whole test program and unloaded at
// its end.
struct Providers {
    // The null context is the default library context, the same one EVP_CIPHER_fetch searches
    // below. A load that fails leaves its pointer empty.
    Provider legacy{OSSL_PROVIDER_load(nullptr, "legacy")};
    Provider defaults{OSSL_PROVIDER_load(nullptr, "default")};
};

bool legacy_provider_loaded() {
    // A local static is built on the first call only, and safely even if threads race for it.
    // Later calls just look at the two pointers.
    static const Providers providers;
    return providers.legacy && providers.defaults;
}

// The OpenSSL result of one call without padding, or nothing when the cipher
// is not available.
std::optional<Bytes> openssl(const char* name, const Bytes& key, const Bytes& iv,
                             const Bytes& input, bool encrypt) {
    // Called for its effect: the providers must be loaded before the fetch. The answer is ignored
    // because triple DES comes from the default provider and works without the legacy one.
    legacy_provider_loaded();
    std::unique_ptr<EVP_CIPHER, CipherFree> cipher(EVP_CIPHER_fetch(nullptr, name, nullptr));
    if (!cipher) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    // One spare block, as the EVP calls may ask for more room than the input has. It also gives an
    // empty input a real output pointer.
    Bytes output(input.size() + 8);
    int written = 0;
    int final_written = 0;
    // The steps run from left to right and stop at the first failure. Padding has to be off before
    // any data goes in: otherwise 16 bytes would encrypt to 24, and decrypting random bytes would
    // mostly fail on bad padding. An empty vector is passed as null, for ECB.
    if (EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(),
                           iv.empty() ? nullptr : iv.data(), encrypt ? 1 : 0, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &final_written) != 1) {
        ADD_FAILURE() << "OpenSSL failed on " << name;
        return std::nullopt;
    }
    // Drops the spare block, so that the comparison also covers the length.
    output.resize(static_cast<std::size_t>(written + final_written));
    return output;
}

Bytes concat(const Bytes& a, const Bytes& b, const Bytes& c = {}) {
    Bytes all = a;
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    return all;
}

class AgainstOpenSsl : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts from this seed
    // whatever ran before it. Adding or moving a draw changes all later data of that test.
    std::mt19937 random{20240611};

    Bytes some(std::size_t count) { return random_bytes(random, count); }
    // Whole blocks only, since OpenSSL runs without padding. Zero is among the lengths, so the
    // library must accept an empty text too.
    std::size_t some_length() { return 8 * (random() % 130); }  // 0 to 1032 bytes
};

// The comparisons that need OpenSSL's legacy provider; skipped without it.
class AgainstOpenSslLegacy : public AgainstOpenSsl {
protected:
    // A skip in SetUp keeps the test body from running. The provider being loaded is not taken as
    // enough: one zero block is encrypted with DESX under a 24-byte key, and a missing cipher also
    // leads to the skip.
    void SetUp() override {
        if (!legacy_provider_loaded() ||
            !openssl("DESX-CBC", Bytes(24), Bytes(8), Bytes(8), true)) {
            GTEST_SKIP() << "OpenSSL's legacy provider (single DES, DESX) is not available here";
        }
    }
};

TEST_F(AgainstOpenSsl, TripleDesEcbAndCbcBothWays) {
    for (int round = 0; round < 60; ++round) {
        // The low bit of each DES key byte is a parity bit and not part of the key proper. Random
        // keys rarely have it right, so both sides have to ignore it to agree.
        const Bytes k1 = some(8), k2 = some(8), k3 = some(8), iv = some(8);
        const std::size_t length = some_length();
        const Bytes text = some(length);
        const Bytes keys = concat(k1, k2, k3);
        // The same random text is plain text in one pass and cipher text in the other. Decryption
        // is thus checked by itself, not as the reverse of our own encryption, where two matching
        // errors would cancel out.
        for (const bool encrypt : {true, false}) {
            SCOPED_TRACE("round " + std::to_string(round) + (encrypt ? " encrypt" : " decrypt"));
            Bytes ours(length);
            const auto ecb = encrypt ? ECB_TripleDesEncryption_HSM : ECB_TripleDesDecryption_HSM;
            ASSERT_NE(
                ecb(k1.data(), 8, k2.data(), 8, k3.data(), 8, text.data(),
                    static_cast<uint32_t>(length), ours.data(), static_cast<uint32_t>(length)),
                0);
            // Bytes are compared with an optional here. An empty optional equals no Bytes value,
            // not even an empty one, so a missing cipher fails the check.
            EXPECT_EQ(ours, openssl("DES-EDE3-ECB", keys, {}, text, encrypt));
            const auto cbc = encrypt ? CBC_TripleDesEncryption_HSM : CBC_TripleDesDecryption_HSM;
            ASSERT_NE(cbc(k1.data(), 8, k2.data(), 8, k3.data(), 8, text.data(),
                          static_cast<uint32_t>(length), ours.data(), static_cast<uint32_t>(length),
                          iv.data()),
                      0);
            EXPECT_EQ(ours, openssl("DES-EDE3-CBC", keys, iv, text, encrypt));
        }
    }
}

// Triple DES with three equal keys is single DES: a check of single DES that
// needs no legacy provider.
TEST_F(AgainstOpenSsl, DesCbcBothWaysAgainstEqualKeyTripleDes) {
    for (int round = 0; round < 60; ++round) {
        const Bytes key = some(8), iv = some(8);
        const std::size_t length = some_length();
        const Bytes text = some(length);
        Bytes ours(length);
        ASSERT_NE(CBC_Encryption_HSM(key.data(), text.data(), static_cast<uint32_t>(length),
                                     ours.data(), static_cast<uint32_t>(length), iv.data()),
                  0);
        EXPECT_EQ(ours, openssl("DES-EDE3-CBC", concat(key, key, key), iv, text, true));
        // Encryption is checked in CBC and decryption in ECB, on the same text and key; the result
        // buffer is used again.
        ASSERT_NE(ECB_Decryption_HSM(key.data(), text.data(), static_cast<uint32_t>(length),
                                     ours.data(), static_cast<uint32_t>(length)),
                  0);
        EXPECT_EQ(ours, openssl("DES-EDE3-ECB", concat(key, key, key), {}, text, false));
    }
}

TEST_F(AgainstOpenSslLegacy, DesCbcBothWaysAgainstLegacyDes) {
    for (int round = 0; round < 40; ++round) {
        const Bytes key = some(8), iv = some(8);
        const std::size_t length = some_length();
        const Bytes text = some(length);
        for (const bool encrypt : {true, false}) {
            Bytes ours(length);
            const auto cbc = encrypt ? CBC_Encryption_HSM : CBC_Decryption_HSM;
            ASSERT_NE(cbc(key.data(), text.data(), static_cast<uint32_t>(length), ours.data(),
                          static_cast<uint32_t>(length), iv.data()),
                      0);
            EXPECT_EQ(ours, openssl("DES-CBC", key, iv, text, encrypt));
        }
    }
}

// OpenSSL's DESX key is the DES key, the input whitening and the output
// whitening; ours takes an 8-byte whitening key as both.
TEST_F(AgainstOpenSslLegacy, DesxCbcPerCallKeys) {
    for (int round = 0; round < 80; ++round) {
        // Even rounds take 16 whitening bytes and odd rounds 8, 40 rounds of each.
        const std::size_t whitening_length = round % 2 == 0 ? 16 : 8;
        const Bytes key = some(8), whitening = some(whitening_length), iv = some(8);
        const Bytes pre(whitening.begin(), whitening.begin() + 8);
        // With 16 bytes these are the two halves. With 8 bytes the first eight and the last eight
        // are the same bytes, so the OpenSSL key gets them twice and is 24 bytes long in both
        // cases.
        const Bytes post(whitening.end() - 8, whitening.end());
        const Bytes openssl_key = concat(key, pre, post);
        const std::size_t length = some_length();
        const Bytes text = some(length);
        for (const bool encrypt : {true, false}) {
            SCOPED_TRACE("round " + std::to_string(round) + (encrypt ? " encrypt" : " decrypt"));
            Bytes ours(length);
            const auto cbc = encrypt ? CBC_DESX_Encryption_HSM : CBC_DESX_Decryption_HSM;
            ASSERT_NE(cbc(key.data(), whitening.data(), static_cast<uint32_t>(whitening_length),
                          text.data(), static_cast<uint32_t>(length), ours.data(),
                          static_cast<uint32_t>(length), iv.data()),
                      0);
            EXPECT_EQ(ours, openssl("DESX-CBC", openssl_key, iv, text, encrypt));
        }
    }
}

// ECB and single blocks: one block of CBC under a zero vector is one ECB block.
TEST_F(AgainstOpenSslLegacy, DesxEcbAndSingleBlocks) {
    const Bytes zero_iv(8);
    for (int round = 0; round < 40; ++round) {
        const Bytes key = some(8), whitening = some(16), text = some(64);
        // The 16 whitening bytes already stand in OpenSSL's order, input half first, so they can
        // be appended whole.
        const Bytes openssl_key = concat(key, whitening);
        Bytes ours(64);
        ASSERT_NE(ECB_DESX_Encryption_HSM(key.data(), whitening.data(), 16, text.data(), 64,
                                          ours.data(), 64),
                  0);
        // Every block gets an OpenSSL call of its own. In a single call the second block would be
        // chained to the first and no longer match ECB.
        for (std::size_t at = 0; at < 64; at += 8) {
            const Bytes block(text.begin() + at, text.begin() + at + 8);
            const auto theirs = openssl("DESX-CBC", openssl_key, zero_iv, block, true);
            ASSERT_TRUE(theirs);
            EXPECT_EQ(Bytes(ours.begin() + at, ours.begin() + at + 8), *theirs);
            uint8_t single[8];
            // This function answers 0 for success, while the ECB buffer function above answers
            // non-zero.
            ASSERT_EQ(EncDESX_HSM(key.data(), 8, whitening.data(), 16, block.data(), 8, single, 8),
                      0);
            EXPECT_EQ(Bytes(single, single + 8), *theirs);
        }
    }
}

TEST_F(AgainstOpenSslLegacy, DesxThroughByteBuffersAndHexTexts) {
    for (int round = 0; round < 20; ++round) {
        const std::size_t whitening_length = round % 2 == 0 ? 16 : 8;
        const Bytes key = some(8), whitening = some(whitening_length), iv = some(8);
        const Bytes openssl_key = concat(key, Bytes(whitening.begin(), whitening.begin() + 8),
                                         Bytes(whitening.end() - 8, whitening.end()));
        // At least one block, 8 to 1040 bytes, so the block count expected below is never 0.
        const Bytes text = some(8 + some_length());
        const auto length = static_cast<uint32_t>(text.size());
        const auto expected = openssl("DESX-CBC", openssl_key, iv, text, true);
        ASSERT_TRUE(expected);

        // The key, the whitening and the vector must all be set before the encryption, which gets
        // only the buffers.
        ASSERT_EQ(B_InitDES(key.data(), 8), 1);
        ASSERT_EQ(B_InitDESX_KEY(whitening.data(), static_cast<uint32_t>(whitening_length)), 1);
        ASSERT_EQ(B_CBC_Init(iv.data(), 8), 1);
        Bytes ours(length);
        ASSERT_EQ(B_CBC_DESX_Encryption(text.data(), length, ours.data(), length),
                  static_cast<int32_t>(length / 8));
        EXPECT_EQ(ours, *expected);

        char status[3];
        // Only the whitening key is set again as hex. The DES key and the vector are still those
        // of B_InitDES and B_CBC_Init, so this check relies on both families sharing one stored
        // state.
        InitDESX_KEY(hex_of(whitening).c_str(), status);
        ASSERT_STREQ(status, "01");
        // Two digits a byte and the closing NUL: 1040 bytes need 2081 characters.
        std::string answer(2 * length + 1, '\0');
        CBC_DESX_Encryption(hex_of(text).c_str(), answer.data());
        // One side is a std::string, so this compares the characters up to the NUL and not two
        // pointers.
        EXPECT_EQ(answer.c_str(), hex_of(*expected));
    }
}

}  // namespace
}  // namespace ciphra_test
