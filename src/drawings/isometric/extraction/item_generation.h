#pragma once
// What the pipe records need of item generation and the specification
// checks: the item data of a specification reference, its item code, the
// material take-off code of a word attribute, the part number added to an
// item number, the material-list attribute records of an item, and the
// mixed-specification check of the current specification.
// Implemented in pending.cpp until item generation is built.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

struct IsoItemData {
    int32_t material = 0x20202020;  // the short material text, packed (four blanks)
    int32_t item = 0;
    float percentage = 0.0F;
    std::array<int32_t, 4> key{' ', ' ', ' ', ' '};
    int32_t integerParameter = 0;
    float realParameter = 0.0F;
};

void GENIT1(std::span<const int32_t, 2> specification, int32_t itself, IsoItemData& data);
void GENITC(std::span<const int32_t, 2> specification, std::string& code, int32_t& error);
void GETMTO(int32_t attribute, int32_t& code);
void GETPTN(int32_t kind_code, int32_t index, int32_t& item);
void MTLATT(int32_t category, std::span<const int32_t, 2> element, std::span<const int32_t, 2> specification);
void CHKSPC();
// The weld number of the current weld-table row and its text (at most
// max_length characters); the weld-table attribute records of that weld.
void GETWLN(int32_t& number, std::string& text, int32_t max_length);
void WLDATT(int32_t number, std::string_view text);

}  // namespace krv
