#pragma once
// The p-points of any element, in its own frame: catalogue components from
// their catalogue, branches and hangers their head and tail, primitives
// that carry their own dimensions from those, and p-points kept as member
// elements. P-point 0 is the element's origin. Failures print a message of
// module 42 unless quiet; callers that only probe pass quiet true.
// Implemented in element_ppoints.cpp, own_geometry_ppoints.cpp and
// panel_vertex_ppoints.cpp.
#include <cstdint>
#include <span>

namespace krv {

// P-point number of the current element from the source its type selects;
// derived applies the placement that p-line-placed elements derive from
// their p-lines. Status 0, or 1 after a failure.
void CPOINX(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, bool derived, int32_t& status);
// CPOINX, not quiet, derived.
void CPOINT(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, int32_t& status);
// CPOINX, derived.
void CPOIN1(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, int32_t& status);
// CPOINX as the element stands.
void CPOIN2(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, int32_t& status);

// Whether the current element names a catalogue component, by its
// specification or its own catalogue reference: an element of its own
// geometry (a nozzle, say) that does takes its p-points from the catalogue.
bool current_element_names_catalogue();

// The p-point of a primitive of the type (the current element) from its own
// attributes; a negative primitive is taken as its positive pair with every
// direction reversed. Status 1 when the type or number has none.
void ECPP1(int32_t type, int32_t number, std::span<float, 3> direction, std::span<float, 3> position, bool quiet,
           int32_t& status);
void ECPP(int32_t type, int32_t number, std::span<float, 3> direction, std::span<float, 3> position,
          int32_t& status);

inline constexpr int32_t kPanelVertexWrongType = 1;
inline constexpr int32_t kPanelVertexNumberOutOfRange = 2;
inline constexpr int32_t kPanelVertexWrongPanel = 3;
// P-point number (0 to 9) of the current panel vertex.
void PPEXTR(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, int32_t& status);

// The number of p-points of the type, p-point 0 included.
void ICNTPP(int32_t type, int32_t& count);

// A p-point kept as a member of the current element's p-point set; status 1
// when none has the number.
void DPOIN1(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, int32_t& status);

}  // namespace krv
