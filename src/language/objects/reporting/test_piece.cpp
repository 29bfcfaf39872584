/*
 * Backs the macro class TESTPIECE, an object with a number x and a growing list of doubles. The
 * functions check the object and their arguments first, then change the piece or return a new
 * variable; when a check fails they change nothing and return null. Scripts count list positions
 * from 1, and the code subtracts one to index values. zek_register_testpiece binds the functions
 * to their script names.
 */
#include "language/objects/reporting/test_piece.h"

#include <array>
#include <string>

#include "language/macro/macro_variables.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"

namespace krv {
namespace {

ZEKVariable* set_x(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    int32_t x = 0;
    // The value is converted into a local first, so a failed conversion leaves the piece's x as it
    // was.
    if (piece != nullptr && zek_integer_argument(arguments, 1, x)) piece->x = x;
    return nullptr;
}

ZEKVariable* get_x(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    return piece != nullptr ? zek_real_result(piece->x) : nullptr;
}

// Looks x up by name; the comparison is exact, so a lower-case "x" gives null like any other name.
ZEKVariable* attribute(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    std::string name;
    if (piece == nullptr || !zek_string_argument(arguments, 1, name) || name != "X") return nullptr;
    return zek_real_result(piece->x);
}

ZEKVariable* add_array_element(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    int32_t position = 0;
    double value = 0.0;
    if (piece != nullptr && zek_integer_argument(arguments, 1, position) && zek_real_argument(arguments, 2, value)) {
        piece->addArrayElement(position, value);
    }
    return nullptr;
}

ZEKVariable* append_array_element(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    double value = 0.0;
    if (piece != nullptr && zek_real_argument(arguments, 1, value)) piece->values.push_back(value);
    return nullptr;
}

// A position outside the list gives no result.
ZEKVariable* get_array_element(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    int32_t position = 0;
    if (piece == nullptr || !zek_integer_argument(arguments, 1, position)) return nullptr;
    // With three values, position 3 reads values[2], while 0 and 4 give null. The test for less
    // than 1 comes first, so a negative position is never converted to an unsigned size.
    if (position < 1 || static_cast<std::size_t>(position) > piece->values.size()) return nullptr;
    return zek_real_result(piece->values[static_cast<std::size_t>(position) - 1]);
}

ZEKVariable* get_list_size(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    return piece != nullptr ? zek_real_result(static_cast<double>(piece->values.size())) : nullptr;
}

// An empty list gives an empty ARRAY; null means that the piece or the array could not be had.
ZEKVariable* get_list(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKTestPiece* piece = class_object<ZEKTestPiece>(self);
    if (piece == nullptr) return nullptr;
    ZEKVariable* list = zek_new_variable("ARRAY");
    if (list == nullptr) return nullptr;
    for (const double value : piece->values) {
        if (ZEKVariable* element = zek_real_result(value); element != nullptr) list->append(element);
    }
    return list;
}

}  // namespace

// Writes at a 1-based position, overwriting what is there and filling any gap with zeros. With
// values {1, 2}, writing 9 at position 5 gives {1, 2, 0, 0, 9}. Positions below 1 are ignored.
void ZEKTestPiece::addArrayElement(int32_t position, double value) {
    if (position < 1) return;
    const auto index = static_cast<std::size_t>(position);
    // Resizes only to grow, since resizing to a smaller position would cut off the values after
    // it.
    if (values.size() < index) values.resize(index, 0.0);
    values[index - 1] = value;
}

// The array size has to keep up with the rows: too many rows do not compile, and too few would
// leave blank entries to be registered.
void zek_register_testpiece() {
    const std::array<ClassMethod, 10> methods{{
        {"TESTPIECE", construct_class_object<ZEKTestPiece>, {}},
        {"ASSIGN", assign_class_object<ZEKTestPiece>, {"TESTPIECE"}},
        {"SETX", set_x, {"REAL"}},
        {"GETX", get_x, {}},
        {"ATTRIBUTE", attribute, {"STRING"}},
        {"ADDARRAYELEMENT", add_array_element, {"REAL", "REAL"}},
        {"APPENDARRAYELEMENT", append_array_element, {"REAL"}},
        {"GETARRAYELEMENT", get_array_element, {"REAL"}},
        {"GETLISTSIZE", get_list_size, {}},
        {"GETLIST", get_list, {}},
    }};
    zek_register_class("TESTPIECE", destroy_class_object, methods);
}

}  // namespace krv
