#pragma once
// The pseudo attributes of the system database (database type 10): the
// lists of related databases, MDBs, users and teams, the next free numbers,
// what only the opened database file can answer (sizes, sessions, header
// values) and readable texts for stored codes. The ten routines SYSPPG
// registers keep the family contract of pseudo_dispatch.h with the arguments
// of their slots.
// Implemented in registration.cpp, references.cpp, logicals.cpp,
// integers.cpp, words.cpp, texts.cpp, code_texts.cpp and identified.cpp; the
// other slots are getattlib's unserved routines.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/unserved_slots.h"

namespace krv {

void SYSPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void SYSPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto SYSPRE = &unserved_reals;
void SYSPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void SYSPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void SYSPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
inline constexpr auto SYSPDI = &unserved_three;
inline constexpr auto SYSPPO = &unserved_position;
void SYSPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto SYSPOR = &unserved_three;

}  // namespace krv
