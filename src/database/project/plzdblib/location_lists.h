#pragma once
// The lists behind the multi-location database type's pseudo attributes DBLC,
// DBPR and LOCPR, and the location's database list that they search. Each
// list routine fills the caller's reference array (two words a reference, as
// many as fit) and answers error 201 when the element is of the wrong type or
// the project is not multi-location (then with message 1/411 on the output),
// 243 when the array is full.
// Implemented in location_lists.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The locations whose database list holds the DB element.
void DBLC(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
          int32_t& error);
// The databases whose primary location is the location: those of its own
// list, then those of the "*TRANSACTION" team not in it, each once.
void DBPR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
          int32_t& error);
// The locations whose primary location is the location.
void LOCPR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
           int32_t& error);

// The position of the DB element's entry in the location's list of that type,
// 0 when it has none or the location is not of the expected type.
void XFFIND(std::span<const int32_t, 2> location, int32_t expected_type, int32_t list_type,
            std::span<const int32_t, 2> database, int32_t& position);
// The references of that list's entries, as the words of the memory-area
// element (emptied first).
void XFSGET(std::span<const int32_t, 2> location, int32_t expected_type, int32_t list_type, int32_t element);
// Non-zero when the element's words hold the reference.
void XFSFND(int32_t element, std::span<const int32_t, 2> reference, int32_t& found);

}  // namespace krv
