#pragma once
// The module's current element: the element that commands act on, with the
// element that was current before it. The module keeps its own record apart
// from the kernel's current-element stack and brings the kernel back to it
// after a command moved it. Every change goes through NEWCE2.
//
// References are two words (both 0: none); logicals are -1 (true) and 0.
// Implemented in idce/.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// The attribute that answers an element's own reference and the one that
// answers its type.
inline constexpr int32_t kOwnReferenceAttribute = name_code("REF");
inline constexpr int32_t kElementTypeAttribute = name_code("TYPE");

// Where the kernel's list position stood in the current element's members
// when it became current.
inline constexpr int32_t kListBeforeFirst = -1;
inline constexpr int32_t kListAtMember = 0;
inline constexpr int32_t kListAfterLast = 1;

struct CurrentElementRecord {
    std::array<int32_t, 2> current{};
    int32_t current_type = 0;  // the implied-tube type: the tube of current is meant
    std::array<int32_t, 2> previous{};
    int32_t previous_type = 0;
    int32_t list_state = 0;
    int32_t list_position = 0;  // the member for kListAtMember, else the member count
    int32_t trace = 0;          // terminal mode echoes each new current element's name
};
CurrentElementRecord& current_element_record();

// Makes the MDB's world current when a project or an MDB is opened, without
// echo or forms refresh; always true.
int32_t IDCINI();
// Goes back to the current element; when it no longer exists, to the world.
void IDGOCE();
// Makes the kernel's current element the module's current element.
void NEWCE();
// Makes the element current: the old one becomes the previous one, the
// module is told, the macro variable "CE" rewritten, and on a change the
// forms refreshed (graphics) or the name echoed (terminal, trace on).
void NEWCE2(std::span<const int32_t, 2> reference, int32_t type);
// Puts the kernel back on the current element with its list position; when
// the element cannot be reached the kernel stays where it is.
void IDREST();
// The previous element becomes the current element's member at the list
// position, or the one before it, or none.
void SETPRE();
// Current and previous change places; false when the previous element
// cannot be reached.
int32_t IDSAME();
// Evaluates the identification list (its first word its length) and makes
// the element current unless the module vetoes the move (status 0, nothing
// changed). A failure's status leaves record and kernel as they were.
void IDMOVE(std::span<const int32_t> list, int32_t& status);

void IDGTCE(std::span<int32_t, 2> reference, int32_t& type);
void IDPREV(std::span<int32_t, 2> reference);
// Whether the implied tube of the current reference is current.
int32_t CETUBI();
int32_t IDTRAC();
void IDSTTR(int32_t trace);
// Writes the macro-language mirror: the global "CE" with the REAL members
// REF1, REF2 and TYPE.
void PXUPCE(std::span<const int32_t, 2> reference, int32_t type);

}  // namespace krv
