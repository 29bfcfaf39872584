// ciphra's operation-name dispatcher: the operation name on the input's first
// line, the parameters after it. The answer buffer is exactly the size the
// header asks for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cipher/ciphra.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const std::string operation(input.text_until('\n'));
    const std::string parameters(input.rest());
    std::vector<char> answer(std::max<std::size_t>(70, std::strlen(parameters.c_str()) + 1), '\x7f');
    CC_Calculate(operation.c_str(), parameters.c_str(), answer.data());
    require(std::memchr(answer.data(), '\0', answer.size()) != nullptr, "the answer is terminated");
    return 0;
}
