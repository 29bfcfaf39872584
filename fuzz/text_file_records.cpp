// A macro's text file of any bytes read record by record through the text-file
// areas: every record comes back without its line end and no longer than the
// reader's line, the reading ends, and closing frees the area for the next.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/objects/text_files.h"

using krv::fuzzing::require;

namespace {

constexpr std::size_t kRecordLength = 1'000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string path = krv::fuzzing::scratch_directory().write("text.txt", file);
    int32_t area = 0;
    int32_t status = 0;
    krv::TXFOPN(path, "OLD,READ", "ST", area, status);
    require(status == 0 && area == 1, "an existing file opens in the first area");
    // One record per line at most, and the end once the lines are read.
    const std::size_t most = size + 2;
    std::size_t records = 0;
    std::vector<int32_t> text;
    for (;;) {
        krv::TXFREA(area, text, status);
        if (status != 0) break;
        require(text.size() <= kRecordLength, "a record is no longer than the reader's line");
        for (int32_t c : text) require(c != '\n', "a record holds no line end");
        require(++records <= most, "the reading ends");
    }
    krv::TXFCLS(area, false, status);
    require(status == 0, "the file closes");
    krv::TXFHFT(area, status);
    require(status == krv::kTextFileNotOpen, "a closed area holds no file");
    return 0;
}
