#pragma once
// What the spool detection routines share: the entries of the spool add
// list, the piece (spool or field) an element belongs to with the piece's
// drawing, the entry a piece matches, and the name parts of the connection
// texts.
// Implemented in spool_decisions.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "drawings/spool/engine/spool_name_codes.h"
#include "system/text/name_codes.h"

namespace krv {

// The kind of the connection texts, the sheet text that leads a drawing's
// name, and the attribute that finds the register or drawing above.
inline constexpr int32_t kSpoolConnectionKind = -30;
inline constexpr int32_t kSpoolDrawingWordText = 379;
inline constexpr int32_t kSpoolParent = name_code("PARENT");

// The element's type; 0 when it cannot be reached.
int32_t spool_element_type(const std::array<int32_t, 2>& element);

struct SpoolEntry {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};
// Entry index (from 1) of the spool add list; empty past its end.
SpoolEntry spool_entry(int32_t index);

struct SpoolPiece {
    bool found = false;
    std::array<int32_t, 2> piece{};
    int32_t pieceType = 0;
    std::array<int32_t, 2> drawing{};
    // The getter's status when no piece was found (201: no value).
    int32_t status = 0;
};
// The piece listing the element (an implied tube passed with its
// component's reference); no kernel error is left.
SpoolPiece spool_piece_of(const std::array<int32_t, 2>& element, int32_t type);
// The add-list entry the piece belongs to, the one being drawn or, in a
// system, a later one; 0 when none.
int32_t matching_entry(const SpoolPiece& piece);

// The element's name for the debug lines, tubes led by "Ileave tube of ".
std::string spool_item_name(const std::array<int32_t, 2>& element, int32_t type);
// The connection text's pipe part after the spool part text (alone when the
// spool part is off).
std::string pipe_name_part(const std::string& text);

}  // namespace krv
