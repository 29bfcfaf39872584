#pragma once
// The walks over comparison graphs the engine pairs, ranks and reports
// objects by: the fixed walk order, the name maps applied to an in-core
// graph's comparison attributes, and the reduced copy of a graph in which
// the items that do not matter for its topology are merged.
// Implemented in mulib/.
#include <cstdint>
#include <span>

namespace krv {

namespace walk_status {
inline constexpr int32_t kMemory = 2;
inline constexpr int32_t kInternal = 4;
inline constexpr int32_t kOtherGraph = 902;
inline constexpr int32_t kNoLabel = 903;
inline constexpr int32_t kBadStart = 907;
inline constexpr int32_t kNotAnItem = 908;
inline constexpr int32_t kBadTable = 909;
inline constexpr int32_t kNotStarted = 914;
inline constexpr int32_t kEmpty = -902;
}  // namespace walk_status

// The objects reachable from the start item (0: the graph's first label)
// in walk order, as a new object list the caller frees.
void MUOBJT(int32_t graph, int32_t start, int32_t& list, int32_t& status);
// Maps the comparison attributes of every object of the in-core graph.
void MUEDIT(int32_t graph, int32_t table, int32_t& status);
// The reduced copy of the graph as a new in-core graph.
void MUTOPX(int32_t graph, bool merge_junctions, int32_t& reduced, int32_t& status);
void MUQSIG(int32_t object, bool merge_junctions, bool& significant, int32_t& status);
void MUCOPY(int32_t object, int32_t graph, int32_t& copy, int32_t& status);
void MUADDG(std::span<int32_t> chain, int32_t n, int32_t graph, int32_t first_end, int32_t last_end,
            int32_t& status);

// Object lists: an element of the comparison area whose words are object
// handles.
void MUPUTN(int32_t list, int32_t object, int32_t& status);
void MUGETN(int32_t list, int32_t& object, int32_t& status);
bool MUQOBJ(int32_t list, int32_t object, int32_t& position);
void MUDEST(std::span<int32_t> objects, int32_t n, int32_t& status);

}  // namespace krv
