#pragma once
// The checks an element definition read from a template file must pass before
// anything walks it: every count and list position its readers follow has to
// stay inside the words that were read.
#include <cstdint>
#include <span>
#include <string>

namespace krv {

// Words of an element definition that its readers use.
inline constexpr int32_t kDefFlags = 0;
inline constexpr int32_t kDefType = 1;
inline constexpr int32_t kDefDescriptorCount = 9;
inline constexpr int32_t kDefMemberCount = 10;
inline constexpr int32_t kDefMemberList = 11;
inline constexpr int32_t kDefOwnerCount = 12;
inline constexpr int32_t kDefOwnerList = 13;
inline constexpr int32_t kDefFirstDescriptor = 14;

// Words of an attribute descriptor, from its first word.
inline constexpr int32_t kDescName = 0;
inline constexpr int32_t kDescLength = 1;
inline constexpr int32_t kDescType = 2;
inline constexpr int32_t kDescTargetCount = 9;
inline constexpr int32_t kDescFirstTarget = 10;
inline constexpr int32_t kDescMinimumLength = 7;

// Bits 0 to 5 of the flag word set: not an element definition (the table
// definitions of a template are kept in the same lookup).
inline constexpr int32_t kDefNotElementBits = 0x3f;
// The error of an element operation given a type whose definition has one
// of them set.
inline constexpr int32_t kDbNotAnElementType = 3;

// Whether descriptors of this kernel data type carry a list of target types.
constexpr bool descriptor_has_targets(int32_t type) {
    return type == 4 || type == 8 || type == 16;
}

// Empty when the definition passes; otherwise the check it failed, as a text
// for the detail of error 406. Definitions of tables and other kinds (flag
// bits 0 to 5 set) need only their flag word.
std::string db2_definition_fault(std::span<const int32_t> definition);

}  // namespace krv
