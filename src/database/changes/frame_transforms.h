#pragma once
// Transforms between the coordinate frames of elements: twelve reals, a 3 x 3
// rotation by columns (the X, Y and Z axes of the element's frame) followed
// by the shift, mapping an element's coordinates into its owner's.
// Orientations are 3 x 3 by columns; orientation attributes three angles in
// degrees, the rotation about Z times about Y times about X. None of the
// routines leaves the current element moved unless it says so.
// Implemented in dbreflib/.
#include <cstdint>
#include <span>

namespace krv {

// Unreachable elements and broken or endless owner chains.
inline constexpr int32_t kFrameUnreachable = 1;
// A derived position or orientation that cannot be read.
inline constexpr int32_t kFrameNotDerived = 211;

// Tests alone switch off the kept levels of owner chains that world
// transforms are composed from, the owner steps kept for ownership
// questions and the update's shortcuts that stand on them, to run one
// drawing or update both ways.
void set_frame_memos(bool on);
// Whether world transforms are composed from the kept levels now: not while
// a trace shows every read, nor once tests switched the memos off.
bool frame_memos_kept();
// Tests alone switch off what the kept levels take from the kernel's notice
// of a put to one element (its level alone dropped): every change empties
// them, to run the same moves both ways.
void set_frame_memo_notices(bool on);
// Levels read from the databases, not from the kept ones, while the levels
// were kept: tests tell by it that a notice kept what it may.
uint64_t frame_levels_read();

// The current element's transform into its owner's frame.
void GETRAM(std::span<float, 12> transform);
// The current element's world transform; status 1, the identity, when the
// element its frame hangs on cannot be reached or the owners never end.
void WSTRAM(std::span<float, 12> transform, int32_t& status);
// WSTRAM of the current element whose reference and type the caller has
// just read, so that they are not read again.
void world_frame_of_current(std::span<const int32_t, 2> self, int32_t type, std::span<float, 12> transform,
                            int32_t& status);
// The transform from b's frame into a's; the unit transform when both are
// the same element; status 1 for an element that cannot be reached.
void CSTRAM(std::span<float, 12> transform, std::span<const int32_t, 2> a, std::span<const int32_t, 2> b,
            int32_t& status);
// The transform from the current element's frame into that of its levels-th
// owner (1: its owner).
void LVTRAM(int32_t levels, std::span<float, 12> transform);
// The world transform by owners alone; status 1 when the owner chain breaks.
void WOTRAM(std::span<float, 12> transform, int32_t& status);
// The transform into the frame of the nearest template or structure owner.
void GPFSTR(std::span<float, 12> transform, int32_t& status);
// A world point and direction in the frame of the current element.
void PINORI(std::span<float, 3> point_out, std::span<float, 3> direction_out, std::span<const float, 3> point,
            std::span<const float, 3> direction);

// Positions and orientations of structural elements derived from the
// p-lines of their sections and joints; 211 with zero or the identity.
void DERPOS(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> position, int32_t& status);
void DERORI(std::span<const int32_t, 2> element, int32_t type, std::span<float, 9> orientation, int32_t& status);

// The matrix of the current element's orientation attribute; status 1 and
// the identity when it cannot be read.
void GETORI(int32_t attribute, std::span<float, 9> orientation, int32_t& status);
// The same matrix, but an attribute that holds no values yet gives the
// identity, as the element's query shows it: false only when the attribute
// cannot be read or holds a short value.
bool orientation_or_default(int32_t attribute, std::span<float, 9> orientation);
// Stores the orientation as three angles on the element through the guarded
// real-array put; ok is the put's answer.
void ORIPUT(int32_t attribute, std::span<const float, 9> orientation, std::span<const int32_t, 2> element,
            int32_t type, bool& ok);
// Turns the current element's orientation by the rotation and stores it.
void ROTORI(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
            std::span<const float, 9> rotation, bool& ok);

// The position of a section end from its section's p-line; status 1 for
// other elements.
void GTSEPS(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> position, int32_t& status);
// The kind (1 to 5) of a vertex by its owner, and that owner (null for 5).
void GTVTTP(std::span<const int32_t, 2> vertex, int32_t& kind, std::span<int32_t, 2> owner);
// The span from the vertex to the next one; status 1 when there is none.
void GVTSPN(std::span<const int32_t, 2> vertex, std::span<float, 3> span, int32_t& status);
// The orientation of a linear joint along the vertex's span.
void GLJORI(std::span<const int32_t, 2> vertex, std::span<float, 9> orientation, int32_t& status);

// The orientation of a duct at its leave end (end 1) or its arrive end.
void DUCTTR(int32_t end, std::span<float, 9> orientation);
// The duct frame of a leave and an arrive direction.
void ORIDUC(std::span<const float, 3> leave, std::span<const float, 3> arrive, int32_t selector,
            std::span<float, 9> orientation);

}  // namespace krv
