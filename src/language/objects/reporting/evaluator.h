#pragma once
// The evaluators behind an EXPRESSION: each computes the value of one
// expression for one element, as a macro value for EVALUATE or as the plain
// integer, real or text that the report columns cache. A compiled expression
// interprets its code stream; an attribute expression reads the attribute
// through the element handle.
// The two evaluators are implemented in expression_evaluator.cpp and
// attribute_evaluator.cpp, the shared helpers in evaluator.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "database/objects/db_element.h"
#include "database/objects/db_expression.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

namespace krv {

class ZEKVariable;
class ZEKAttEvaluator;

class ZEKEvaluator {
public:
    virtual ~ZEKEvaluator() = default;
    virtual std::unique_ptr<ZEKEvaluator> clone() const = 0;
    // A new temporary holding the value, or null for no result.
    virtual ZEKVariable* evaluate(const DB_Element& element) const = 0;
    virtual bool dbExpression(DB_Expression& expression) const = 0;
    virtual bool isValid() const = 0;
    // The column cache a value takes: 0 integer, 1 real, 2 text, 3 date.
    virtual int32_t valueKind() const = 0;
    virtual int32_t unit() const = 0;
    virtual bool formatInt(const DB_Element& element, int32_t& value) const = 0;
    virtual bool formatReal(const DB_Element& element, double& value) const = 0;
    // format: the token of a FORMAT variable, 0 for none.
    virtual bool formatString(const DB_Element& element, std::string& text, int32_t format) const = 0;
    // The evaluator when it reads a stored attribute straight from the
    // kernel, so that a row's values can be read with one move to the
    // element; null for any other.
    virtual const ZEKAttEvaluator* storedAttribute() const { return nullptr; }
};

// The variable of a token of the current store; null for 0.
ZEKVariable* zek_variable_of(int32_t token);

// The text of the STRING variable the value's STRING routine makes with the
// FORMAT (the routine called with the two tokens and a count of 2); false
// for a value token of 0 or when no STRING came back.
using ZekStringRoutine = int32_t (*)(std::span<const int32_t> tokens, int32_t& count, int32_t& error);
bool zek_text_by(ZekStringRoutine routine, int32_t value, int32_t format, std::string& text);

// An element's reference as text through the FORMAT's STRING of a DBREF.
bool zek_reference_text(const DB_Element& element, int32_t format, std::string& text);

// A position, direction or orientation as text: through the FORMAT's
// STRING when a format is given, else in the query buffer's own form.
bool zek_geometry_text(const D3_Point& point, const DB_Element& origin, int32_t format, std::string& text);
bool zek_geometry_text(const D3_Vector& direction, const DB_Element& origin, int32_t format, std::string& text);
bool zek_geometry_text(const D3_Matrix& orientation, const DB_Element& origin, int32_t format, std::string& text);

}  // namespace krv
