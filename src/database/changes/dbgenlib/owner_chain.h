#pragma once
// The owner chain of the kernel's current element: returning to the owner,
// climbing to the nearest element at or above that passes a test, and owner
// questions on references that leave the current element where it was.
// Statuses: 0 success, 1 a database error, 2 no owner.
// Implemented in owner_chain.cpp and climbs.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The statuses other than success.
inline constexpr int32_t kOwnerChainDatabaseError = 1;
inline constexpr int32_t kOwnerChainNoOwner = 2;

// Makes the current element's owner current, its list position on the
// element left: the stack return when it can, else by the owner reference.
void CRETUR(int32_t& status);

// The climbs move to the nearest element at or above the current one that
// passes their test, the start element first. On success the stack reached
// is kept; on failure the starting stack comes back and the status is that
// of the CRETUR that failed.
// The element type equals type.
void CLIMB(int32_t type, int32_t& status);
// An integer read of the attribute works, or fails only because its values
// are not integers.
void CLIMBA(int32_t attribute, int32_t& status);
// The type word equals type_word.
void CLIMBS(int32_t type_word, int32_t& status);
// The element type is one of the first count types.
void CLIMBM(std::span<const int32_t> types, int32_t count, int32_t& status);
// The element may own an element of the type (CANOWN); status 1 on failure.
void CLEVEL(int32_t type, int32_t& status);
// The element's type is primary; without one, the top reached stays
// current with status 1.
void CLIMBC(int32_t& status);

// Whether the current element's definition lets it own an element of the
// type.
bool CANOWN(int32_t type);

// Makes the owner current by its reference, its list position at the start;
// status 1 and no move when there is none. Answers true on failure.
bool BRETUR(int32_t& status);

// Tests alone switch off the owner steps kept between changes of the
// databases, to run one update both ways.
void set_owner_step_memos(bool on);
// Whether ownership questions may be answered from what was climbed before:
// the kept steps switched on and no trace showing every step.
bool owner_steps_kept();

// Whether p owns q at some level (q itself does not count).
bool ISANCE(std::span<const int32_t, 2> p, std::span<const int32_t, 2> q);
// ISANCE of the current element, given, and itself: whether its owner chain
// comes back to it. While the owner steps are kept, an element whose owner's
// kept chain ends is answered with no step and no kept step of its own; else
// ISANCE asks.
bool current_inside_itself(std::span<const int32_t, 2> current);
// Tests alone switch off the owners known to end their chains, to run one
// update both ways.
void set_ending_owner_memos(bool on);

// Whether r is p or one of its owners, and also q or one of its owners.
bool COMOWN(std::span<const int32_t, 2> p, std::span<const int32_t, 2> q, std::span<const int32_t, 2> r);

}  // namespace krv
