#pragma once
// The project's data access control: the rules of the user's access records
// that decide whether an operation on an element is allowed. Access control
// is active when its switch is on and the project's access-control root
// ("/*RO" of the system database, "/*GRO" of the multi-location database)
// says so; free users, databases of type 12 and the administration module
// are never refused.
// Implemented in daclib/.
#include <cstdint>
#include <span>

namespace krv {

// The operations of DACCHK; a negative code asks the same without setting
// the message.
inline constexpr int32_t kAccessFirstFurther = 1;
inline constexpr int32_t kAccessModify = 2;
inline constexpr int32_t kAccessCreate = 3;
inline constexpr int32_t kAccessDelete = 4;
inline constexpr int32_t kAccessSecondFurther = 5;
inline constexpr int32_t kAccessThirdFurther = 6;

// Messages of a refusal (module 2): 500 the operation, 501 the attribute,
// 502 a denial text, 503 no record has the element in scope, 504 no rule
// addresses the operation, 505 an operation it does not know.
inline constexpr int32_t kAccessRefused = 500;
inline constexpr int32_t kAccessAttributeRefused = 501;
inline constexpr int32_t kAccessDenied = 502;
inline constexpr int32_t kAccessOutOfScope = 503;
inline constexpr int32_t kAccessNotAddressed = 504;
inline constexpr int32_t kAccessUnknownOperation = 505;

// Whether the operation on the element (its type for access control, the
// attribute or 0) is allowed; message 0 or the refusal's number with its
// inserts set. The current element and the current selection are kept.
bool DACCHK(int32_t operation, std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
            int32_t& message);
// Access control is switched on and the project's access-control root is
// active.
bool DACSET();
// Switch access control off and on; each answers the state before.
bool DACOFF();
bool DACON();

}  // namespace krv
