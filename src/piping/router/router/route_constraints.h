#pragma once
// A branch's route constraints as the router sub-mode builds, edits and
// queries them: points the route passes through and planes it uses, each
// applying after a component of the branch. The list itself, its storage in
// the branch and its readers are the attribute layer's (intersection
// lists); here are the command that edits it, its query, the evaluation of
// one constraint into geometry and the two word shifts the edits use.
// Implemented in constraint_command.cpp, constraint_copy.cpp,
// constraint_query.cpp, constraint_evaluation.cpp and constraint_shifts.cpp.
#include <cstdint>
#include <span>

namespace krv {

// RCONSTRAINT: steps 1 to 27 of a command that builds a new constraint of
// the current branch, deletes, moves or re-anchors one, or copies another
// branch's list. The stored list changes only when a command completes.
void ROCON(int32_t& step);
// Q RCONSTRAINT: steps 1 to 31, the parts of constraint n of the current
// branch as text, or its evaluated geometry.
void QROCO(int32_t& step);

// Point constraint n of the current branch, evaluated in the frame of the
// element (reference and type): the position, the directions given, the
// reference kind (106, or the stored word without one) and the component
// it names. Status of the first failing position or direction; the
// component's own failure is not reported.
void QIPPNX(int32_t n, std::span<const int32_t, 2> frame, int32_t frame_type, std::span<float, 3> position,
            bool& has_first, std::span<float, 3> first, bool& has_second, std::span<float, 3> second,
            int32_t& reference_kind, std::span<int32_t, 2> reference, bool& fixed, int32_t& status);
// Plane constraint n: the plane element (a routing plane gives its two
// vectors from its local volume, a group none) or the three evaluated
// codes of a value plane, then the reference component (its failure is
// returned), the 113 and 112 flags, the last component and the real value
// (their failures are not).
void QIPLNT(int32_t n, std::span<int32_t, 2> plane, std::span<const int32_t, 2> frame, int32_t frame_type,
            std::span<float, 9> vectors, int32_t& reference_kind, std::span<int32_t, 2> reference, bool& infinite,
            bool& fixed, std::span<int32_t, 2> last, float& value, int32_t& status);

// Removes the n words at position p (from 1) of the first length words;
// length decreases by n. Positions outside the words, or a count that
// would reach past them, leave the array as it was.
void MSHFT2(std::span<int32_t> words, int32_t p, int32_t n, int32_t& length);
// Inserts the n source words at position p (from 1 to length + 1); the
// words from p on move up by n and length increases by n. Nothing moves
// when the result would not fit the array.
void MSHFT1(std::span<int32_t> words, int32_t p, std::span<const int32_t> source, int32_t n, int32_t& length);

}  // namespace krv
