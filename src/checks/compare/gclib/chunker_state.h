#pragma once
// What the chunking routines share: the context's words, the two marks of
// the process and the mapping of a graph routine's failure.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv::chunker {

namespace word {
inline constexpr int32_t kMarker = 1;
inline constexpr int32_t kGraph = 2;
inline constexpr int32_t kRegionMode = 3;
inline constexpr int32_t kBorder = 4;
inline constexpr int32_t kNextSeed = 5;
inline constexpr int32_t kUser = 6;
inline constexpr int32_t kSeedTest = 7;
inline constexpr int32_t kWords = 8;
}  // namespace word

// U: set on labelled items chunked around and on unlabelled items met;
// B: set on labelled items put on the border list.
struct ChunkMarks {
    int32_t used = -1;
    int32_t border = -1;
    int32_t area = 0;
};
ChunkMarks& chunk_marks();

// Memory (2) and database errors (8) pass; any other failure is 4.
inline int32_t passed_on(int32_t status) { return status == 2 || status == 8 ? status : 4; }

// The label without trailing blanks.
std::string_view label_text(std::span<const char> field);
// Appends the label to the context's border list and sets B on the object.
void put_on_border(int32_t context, int32_t object, std::string_view label, int32_t& status);
// Frees an object record the chunker holds; 0 is none.
void release(int32_t& object);

}  // namespace krv::chunker
