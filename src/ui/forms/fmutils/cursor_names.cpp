// Cursor shapes by number and by name. A name is taken by comparing its first
// characters with each shape's name, the longest shape names first, so that
// "PICKPLUS" and "TOPRIGHT" are not taken for the shorter "PICK" and "TOP"
// they begin with.
#include <algorithm>
#include <array>
#include <string_view>

#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "system/text/text_helpers.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {
namespace {

struct CursorShape {
    int32_t number;
    std::string_view name;
};

constexpr std::array<CursorShape, 24> kCursorShapes{{
    {1, "POINTER"},       {2, "WAIT"},          {3, "PICK"},        {5, "CROSSHAIR"},
    {6, "PICKPLUS"},      {8, "VERTEX"},        {9, "EDGE"},        {10, "FACE"},
    {11, "VERTICALARROW"}, {12, "HORIZONTALARROW"}, {13, "UPARROW"}, {14, "DOWNARROW"},
    {15, "LEFTARROW"},    {16, "RIGHTARROW"},   {17, "TOPLEFT"},    {18, "TOPRIGHT"},
    {19, "BOTTOMLEFT"},   {20, "BOTTOMRIGHT"},  {21, "TOP"},        {22, "BOTTOM"},
    {23, "LEFT"},         {24, "RIGHT"},        {25, "DOUBLECROSS"}, {26, "EXCHANGE"},
}};

// The shapes in the order names are tried: longest name first, the table's
// order among names of one length.
std::array<CursorShape, 24> longest_first() {
    std::array<CursorShape, 24> shapes = kCursorShapes;
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const CursorShape& a, const CursorShape& b) { return a.name.size() > b.name.size(); });
    return shapes;
}

}  // namespace

int32_t FZCRNM(std::string_view name) {
    static const std::array<CursorShape, 24> kTried = longest_first();
    for (const CursorShape& shape : kTried) {
        const std::string_view start = name.substr(0, std::min(name.size(), shape.name.size()));
        if (start.size() == shape.name.size() && TXTEQU(start, shape.name) != 0) return shape.number;
    }
    return kDefaultCursor;
}

int32_t FZCUNM(int32_t number, std::span<char> text) {
    const auto* shape = std::find_if(kCursorShapes.begin(), kCursorShapes.end(),
                                     [number](const CursorShape& s) { return s.number == number; });
    const std::string_view name = shape != kCursorShapes.end() ? shape->name : std::string_view("NOCURSOR");
    put_padded(text, name);
    return narrow<int32_t>(std::min(name.size(), text.size()));
}

}  // namespace krv
