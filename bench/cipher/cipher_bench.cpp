// ciphra's byte-buffer family (keys set once, round keys kept) against OpenSSL's
// libcrypto with its key schedules made once as well, side by side in one run:
// DES, triple DES and DESX, ECB and CBC, both directions, on 64-byte messages
// and 8 KiB buffers. Before timing, every case runs once on both sides and the
// outputs must be equal; the run fails otherwise. The ratios and the goals
// (8 KiB CBC decryption at least 1.5 times OpenSSL, every 64-byte case at least
// 1.2 times) are printed at the end.
//
// OpenSSL's side uses its DES calls (DES_ncbc_encrypt, DES_ede3_cbc_encrypt,
// DES_xcbc_encrypt, DES_ecb_encrypt, DES_ecb3_encrypt): they need no legacy
// provider and cost less per call than the EVP layer, which wraps them. OpenSSL
// has no DESX in ECB mode; that case whitens around DES_ecb_encrypt, as DESX is
// defined.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <benchmark/benchmark.h>
#include <openssl/des.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "cipher/ciphra.h"

namespace {

// The order counts: name() and the function table in ciphra_function index by these values, so a
// new or moved entry needs both arrays changed with it.
enum class Algorithm { des, triple_des, desx };
enum class Mode { ecb, cbc };

struct Case {
    Algorithm algorithm;
    Mode mode;
    bool encrypt;
    std::size_t size;

    // Triple DES, CBC, decrypting, 8,192 bytes gives "3DES-CBC/decrypt/8KiB". The same text
    // registers the benchmark and finds its throughput in print_ratios, so it has to be unique; a
    // size other than 64 is labelled 8KiB, and a third size would collide.
    std::string name() const {
        static const char* const algorithms[] = {"DES", "3DES", "DESX"};
        return std::string(algorithms[static_cast<int>(algorithm)]) +
               (mode == Mode::ecb ? "-ECB" : "-CBC") + (encrypt ? "/encrypt/" : "/decrypt/") +
               (size == 64 ? "64B" : "8KiB");
    }
};

// 2 sizes * 3 algorithms * 2 modes * 2 directions = 24 cases, each timed on both sides.
std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (const std::size_t size : {std::size_t{64}, std::size_t{8192}}) {
        for (const Algorithm algorithm : {Algorithm::des, Algorithm::triple_des, Algorithm::desx}) {
            for (const Mode mode : {Mode::ecb, Mode::cbc}) {
                for (const bool encrypt : {true, false}) {
                    cases.push_back({algorithm, mode, encrypt, size});
                }
            }
        }
    }
    return cases;
}

using Bytes = std::vector<uint8_t>;

struct Material {
    Bytes k1, k2, k3, pre, post, iv, input;
    Material() {
        // A fixed seed and a generator whose sequence the standard lays down give the same keys
        // and data on every run. The values are drawn in order, so moving a line below changes the
        // bytes of what follows.
        std::mt19937 random(42);
        auto some = [&](std::size_t n) {
            Bytes bytes(n);
            for (auto& b : bytes) b = static_cast<uint8_t>(random());
            return bytes;
        };
        k1 = some(8);
        k2 = some(8);
        k3 = some(8);
        pre = some(8);
        post = some(8);
        iv = some(8);
        input = some(8192);
    }
};

const Material& material() {
    static const Material m;
    return m;
}

// ---- ciphra: the byte-buffer family under keys set once -----------------

using BufferFunction = int32_t (*)(const uint8_t*, uint32_t, uint8_t*, uint32_t);

void set_ciphra_keys() {
    const Material& m = material();
    // The DESX call takes one 16-byte value, pre-whitening first. It gets no DES key: the OpenSSL
    // side whitens around k1, so the two sides agree only if ciphra uses the k1 given to
    // B_InitDES.
    Bytes whitening = m.pre;
    whitening.insert(whitening.end(), m.post.begin(), m.post.end());
    const bool set = B_InitDES(m.k1.data(), 8) == 1 &&
                     B_InitTripleDES(m.k1.data(), 8, m.k2.data(), 8, m.k3.data(), 8) == 1 &&
                     B_InitDESX_KEY(whitening.data(), 16) == 1 && B_CBC_Init(m.iv.data(), 8) == 1;
    if (!set) std::fprintf(stderr, "ciphra refused the benchmark's keys\n");
}

