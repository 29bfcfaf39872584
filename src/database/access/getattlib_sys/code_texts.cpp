// The names of stored codes, table by table.
#include "database/access/getattlib_sys/code_texts.h"

#include <algorithm>
#include <array>
#include <span>

#include "system/text/text_toolkit.h"

namespace krv::system_family {
namespace {

// Turns stored integer codes into readable names by a linear search of small constant tables, one
// table for each kind of code. Five of the public functions return a view of the table's literal,
// or an empty view for an unknown code. The character set and font style functions return a
// string, because they fall back to the code's digits, which need storage of their own.
struct CodeName {
    int32_t code;
    std::string_view name;
};

constexpr CodeName kAccessModes[] = {{0, "Update"}, {1, "Multiwrite"}, {2, "Overwrite"}, {3, "Controlled"}};
constexpr CodeName kClaimModes[] = {{2, "Implicit"}, {0, "Explicit"}};
constexpr CodeName kUserClasses[] = {{0, "Restricted"}, {1, "General"}, {2, "Free"}};
// Codes 0 and 2 have the opposite meaning to kUserClasses: 0 is Free here but Restricted there.
// Only 1 reads the same in both, so the tables cannot be exchanged.
constexpr CodeName kCodedClasses[] = {{2, "Restricted"}, {1, "General"}, {0, "Free"}};
constexpr CodeName kFileKinds[] = {{0, "N"},           {1, "R"},        {2, "W"},           {3, "RW"},
                                   {-1, "Default"},    {13, "Messagefile"}, {64, "Attlib"}, {65, "Symbolfile"}};
constexpr CodeName kCharacterSets[] = {{4, "UK"},           {6, "US"},           {18, "GREEK"},
                                       {37, "CYRILLIC"},    {888, "CELI-CYRILLIC"}, {999, "SYMBOL"},
                                       {885901, "LATIN-1"}, {885902, "LATIN-2"}, {885905, "LATIN-CYRILLIC"}};
constexpr CodeName kFontStyles[] = {{1, "LINE"},   {2, "BLOCK"},      {3, "SERIF"}, {4, "ITALIC"},
                                    {5, "SCRIPT"}, {6, "TYPEWRITER"}, {7, "UWLINE"}};

std::string_view name_of(std::span<const CodeName> table, int32_t code) {
    const auto found =
        std::find_if(table.begin(), table.end(), [code](const CodeName& row) { return row.code == code; });
    // The view may outlive the call because the names are string literals.
    return found == table.end() ? std::string_view() : found->name;
}

std::string name_or_digits(std::span<const CodeName> table, int32_t code) {
    // An empty name stands for "not in the table", so a row must not have an empty name. In the
    // font table code 2 gives BLOCK, while code 8 has no row and gives the digit 8.
    if (const std::string_view name = name_of(table, code); !name.empty()) return std::string(name);
    // Enough for any 32-bit value: the longest, -2147483648, takes 11 characters.
    constexpr int32_t kWidth = 12;
    std::array<int32_t, kWidth> field{};
    int32_t length = 0;
    UTINTA(code, field, kWidth, length);
    std::string digits;
    // The field holds one character in each integer, so the text is built one by one, and the
    // clamp keeps the reported length inside the field.
    for (int32_t i = 0; i < std::clamp(length, 0, kWidth); ++i)
        digits += static_cast<char>(field[static_cast<std::size_t>(i)]);
    return digits;
}

}  // namespace

std::string_view access_mode_text(int32_t code) { return name_of(kAccessModes, code); }
std::string_view claim_mode_text(int32_t code) { return name_of(kClaimModes, code); }
std::string_view user_class_text(int32_t code) { return name_of(kUserClasses, code); }
std::string_view coded_class_text(int32_t code) { return name_of(kCodedClasses, code); }
std::string_view file_kind_text(int32_t code) { return name_of(kFileKinds, code); }
std::string character_set_text(int32_t code) { return name_or_digits(kCharacterSets, code); }
std::string font_style_text(int32_t code) { return name_or_digits(kFontStyles, code); }

}  // namespace krv::system_family
