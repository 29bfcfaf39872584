#pragma once
// The evaluator of a compiled expression: the text compiled once by the
// value conversion command into the expression language's code stream,
// which each evaluation interprets for the element.
// Implemented in expression_evaluator.cpp.
#include <cstdint>
#include <string_view>
#include <vector>

#include "language/objects/reporting/evaluator.h"

namespace krv {

class ZEKExprEvaluator : public ZEKEvaluator {
public:
    // Compiles the text; a text that does not compile raises (2, 849) and
    // leaves the evaluator invalid.
    explicit ZEKExprEvaluator(std::string_view text);

    std::unique_ptr<ZEKEvaluator> clone() const override;
    ZEKVariable* evaluate(const DB_Element& element) const override;
    bool dbExpression(DB_Expression& expression) const override;
    bool isValid() const override { return compiled; }
    int32_t valueKind() const override;
    int32_t unit() const override { return 0; }
    bool formatInt(const DB_Element& element, int32_t& value) const override;
    bool formatReal(const DB_Element& element, double& value) const override;
    bool formatString(const DB_Element& element, std::string& text, int32_t format) const override;

    // Each answers whether a value was delivered.
    bool evalExpression(const DB_Element& element, bool& value) const;
    bool evalExpression(const DB_Element& element, double& value) const;
    bool evalExpression(const DB_Element& element, DB_Element& value) const;
    bool evalExpression(const DB_Element& element, std::string& value) const;
    bool evalExpression(const DB_Element& element, D3_Point& value) const;
    bool evalExpression(const DB_Element& element, D3_Vector& value) const;
    bool evalExpression(const DB_Element& element, D3_Matrix& value) const;
    // Each answers the number of values appended, 0 on failure.
    int32_t evalArrayExpression(const DB_Element& element, std::vector<double>& values) const;
    int32_t evalArrayExpression(const DB_Element& element, std::vector<int32_t>& values) const;
    int32_t evalArrayExpression(const DB_Element& element, std::vector<bool>& values) const;

    std::vector<int32_t> code;
    int32_t resultType = 0;
    bool compiled = false;

private:
    ZEKExprEvaluator() = default;
};

// A real of the units code in the current distance unit: inches made
// millimetres when millimetres are current, millimetres made inches
// otherwise.
double zek_real_in_distance_unit(double value, int32_t units);

}  // namespace krv
