#pragma once
// The records of the macro work file, as the structural modelling code
// appends them for changes it may not make in another database, read back
// for the inter-database macros.
// Implemented in macro_work_records.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace krv {

enum class MacroRecordKind { plain, attribute, geometry };

struct MacroWorkRecord {
    MacroRecordKind kind = MacroRecordKind::plain;
    std::array<int32_t, 2> element{};  // the sign of the kind removed
    std::string element_name;
    std::array<int32_t, 2> related{};
    std::string related_name;
    std::string attribute;  // trailing blanks cut
    // A geometry record: the member's direction and the side it serves.
    std::array<float, 3> direction{};
    std::string side;
    // An attribute record: the value, a name code for a word attribute.
    int32_t word = 0;
    std::vector<float> reals;
    // A plain record: the code that ends it, and what the codes add.
    int32_t code = 0;
    std::string second_name;
    std::string further_attribute;
    std::array<int32_t, 2> further{};
    std::string further_name;
};

// Attribute records whose value is a name code, a real, a position or a
// direction; any other attribute record holds no value.
enum class MacroValueKind { none, word, real, position, direction };
MacroValueKind macro_value_kind(const std::string& attribute);

// The next record of the file attached for reading; false at the end marker
// or where the file ends short of a whole record.
bool read_macro_work_record(int32_t token, MacroWorkRecord& record);

}  // namespace krv
