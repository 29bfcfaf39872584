#pragma once
// What the pipe records need of item generation and the specification
// checks: the item data of a specification reference, its item code, the
// material take-off code of a word attribute, the part number added to an
// item number, the material-list attribute records of an item, and the
// mixed-specification check of the current specification.
// The item counter and the identity store of the pipe's items start again
// with every pipe.
// Implemented in item_generator.cpp, item_codes.cpp, part_numbers.cpp,
// material_attributes.cpp, weld_numbers.cpp and item_texts.cpp; CHKSPC
// with the specification checks.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

struct IsoItemData {
    int32_t material = 0x20202020;  // the short material text, packed (four blanks)
    int32_t item = 0;
    float percentage = 0.0F;
    std::array<int32_t, 4> key{' ', ' ', ' ', ' '};
    int32_t integerParameter = 0;
    float realParameter = 0.0F;
};

// The item of a specification reference: itself nonzero describes the
// specification component itself, else the current element. A new item
// writes its code (-20) and description (-21); a failure sets pipeFailed
// and leaves item 0.
void GENIT1(std::span<const int32_t, 2> specification, int32_t itself, IsoItemData& data);
// GENIT1 without the two catalogue parameters (left 0).
void GENITM(std::span<const int32_t, 2> specification, int32_t itself, IsoItemData& data);
void GENITC(std::span<const int32_t, 2> specification, std::string& code, int32_t& error);
void GETMTO(int32_t attribute, int32_t& code);
void GETPTN(int32_t kind_code, int32_t index, int32_t& item);
void MTLATT(int32_t category, std::span<const int32_t, 2> element, std::span<const int32_t, 2> specification);
void CHKSPC();
// The spool text of the current element from that text attribute (at most
// 121 characters) and whether it changed since the comparison session.
void GETSPL(int32_t attribute, std::string& text, bool& changed);
// The scale percentage of the element's detail element: 100 becomes 0, a
// value outside 0 to 1000 becomes 100 with (33, 247); read errors keep it.
void SCAREC(std::span<const int32_t, 2> element, int32_t& percentage);
// The percentage a detail's value gives, with (33, 247) for one outside.
int32_t scale_percentage_of(int32_t value);
// Sheet text 388 (the user's when set) followed by the digit.
void TXTUNV(int32_t digit, std::string& text);
// The weld number of the current weld-table row and its text (at most
// max_length characters); the weld-table attribute records of that weld.
void GETWLN(int32_t& number, std::string& text, int32_t max_length);
void WLDATT(int32_t number, std::string_view text);


// A pipe starts with item 0 (itemCounter of the walk state, which the bolt
// items share), an empty generated-items store, an empty
// material item list and an empty kernel reference table, so no item number
// of an earlier (or failed) pipe is reused. Called at every pipe start.
void start_pipe_items();
// The material item list of the pipe: per new item its number, its item-code
// length and its item-code characters.
const std::vector<int32_t>& material_item_list();

}  // namespace krv
