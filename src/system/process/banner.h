#pragma once
// The start-up banner: the product line with the edition, the module, its
// version and build, and the notice line. It is printed at start-up, logged at
// exit and shown in the console window's title.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kBannerTextCount = 5;
inline constexpr std::size_t kBannerTextLength = 120;

// The banner texts (a shared record). Texts are numbered 1 to 5 (index 0 to 4)
// and hold at most 120 characters; a length of 0 is an empty text.
struct BannerRecord {
    std::array<std::string, kBannerTextCount> texts;
    std::array<int32_t, kBannerTextCount> lengths{};
    int32_t product_length = 0;  // product line, edition suffix, blank, module name
    int32_t version_start = 0;   // where the version text begins in text 1
    int32_t before_build = 0;    // text 1's length before the build text; 0 until UQBANV
};
BannerRecord& banner_record();

// Starts text 1 with the product line, the edition suffix, the module name and
// " Mk", and sets the console window's title.
void UQBANI(std::string_view module_name);

// Completes text 1 with the version and the build text; text 2 becomes the
// notice line, texts 3 to 5 empty.
void UQBANV(std::string_view version);

// Prints the non-empty texts, one line each, on the current channel, then
// flushes the channel once more.
void UQBANP();

// Text number (1 to 5) into text, blank-padded; length 0 and text untouched for
// another number or an empty text.
void UQBANR(int32_t number, std::span<char> text, int32_t& length);

// The product line, edition suffix, blank and module name.
void UQPRNM(std::span<char> text, int32_t& length);

// The version text of text 1 without one leading blank; length 0 before UQBANV.
void UQVERS(int32_t& length, std::span<char> text);

// The four characters of text 2 at its first "19": the first year of the
// product's range of years.
void UQBYR1(std::span<char, 4> text);

}  // namespace krv
