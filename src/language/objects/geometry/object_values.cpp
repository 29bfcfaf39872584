/*
 * Reads and builds the macro language's geometry values through the engine's variable tokens.
 * Token 0 stands for no variable, and the readers answer false for it. Positions, directions and
 * orientations share one pair of helpers: new_triple writes three named numbers and the ORIGIN,
 * and get_triple reads three named numbers back. An element travels as the two numbers of its
 * reference, and errors go through zek_raise_error.
 */
#include "language/objects/geometry/object_values.h"

#include <array>
#include <cmath>

#include "database/objects/db_ref.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/zizoz/value_operands.h"
#include "model/catalogue/unit_settings.h"

namespace krv {
namespace {

// Below this a direction's components count as zero.
constexpr double kNullDirection = 1e-6;

// A new value of the type with three numbers under the names and the
// element as its ORIGIN.
int32_t new_triple(std::string_view type, const std::array<std::string_view, 3>& names,
                   const std::array<double, 3>& values, const DB_Element& origin) {
    // The value starts as a fresh variable of the type; the members are then set by name on its
    // token.
    const int32_t token = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
    for (std::size_t i = 0; i < names.size(); ++i) ZEKSOR(token, names[i], values[i]);
    if (!origin.isNull()) {
        // A null origin, or a type without an ORIGIN member, leaves the value with its three
        // numbers only.
        if (const int32_t member = ZEKGSM(token, "ORIGIN"); member != 0) {
            const DB_Ref& reference = origin->ref();
            ZEKSOR(member, "REF1", reference[0]);
            ZEKSOR(member, "REF2", reference[1]);
            ZEKSOR(member, "TYPE", origin->hashValue());
        }
    }
    return token;
}

// Stops at the first member that is missing or not a real, so values may be part filled on false.
// The callers copy them out only on true.
bool get_triple(int32_t token, const std::array<std::string_view, 3>& names, std::array<double, 3>& values) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!zek_member_real(token, names[i], values[i])) return false;
    }
    return true;
}

constexpr std::array<std::string_view, 3> kAxes{"EAST", "NORTH", "UP"};
constexpr std::array<std::string_view, 3> kAngles{"ALPHA", "BETA", "GAMMA"};

}  // namespace

// A missing parent gives a missing member, so lookups can be chained without testing each token.
int32_t zek_member(int32_t token, std::string_view member) { return token == 0 ? 0 : ZEKGSM(token, member); }

bool zek_member_real(int32_t token, std::string_view member, double& value) {
    const int32_t found = zek_member(token, member);
    return found != 0 && zek_get_real(found, value);
}

bool zek_get_real(int32_t token, double& value) { return token != 0 && nx_real_value(token, value); }
bool zek_get_bool(int32_t token, bool& value) { return token != 0 && nx_boolean_value(token, value); }
bool zek_get_string(int32_t token, std::string& value) { return token != 0 && nx_string_value(token, value); }

void zek_type_name(int32_t token, std::string& name) { name = token == 0 ? std::string() : nx_type_name(token); }

void zek_set_real(int32_t token, double value) { ZEKSRV(token, value); }

void zek_set_real_value(int32_t token, int32_t /*flag*/, double value) { ZEKSRV(token, value); }

bool zek_set_array_element(int32_t array, int32_t index, int32_t element, int32_t& error) {
    error = 0;
    // Both signs of failure are checked, the returned flag and the error token, which is cleared
    // first so that an old one cannot be mistaken for a new one.
    return ZEKRCE(array, index, element, error) && error == 0;
}

bool zek_array_elements(int32_t array, std::vector<int32_t>& elements, std::string_view type) {
    int32_t index = 0;
    int32_t element = 0;
    // True for the first call only, to begin the walk; after that index and element carry it
    // forward.
    bool restart = true;
    bool same = true;
    while (ZEKNAI(array, restart, false, index, element)) {
        restart = false;
        // A wrong type only marks the answer. The walk goes on, so the list is complete even when
        // the result is false.
        if (!type.empty() && nx_type_name(element) != type) same = false;
        elements.push_back(element);
    }
    return same;
}

