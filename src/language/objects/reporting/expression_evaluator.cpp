/*
 * Compiles an expression's text into a code stream and interprets that stream for one element at a
 * time. The constructor runs a conversion command and takes the result type and the code words off
 * the conversion stack; resultType then decides which evaluation is used for a value or a text. An
 * evaluation first makes the element current in the kernel, then hands the code to the entry for
 * its type and accepts the output only on status 0. The current element is shared state, which the
 * evaluations move and do not put back.
 */
#include "language/objects/reporting/expression_evaluator.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/expression_evaluation.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/macro/sources/command_text.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/pxlib/conversion_stack.h"
#include "language/objects/reporting/class_methods.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMillimetres = name_code("MM");
constexpr int32_t kInches = name_code("INCH");
constexpr int32_t kImpliedTube = name_code("TUBI");
// The room of the evaluation buffers: longer results are refused by the
// entries, never written past the room.
constexpr std::size_t kTextRoom = 1000;
constexpr std::size_t kRealRoom = 500;
constexpr std::size_t kIntegerRoom = 500;
// Counted in logicals, each of which takes a whole int32_t word in the buffer, not a bit.
constexpr std::size_t kLogicalRoom = 200;
// The entries' answer for a result that does not fit the room given.
constexpr int32_t kNoRoom = 428;

// Makes the element current; false when it cannot be, and the tube flag.
bool reach(const DB_Element& element, bool& tube) {
    // The entries take no element argument, so the kernel must be moved to it before each of them
    // is called. On failure the tube flag is left as the caller set it; an element without a type
    // counts as no tube.
    const DB_Ref& reference = element->ref();
    const std::array<int32_t, 2> words{reference[0], reference[1]};
    if (db_go_to_element(words) == 0) return false;
    const DB_Noun* type = element->type();
    tube = type != nullptr && type->hashValue() == kImpliedTube;
    return true;
}

// Only traces; the caller still has to turn the status into an empty result. No part of a result
// that is too long is kept.
void note_cut(MTR_Entry& trace, int32_t status, std::size_t room) {
    if (status == kNoRoom && MTR_Entry::TestFlag(kActionsFlag)) {
        const std::string line = "Array result longer than " + std::to_string(room) + " values: none taken";
        trace.Trace(line);
        trace.Trace();
    }
}

// The words an integer or logical array entry delivers; none on failure.
template <class Entry>
std::vector<int32_t> array_words(Entry entry, std::span<const int32_t> code, const DB_Element& element,
                                 std::size_t room, MTR_Entry& trace) {
    bool tube = false;
    if (!reach(element, tube)) return {};
    std::vector<int32_t> words(room);
    // The count goes in as the room available and comes back as the number delivered.
    int32_t count = static_cast<int32_t>(room);
    int32_t status = 0;
    entry(code, tube, words, count, status);
    note_cut(trace, status, room);
    if (status != 0) return {};
    // The clamp keeps the resize within what was allocated: with a room of 500, a count of 700
    // would give 500 words and a count of -1 none.
    words.resize(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(room))));
    return words;
}

// The three reals of a position, a direction or an orientation's angles.
bool three_reals(std::span<const int32_t> code, const DB_Element& element, std::array<float, 3>& reals) {
    bool tube = false;
    if (!reach(element, tube)) return false;
    int32_t status = 0;
    // EXEVPE reports no units code, so these reals are handed on without the distance conversion
    // that single reals and real arrays get.
    EXEVPE(code, tube, reals, status);
    return status == 0;
}

}  // namespace

// With millimetres current, 2 in inches becomes 50.8 and a millimetre value stays as it is.
// Otherwise 50.8 in millimetres becomes 2 and an inch value stays. A value with any other units
// code, such as a plain number, passes unchanged in both cases.
double zek_real_in_distance_unit(double value, int32_t units) {
    if (zek_distance_unit_check()) return units == kInches ? value * 25.4 : value;
    return units == kMillimetres ? value / 25.4 : value;
}

