#pragma once
// What the VAR command's actions keep from one step of a command to the
// next: the target and the value text of VARSET, and the helpers its steps
// and VARARR's share (the kept identification, the error of a status).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv::var_command {

// A name descriptor: kind, index, length, then the name one character a word.
using Descriptor = std::vector<int32_t>;

inline constexpr int32_t kLongestValue = 32767;
inline constexpr int32_t kShortValue = 256;

// The identification VARID kept last.
Descriptor kept_identification();
// The name of a descriptor ("!" or "!!" and the name) as text.
std::string descriptor_name(const Descriptor& descriptor);
// The descriptor of the whole variable, or of element 1 of a plain name.
Descriptor as_element(Descriptor descriptor);
Descriptor whole_variable(Descriptor descriptor);
Descriptor named(std::string_view name, int32_t kind, int32_t index);

// The query buffer's text as codes: at most limit of them, raw or with its
// lines joined; cut tells whether more was there. The command's buffer is
// finished.
std::vector<int32_t> take_query_buffer(int32_t limit, bool raw, bool& cut);
// The codes as a counted text (word 0 the count), as the name entries take it.
std::vector<int32_t> counted(std::span<const int32_t> codes);
// A new query buffer for the values that follow, in mode 2; with collect it
// also takes the answer a query writes out.
void start_query_buffer(bool collect);
// Finishes the buffer the command opened, if it is still open.
void finish_query_buffer();

}  // namespace krv::var_command