int32_t zek_array_last_index(int32_t array) {
    const int32_t last = ZEKNAE(array);
    // A last index of 0 or less is reported as -1.
    return last > 0 ? last : -1;
}

int32_t zek_array_set_count(int32_t array) { return ZEKNSE(array); }

int32_t zek_dbref_from_element(const DB_Element& element) {
    const int32_t token = ZEKCV(" ", 1, "DBREF", 5, false);
    const DB_Ref& reference = element->ref();
    ZEKSOR(token, "REF1", reference[0]);
    ZEKSOR(token, "REF2", reference[1]);
    ZEKSOR(token, "TYPE", element->hashValue());
    return token;
}

// Fills the caller's element and answers that same object. TYPE is not consulted; the reference
// alone finds the element.
DB_Element& zek_element_from_dbref(DB_Element& element, int32_t dbref) {
    double first = 0.0;
    double second = 0.0;
    if (!zek_member_real(dbref, "REF1", first) || !zek_member_real(dbref, "REF2", second)) {
        element = DB_Element();
        return element;
    }
    // Members hold reals, so each half of the reference is cut back to a whole number: 12.0
    // becomes 12.
    element = DB_Element(DB_Ref(static_cast<int32_t>(std::trunc(first)), static_cast<int32_t>(std::trunc(second))));
    return element;
}

int32_t zek_position_from_point(const D3_Point& point, const DB_Element& origin) {
    return new_triple("POSITION", kAxes, {point.x(), point.y(), point.z()}, origin);
}

int32_t zek_direction_from_vector(const D3_Vector& vector, const DB_Element& origin) {
    return new_triple("DIRECTION", kAxes, {vector.x(), vector.y(), vector.z()}, origin);
}

int32_t zek_orientation_from_matrix(const D3_Matrix& matrix, const DB_Element& origin) {
    // The angles are taken from the axes, column by column.
    std::array<float, 9> axes{};
    // Here the frame's axes are the matrix columns, whereas orientationAngles expects them as
    // rows. Element (2, 1) lands at index 1 * 3 + 2 = 5. PTORI1 works on floats, so the angles
    // carry single precision.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) axes[static_cast<std::size_t>(column * 3 + row)] = static_cast<float>(matrix(row, column));
    }
    std::array<float, 3> angles{};
    PTORI1(axes, angles);
    return new_triple("ORIENTATION", kAngles, {angles[0], angles[1], angles[2]}, origin);
}

bool zek_get_position(int32_t token, D3_Point& point) {
    std::array<double, 3> values{};
    if (!get_triple(token, kAxes, values)) return false;
    point = D3_Point(values[0], values[1], values[2]);
    return true;
}

bool zek_get_direction(int32_t token, D3_Vector& direction) {
    std::array<double, 3> values{};
    if (!get_triple(token, kAxes, values)) return false;
    // All three components must be tiny for the direction to count as null; (0, 0, 0.001) passes.
    // A missing member answers false earlier without raising anything. The vector is handed on at
    // its given length, not made a unit one.
    if (std::abs(values[0]) < kNullDirection && std::abs(values[1]) < kNullDirection &&
        std::abs(values[2]) < kNullDirection) {
        zek_raise_error(2, 891, 1);
        return false;
    }
    direction = D3_Vector(values[0], values[1], values[2]);
    return true;
}

bool zek_get_orientation(int32_t token, double& alpha, double& beta, double& gamma) {
    std::array<double, 3> values{};
    if (!get_triple(token, kAngles, values)) return false;
    alpha = values[0];
    beta = values[1];
    gamma = values[2];
    return true;
}

bool zek_distance_unit_check() { return QDISUN() == kMillimetreUnit; }

int32_t zek_raise_error(int32_t module, int32_t number, int32_t alert) {
    // The text argument selects a different overload, so this is not a call to itself. The error
    // has to be raised before it can be silenced, as silencing acts on the pending one.
    zek_raise_error(module, number, std::string_view(zek_error_text(module, number)));
    if (alert == 0) zek_silence_pending_error();
    return 0;
}

}  // namespace krv
