// A match-buffer file restored from damaged bytes into a fresh match area:
// the restore keeps only sound buffers, and what it keeps answers every
// look-up of its own keys (the element matched either way, the reasons)
// without a memory-area failure, which would end the module.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_directory.h"
#include "runtime/output/query_routines.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

void quiet(int32_t, int32_t, std::string_view) {}

std::array<int32_t, 2> pair_at(int32_t node, int32_t word) {
    std::array<int32_t, 2> pair{};
    krv::HGETIA(node, word, pair, 2);
    return pair;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fh_configure();
    krv::HINIT(quiet);
    krv::QUSETU();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    const std::string path = scratch.write("match.cmb", {reinterpret_cast<const char*>(data), size});
    int32_t file = 0;
    require(krv::FHFIND(path, "OLD,READ", "SB", file), "the input opens");
    const int32_t refusal = krv::restore_match_file(file, "", false);
    krv::FHLOSE(file, "KEEP");
    require(refusal == 0 || refusal == 243, "a restore keeps sound buffers or refuses the file as no match file");
    require((refusal == 0) == krv::CBQUON(), "refused buffers are gone");
    if (refusal != 0) return 0;
    const krv::MatchBuffers& b = krv::match_buffers();
    const std::span<const int32_t> listed = krv::HQIXIR(b.index);
    const std::vector<int32_t> index(listed.begin(), listed.end());
    for (const int32_t node : index) {
        std::array<int32_t, 2> other{};
        int32_t status = -1;
        krv::CBGTDF(pair_at(node, krv::match_node::kKey), other, status);
        require(status == 0, "a listed key has its node");
        std::array<int32_t, 2> back{};
        krv::CBGTRF(pair_at(node, krv::match_node::kModel), back, status);
        krv::QUINI();
        krv::CBQURS(pair_at(node, krv::match_node::kKey), krv::reference_kind::kItem, status);
        krv::QUFIN();
    }
    krv::CBFIN();
    return 0;
}