ZEKExprEvaluator::ZEKExprEvaluator(std::string_view text) {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::constructor");
    code.clear();
    std::string line = "VOSKCXCNVS EXPRESSION (";
    line += text;
    line += ')';
    ZEKVariable* format = zek_new_variable("FORMAT");
    // Without a FORMAT variable nothing is run and no error is raised; the evaluator stays invalid
    // with an empty code stream.
    if (format == nullptr) return;
    // The FORMAT must be on the stack before the command runs, since the conversion takes it from
    // there.
    ZEKPSH(kConvertStack, format->token());
    const int32_t failure = zek_run_command(CommandText(line));
    if (failure != 0) {
        // A line refused before the conversion took the FORMAT leaves it.
        if (const int32_t top = ZEKPOP(kConvertStack); top != 0 && top != format->token()) {
            ZEKPSH(kConvertStack, top);
        }
        zek_raise_error(2, 849, 1);
        code.assign(1, 0);
        resultType = 0;
        compiled = false;
        return;
    }
    // The pops must keep this order: result type, number of words, then the words. The number is
    // itself word 0 of the code, so the loop starts at 1. Popping 2, 4, a, b, c gives resultType 2
    // and the code 4, a, b, c.
    resultType = ZEKPOP(kConvertStack);
    const int32_t words = ZEKPOP(kConvertStack);
    code.push_back(words);
    for (int32_t i = 1; i < words; ++i) code.push_back(ZEKPOP(kConvertStack));
    compiled = true;
}

// Copies the compiled state, so that cloning neither runs the command again nor touches the
// conversion stack. The default constructor is private, which std::make_unique could not call.
std::unique_ptr<ZEKEvaluator> ZEKExprEvaluator::clone() const {
    auto copy = std::unique_ptr<ZEKExprEvaluator>(new ZEKExprEvaluator());
    copy->code = code;
    copy->resultType = resultType;
    copy->compiled = compiled;
    return copy;
}

// Like the other single-value overloads, this does not compare resultType with the type asked for;
// the caller has to choose the matching one. The value is left untouched when false is returned.
bool ZEKExprEvaluator::evalExpression(const DB_Element& element, bool& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalExpression(bool)");
    bool tube = false;
    if (!reach(element, tube)) return false;
    int32_t logical = 0;
    int32_t status = 0;
    EXEVLG(code, tube, logical, status);
    if (status != 0) return false;
    value = logical != 0;
    return true;
}

bool ZEKExprEvaluator::evalExpression(const DB_Element& element, double& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalExpression(double)");
    bool tube = false;
    if (!reach(element, tube)) return false;
    float real = 0.0F;
    int32_t units = 0;
    int32_t status = 0;
    EXEVRE(code, tube, real, units, status);
    if (status != 0) return false;
    // The entry delivers single precision, so about seven significant digits are good even though
    // the result is a double.
    value = zek_real_in_distance_unit(static_cast<double>(real), units);
    return true;
}

bool ZEKExprEvaluator::evalExpression(const DB_Element& element, DB_Element& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalExpression(DB_Element)");
    bool tube = false;
    if (!reach(element, tube)) return false;
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    EXEVF(code, tube, reference, type, status);
    if (status != 0) return false;
    // The element type the entry also delivers is not used; the two reference words are enough to
    // build the handle.
    value = DB_Element(DB_Ref(reference[0], reference[1]));
    return true;
}

bool ZEKExprEvaluator::evalExpression(const DB_Element& element, std::string& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalExpression(string)");
    bool tube = false;
    if (!reach(element, tube)) return false;
    std::array<char, kTextRoom> buffer{};
    int32_t length = 0;
    int32_t status = 0;
    EXEVST(code, tube, buffer, length, status);
    if (status != 0) return false;
    // The text is taken by its length, not up to a null character, and the clamp keeps that length
    // within the buffer.
    value.assign(buffer.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kTextRoom)));
    return true;
}

