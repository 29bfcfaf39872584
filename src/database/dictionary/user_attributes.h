#pragma once
// The user-defined attribute tables as the dictionary asks them: the key of a
// name, its units word, its integer properties and its report text, and the
// current element's values with the definition's default.
// Implemented in udalib/ (uda_loading.cpp, uda_search.cpp, uda_properties.cpp,
// uda_values.cpp, uda_listing.cpp).
#include <cstdint>
#include <span>

namespace krv {

// LXUNIT's status when the units word came back but the list of units
// behind it did not fit.
inline constexpr int32_t kUnitListCut = 3;

// A user-defined attribute by name (without its ':'): true with its
// definition type and key when the tables hold it.
bool LXNAME(std::span<const int32_t> name, int32_t length, int32_t& definition_type, int32_t& key);
// Its units word and the units that may follow it (count of them).
void LXUNIT(int32_t key, int32_t& unit, std::span<int32_t> units, int32_t& count, int32_t& status);
// An integer property it answers itself; status 2 when the property is not
// one of those.
void LXATTI(int32_t key, int32_t property, int32_t& value, int32_t& status);
// Whether the character may appear in a user-defined attribute's name.
bool LXCHOK(int32_t character);
// Reads the tables again, as an MDB opens.
void LXINIT();
// The library's start-up stage, once at module start.
void LXINI2();
// Its report text, one character per word.
void LXRPTX(int32_t key, std::span<int32_t> text, int32_t& length, int32_t& status);

// The current element's values of a user-defined attribute of the kind:
// references (two words each; count counts references), logicals, reals,
// integers, a text (one character per word). count in is the room, out the
// number held; status 2 when the attribute is not defined for the element's
// type, 3 when the room is too small, 5 when it is of another kind.
void LXGETF(int32_t key, std::span<int32_t> values, int32_t& count, int32_t& status);
void LXGETL(int32_t key, std::span<int32_t> values, int32_t& count, int32_t& status);
void LXGETR(int32_t key, std::span<float> values, int32_t& count, int32_t& status);
void LXGETI(int32_t key, std::span<int32_t> values, int32_t& count, int32_t& status);
void LXGETT(int32_t key, std::span<int32_t> text, int32_t& count, int32_t& status);
// Whether elements of the type carry the user-defined attribute.
void LXTEST(int32_t type, int32_t key, bool& carried);
// Whether every element of the count references (two words each) is of a
// type that the user-defined reference attribute allows.
bool LXCHKT(int32_t key, std::span<const int32_t> references, int32_t count, int32_t& status);
// The user-defined attributes of the element type: count in is the room
// (at most keys.size()), out the number written; status 3 and nothing
// written when they do not all fit.
void LXEATT(int32_t type, std::span<int32_t> keys, int32_t& count, int32_t& status);
// The length of the attribute's values; status 1 when it has none.
void LXALEN(int32_t key, int32_t& length, int32_t& status);
// Writes the definition listing of the user-defined attribute.
void LXDEF(int32_t key);
// Its data type word, status 2 when there is no such attribute.
void LXATYP(int32_t key, int32_t& type_word, int32_t& status);
// Twelve characters packed four to a word, as text; length is the position
// of the last non-blank one.
void LXEXPN(std::span<const int32_t, 3> packed, std::span<int32_t> text, int32_t& length);
// Whether the current element's value equals the definition's default (or
// the element holds none).
bool LXDFLT(int32_t key, int32_t type, int32_t& status);
// The keys of every definition element of the dictionary databases (at most
// 5,000), with their former keys in values when with_old_keys.
void LCKEYS(bool with_old_keys, std::span<int32_t> keys, std::span<int32_t> values, int32_t& count);

}  // namespace krv
