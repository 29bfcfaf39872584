#pragma once
// Panel vertices made to follow other vertices, and the link variants that
// check their operands before they link: what the link command executes.
// Statuses are the kLink* values of vertex_links.h; every routine leaves
// the current element where it was and prints its own refusal.
// Implemented in panel_vertices.cpp and panel_vertex_links.cpp.
#include <cstdint>
#include <span>

#include "model/modelling/structures/vertex_links.h"

namespace krv {

// Insertion modes of GTPAVT.
inline constexpr int32_t kInsertBetween = 1;
inline constexpr int32_t kInsertBefore = 2;
inline constexpr int32_t kInsertAfter = 3;
inline constexpr int32_t kInsertAtStart = 4;
// The directions a linear joint is walked in.
inline constexpr int32_t kWalkBackwards = 6;
inline constexpr int32_t kWalkForwards = 7;

inline constexpr int32_t kLinkNotFound = 1;  // a vertex not in the loop, or a kernel error

// The place in the panel's loop a new vertex goes after (0: the start),
// and the loop vertex at that place (null when there is none); the loop is
// made when the panel has none.
void GTPAVT(VertexRef panel, int32_t mode, VertexRef a, VertexRef b, std::span<int32_t, 2> place_vertex,
            int32_t& position, int32_t& status);
// A panel vertex made after loop position position, following source with
// its attributes; position advances when it was made.
void ADDVER(VertexRef panel, int32_t& position, VertexRef source, int32_t& status);

void LKPVPV(VertexRef target, VertexRef vertex, int32_t& status);
void LPVLJV(VertexRef target, VertexRef vertex, int32_t& status);
void LKLJVS(VertexRef target, VertexRef vertex, int32_t& status);
// Edges are two vertices each.
void LKPEPE(std::span<const int32_t, 4> target, std::span<const int32_t, 4> edge, int32_t& status);
void LEDLJV(std::span<const int32_t, 4> target, std::span<const int32_t, 4> edge, int32_t& status);
void LKPAVE(VertexRef vertex, VertexRef panel, int32_t& position, int32_t& status);
void LKPAED(std::span<const int32_t, 4> edge, VertexRef panel, int32_t& position, int32_t& status);
void LKPALJ(VertexRef joint, VertexRef panel, VertexRef start, VertexRef end, int32_t& position, int32_t side,
            int32_t& status);

// Makes the panel's vertex loop (its first member of the loop type)
// current; false when it has none or cannot be reached.
bool go_to_panel_loop(VertexRef panel);

// The link command, by step of its graph.
void GRLINK(int32_t& step);

}  // namespace krv
