// File-name and search-path expansion: a name with environment variables
// (two of them set here, one holding a list of directories), every search
// candidate it gives, its absolute form and split parts, and the name
// conversions to and from the local encoding in each edition.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/edition.h"
#include "fuzz/fuzz_input.h"
#include "platform/os/environment.h"
#include "system/files/file_names.h"
#include "system/files/search_paths.h"

using krv::fuzzing::require;

namespace {

void expand(std::string_view name, bool search) {
    std::array<char, krv::kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    const bool searching = krv::FHITER(search, name, buffer, start, end);
    require(start >= 1 && end >= start - 1 && end <= krv::kExpansionBufferLength, "the expansion lies in its buffer");
    int32_t first = 0;
    for (int candidate = 0; searching && krv::FHNPTH(buffer, first); ++candidate) {
        require(first >= 1 && first <= start, "a search directory goes before the expansion");
        require(candidate < krv::kExpansionBufferLength, "the search directories come to an end");
    }
}


}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    os::set_environment("KRVFUZZ_DIRS", "/first /second/ third ///");
    os::set_environment("KRVFUZZ_ONE", "/one/place");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    const krv::fuzzing::Edition edition(input.small(0, 6));
    const std::string_view name = input.text_until('\n');
    const std::string_view other = input.rest();

    expand(name, true);
    expand(name, false);

    // Against a directory every machine has, never the working directory.
    std::array<char, 300> folder{};
    std::array<char, 300> last{};
    int32_t folder_length = 0;
    int32_t last_length = 0;
    krv::FHFULL(name, other.empty() ? "/" : other, folder, folder_length, last, last_length);

    std::array<char, 200> joined{};
    krv::FICONC(other, name, joined);
    krv::FOFULC(other.empty() ? "/" : other, name, joined);
    krv::SYSPLC(name, folder, last);

    std::string local;
    if (krv::local_name_of(name, krv::kLocalNameBuffer, local)) {
        require(local.size() <= krv::kLocalNameBuffer, "a local name keeps to its limit");
        std::array<char, 160> back{};
        krv::internal_name_of(local, back);
    }
    std::vector<int32_t> counted = krv::fuzzing::words_of(name);
    counted.insert(counted.begin(), static_cast<int32_t>(name.size()));
    krv::counted_local_name(counted, krv::kCountedNameLength, local);
    return 0;
}