BufferFunction ciphra_function(const Case& c) {
    // [algorithm][mode][encrypt]
    static const BufferFunction functions[3][2][2] = {
        {{B_ECB_Decryption, B_ECB_Encryption}, {B_CBC_Decryption, B_CBC_Encryption}},
        {{B_ECB_TripleDesDecryption, B_ECB_TripleDesEncryption},
         {B_CBC_TripleDesDecryption, B_CBC_TripleDesEncryption}},
        {{B_ECB_DESX_Decryption, B_ECB_DESX_Encryption},
         {B_CBC_DESX_Decryption, B_CBC_DESX_Encryption}},
    };
    // encrypt is the last index, so decryption stands first in each pair: DESX, CBC, encrypting
    // picks [2][1][1], B_CBC_DESX_Encryption.
    return functions[static_cast<int>(c.algorithm)][static_cast<int>(c.mode)][c.encrypt ? 1 : 0];
}

// ---- OpenSSL: DES calls over schedules made once -------------------------

// OpenSSL declares const_DES_cblock without const; its calls only read it.
const_DES_cblock* cblock_of(const uint8_t* bytes) {
    return reinterpret_cast<const_DES_cblock*>(const_cast<uint8_t*>(bytes));
}

struct OpensslKeys {
    DES_key_schedule k1, k2, k3;
    DES_cblock pre, post;
    OpensslKeys() {
        const Material& m = material();
        // The unchecked call is needed because the keys are random bytes: the checked one refuses
        // a key without odd parity.
        DES_set_key_unchecked(cblock_of(m.k1.data()), &k1);
        DES_set_key_unchecked(cblock_of(m.k2.data()), &k2);
        DES_set_key_unchecked(cblock_of(m.k3.data()), &k3);
        std::memcpy(pre, m.pre.data(), 8);
        std::memcpy(post, m.post.data(), 8);
    }
};

OpensslKeys& openssl_keys() {
    // First used by outputs_equal, so the schedules are made before timing starts. The reference
    // is not const because the DES calls take plain schedule pointers.
    static OpensslKeys keys;
    return keys;
}

void xor_block(uint8_t* block, const uint8_t* with) {
    for (int i = 0; i < 8; ++i) block[i] ^= with[i];
}

void openssl_ecb(const Case& c, OpensslKeys& k, const uint8_t* input, uint8_t* output) {
    const int enc = c.encrypt ? DES_ENCRYPT : DES_DECRYPT;
    // One call a block: 8 for a 64-byte message, 1,024 for 8 KiB. The size must be a multiple of
    // 8, or the last block would run past both buffers.
    for (std::size_t at = 0; at < c.size; at += 8) {
        const_DES_cblock* in = cblock_of(input + at);
        auto* out = reinterpret_cast<DES_cblock*>(output + at);
        switch (c.algorithm) {
            case Algorithm::des:
                DES_ecb_encrypt(in, out, &k.k1, enc);
                break;
            case Algorithm::triple_des:
                // The keys go in the same order both ways; the call itself reverses them for
                // decryption.
                DES_ecb3_encrypt(in, out, &k.k1, &k.k2, &k.k3, enc);
                break;
            case Algorithm::desx: {
                DES_cblock work;
                // The input is const and must stay as it is for the next iteration, so the
                // whitening is done on a copy.
                std::memcpy(work, input + at, 8);
                // Encrypting computes post ^ E(in ^ pre). Decrypting undoes it from the outside
                // in, so post comes off first and pre last.
                xor_block(work, c.encrypt ? k.pre : k.post);
                DES_ecb_encrypt(&work, out, &k.k1, enc);
                xor_block(*out, c.encrypt ? k.post : k.pre);
                break;
            }
        }
    }
}

void openssl_run(const Case& c, const uint8_t* input, uint8_t* output) {
    OpensslKeys& k = openssl_keys();
    if (c.mode == Mode::ecb) {
        openssl_ecb(c, k, input, output);
        return;
    }
    const int enc = c.encrypt ? DES_ENCRYPT : DES_DECRYPT;
    const auto length = static_cast<long>(c.size);
    DES_cblock iv;  // updated by the call: each message starts a new chain
    std::memcpy(iv, material().iv.data(), 8);
    switch (c.algorithm) {
        case Algorithm::des:
            DES_ncbc_encrypt(input, output, length, &k.k1, &iv, enc);
            break;
        case Algorithm::triple_des:
            DES_ede3_cbc_encrypt(input, output, length, &k.k1, &k.k2, &k.k3, &iv, enc);
            break;
        case Algorithm::desx:
            // Unlike the ECB case above, pre and post are not swapped for decryption, as the call
            // does that from enc.
            DES_xcbc_encrypt(input, output, length, &k.k1, &iv, &k.pre, &k.post, enc);
            break;
    }
}

// ---- The two sides, checked and timed -----------------------------------

