// ciphra's hex-text family: keys, whitening key and vector from the input's
// first lines, the last line as the data for every transform. Each answer
// buffer is exactly as large as the header says it must be, so a write past
// it is caught.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cipher/ciphra.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

namespace {

// An answer of exactly the promised size; checks it came back terminated.
class Answer {
public:
    explicit Answer(std::size_t size) : bytes_(size, '\x7f') {}
    char* data() { return bytes_.data(); }
    void check() const { require(std::memchr(bytes_.data(), '\0', bytes_.size()) != nullptr, "an answer is terminated"); }

private:
    std::vector<char> bytes_;
};

using Transform = void (*)(const char*, char*);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const std::string k1(input.text_until('\n'));
    const std::string k2(input.text_until('\n'));
    const std::string k3(input.text_until('\n'));
    const std::string iv(input.text_until('\n'));
    const std::string text(input.rest());

    const auto init = [](auto call) {
        Answer answer(3);
        call(answer.data());
        answer.check();
    };
    init([&](char* a) { InitDES(k1.c_str(), a); });
    init([&](char* a) { InitTripleDES(k1.c_str(), k2.c_str(), k3.c_str(), a); });
    init([&](char* a) { InitDESX_KEY(k2.c_str(), a); });
    init([&](char* a) { CBC_Init(iv.c_str(), a); });

    const std::string direction_text = text.substr(0, 2);
    for (auto single : {CalDES, CalTripleDES, CalDESX}) {
        Answer answer(17);
        single(direction_text.c_str(), text.c_str(), answer.data());
        answer.check();
    }
    for (Transform block : {EncDES, DecDES, EncTripleDES, DecTripleDES, EncDESX, DecDESX}) {
        Answer answer(17);
        block(text.c_str(), answer.data());
        answer.check();
    }
    const std::size_t length = std::strlen(text.c_str());
    const std::size_t buffer_answer = std::max<std::size_t>(2 * (length / 2) + 1, 3);
    for (Transform buffer : {ECB_Encryption, ECB_Decryption, CBC_Encryption, CBC_Decryption,
                             ECB_TripleDesEncryption, ECB_TripleDesDecryption, CBC_TripleDesEncryption,
                             CBC_TripleDesDecryption, ECB_DESX_Encryption, ECB_DESX_Decryption,
                             CBC_DESX_Encryption, CBC_DESX_Decryption}) {
        Answer answer(buffer_answer);
        buffer(text.c_str(), answer.data());
        answer.check();
    }
    Answer version(4);
    Info_Version_ciphra(version.data());
    version.check();
    return 0;
}