bool ZEKExprEvaluator::evalExpression(const DB_Element& element, D3_Point& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalExpression(D3_Point)");
    std::array<float, 3> reals{};
    if (!three_reals(code, element, reals)) return false;
    value = D3_Point(reals[0], reals[1], reals[2]);
    return true;
}

bool ZEKExprEvaluator::evalExpression(const DB_Element& element, D3_Vector& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalExpression(D3_Vector)");
    std::array<float, 3> reals{};
    if (!three_reals(code, element, reals)) return false;
    value = D3_Vector(reals[0], reals[1], reals[2]);
    return true;
}

// The expression language hands an orientation over as its three angles,
// as it keeps an orientation attribute; the matrix is built from them as an
// element's orientation is.
bool ZEKExprEvaluator::evalExpression(const DB_Element& element, D3_Matrix& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalExpression(D3_Matrix)");
    std::array<float, 3> angles{};
    if (!three_reals(code, element, angles)) return false;
    std::array<float, 9> columns{};
    // GTORI1 fills nine floats from the three angles; they are widened to double because the
    // matrix is built from a vector of doubles.
    GTORI1(columns, angles);
    value = D3_Matrix(std::vector<double>(columns.begin(), columns.end()));
    return true;
}

// Values are appended, so what the vector already holds stays in front and the returned count
// covers only the new ones. One units code applies to the whole array.
int32_t ZEKExprEvaluator::evalArrayExpression(const DB_Element& element, std::vector<double>& values) const {
    MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalArrayExpression(vector<double>)");
    bool tube = false;
    if (!reach(element, tube)) return 0;
    std::vector<float> reals(kRealRoom);
    int32_t count = static_cast<int32_t>(kRealRoom);
    int32_t units = 0;
    int32_t status = 0;
    EXEVRA(code, tube, reals, count, units, status);
    note_cut(trace, status, kRealRoom);
    if (status != 0) return 0;
    count = std::clamp<int32_t>(count, 0, kRealRoom);
    for (int32_t i = 0; i < count; ++i) {
        values.push_back(zek_real_in_distance_unit(static_cast<double>(reals[static_cast<std::size_t>(i)]), units));
    }
    return count;
}

// Integers carry no units code and are appended as delivered, without a distance conversion.
int32_t ZEKExprEvaluator::evalArrayExpression(const DB_Element& element, std::vector<int32_t>& values) const {
    MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalArrayExpression(vector<int>)");
    const std::vector<int32_t> integers = array_words(EXEVIA, code, element, kIntegerRoom, trace);
    values.insert(values.end(), integers.begin(), integers.end());
    return static_cast<int32_t>(integers.size());
}

int32_t ZEKExprEvaluator::evalArrayExpression(const DB_Element& element, std::vector<bool>& values) const {
    MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evalArrayExpression(vector<bool>)");
    const std::vector<int32_t> logicals = array_words(EXEVLA, code, element, kLogicalRoom, trace);
    for (const int32_t logical : logicals) values.push_back(logical != 0);
    return static_cast<int32_t>(logicals.size());
}

