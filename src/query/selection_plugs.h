#pragma once
// The module's special-list plugs of the selection language (FROM lists):
// the plug numbers and the forms of the routines a module installs under
// them with STPLUG.
#include <cstddef>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kSpecialListEvaluatePlug = 54;
inline constexpr int32_t kSpecialListTextPlug = 55;
inline constexpr int32_t kSpecialListMemberPlug = 60;
inline constexpr int32_t kSpecialListCompilePlug = 61;

// Compile: appends its words to the selection buffer (word 1 its length,
// which it raises, the capacity the buffer's size); status 0 or a message.
using SpecialListCompiler = void(std::span<int32_t> buffer, int32_t& status);
// Text: writes the list's text into the field from the word at index (just
// after the item's code), moving index past the list's words.
using SpecialListPrinter = void(std::span<const int32_t> selection, std::size_t& index, std::span<char> text,
                                int32_t& length, int32_t& status);

// Evaluate: reads the list from the word at index (just after the item's
// code), moving index past the list's words, and appends its elements to
// the list element (three words an element; a list of 0 gets a new element
// of the area), raising the count; status 0 or a message.
using SpecialListEvaluator = void(std::span<const int32_t> selection, std::size_t& index, int32_t area,
                                  int32_t& list, int32_t& count, int32_t& status);

}  // namespace krv
