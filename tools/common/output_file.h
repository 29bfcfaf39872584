#pragma once
// Writing what the build tools produce: words most significant byte first, as
// the file layer keeps direct-access files, and whole files replaced only
// once their new content is complete, so that a failed run never leaves a
// half-written file behind for the next build to take as current.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace krv_tools {

// Appends the word's four bytes, most significant first.
void put_word(std::string& bytes, int32_t word);

// Writes the bytes to "<output>.partial" and renames that over the output;
// false (with nothing left behind) when either step fails.
bool replace_file(const std::filesystem::path& output, std::string_view bytes);

}  // namespace krv_tools
