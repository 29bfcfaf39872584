#pragma once
// The records of spool drawings in the integer tables of the spooling
// database: the items of a spool or field, the two ends of an implied weld
// or joint, the component of a real weld, the component end of an additional
// weld, and the connection compatibility of two item ends. Every routine
// keeps the current element, leaves no kernel error and answers a status (0
// on success). The part-number and attachment writers are declared with the
// spool store (drawings/spool/spool_store.h).
// Implemented in spool_table_records.cpp, weld_joint_records.cpp and
// connection_key.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// An item end as the weld and joint tables key it: component reference (two
// words), implied-tube flag or element type, p-point number.
using SpoolEndWords = std::array<int32_t, 4>;

// 1 for an element that is no spool or field or cannot be made current, 2
// for a count above 500 (nothing changed), 9 for a refused read or write.
void SPLPUT(std::span<const int32_t, 2> element, std::span<const int32_t> references,
            std::span<const int32_t> tube_flags, int32_t count, int32_t& status);
void SPLUNS(std::span<const int32_t, 2> element, int32_t& status);
// The table must be the element's own (the implied-weld table on an implied
// weld, the joint table on a joint): else 1.
void WJTPUT(int32_t table, std::span<const int32_t, 2> element, const SpoolEndWords& first,
            const SpoolEndWords& second, int32_t& status);
void WJTUNS(int32_t table, std::span<const int32_t, 2> element, int32_t& status);
void WJTGET(int32_t table, std::span<const int32_t, 2> element, SpoolEndWords& first, SpoolEndWords& second,
            int32_t& status);
void RWDPUT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> component, int32_t& status);
void RWDUNS(std::span<const int32_t, 2> element, int32_t& status);
void AWDPUT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> component, int32_t point,
            int32_t& status);
void AWDUNS(std::span<const int32_t, 2> element, int32_t& status);
// Each end as (reference, element type, p-point); 1 or 2 when that end's
// connection type cannot be read, 3 for a pair the compatibility table does
// not hold.
void GTCKEY(const SpoolEndWords& first, const SpoolEndWords& second, int32_t& result, int32_t& status);

}  // namespace krv
