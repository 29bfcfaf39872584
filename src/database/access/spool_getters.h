#pragma once
// Spools, welds and joints: the tables that list an element and what they
// say of it. Counts are of the values written, within the room given: a
// value that would not fit answers 154 with nothing written past the room.
// Rows listing an element that is gone are skipped; a row flagged as a tube
// lists the element's implied tube (type TUBI). 201 for an element of a type
// the getter does not serve, 166 for a kernel error while reading a table
// (its code as integer insert 1). Implemented in isogetattlib/.
#include <cstdint>
#include <span>

namespace krv {

// The rows of the element's spool table, at most 500: references (two words
// each) and tube flags. 7 when the element cannot be made current, 8 when its
// type cannot be read, 9 for an element that is no spool.
void SPLGET(std::span<const int32_t, 2> element, std::span<int32_t> references, std::span<int32_t> tube_flags,
            int32_t& count, int32_t& status);

// Of the current element, of the type given: the spool table as (reference,
// type) triples from word 1 of the memory-area element, count the triples;
// rows 1 and 2 of the weld table the attribute names (IWDTBL for a weld,
// JNTTBL for a joint) likewise.
void GATSTB(int32_t type, int32_t area, int32_t& count, int32_t& status);
void GATORF(int32_t attribute, int32_t type, int32_t area, int32_t& count, int32_t& status);
// The spool table as quadruples (reference, type, piece word); rows 1 and 2
// of the weld table as (reference, type, end number); the item rows as
// 23-word records (reference, kind, twenty data words); the weld-data row 1
// as (reference, weld number). count is in words.
void GATSPT(int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status);
void GATWJT(int32_t attribute, int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status);
void GATITM(int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status);
void GATAWD(int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status);
// The element a single weld welds (count 1), none when its row is missing.
void GATRWL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> reference, int32_t& count,
            int32_t& status);
// Whether the element is made in the shop; 167 (the read's status as integer
// insert 1) when its flag cannot be read.
bool GTSHOP(std::span<const int32_t, 2> element, int32_t type, int32_t& status);

// The spool that lists the element.
void GATSFR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> reference, int32_t& count,
            int32_t& status);
// The element's piece word in its spool's table.
void GATPTN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> value, int32_t& count,
            int32_t& status);
// The weld or joint whose table (chosen by the attribute) lists the element
// at the end number.
void GATWJF(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, int32_t end,
            std::span<int32_t> reference, int32_t& count, int32_t& status);
// The data words of the element's item row.
void GATABP(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values,
            int32_t& count, int32_t& status);
// The weld-data owners that list the element, and an integer of each.
void GATAWR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& status);
void GATAWP(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values, int32_t& count,
            int32_t& status);
// The distinct references that the reference attribute OWNER (with the
// qualifier) gives for the elements a spool lists, over the spool itself or
// the spools of a drawing (two words each).
void GATSBR(std::span<const int32_t, 2> element, int32_t type, int32_t qualifier, std::span<int32_t> references,
            int32_t& count, int32_t& status);
// The extents of a shop spool's box in the spatial map (count 3); 223 when
// the map holds none.
void GATSPV(std::span<const int32_t, 2> element, int32_t type, std::span<float> extents, int32_t& count,
            int32_t& status);

// What a weld, joint or single weld welds: the bore at the welded end (0 and
// 201 when it cannot be read); the piping specification of the welded
// element or its branch (found false and 201 when there is none); whether it
// is welded in the shop (a weld's two ends both shop-made, a weld-data
// element's own flag); the position of the welded end, or the mid point of
// both ends.
void GATWBO(std::span<const int32_t, 2> element, int32_t type, float& bore, int32_t& status);
void GATWSP(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> reference, bool& found,
            int32_t& status);
void GATWSH(std::span<const int32_t, 2> element, int32_t type, bool& shop, int32_t& status);
void GATWPO(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> position, int32_t& status);

// The spool name (one character per word).
void GATSPN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            int32_t& status);

}  // namespace krv