bool outputs_equal(const std::vector<Case>& cases) {
    bool equal = true;
    for (const Case& c : cases) {
        Bytes ours(c.size), theirs(c.size);
        const auto n = static_cast<uint32_t>(c.size);
        const bool accepted = ciphra_function(c)(material().input.data(), n, ours.data(), n) > 0;
        openssl_run(c, material().input.data(), theirs.data());
        if (!accepted || ours != theirs) {
            std::fprintf(stderr, "%s: ciphra and OpenSSL give different outputs\n",
                         c.name().c_str());
            equal = false;
        }
    }
    return equal;
}

void set_throughput(benchmark::State& state, std::size_t size) {
    // This total becomes the bytes_per_second counter that RatioReporter reads; without it the
    // case would be missing from the table.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void ciphra_side(benchmark::State& state, Case c) {
    const BufferFunction function = ciphra_function(c);
    const auto n = static_cast<uint32_t>(c.size);
    const uint8_t* input = material().input.data();
    Bytes output(c.size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(input, n, output.data(), n));
        // Makes the compiler treat the output as read, so the writes into it cannot be dropped.
        benchmark::ClobberMemory();
    }
    set_throughput(state, c.size);
}

void openssl_side(benchmark::State& state, Case c) {
    const uint8_t* input = material().input.data();
    Bytes output(c.size);
    for (auto _ : state) {
        openssl_run(c, input, output.data());
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    set_throughput(state, c.size);
}

// Console output as usual, and the throughputs kept for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const auto found = run.counters.find("bytes_per_second");
            if (found != run.counters.end()) throughput_[run.benchmark_name()] = found->second;
        }
    }

    void print_ratios(const std::vector<Case>& cases) const {
        std::printf("\n%-26s %12s %12s %7s %6s\n", "case", "ciphra MB/s", "OpenSSL MB/s", "ratio",
                    "goal");
        double worst_cbc_decrypt = no_ratio;
        double worst_small = no_ratio;
        for (const Case& c : cases) {
            const auto ours = throughput_.find("ciphra/" + c.name());
            const auto theirs = throughput_.find("openssl/" + c.name());
            if (ours == throughput_.end() || theirs == throughput_.end()) continue;
            // Throughput over throughput, so higher is better: 300 MB/s against 200 MB/s gives
            // 1.50 and meets a goal of 1.2.
            const double ratio = ours->second / theirs->second;
            const bool cbc_decrypt = c.size == 8192 && c.mode == Mode::cbc && !c.encrypt;
            // Zero stands for no goal, as with 8 KiB ECB, and leaves the last column blank.
            const double goal = c.size == 64 ? 1.2 : cbc_decrypt ? 1.5 : 0.0;
            if (c.size == 64) worst_small = std::min(worst_small, ratio);
            if (cbc_decrypt) worst_cbc_decrypt = std::min(worst_cbc_decrypt, ratio);
            std::printf("%-26s %12.1f %12.1f %7.2f %6s\n", c.name().c_str(), ours->second / 1e6,
                        theirs->second / 1e6, ratio,
                        goal == 0.0       ? ""
                        : ratio >= goal ? "met"
                                        : "MISSED");
        }
        std::printf("\n");
        print_lowest("8 KiB CBC decryption", worst_cbc_decrypt, 1.5);
        print_lowest("64-byte messages", worst_small, 1.2);
    }

private:
    // Larger than a real ratio can be, so the first std::min replaces it. If it is still there at
    // the end, no such case was measured, and the exact comparison in print_lowest holds because
    // the value was not touched.
    static constexpr double no_ratio = 1e300;

    static void print_lowest(const char* what, double ratio, double goal) {
        if (ratio == no_ratio) return;  // not measured in this run
        std::printf("lowest ratio, %-22s %5.2f (goal %.1f: %s)\n", (std::string(what) + ":").c_str(),
                    ratio, goal, ratio >= goal ? "met" : "MISSED");
    }

    std::map<std::string, double> throughput_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    set_ciphra_keys();
    const std::vector<Case> cases = all_cases();
    if (!outputs_equal(cases)) return 1;
    std::printf("ciphra and OpenSSL give the same output in all %zu cases\n", cases.size());
    for (const Case& c : cases) {
        // The two sides of a case are registered next to each other, so by default they run one
        // after the other under much the same machine conditions.
        benchmark::RegisterBenchmark(("ciphra/" + c.name()).c_str(), ciphra_side, c);
        benchmark::RegisterBenchmark(("openssl/" + c.name()).c_str(), openssl_side, c);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Needs the throughputs gathered by the run. A missed goal is printed but does not change the
    // exit code; unequal outputs do, by the return above.
    reporter.print_ratios(cases);
    benchmark::Shutdown();
    return 0;
}
