#pragma once
// What the queries of the 3D views read from the draw list, the clip box and
// the construction aids, which stand above the query layer: the module
// start-up installs the routines. A routine left unset reads as empty.
// Implemented in queryact/view_queries.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// One entry of the draw list.
struct DrawnEntry {
    std::array<int32_t, 2> element{};
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
};

// The aid kinds the aids query lists, each with its own store.
enum class QueriedAid : int32_t { line = 0, text, arc, three_position, marker, box, cylinder };
inline constexpr int32_t kQueriedAidKinds = 7;

struct ViewQuerySources {
    // The number of drawn elements, and entry k (1 to that number).
    int32_t (*drawn_count)() = nullptr;
    DrawnEntry (*drawn_entry)(int32_t position) = nullptr;
    // The memory-area element of the clip box (0 while there is none).
    int32_t (*clip_box)() = nullptr;
    // The view's axis words X, Y and Z, each 1, -1 or 0.
    std::array<int32_t, 3> (*view_axis)() = nullptr;
    // The memory-area element of the store of the aid kind (0 while there is
    // none), and the aids' translucency.
    int32_t (*aid_store)(QueriedAid kind) = nullptr;
    int32_t (*aid_translucency)() = nullptr;
};
ViewQuerySources& view_query_sources();

// The position's coordinate along the view's axis, headed by that axis in
// mode 1 (nothing without a view axis).
void QPTENU(std::span<const float, 3> position);

}  // namespace krv
