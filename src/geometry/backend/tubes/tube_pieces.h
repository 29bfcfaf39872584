#pragma once
// The implied tube pieces of pipe and duct runs: the piece that starts at the
// current component (or at the run's head, when the run itself is current)
// and ends at the next component (or the run's tail). Both ends come in the
// frame of a given element; the piece's placement is made from them.
// Logicals are -1 (true) and 0.
// Implemented in tube_ends.cpp and tube_placement.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The two run types that carry a head and a tail.
inline constexpr int32_t kBranchRunType = 808220;
inline constexpr int32_t kHangerRunType = 679463;

// ref: the element in whose frame both ends are given. The start end (its
// arrive end) a... and aref, the reference the starting element names; the
// finish end l...; duct: the duct orientation of the piece. The current
// element and stack are kept.
void GTTUBE(std::span<const int32_t, 2> ref, std::span<float, 3> apos, std::span<float, 3> adir, float& abore,
            int32_t& aconn, int32_t& aflag1, int32_t& aflag2, std::span<int32_t, 2> aref, std::span<float, 3> lpos,
            std::span<float, 3> ldir, float& lbore, int32_t& lconn, int32_t& lflag1, int32_t& lflag2,
            std::span<float, 9> duct);
// GTTUBE that does not pass over members switched off.
void GTTUBD(std::span<const int32_t, 2> ref, std::span<float, 3> apos, std::span<float, 3> adir, float& abore,
            int32_t& aconn, int32_t& aflag1, int32_t& aflag2, std::span<int32_t, 2> aref, std::span<float, 3> lpos,
            std::span<float, 3> ldir, float& lbore, int32_t& lconn, int32_t& lflag1, int32_t& lflag2,
            std::span<float, 9> duct);
// The placement of the piece from p1 to p2: centred between them, its z axis
// along p1 - p2, or along d1 when the two coincide.
void TUMAT(std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
           std::span<float, 12> transform);

}  // namespace krv
