#pragma once
// Stored numbers read and written (in the database, or in the spool store
// for a spool drawing), the spool number of an element, material take-off
// settings and the elements numbering ignores.
// Implemented in number_access.cpp, spool_numbers.cpp and numbering_tests.cpp.
#include <array>
#include <cstdint>

#include "drawings/spool/prtnum/numbering_record.h"

namespace krv {

void PRTGTN(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type, int32_t& number, int32_t& status);
// At most 20 values; count out the values read, 0 when unreadable.
void PRTGTA(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type,
            std::array<int32_t, kMaxBoltItems>& values, int32_t& count);
void PRTPTN(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type, int32_t number);
// Count in the values to write; negated when the spool store gives the slot back.
void PRTPTA(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type,
            const std::array<int32_t, kMaxBoltItems>& values, int32_t& count);
// The material take-off setting of the current element.
void PRTMTO(int32_t attribute, int32_t& value);
// Whether numbering passes the current element by.
bool PRTIGN(int32_t element_type);
// The spool number of an element, from its spool text or spool reference.
int32_t PRTSPL(const std::array<int32_t, 2>& element, int32_t spool_text_attribute, int32_t part_class);

}  // namespace krv
