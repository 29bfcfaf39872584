#pragma once
// The rows of the modelling family's reals, positions, logicals, integers
// and words that hand the request to a routine of another subsystem (tube
// runs, end matching, keyed properties, p-lines, spools and welds, mass
// values, lengths) with the arguments the row chooses. Each answers whether
// it serves the attribute; when it does, the outcome is in the arguments.
// Implemented in delegated_rows.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv::modelling_rows {

struct RealRequest;

bool delegated_real_rows(RealRequest& request);
bool delegated_position_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                             GetterElement wrt, int32_t wrt_type, std::span<float, 3> value, bool& found,
                             int32_t& status);
bool delegated_logical_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                            std::span<int32_t> values, int32_t& count, int32_t& status);
bool delegated_integer_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                            std::span<int32_t> values, int32_t& count, int32_t& status);
bool delegated_word_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                         std::span<int32_t> values, int32_t& count, int32_t& status);

// The property keys of the element's first member of the p-point member
// type: 201 without that member, 223 on another kernel failure.
void first_member_property_keys(GetterElement element, int32_t type, std::span<int32_t> values, int32_t& count,
                                int32_t& status);

}  // namespace krv::modelling_rows
