// ---- What the VAR command's steps share -------------------------------------------
#include <algorithm>
#include <array>

#include "language/macro/varutil/var_state.h"
#include "module/sp/token_accessors.h"
#include "runtime/output/query_collection.h"
#include "runtime/output/query_routines.h"

namespace krv::var_command {
namespace {

// Kind, index, length and a name of at most 80 characters.
constexpr std::size_t kDescriptorWords = 3 + 80;

// Whether the command's own query buffer is open, so that an abandoned
// command finishes that level and no other.
bool& level_open() {
    static bool open = false;
    return open;
}

}  // namespace

Descriptor kept_identification() {
    Descriptor record(kDescriptorWords, 0);
    const int32_t words = TKVARI(record);
    record.resize(static_cast<std::size_t>(std::clamp<int32_t>(words, 0, kDescriptorWords)));
    if (record.size() < 3) record = {1, 0, 0};
    return record;
}

std::string descriptor_name(const Descriptor& descriptor) {
    std::string name;
    for (std::size_t i = 3; i < descriptor.size(); ++i) name += static_cast<char>(descriptor[i]);
    return name;
}

Descriptor as_element(Descriptor descriptor) {
    if (descriptor.size() >= 3 && descriptor[0] != 2) {
        descriptor[0] = 2;
        descriptor[1] = 1;
    }
    return descriptor;
}

Descriptor whole_variable(Descriptor descriptor) {
    if (descriptor.size() >= 3) {
        descriptor[0] = 1;
        descriptor[1] = 0;
    }
    return descriptor;
}

Descriptor named(std::string_view name, int32_t kind, int32_t index) {
    Descriptor descriptor{kind, index, static_cast<int32_t>(name.size())};
    for (const char c : name) descriptor.push_back(static_cast<unsigned char>(c));
    return descriptor;
}

std::vector<int32_t> take_query_buffer(int32_t limit, bool raw, bool& cut) {
    std::vector<int32_t> counted(static_cast<std::size_t>(limit) + 1, 0);
    cut = false;
    QUGET(counted, limit + 1, cut, raw ? 1 : 0);
    finish_query_buffer();
    const int32_t n = std::clamp(counted[0], 0, limit);
    return {counted.begin() + 1, counted.begin() + 1 + n};
}

std::vector<int32_t> counted(std::span<const int32_t> codes) {
    std::vector<int32_t> text{static_cast<int32_t>(codes.size())};
    text.insert(text.end(), codes.begin(), codes.end());
    return text;
}

void finish_query_buffer() {
    if (!level_open()) return;
    level_open() = false;
    QUFIN();
}

void start_query_buffer(bool collect) {
    finish_query_buffer();
    level_open() = true;
    QUINI();
    QUMODE(2);
    if (collect) query_collect_output();
}

}  // namespace krv::var_command
