#pragma once
// What the typed wrappers answer on the sample project, written as lines a
// child prints: the wrapper kinds, points, directions and lists in one
// short text each.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

class MUVO_Element;
class MUVO_ElementList;

namespace krv::testing {

// Registers the getter families and the automatic factory for a check.
void prepare_wrapper_checks();
// The getter families alone, the router's tolerances left as they stand.
void prepare_wrapper_families();
DB_Element named(std::string_view name);
std::array<int32_t, 2> sample_words(std::string_view name);
// The wrapper's class and name ("Pipe /P2-E1"), or "null".
std::string kind_and_name(const MUVO_Element* wrapper);
std::string kind_of(const MUVO_Element* wrapper);
// The list's wrappers in their order, "; " between.
std::string listed(const MUVO_ElementList& list);
std::string text(const D3_Point& point);
std::string text(const D3_Vector& vector);
std::string text(double value);
// The three rows, "|" between.
std::string text(const D3_Matrix& matrix);

}  // namespace krv::testing
