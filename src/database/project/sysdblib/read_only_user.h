#pragma once
// The read-only flag of the current user.
// Implemented in pending.cpp.
namespace krv {

// Whether the current user works read-only.
bool UQRONL();

}  // namespace krv
