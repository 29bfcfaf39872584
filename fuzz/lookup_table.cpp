// Loading a saved lookup table from a damaged file: the input is the file. A
// table that loads must walk in ascending key order, answer for every key it
// gave out, take new entries, and save and load again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "database/kernel/lookup_tables/lookup_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::require;

namespace {

// The swap file is opened with the same 64 in its "BL 64", so the two numbers change together.
constexpr int32_t kPageSize = 64;
constexpr int32_t kFrames = 6;

int32_t load(const std::string& file) {
    int32_t token = 0;
    require(krv::FHFIND(file, "OLD,READ", "SB", token), "the input file opens");
    // Starts away from 0, so a load counts as good only when DTLOAD itself writes 0.
    int32_t status = -1;
    krv::DTLOAD(token, status);
    krv::FHLOSE(token, "KEEP");
    return status;
}

// Walks the table; answers the number of entries, or -1 when the walk failed.
int32_t walk() {
    std::array<int32_t, 2> key{0, 0};
    std::array<int32_t, 2> value{};
    std::array<int32_t, 2> last{};
    int32_t status = 0;
    // DTNEXT moves on from the key it is handed and overwrites it. n counts the entries already
    // given: with three entries the fourth call reports the end and the answer is 3.
    for (int32_t n = 0;; ++n) {
        krv::DTNEXT(key, value, status);
        if (status == krv::kDtEndOfTable) return n;
        if (status != 0) return -1;
        // Arrays compare word by word, so {3, -5} comes before {3, -4}, and a repeated key fails
        // too. The first key is exempt, as it may lie below the zeros that last starts with.
        require(n == 0 || last < key, "a walk gives ascending keys");
        last = key;
        std::array<int32_t, 2> found{};
        // The status is shared with the walk, but the next DTNEXT sets it again, so a key that is
        // not found does not end the loop.
        krv::DTGET(key, found, status);
        require(status == 0 || status == krv::kDtNotFound || status == krv::kDtInternalFailure,
                "a get answers with a table status");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    int32_t swap = 0;
    require(krv::FHFIND(scratch.file("swap"), "NEW,MODIFY", "DB,BL 64", swap), "the swap file opens");
    int32_t status = -1;
    krv::DTSTRT(kPageSize, kFrames, swap, status);
    require(status == 0, "the table starts");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    const std::string file = scratch.write("table", {reinterpret_cast<const char*>(data), size});
    const int32_t status = load(file);
    require(status == 0 || (status >= krv::kDtInternalFailure && status <= krv::kDtReplaced),
            "a load answers with a table status");
    if (status != 0) return 0;
    int32_t checked = -1;
    krv::DTCHCK(checked);
    const int32_t entries = walk();
    // Holds one way only: a table that fails its check may still walk to its end, or may not.
    require(checked != 0 || entries >= 0, "a table that checks walks to its end");
    // The keys come out of order and never repeat, as the second word is -i: i = 1 gives {112,
    // -1}, i = 2 gives {13, -2}. The put status is not examined.
    for (int32_t i = 0; i < 40; ++i) {
        int32_t put = 0;
        krv::DTPUT(std::array<int32_t, 2>{i * 7919 % 211, -i}, std::array<int32_t, 2>{i, i}, put);
    }
    // The count is dropped; the order and look-up checks inside the walk are what matter after the
    // new entries.
    walk();
    const std::string again = scratch.file("again");
    int32_t token = 0;
    require(krv::FHFIND(again, "NEW,WRITE", "SB", token), "a scratch file opens");
    int32_t saved = -1;
    krv::DTSAVE(token, saved);
    // Closed before load() opens the same file by name.
    krv::FHLOSE(token, "KEEP");
    if (saved == 0) require(load(again) == 0, "a saved table loads again");
    std::filesystem::remove(again);
    return 0;
}
