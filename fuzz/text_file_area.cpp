// A text file of any bytes read line by line through the text-file area in
// each language mode: every line comes back without its line end and no
// longer than 256 characters, the reading ends, and closing frees the slot.
// Then the same bytes taken as the words of a module switch's saved slots:
// the restore reopens what it can and stops cleanly at a damaged record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "language/objects/text_files.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"

using krv::fuzzing::require;

namespace {

struct LanguageMode {
    int32_t multibyte;
    int32_t single_byte;
    bool japanese;
};

constexpr LanguageMode kModes[] = {{0, 0, false}, {0, 0, true}, {0, 1, false}, {2, 0, true}};

void read_to_the_end(const std::string& path, std::size_t size) {
    int32_t slot = 0;
    int32_t status = 0;
    krv::TXFOPN(path, krv::kTextFileRead, false, 0, slot, status);
    require(status == 0 && slot == 1, "an existing file opens in the first slot");
    const std::size_t most = size + 2;
    std::size_t lines = 0;
    std::vector<int32_t> line;
    for (;;) {
        krv::TXFREA(slot, line, status);
        if (status == krv::kTextFileEnd) break;
        require(status == 0 || status == krv::kTextFileFailed, "a line is read or refused as too long");
        require(line.size() <= krv::kTextFileLineLimit, "a line is no longer than 256 characters");
        for (int32_t c : line) require(c != '\n', "a line holds no line end");
        require(++lines <= most, "the reading ends");
    }
    krv::TXFCLS(slot, 0, status);
    require(status == 0, "the file closes");
    krv::TXFHFT(slot, status);
    require(status == krv::kTextFileNotOpen, "a closed slot holds no file");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    krv::TXFINI();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string path = krv::fuzzing::scratch_directory().write("text.txt", file);
    for (const LanguageMode& mode : kModes) {
        krv::character_mode().mode = mode.multibyte;
        krv::USSBYT(mode.single_byte);
        krv::USFMBJ(mode.japanese);
        read_to_the_end(path, size);
    }
    krv::character_mode().mode = 0;
    krv::USSBYT(0);
    krv::USFMBJ(false);

    std::vector<int32_t> words(size / sizeof(int32_t));
    if (!words.empty()) std::memcpy(words.data(), data, words.size() * sizeof(int32_t));
    // A name with a folder could reach outside the scratch folder.
    if (std::any_of(words.begin(), words.end(), [](int32_t w) { return w == '/' || w == '\\'; })) return 0;
    // Restored names are taken relative to the current folder: the scratch
    // folder while they are open, so that no run makes files elsewhere. The
    // fuzzer's own folders are named relative to the folder it started in,
    // which comes back before the next input.
    const krv::fuzzing::InScratchFolder in_scratch;
    int32_t status = 0;
    krv::TXFRES(words, static_cast<int32_t>(words.size()), status);
    require(status == 0 || status == krv::kTextFileFailed, "a restore succeeds or says it failed");
    std::string name;
    int32_t cursor = 0;
    int32_t opened = 0;
    bool locked = false;
    int32_t slot = 0;
    while (krv::TXFQOP(cursor, name, opened, locked, slot)) {
        require(slot >= 1 && slot <= krv::kTextFileSlots, "a restored slot is one of the ten");
        require(name.size() <= krv::kTextFileNameLimit, "a restored name fits its slot");
        krv::TXFCLS(slot, 0, status);
    }
    return 0;
}
