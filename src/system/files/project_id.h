#pragma once
// The current project's three-letter id, used in project file names.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The project id (a shared record): the three letters, upper case; a first
// word of 0 while no project is set.
struct ProjectIdRecord {
    std::array<int32_t, 3> letters{};
};
ProjectIdRecord& project_id();

// Sets the id, lower-case letters made upper case.
void USPROJ(std::span<const int32_t, 3> project);
void UQPROJ(std::span<int32_t, 3> project);
// -1 when an id is set, else 0; and the same as a logical.
void UXSETP(int32_t& flag);
bool UQSETP();

}  // namespace krv
