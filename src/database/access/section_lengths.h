#pragma once
// Lengths of sections, along p-lines and of linear joints. The element is
// current. Implemented in krvgetattlib/section_lengths.cpp and
// krvgetattlib/joint_lengths.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// One of the two section length attributes (CUTL: the extent of the
// section's box along its axis; STLE: the height of its geometry, else the
// distance between its ends).
void GATCTL(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, float& length, int32_t& status);
// The length along the p-line (a null reference: the joint's); 204 for a
// type without p-lines.
void GATLEN(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> pline, float& length,
            int32_t& status);
// The length of a linear joint, or of one vertex's span, over the spans the
// selector word takes (ALL, or those with an end reference).
void GLJLEN(std::span<const int32_t, 2> element, int32_t type, int32_t span, float& length, int32_t& status);
// The length of the span that starts at the vertex; status 1 on failure.
void CALSPA(std::span<const int32_t, 2> vertex, float& length, int32_t& status);
// The fillet at the corner p1 between the spans p0-p1 and p1-p2: the
// tangent length cut from each span and the arc length; zeros beside an arc
// span; status 1 for a span of no length.
void CALFLP(std::span<const float, 3> p0, std::span<const float, 3> p1, std::span<const float, 3> p2,
            std::span<const float, 3> normal, float bulge0, float corner, float bulge1, float& tangent,
            float& arc, float& tangent_again, int32_t& status);

// A span between two vertices with what its corners need: positions of the
// previous vertex, the span's ends and the vertex after the next, with the
// bulges of the spans and the corner values at both ends.
struct JointSpan {
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    float bulge = 0.0F;
    float corner = 0.0F;  // at the start
    bool has_previous = false;
    std::array<float, 3> previous{};
    float previous_bulge = 0.0F;
    bool has_after = false;
    std::array<float, 3> after{};
    float end_corner = 0.0F;
    float end_bulge = 0.0F;  // of the span that starts at the end
    std::array<float, 3> normal{0.0F, 0.0F, 1.0F};
};
// The span's length: straight or arc, less the fillets' tangents and with
// half of each fillet's arc; status as CALFLP's.
float joint_span_length(const JointSpan& span, int32_t& status);

}  // namespace krv
