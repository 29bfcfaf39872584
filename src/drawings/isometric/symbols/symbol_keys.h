#pragma once
// The symbol keys of isometric drawings: the fixed tables of legal keys and
// their component types, the two-way key classification, a component's key
// and the key of its base symbol. Keys are four characters, one per word,
// blank-padded.
// Implemented in legal_keys.cpp and component_keys.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kLegalKeyMain = 0;
inline constexpr int32_t kLegalKeyNotFound = 1;
inline constexpr int32_t kLegalKeyPattern = 2;

// table 0: found in the main table at index; 2: in the pattern table; 1: not
// found (index is then the last position tried).
void LGSKEY(std::span<const int32_t, 4> key, int32_t& index, int32_t& table);
// index and result come in as LGSKEY answered them (result = its table).
// Gives the key's component type (0 when the key was not found) and result 0
// when the key may be used for the component type, 1 or 2 when not.
void LGGTYP(std::span<const int32_t, 4> key, int32_t type, int32_t index, int32_t& key_type, int32_t& result);
// 1 or 2: the two-way classification of a key for the current element.
int32_t ITEOL(int32_t type, std::span<const int32_t, 4> key);
// The component type of legal-key group n (1 to 25, named by the order of
// first appearance in the tables); 0 outside that range.
int32_t legal_key_group_type(int32_t group);

// The component's key from its catalogue reference; blanks when none.
void GETKEY(const std::array<int32_t, 2>& element, std::span<int32_t, 4> key);
// The key of the base symbol, blank-padded; a key without one comes back
// unchanged.
void GETSKE(std::span<const int32_t, 4> key_in, std::span<int32_t, 4> key_out);
// text is a counted text (length word, then up to four characters): replaced
// by its base key (length 4) when found.
void BASSYM(std::span<int32_t, 5> text, bool& found);

}  // namespace krv
