#pragma once
// Texts in the forms the routine layer takes and gives: one character per
// 32-bit word, counted, in blank-padded fields; and the lines of an output.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv::testing {

// One character per word, each the byte's value (0 to 255).
std::vector<int32_t> words_of(std::string_view text);
// The same after a first word that holds the count.
std::vector<int32_t> counted_words(std::string_view text);
// A counted file name: the count, then "/" that marks a file name and the
// name, one character per word.
std::vector<int32_t> counted_name(std::string_view name);

// Characters held one per word, as a text: all of them, or the first count.
std::string text_of(std::span<const int32_t> words);
std::string text_of(std::span<const int32_t> words, int32_t count);
// A whole fixed-length field, its blanks included.
std::string text_of(std::span<const char> field);

// The text blank-padded, or cut, to length characters.
std::string padded(std::string_view text, std::size_t length);

// The lines of a text without their ends (a carriage return before the new
// line goes too); text after the last new line is a line of its own.
std::vector<std::string> lines_of(std::string_view text);
// The lines of a file, as lines_of gives them.
std::vector<std::string> file_lines(const std::filesystem::path& file);

// The text with the lines that an output of the given width wrapped joined
// again: a line that fills the width continues on the next one. Outputs hold
// names of any length (a checkout's or a temporary folder's path), so tests
// look for whole lines in the text this answers.
std::string unwrapped(std::string_view text, std::size_t width);

// Bytes of the given values (0 to 255).
std::string bytes_from(std::initializer_list<int> values);
// The bytes of the words as they lie in memory.
std::string bytes_of_words(const std::vector<int32_t>& words);

}  // namespace krv::testing
