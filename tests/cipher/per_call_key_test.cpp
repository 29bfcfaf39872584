// The per-call-key family: result conventions, rejections that write nothing,
// the ciphers' definitions, chaining, and round trips in place.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cipher/ciphra.h"
#include "cipher/hex_bytes.h"

namespace ciphra_test {
namespace {

// Checks the functions that get their keys with every call, first on single blocks and then on
// whole buffers. A table of calls pins down the result codes, and output filled beforehand with a
// marker byte shows whether a call wrote and how far. For buffers, every mode is wrapped into one
// call shape with its keys and vector bound, so that each test can loop over all of them. The rest
// compares the functions with each other: DESX with DES, long calls with one-block calls, in-place
// with separate output, and threads with a serial run.
const Bytes whitening16 = bytes_of("00112233445566778899AABBCCDDEEFF");

// One call with its expected answer. The result and the writing are stated apart because the
// number alone does not tell success: 0 is a refusal from some functions and success from others.
struct BlockCase {
    std::string name;
    std::function<uint8_t(uint8_t* output)> call;
    uint8_t result;
    bool writes;
};

TEST(PerCallKeyBlocks, ResultsAndRejectionsByFunction) {
    const uint8_t* k = key_bytes.data();
    const uint8_t* w = whitening16.data();
    const uint8_t* in = block_bytes.data();
    // Three conventions show in this table. The Cal functions and the triple DES ones answer 8 for
    // success and 0 for refusal, EncDES_HSM and DecDES_HSM answer 8 and 1, and EncDESX_HSM and
    // DecDESX_HSM answer 0 and 1. The lambdas hold references to the local pointers above, so they
    // may only be called inside this test.
    const std::vector<BlockCase> cases = {
        {"CalDES_HSM encrypts", [&](uint8_t* o) { return CalDES_HSM(1, k, in, o); }, 8, true},
        {"CalDES_HSM direction 2", [&](uint8_t* o) { return CalDES_HSM(2, k, in, o); }, 8, true},
        {"CalDESX_HSM", [&](uint8_t* o) { return CalDESX_HSM(0, k, w, 16, in, o); }, 8, true},
        {"CalDESX_HSM direction 2", [&](uint8_t* o) { return CalDESX_HSM(2, k, w, 16, in, o); }, 0,
         false},
        {"CalDESX_HSM whitening 12", [&](uint8_t* o) { return CalDESX_HSM(1, k, w, 12, in, o); }, 0,
         false},
        {"CalTripleDES_HSM",
         [&](uint8_t* o) { return CalTripleDES_HSM(1, k, 8, k, 8, k, 8, in, 8, o, 8); }, 8, true},
        {"CalTripleDES_HSM input 16",
         [&](uint8_t* o) { return CalTripleDES_HSM(1, k, 8, k, 8, k, 8, in, 16, o, 16); }, 0,
         false},
        {"CalTripleDES_HSM direction 2",
         [&](uint8_t* o) { return CalTripleDES_HSM(2, k, 8, k, 8, k, 8, in, 8, o, 8); }, 0, false},
        {"CalTripleDES_HSM capacity 7",
         [&](uint8_t* o) { return CalTripleDES_HSM(1, k, 8, k, 8, k, 8, in, 8, o, 7); }, 0, false},
        {"CalTripleDES_HSM key 3 of 16",
         [&](uint8_t* o) { return CalTripleDES_HSM(1, k, 8, k, 8, w, 16, in, 8, o, 8); }, 0, false},
        {"EncTripleDES_HSM capacity 16",
         [&](uint8_t* o) { return EncTripleDES_HSM(k, 8, k, 8, k, 8, in, 8, o, 16); }, 8, true},
        {"DecTripleDES_HSM key 1 of 7",
         [&](uint8_t* o) { return DecTripleDES_HSM(k, 7, k, 8, k, 8, in, 8, o, 8); }, 0, false},
        {"EncDES_HSM", [&](uint8_t* o) { return EncDES_HSM(k, 8, in, 8, o, 8); }, 8, true},
        {"EncDES_HSM key 16", [&](uint8_t* o) { return EncDES_HSM(w, 16, in, 8, o, 8); }, 1, false},
        {"DecDES_HSM input 7", [&](uint8_t* o) { return DecDES_HSM(k, 8, in, 7, o, 8); }, 1, false},
        {"DecDES_HSM output 16", [&](uint8_t* o) { return DecDES_HSM(k, 8, in, 8, o, 16); }, 1,
         false},
        {"EncDESX_HSM", [&](uint8_t* o) { return EncDESX_HSM(k, 8, w, 16, in, 8, o, 8); }, 0, true},
        {"DecDESX_HSM whitening 8",
         [&](uint8_t* o) { return DecDESX_HSM(k, 8, w, 8, in, 8, o, 8); }, 0, true},
        {"EncDESX_HSM whitening 12",
         [&](uint8_t* o) { return EncDESX_HSM(k, 8, w, 12, in, 8, o, 8); }, 1, false},
        {"DecDESX_HSM key 9", [&](uint8_t* o) { return DecDESX_HSM(k, 9, w, 16, in, 8, o, 8); }, 1,
         false},
        {"CalDES_HSM without key", [&](uint8_t* o) { return CalDES_HSM(1, nullptr, in, o); }, 0,
         false},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Twice the size of a block: the first half takes the answer, the second half stands guard
        // behind it.
        Bytes output(16, untouched);
        EXPECT_EQ(c.call(output.data()), c.result);
        // Looks at both ends of the block, since one cipher byte could by chance equal the marker.
        EXPECT_EQ(output[0] != untouched || output[7] != untouched, c.writes);
        // Must hold for accepted calls as well: even with a stated capacity of 16 only 8 bytes may
        // be written.
        EXPECT_EQ(Bytes(output.begin() + 8, output.end()), Bytes(8, untouched));
    }
}

TEST(PerCallKeyBlocks, CalDesDecryptsForEveryDirectionButOne) {
    uint8_t encrypted[8], decrypted[8];
    ASSERT_EQ(CalDES_HSM(1, key_bytes.data(), block_bytes.data(), encrypted), 8);
    // Only 1 encrypts; each of these values must bring the plain block back. CalDESX_HSM and
    // CalTripleDES_HSM differ, as they refuse direction 2 in the table above.
    for (const int16_t direction : {0, 2, -1, 256}) {
        ASSERT_EQ(CalDES_HSM(direction, key_bytes.data(), encrypted, decrypted), 8);
        EXPECT_EQ(Bytes(decrypted, decrypted + 8), block_bytes) << direction;
    }
}

TEST(PerCallKeyBlocks, DesxIsDesBetweenTheTwoWhitenings) {
    const Bytes pre(whitening16.begin(), whitening16.begin() + 8);
    const Bytes post(whitening16.begin() + 8, whitening16.end());
    auto des = [&](Bytes in) {
        Bytes out(8);
        EncDES_HSM(key_bytes.data(), 8, in.data(), 8, out.data(), 8);
        return out;
    };
    // Takes the block by value, so the caller's bytes stay as they are and the calls can be
    // nested.
    auto whiten = [](Bytes in, const Bytes& w) {
        for (int i = 0; i < 8; ++i) in[i] ^= w[i];
        return in;
    };
    Bytes in = block_bytes;
    const Bytes in_before = in;
    Bytes out(8);
    ASSERT_EQ(CalDESX_HSM(1, key_bytes.data(), whitening16.data(), 16, in.data(), out.data()), 8);
    // Read from the inside out: XOR with the first half, DES, XOR with the second half.
    EXPECT_EQ(out, whiten(des(whiten(block_bytes, pre)), post));
    EXPECT_EQ(in, in_before);  // the input block is left as it was

    // An 8-byte whitening key whitens with the same bytes on both sides.
    ASSERT_EQ(CalDESX_HSM(1, key_bytes.data(), pre.data(), 8, in.data(), out.data()), 8);
    EXPECT_EQ(out, whiten(des(whiten(block_bytes, pre)), pre));
    // The same 8 bytes twice. As a 16-byte key they must give what the 8-byte key gave.
    const Bytes doubled = [&] {
        Bytes d = pre;
        d.insert(d.end(), pre.begin(), pre.end());
        return d;
    }();
    Bytes out16(8);
    ASSERT_EQ(CalDESX_HSM(1, key_bytes.data(), doubled.data(), 16, in.data(), out16.data()), 8);
    EXPECT_EQ(out, out16);
}

// Every buffer function with fixed keys and vector, called uniformly.
struct BufferFunction {
    // The tests pick functions by this text: it must begin with DESX for the whitening modes and
    // end with CBC for the chained ones.
    std::string name;
    // Takes input, input length, output and output capacity, in this order, and returns the
    // library's own answer.
    std::function<uint8_t(const uint8_t*, uint32_t, uint8_t*, uint32_t)> encrypt;
    std::function<uint8_t(const uint8_t*, uint32_t, uint8_t*, uint32_t)> decrypt;
};

// The length reaches only the four DESX calls. A value such as 12 therefore makes those refuse and
// leaves the other modes working.
std::vector<BufferFunction> buffer_functions(uint32_t whitening_length = 16) {
    const uint8_t* k = key_bytes.data();
    const uint8_t* w = whitening16.data();
    // bind stores this pointer and not the bytes, as it does for the keys. The shared arrays must
    // stay alive and unmoved for as long as the returned functions are in use.
    const uint8_t* v = iv_bytes.data();
    using namespace std::placeholders;
    return {
        {"DES ECB", std::bind(ECB_Encryption_HSM, k, _1, _2, _3, _4),
         std::bind(ECB_Decryption_HSM, k, _1, _2, _3, _4)},
        {"DES CBC", std::bind(CBC_Encryption_HSM, k, _1, _2, _3, _4, v),
         std::bind(CBC_Decryption_HSM, k, _1, _2, _3, _4, v)},
        {"3DES ECB",
         std::bind(ECB_TripleDesEncryption_HSM, k, 8, k2_bytes.data(), 8, k3_bytes.data(), 8, _1, _2, _3, _4),
         std::bind(ECB_TripleDesDecryption_HSM, k, 8, k2_bytes.data(), 8, k3_bytes.data(), 8, _1, _2, _3, _4)},
        {"3DES CBC",
         std::bind(CBC_TripleDesEncryption_HSM, k, 8, k2_bytes.data(), 8, k3_bytes.data(), 8, _1, _2, _3, _4,
                   v),
         std::bind(CBC_TripleDesDecryption_HSM, k, 8, k2_bytes.data(), 8, k3_bytes.data(), 8, _1, _2, _3, _4,
                   v)},
        {"DESX ECB", std::bind(ECB_DESX_Encryption_HSM, k, w, whitening_length, _1, _2, _3, _4),
         std::bind(ECB_DESX_Decryption_HSM, k, w, whitening_length, _1, _2, _3, _4)},
        {"DESX CBC", std::bind(CBC_DESX_Encryption_HSM, k, w, whitening_length, _1, _2, _3, _4, v),
         std::bind(CBC_DESX_Decryption_HSM, k, w, whitening_length, _1, _2, _3, _4, v)},
    };
}

TEST(PerCallKeyBuffers, RejectedLengthsAndCapacitiesWriteNothing) {
    std::mt19937 random(7);
    const Bytes plain = random_bytes(random, 24);
    for (const BufferFunction& f : buffer_functions()) {
        for (const auto& transform : {f.encrypt, f.decrypt}) {
            SCOPED_TRACE(f.name);
            Bytes output(24, untouched);
            // 12 is not a whole number of blocks. The next calls state too little room for 16
            // bytes, 8 and then 15, and the last one has no output at all.
            EXPECT_EQ(transform(plain.data(), 12, output.data(), 24), 0);
            EXPECT_EQ(transform(plain.data(), 16, output.data(), 8), 0);
            EXPECT_EQ(transform(plain.data(), 16, output.data(), 15), 0);
            EXPECT_EQ(transform(plain.data(), 16, nullptr, 16), 0);
            // One look after four refusals is enough, because a write by any of them would still
            // show.
            EXPECT_EQ(output, Bytes(24, untouched));
            // An empty buffer is accepted and writes nothing.
            EXPECT_NE(transform(plain.data(), 0, output.data(), 0), 0);
            EXPECT_EQ(output, Bytes(24, untouched));
        }
    }
    // A whitening key has 8 or 16 bytes, so 12 must be refused before any output is written.
    for (const BufferFunction& f : buffer_functions(12)) {
        if (f.name.starts_with("DESX")) {
            Bytes output(24, untouched);
            EXPECT_EQ(f.encrypt(plain.data(), 24, output.data(), 24), 0) << f.name;
            EXPECT_EQ(output, Bytes(24, untouched));
        }
    }
    Bytes output(24, untouched);
    // Each triple DES key must state a length of exactly 8. Key 2 is wrong here and key 3 in the
    // call below.
    EXPECT_EQ(ECB_TripleDesEncryption_HSM(key_bytes.data(), 8, whitening16.data(), 16, k3_bytes.data(), 8,
                                          plain.data(), 24, output.data(), 24),
              0);
    EXPECT_EQ(CBC_TripleDesDecryption_HSM(key_bytes.data(), 8, k2_bytes.data(), 8, k3_bytes.data(), 16, plain.data(),
                                          24, output.data(), 24, iv_bytes.data()),
              0);
    EXPECT_EQ(output, Bytes(24, untouched));
}

// A count of bytes cut to 8 bits would make 256 bytes look rejected.
TEST(PerCallKeyBuffers, AcceptedCallsAnswerNonZeroForEveryLength) {
    std::mt19937 random(8);
    // 256, 512 and 4096 all have a low byte of 0, while 8 and 248 do not and would pass even with
    // a cut count.
    for (const uint32_t length : {8u, 248u, 256u, 512u, 4096u}) {
        const Bytes plain = random_bytes(random, length);
        for (const BufferFunction& f : buffer_functions()) {
            // The capacity is stated as 8 bytes more than needed, so the function is allowed the
            // room but must leave it alone.
            Bytes output(length + 8, untouched);
            EXPECT_NE(f.encrypt(plain.data(), length, output.data(), length + 8), 0)
                << f.name << " " << length;
            EXPECT_EQ(Bytes(output.end() - 8, output.end()), Bytes(8, untouched));
        }
    }
}

TEST(PerCallKeyBuffers, DecryptionGivesBackThePlainTextAlsoInPlace) {
    std::mt19937 random(9);
    for (const uint32_t whitening_length : {8u, 16u}) {
        for (const BufferFunction& f : buffer_functions(whitening_length)) {
            SCOPED_TRACE(f.name);
            const Bytes plain = random_bytes(random, 200);
            Bytes cipher(200), back(200);
            ASSERT_NE(f.encrypt(plain.data(), 200, cipher.data(), 200), 0);
            // Without this a function that merely copied its input would pass the round trip.
            EXPECT_NE(cipher, plain);
            ASSERT_NE(f.decrypt(cipher.data(), 200, back.data(), 200), 0);
            EXPECT_EQ(back, plain);

            Bytes in_place = plain;
            ASSERT_NE(f.encrypt(in_place.data(), 200, in_place.data(), 200), 0);
            EXPECT_EQ(in_place, cipher);
            // In-place CBC decryption is the delicate case: the next block needs the cipher block
            // that has just been overwritten, so it has to be kept aside first.
            ASSERT_NE(f.decrypt(in_place.data(), 200, in_place.data(), 200), 0);
            EXPECT_EQ(in_place, plain);
        }
    }
}

// Independent blocks (ECB both ways, CBC decryption) are worked several at a
// time: every block count, also those that leave a part of a group, gives what
// one call a block gives, whether the output is the input or another buffer.
TEST(PerCallKeyBuffers, EveryBlockCountMatchesOneBlockAtATime) {
    using Transform = std::function<uint8_t(const uint8_t*, uint32_t, uint8_t*, uint32_t)>;
    // A one-block CBC decryption XORs the vector; block k needs block k - 1.
    auto one_at_a_time = [](const Transform& transform, const Bytes& text, bool chained) {
        Bytes out(text.size());
        for (std::size_t at = 0; at < text.size(); at += 8) {
            transform(text.data() + at, 8, out.data() + at, 8);
            // The first block really is chained to the vector, and ECB blocks to nothing, so
            // neither needs correcting.
            if (!chained || at == 0) continue;
            // The one-block call gave the decrypted block XOR the vector. XORing the vector again
            // cancels it, and the cipher block before takes its place: at 16 that is text[8] to
            // text[15].
            for (std::size_t i = 0; i < 8; ++i) out[at + i] ^= iv_bytes[i] ^ text[at - 8 + i];
        }
        return out;
    };
    std::mt19937 random(11);
    for (const BufferFunction& f : buffer_functions()) {
        const bool cbc = f.name.ends_with("CBC");
        std::vector<std::pair<std::string, Transform>> transforms{{"decrypt", f.decrypt}};
        // CBC encryption is left out. Its chaining goes in before the cipher, so an XOR on the
        // finished output cannot turn separate blocks into a chain.
        if (!cbc) transforms.emplace_back("encrypt", f.encrypt);
        for (const auto& [direction, transform] : transforms) {
            // With 0 blocks the vectors are empty and data() may be null, yet the call must still
            // answer non-zero. A null output is refused only when there is something to write.
            for (uint32_t blocks = 0; blocks <= 13; ++blocks) {
                SCOPED_TRACE(f.name + " " + direction + ", " + std::to_string(blocks) + " blocks");
                const uint32_t length = 8 * blocks;
                const Bytes text = random_bytes(random, length);
                const Bytes expected = one_at_a_time(transform, text, cbc);
                Bytes apart(length);
                ASSERT_NE(transform(text.data(), length, apart.data(), length), 0);
                EXPECT_EQ(apart, expected);
                Bytes in_place = text;
                ASSERT_NE(transform(in_place.data(), length, in_place.data(), length), 0);
                EXPECT_EQ(in_place, expected);
            }
        }
    }
}

TEST(PerCallKeyBuffers, CbcStartsEveryCallFromTheGivenVector) {
    const Bytes plain = bytes_of("00112233445566778899AABBCCDDEEFF");
    // One block of CBC is the block transform of input XOR vector.
    Bytes xored = block_bytes;
    for (int i = 0; i < 8; ++i) xored[i] = static_cast<uint8_t>(plain[i] ^ iv_bytes[i]);
    uint8_t single[8];
    ASSERT_EQ(EncDES_HSM(key_bytes.data(), 8, xored.data(), 8, single, 8), 8);
    Bytes one(8);
    ASSERT_NE(CBC_Encryption_HSM(key_bytes.data(), plain.data(), 8, one.data(), 8, iv_bytes.data()), 0);
    EXPECT_EQ(one, Bytes(single, single + 8));

    // Two calls over the halves start two chains: the second half differs.
    Bytes whole(16), halves(16);
    const Bytes iv_before = iv_bytes;
    ASSERT_NE(CBC_Encryption_HSM(key_bytes.data(), plain.data(), 16, whole.data(), 16, iv_bytes.data()), 0);
    ASSERT_NE(CBC_Encryption_HSM(key_bytes.data(), plain.data(), 8, halves.data(), 8, iv_bytes.data()), 0);
    // The second half is given the original vector again. Given the first cipher block instead, it
    // would carry on the chain and equal the second half of the whole.
    ASSERT_NE(CBC_Encryption_HSM(key_bytes.data(), plain.data() + 8, 8, halves.data() + 8, 8, iv_bytes.data()),
              0);
    EXPECT_EQ(Bytes(whole.begin(), whole.begin() + 8), Bytes(halves.begin(), halves.begin() + 8));
    EXPECT_NE(Bytes(whole.begin() + 8, whole.end()), Bytes(halves.begin() + 8, halves.end()));
    // The vector is input only. Were it updated in place, the calls above would not have started
    // from the same value.
    EXPECT_EQ(iv_bytes, iv_before);
}

TEST(PerCallKeyBuffers, ThreadsWithDifferentKeysDoNotInterfere) {
    std::vector<Bytes> expected(4), got(4);
    std::mt19937 random(10);
    std::vector<Bytes> keys, texts;
    for (int t = 0; t < 4; ++t) {
        keys.push_back(random_bytes(random, 8));
        texts.push_back(random_bytes(random, 4096));
        expected[t].resize(4096);
        // The expected texts are made one after another before any thread starts, so they cannot
        // suffer from interference themselves.
        CBC_Encryption_HSM(keys[t].data(), texts[t].data(), 4096, expected[t].data(), 4096,
                           iv_bytes.data());
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        // Everything else is shared by reference.
        threads.emplace_back([&, t] {
            // Each thread resizes and fills only its own element, and the outer vector keeps its
            // size, so the threads need no lock.
            got[t].resize(4096);
            // Fifty runs over 512 blocks give the threads time to overlap; each run writes the
            // same bytes again.
            for (int i = 0; i < 50; ++i) {
                CBC_Encryption_HSM(keys[t].data(), texts[t].data(), 4096, got[t].data(), 4096,
                                   iv_bytes.data());
            }
        });
    }
    // All threads must have ended before their results are read and before the vectors they refer
    // to go away.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace ciphra_test
