#pragma once
// The line tables of line owners: named lines, each with one member element,
// kept in parallel array attributes of the owner (members, names packed four
// characters a word, each name's length in words, and one further value a
// line, such as a sequence number). Line tables come from database files:
// readers take what is held within their rooms and leave checks of the
// lengths to the caller.
// Implemented in line_tables.cpp and line_edits.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kLineOwnerType = name_code("TMPL");
// An owner of this type has its line owner (its set element) remembered by
// the expression context while the set's properties are read.
inline constexpr int32_t kLineKeeperType = name_code("STRU");
inline constexpr int32_t kLineMembers = name_code("LCNFA");
inline constexpr int32_t kLineNames = name_code("LCNMA");
inline constexpr int32_t kLineNameLengths = name_code("LCNLN");
inline constexpr int32_t kLineValues = name_code("RSEQA");

inline constexpr std::size_t kLineMemberRoom = 1000;  // references
inline constexpr std::size_t kLineWordRoom = 1500;     // names, lengths and values

// The line owner's members, two words each; false when they cannot be read.
// The current element's integer array of the line table (names, lengths or
// values), at most kLineWordRoom words; empty when it cannot be read.
bool read_line_members(std::vector<std::array<int32_t, 2>>& members);
std::vector<int32_t> read_line_words(int32_t attribute);

// Makes the nearest line owner at or above the element current; one that is
// a line owner itself looks from its owner when from_owner is set. False
// when there is none (the current element is then wherever the climb left
// it).
bool go_to_line_owner(std::span<const int32_t, 2> reference, bool from_owner);

// The line owner that lists the element and the element's index (from 1) in
// its members: an element of the line-owner type looks from its owner. The
// owner is returned when one is reached, the null reference otherwise; the
// member count whenever the members were read. The current element is kept.
bool QLNSET(std::span<const int32_t, 2> reference, std::span<int32_t, 2> owner, int32_t& count, int32_t& index);

// A line table as read from its owner: the packed names one after another,
// each line's name length in words (0 an empty slot) and its member.
struct LineTable {
    std::vector<int32_t> names;
    std::vector<int32_t> lengths;
    std::vector<std::array<int32_t, 2>> members;
};

inline constexpr int32_t kLineNotFound = 180;
inline constexpr int32_t kLineTableFull = 182;
inline constexpr std::size_t kLineNameCharacters = 20;
inline constexpr std::size_t kMostLines = 500;
inline constexpr std::size_t kMostLineWords = 1000;

// Reads the owner's table; status 1 when any part cannot be read. The
// current element is kept.
void GTLNAR(std::span<const int32_t, 2> owner, LineTable& table, int32_t& status);
// The index (from 1) of the line of that name (one character a word, at
// most 20 compared); status 1 when none, or when the table ends short.
void GTLNIX(std::span<const int32_t> name, int32_t length, const LineTable& table, int32_t& index,
            int32_t& status);
// Reads the owner's table into the arrays and adds the member's line under
// the name, or renames its line in place; status kLineTableFull when the
// names or lines would pass their limits (the arrays then as read).
void LNMADD(std::span<const int32_t, 2> member, std::span<const int32_t, 2> owner, std::span<const int32_t> name,
            int32_t length, LineTable& table, int32_t& status);
// Reads the owner's table and values into the arrays and takes the member's
// line out of them; removed and values_changed tell what changed.
void LNMREM(std::span<const int32_t, 2> member, std::span<const int32_t, 2> owner, LineTable& table,
            std::vector<int32_t>& values, bool& removed, bool& values_changed, int32_t& status);

}  // namespace krv
