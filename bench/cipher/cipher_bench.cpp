// Throughput of ciphra's CBC functions against OpenSSL's libcrypto on the same
// 8 KiB buffers, in one run, with the ratio of the two printed at the end.
// ciphra's side derives its round keys in every call (the per-call-key family);
// OpenSSL's side keeps its key schedule and only restarts the chain.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cipher/ciphra.h"

namespace {

constexpr std::size_t buffer_size = 8 * 1024;

struct Material {
    std::vector<uint8_t> key, k2, k3, whitening, iv, input, output;
    Material() {
        std::mt19937 random(42);
        auto some = [&](std::size_t n) {
            std::vector<uint8_t> bytes(n);
            for (auto& b : bytes) b = static_cast<uint8_t>(random());
            return bytes;
        };
        key = some(8);
        k2 = some(8);
        k3 = some(8);
        whitening = some(16);
        iv = some(8);
        input = some(buffer_size);
        output.resize(buffer_size);
    }
};

Material& material() {
    static Material m;
    return m;
}

struct ProviderUnload {
    void operator()(OSSL_PROVIDER* p) const { OSSL_PROVIDER_unload(p); }
};
struct CipherFree {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

struct Providers {
    std::unique_ptr<OSSL_PROVIDER, ProviderUnload> legacy{OSSL_PROVIDER_load(nullptr, "legacy")};
    std::unique_ptr<OSSL_PROVIDER, ProviderUnload> defaults{OSSL_PROVIDER_load(nullptr, "default")};
};

enum class Algorithm { des, triple_des, desx };

const char* openssl_name(Algorithm a) {
    switch (a) {
        case Algorithm::des:
            return "DES-CBC";
        case Algorithm::triple_des:
            return "DES-EDE3-CBC";
        case Algorithm::desx:
            return "DESX-CBC";
    }
    return "";
}

void set_throughput(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * buffer_size);
}

void ciphra_cbc(benchmark::State& state, Algorithm algorithm, bool encrypt) {
    Material& m = material();
    const auto n = static_cast<uint32_t>(buffer_size);
    for (auto _ : state) {
        uint8_t result = 0;
        switch (algorithm) {
            case Algorithm::des:
                result = (encrypt ? CBC_Encryption_HSM : CBC_Decryption_HSM)(
                    m.key.data(), m.input.data(), n, m.output.data(), n, m.iv.data());
                break;
            case Algorithm::triple_des:
                result = (encrypt ? CBC_TripleDesEncryption_HSM : CBC_TripleDesDecryption_HSM)(
                    m.key.data(), 8, m.k2.data(), 8, m.k3.data(), 8, m.input.data(), n,
                    m.output.data(), n, m.iv.data());
                break;
            case Algorithm::desx:
                result = (encrypt ? CBC_DESX_Encryption_HSM : CBC_DESX_Decryption_HSM)(
                    m.key.data(), m.whitening.data(), 16, m.input.data(), n, m.output.data(), n,
                    m.iv.data());
                break;
        }
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    set_throughput(state);
}

void openssl_cbc(benchmark::State& state, Algorithm algorithm, bool encrypt) {
    static const Providers providers;
    Material& m = material();
    std::unique_ptr<EVP_CIPHER, CipherFree> cipher(
        EVP_CIPHER_fetch(nullptr, openssl_name(algorithm), nullptr));
    if (!cipher) {
        state.SkipWithError("not available in this OpenSSL (legacy provider missing?)");
        return;
    }
    std::vector<uint8_t> key = m.key;
    if (algorithm == Algorithm::triple_des) {
        key.insert(key.end(), m.k2.begin(), m.k2.end());
        key.insert(key.end(), m.k3.begin(), m.k3.end());
    } else if (algorithm == Algorithm::desx) {
        key.insert(key.end(), m.whitening.begin(), m.whitening.end());
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), m.iv.data(), encrypt ? 1 : 0,
                       nullptr);
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    for (auto _ : state) {
        int written = 0;
        EVP_CipherInit_ex2(context.get(), nullptr, nullptr, m.iv.data(), encrypt ? 1 : 0, nullptr);
        EVP_CipherUpdate(context.get(), m.output.data(), &written, m.input.data(),
                         static_cast<int>(buffer_size));
        benchmark::DoNotOptimize(written);
        benchmark::ClobberMemory();
    }
    set_throughput(state);
}

void register_all() {
    const std::pair<const char*, Algorithm> algorithms[] = {
        {"DES-CBC", Algorithm::des},
        {"3DES-CBC", Algorithm::triple_des},
        {"DESX-CBC", Algorithm::desx},
    };
    for (const auto& [name, algorithm] : algorithms) {
        for (const bool encrypt : {true, false}) {
            const std::string case_name =
                std::string(name) + (encrypt ? "/encrypt" : "/decrypt") + "/8KiB";
            benchmark::RegisterBenchmark(("ciphra/" + case_name).c_str(), ciphra_cbc, algorithm,
                                         encrypt);
            benchmark::RegisterBenchmark(("openssl/" + case_name).c_str(), openssl_cbc, algorithm,
                                         encrypt);
        }
    }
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

    void print_ratios() const {
        std::printf("\n%-28s %12s %12s %8s\n", "8 KiB buffers", "ciphra MB/s", "OpenSSL MB/s",
                    "ratio");
        for (const auto& [name, ours] : throughput_) {
            if (name.rfind("ciphra/", 0) != 0) continue;
            const std::string case_name = name.substr(7);
            const auto theirs = throughput_.find("openssl/" + case_name);
            if (theirs == throughput_.end()) {
                std::printf("%-28s %12.1f %12s %8s\n", case_name.c_str(), ours / 1e6, "-", "-");
                continue;
            }
            std::printf("%-28s %12.1f %12.1f %8.2f\n", case_name.c_str(), ours / 1e6,
                        theirs->second / 1e6, ours / theirs->second);
        }
    }

private:
    std::map<std::string, double> throughput_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_all();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
