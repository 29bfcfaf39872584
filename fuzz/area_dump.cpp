// Memory-area dump restore on a damaged dump block: the input is the file the
// block is read from. An area that restores must be walkable, and must dump
// and restore again without a failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

// Each input is written to a scratch file and restored into a new area. If no failure was
// reported, the area is walked, dumped, restored from its own dump and walked again. Failures
// arrive through the handler given to HINIT, which only counts them, so restore judges success by
// whether the count moved.
int failures = 0;

void count_failure(int32_t, int32_t, std::string_view) { ++failures; }

bool restore(int32_t area, const std::string& file) {
    int32_t token = 0;
    if (!krv::FHFIND(file, "OLD,READ", "SB", token)) return false;
    // The counter is never cleared, so only its change across HRTVAR matters; failures from
    // earlier inputs or from walk do not count against this restore.
    const int before = failures;
    krv::HRTVAR(area, token);
    krv::FHLOSE(token, "KEEP");
    return failures == before;
}

// Reads everything it can reach and drops the results, since the reading is the test. Buffers are
// sized from the lengths the area itself gives; a negative one would turn into a huge size and
// make the container throw.
void walk(int32_t area) {
    int32_t element = 0;
    while (krv::HSCNAR(area, element)) {
        std::vector<int32_t> words(static_cast<std::size_t>(krv::HQLNIR(element)));
        krv::HGETIA(element, 1, words, static_cast<int32_t>(words.size()));
        for (int32_t i = 1; i <= krv::HQLNSA(element); ++i) {
            std::string text(static_cast<std::size_t>(krv::HQNCS1(element, i)), '\0');
            int32_t length = 0;
            krv::HGETS1(element, i, text, length);
        }
        for (int32_t relation = 1; relation <= 7; ++relation) {
            int32_t related = 0;
            krv::HQTREE(element, relation, related);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    krv::HINIT(count_failure);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    const std::string block = scratch.write("block", {reinterpret_cast<const char*>(data), size});
    int32_t area = 0;
    krv::HCRTAR(" ", area);
    if (restore(area, block)) {
        walk(area);
        const std::string again = scratch.file("again");
        int32_t token = 0;
        require(krv::FHFIND(again, "NEW,WRITE", "SB", token), "a scratch file opens");
        krv::HDMPAR(area, token);
        krv::FHLOSE(token, "KEEP");
        // The second restore goes into the same area, which already holds the first one's
        // contents.
        require(restore(area, again), "a restored area dumps and restores again");
        walk(area);
        std::filesystem::remove(again);
    }
    // Runs whether or not the restore succeeded, so areas do not pile up from input to input.
    krv::HDLTAR(area);
    return 0;
}