ZEKVariable* ZEKExprEvaluator::evaluate(const DB_Element& element) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::evaluate");
    // For the types handled here a failed evaluation does not give null: the caller gets a new
    // variable of the right type with no value set, or an empty ARRAY. Null means that no variable
    // could be made or that the type has no case, as with the 0 of a text that did not compile.
    switch (resultType) {
        case 1: {
            ZEKVariable* result = zek_new_variable("BOOLEAN");
            bool value = false;
            if (result != nullptr && evalExpression(element, value)) result->setBool(value);
            return result;
        }
        case 2: {
            ZEKVariable* result = zek_new_variable("REAL");
            double value = 0.0;
            if (result != nullptr && evalExpression(element, value)) result->setReal(value);
            return result;
        }
        case 3: {
            ZEKVariable* result = zek_new_variable("STRING");
            std::string value;
            if (result != nullptr && evalExpression(element, value)) result->setString(value);
            return result;
        }
        case 4: {
            DB_Element value;
            // The conversion makes its own variable and returns its token, so an empty DBREF is
            // created only when the evaluation fails. The position, direction and orientation
            // cases work the same way, and also pass the evaluated element as the origin.
            if (evalExpression(element, value)) return zek_variable_of(zek_dbref_from_element(value));
            return zek_new_variable("DBREF");
        }
        case 6: {
            D3_Point value;
            if (evalExpression(element, value)) return zek_variable_of(zek_position_from_point(value, element));
            return zek_new_variable("POSITION");
        }
        case 7: {
            D3_Vector value;
            if (evalExpression(element, value)) return zek_variable_of(zek_direction_from_vector(value, element));
            return zek_new_variable("DIRECTION");
        }
        case 8: {
            D3_Matrix value;
            if (evalExpression(element, value)) return zek_variable_of(zek_orientation_from_matrix(value, element));
            return zek_new_variable("ORIENTATION");
        }
        case 10:
        case 13: {
            ZEKVariable* array = zek_new_variable("ARRAY");
            if (array == nullptr) return nullptr;
            std::vector<double> reals;
            std::vector<int32_t> integers;
            if (resultType == 10) {
                evalArrayExpression(element, reals);
            } else {
                evalArrayExpression(element, integers);
                // Integers are widened so that both array types share the loop below; an integer 3
                // is appended as a REAL of 3. Every int32_t fits a double exactly.
                reals.assign(integers.begin(), integers.end());
            }
            for (const double value : reals) {
                if (ZEKVariable* item = zek_real_result(value); item != nullptr) array->append(item);
            }
            return array;
        }
        case 11: {
            ZEKVariable* array = zek_new_variable("ARRAY");
            if (array == nullptr) return nullptr;
            std::vector<bool> logicals;
            evalArrayExpression(element, logicals);
            for (const bool value : logicals) {
                if (ZEKVariable* item = zek_boolean_result(value); item != nullptr) array->append(item);
            }
            return array;
        }
        default: return nullptr;
    }
}

bool ZEKExprEvaluator::dbExpression(DB_Expression& expression) const {
    // Hands over the code words as they stand, with the word count still first, and does not
    // evaluate anything.
    expression = DB_Expression(std::vector<int>(code.begin(), code.end()));
    return true;
}

// Logicals are cached as integers 0 and 1, and reals as reals. All other types answer text, arrays
// included, although formatString has no text for an array.
int32_t ZEKExprEvaluator::valueKind() const {
    if (resultType == 1) return 0;
    return resultType == 2 ? 1 : 2;
}

bool ZEKExprEvaluator::formatInt(const DB_Element& element, int32_t& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::formatInt");
    bool logical = false;
    // The type is tested first, so a mismatch returns without moving the kernel's current element.
    if (resultType != 1 || !evalExpression(element, logical)) return false;
    value = logical ? 1 : 0;
    return true;
}

bool ZEKExprEvaluator::formatReal(const DB_Element& element, double& value) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::formatReal");
    return resultType == 2 && evalExpression(element, value);
}

bool ZEKExprEvaluator::formatString(const DB_Element& element, std::string& text, int32_t format) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExprEvaluator::formatString");
    // The format is ignored for a STRING result. Logicals and reals are refused here because their
    // columns use formatInt and formatReal.
    switch (resultType) {
        case 3: return evalExpression(element, text);
        case 4: {
            DB_Element value;
            if (!evalExpression(element, value)) return false;
            // Without a format the reference prints itself and no macro variable is made.
            if (format == 0) {
                text = value->ref().asPrintString();
                return true;
            }
            return zek_reference_text(value, format, text);
        }
        case 6: {
            D3_Point value;
            // The element being evaluated serves as the origin, which matters only when a format
            // is given.
            return evalExpression(element, value) && zek_geometry_text(value, element, format, text);
        }
        case 7: {
            D3_Vector value;
            return evalExpression(element, value) && zek_geometry_text(value, element, format, text);
        }
        case 8: {
            D3_Matrix value;
            return evalExpression(element, value) && zek_geometry_text(value, element, format, text);
        }
        default: return false;
    }
}

}  // namespace krv
