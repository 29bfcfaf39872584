#pragma once
// The p-point values, frames, owners and ports of elements that the computed
// attributes and the catalogue read. The value getters read the current
// element, whose reference and type (as the caller knows it: it may be the
// implied tube's) are passed as well; they leave the current element as they
// found it, and every kernel error they meet is cleared. Statuses are
// messages of module 2: 201 the element has no such p-point (or no own
// p-point set, or no branch or hanger of the kind), 223 the data are
// missing, 231 no frame, 563 no port; the catalogue's statuses pass as they
// came. The element-type roles are those of krvgetattlib/element_roles.h.
// Implemented in krvgetattlib/.
#include <cstdint>
#include <span>

namespace krv {

// P-point number of the element (0 its origin; for branches and hangers 1
// the head, 2 the tail), in the element's own frame. P-point 0 of a
// catalogue-placed element is the origin, +Z, bore 0 and the unset
// connection word without a read. A bend whose catalogue lacks p-point 1 or
// 2 takes +X and (-cos A, sin A, 0) from its angle A.
void GTPPOS(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<float, 3> position,
            int32_t& status);
void GTPDIR(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<float, 3> direction,
            int32_t& status);
void GTPBOR(std::span<const int32_t, 2> element, int32_t type, int32_t number, float& bore, int32_t& status);
void GTPCON(std::span<const int32_t, 2> element, int32_t type, int32_t number, int32_t& connection,
            int32_t& status);

// The p-point numbers of the list the attribute names (element_roles.h: the
// own or the catalogue set, all or the visible members only) into list;
// count is the number written. Beyond the list's room: 154, the room full.
void GTPPLS(int32_t type, int32_t attribute, std::span<int32_t> list, int32_t& count, int32_t& status);

// The head (end the head word) or tail of the branch (kind the branch word)
// or hanger (kind the hanger type) that the element is or is owned by:
// position, direction, bore, connection, p-point number (1 or 2), in that
// carrier's frame. 201 when neither the element nor its owner is of the
// kind, 223 when the carrier has no such end.
void G1THP(std::span<const int32_t, 2> element, int32_t type, int32_t kind, int32_t end,
           std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
           int32_t& number, int32_t& status);

// The transform (rotation by columns, then shift) carrying values in the
// element's own frame into the frame element's; without one (a null
// reference) into the owner's, or for structural elements into their
// structure's. 231 when it cannot be formed.
void GATTRC(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> frame,
            std::span<float, 12> transform, int32_t& status);

// The owning element at the level that suits the type (null for a type
// without one); the current element may be left at that owner.
void GTOREF(int32_t type, std::span<int32_t, 2> reference);

// The data of the current element's port of that number: the p-point
// number there, the connected element, its name (one character per word,
// length the characters written), and position, direction, bore and
// connection (in the connected element's owner's frame) with the
// orientation (by columns; the unit matrix for a catalogue p-point). 563
// when the port, its set or its element cannot be found or reached, or its
// chain does not end.
void PORT(int32_t port, int32_t& number, std::span<int32_t, 2> element, std::span<int32_t> name, int32_t& length,
          std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
          std::span<float, 9> orientation, int32_t& status);

}  // namespace krv
