#pragma once
// What the comparison's queries share: whether headings are written, the
// pieces of an answer line, and the current element kept across a query.
// Implemented in query_lines.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv::comparison_query {

inline constexpr int32_t kComparisonModule = 77;
inline constexpr int32_t kQueryModule = 62;
// Messages the queries share: of module 62 an empty list, of module 77 a
// listing without content and an element without a match result.
inline constexpr int32_t kNone = 218;
inline constexpr int32_t kEmptyList = 157;
inline constexpr int32_t kNoResult = 176;

// Whether the query buffer is in mode 1, where headings are written.
bool headings();
// A message (and the blank after it) when headings are written.
void heading(int32_t number, int32_t module = kComparisonModule);
// A counted text: a count, then one character per word.
void append_counted(std::span<const int32_t> counted);
std::string_view trimmed(std::string_view text);
// The element's name in the form (3 or 4) the answers use.
void append_name(std::span<const int32_t, 2> element, int32_t form);
// The selected reference database's name as insert 1, then (77, 150) and a
// new line: no sheet was found.
void no_sheet_found();

// The element type of an element, made current; 0 when it cannot be
// reached.
int32_t kind_of_element(std::span<const int32_t, 2> element);

// Visits the members of the current element of an element type in order,
// each made current for the visit and the owner current again after it;
// a kernel error that ends the walk is cleared. Answers how many.
template <class Visit>
int32_t visit_members(int32_t type, Visit visit);

}  // namespace krv::comparison_query

#include "checks/compare/qcomp/member_walk.h"
