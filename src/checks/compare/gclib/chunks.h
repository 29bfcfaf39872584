#pragma once
// Chunks and regions of a comparison graph. A chunk is the piece of a graph
// between labelled items, copied into a new in-core graph; a region is what
// is reached from one seed label by chunking again around every labelled
// item met at a chunk's ends. A seed test of the caller decides which
// objects take part and which labelled items start or continue a region.
//
// Chunker context (type 53, 8 words): marker, graph, region mode (1 or 0),
// border list (an element whose strings are the labels waiting, 0 outside
// region mode), number of the next label to try as a seed, the seed test's
// user word, and the seed test's routine cell. Chunk list (type 52): its
// words are the chunk graphs in order of building.
// Implemented in chunker_context.cpp, chunk_building.cpp and chunk_output.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

namespace chunk_status {
inline constexpr int32_t kNotAContext = 7300;
inline constexpr int32_t kNoSeed = -7300;
inline constexpr int32_t kNoObjectLabelled = 7301;
inline constexpr int32_t kBorderEmpty = -7301;
inline constexpr int32_t kNotAChunkList = 7302;
inline constexpr int32_t kNotAGraph = 7303;
inline constexpr int32_t kNotAStart = 7304;
inline constexpr int32_t kRegionUnderWay = 7306;
inline constexpr int32_t kNotRegionMode = 7307;
}  // namespace chunk_status

// What a seed test answers in the first word; the second is 1 when the
// object is accepted.
namespace chunk_class {
inline constexpr int32_t kEnds = 65101;     // in the chunk, which does not grow past it
inline constexpr int32_t kGrows = 65102;    // in the chunk, which grows through it
inline constexpr int32_t kExcluded = 65103; // not copied, not crossed
}  // namespace chunk_class

using SeedTestRoutine = void(int32_t& object, std::array<int32_t, 2>& answer, int32_t& user);
using ChunkClassRoutine = void(int32_t object, int32_t context, int32_t& object_class);
// Called with each chunk graph and the indent to print it at.
using ChunkVisitRoutine = void(int32_t& chunk, int32_t& indent);

void GCINIT(int32_t graph, SeedTestRoutine* seed_test, int32_t user, bool region_mode, int32_t& context,
            int32_t& status);
void GCFINI(int32_t& context, int32_t& status);
bool GCTKCK(int32_t handle);
void GCSEED(int32_t context, std::span<char> label, int32_t& status);
void GCINIS(int32_t context, std::string_view label, int32_t& status);
void GCNEXB(int32_t context, std::span<char> label, int32_t& status);
void GCCHKS(int32_t context, std::string_view label, int32_t& count, int32_t& chunks, int32_t& status);
void GCDCHK(int32_t& chunks, int32_t& status);
void GCBCPY(int32_t start, ChunkClassRoutine* classify, int32_t context, int32_t& chunk, int32_t& status);
// The chunk's copy of a source object, found in the chunk index or made and
// indexed. The index's key is the source's identifier and its data the
// copy's number among the chunk's objects of its kind: an in-core copy has
// the source's kind, so the number names it, and no record of the chunk has
// to stay live while the chunk grows (each live record is brought up to
// date at every join).
void GCCPOB(int32_t source, int32_t chunk, int32_t index, int32_t& copy, bool& is_new, int32_t& status);
void GCCLSS(int32_t object, int32_t context, int32_t& object_class);
void GCPNUL(int32_t& object, std::array<int32_t, 2>& answer, int32_t& user);
void GCOUT1(int32_t graph, std::string_view label, ChunkVisitRoutine* visit, int32_t indent, int32_t& status);
void GCOUTA(int32_t graph, ChunkVisitRoutine* visit, int32_t indent, int32_t& status);

}  // namespace krv
