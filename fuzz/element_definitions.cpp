// Element definitions as a template file may hold them: a definition built
// from the input, mostly in the shape the schema compiler writes with a few
// words damaged, then checked. A definition that passes must let its readers
// walk every descriptor, target list and type list inside its words.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/kernel/attributes/definition_checks.h"
#include "fuzz/fuzz_input.h"

namespace {

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;
using Words = std::vector<int32_t>;

// A count, length or position: mostly near the definition's own sizes, now
// and then any word.
int32_t number(FuzzInput& input) {
    const uint8_t kind = input.byte();
    return kind < 230 ? static_cast<int32_t>(kind % 48) - 3 : input.word();
}

Words definition_from(FuzzInput& input) {
    Words words(14, 0);
    words[9] = input.small(0, 5);
    std::size_t at = words.size();
    for (int32_t n = 0; n < words[9]; ++n) {
        const int32_t type = input.small(2, 16);
        const int32_t targets = krv::descriptor_has_targets(type) ? input.small(-1, 3) : 0;
        const auto length = static_cast<std::size_t>(
            krv::descriptor_has_targets(type) ? 10 + (targets < 0 ? 0 : targets) : 7);
        words.resize(at + length, 0);
        words[at + 1] = static_cast<int32_t>(length);
        words[at + 2] = type;
        if (krv::descriptor_has_targets(type)) words[at + 9] = targets;
        at += length;
    }
    for (const std::size_t list : {std::size_t{10}, std::size_t{12}}) {
        const int32_t count = input.small(-1, 3);
        words[list] = count;
        words[list + 1] = static_cast<int32_t>(words.size());
        if (count > 0) words.resize(words.size() + static_cast<std::size_t>(count), 0);
    }
    // The damage: a few words overwritten, or the definition cut.
    for (int32_t n = input.small(0, 4); n > 0; --n) {
        const auto place = static_cast<std::size_t>(input.byte()) % (words.size() + 1);
        if (place == words.size()) {
            words.resize(static_cast<std::size_t>(input.byte()) % (words.size() + 1));
            if (words.empty()) break;
        } else {
            words[place] = number(input);
        }
    }
    return words;
}

// Every word that the kernel's readers reach from the definition's header.
void walk(const Words& words) {
    const auto size = static_cast<long long>(words.size());
    const auto inside = [&](long long n) { require(n >= 0 && n < size, "word inside the definition"); };
    if ((words[0] & krv::kDefNotElementBits) != 0) return;
    long long at = krv::kDefFirstDescriptor;
    for (int32_t n = 0; n < words[krv::kDefDescriptorCount]; ++n) {
        inside(at + krv::kDescMinimumLength - 1);
        const long long length = words[static_cast<std::size_t>(at + krv::kDescLength)];
        require(length >= krv::kDescMinimumLength, "descriptor moves on");
        inside(at + length - 1);
        if (krv::descriptor_has_targets(words[static_cast<std::size_t>(at + krv::kDescType)])) {
            const long long targets = words[static_cast<std::size_t>(at + krv::kDescTargetCount)];
            for (long long t = 0; t < targets; ++t) inside(at + krv::kDescFirstTarget + t);
        }
        at += length;
    }
    for (const int32_t list : {krv::kDefMemberCount, krv::kDefOwnerCount}) {
        const long long count = words[static_cast<std::size_t>(list)];
        const long long start = words[static_cast<std::size_t>(list + 1)];
        for (long long t = 0; t < count; ++t) inside(start + t);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const Words words = definition_from(input);
    if (krv::db2_definition_fault(words).empty()) walk(words);
    return 0;
}
