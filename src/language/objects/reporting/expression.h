#pragma once
// EXPRESSION of the macro language: an expression of the command language,
// or the name of one attribute, with the evaluator that computes it for an
// element. The report columns, tables and collections evaluate and format
// through it.
// Implemented in expression.cpp.
#include <cstdint>
#include <memory>
#include <string>

#include "language/macro/variable/base_object.h"
#include "language/objects/reporting/evaluator.h"

namespace krv {

class ZEKExpression : public ZEKBaseObject {
public:
    ZEKExpression();
    // "ATTR..." or "attr..." names an attribute (the first word dropped when
    // there is a blank); any other text, or a name of no attribute, is
    // compiled. A text that gives no evaluator leaves the expression empty.
    explicit ZEKExpression(const std::string& text);
    ZEKExpression(const ZEKExpression& other);
    ZEKExpression& operator=(const ZEKExpression&) = delete;
    ~ZEKExpression() override;

    bool isSet() const override { return !text_.empty(); }
    bool isValid() const override { return !text_.empty() && evaluator_ != nullptr && evaluator_->isValid(); }

    void assign(const ZEKExpression& source);
    // The whole name, upper case, as an attribute; else compiled.
    void attribExpr(const std::string& name);
    // The value for the element the DBREF names; null for no result.
    ZEKVariable* evaluate(const ZEKVariable& dbref) const;

    int32_t valueKind() const { return evaluator_ != nullptr ? evaluator_->valueKind() : 2; }
    int32_t unit() const { return evaluator_ != nullptr ? evaluator_->unit() : 0; }
    bool formatInt(const DB_Element& element, int32_t& value) const {
        return evaluator_ != nullptr && evaluator_->formatInt(element, value);
    }
    bool formatReal(const DB_Element& element, double& value) const {
        return evaluator_ != nullptr && evaluator_->formatReal(element, value);
    }
    bool formatString(const DB_Element& element, std::string& text, int32_t format) const {
        return evaluator_ != nullptr && evaluator_->formatString(element, text, format);
    }
    bool dbExpression(DB_Expression& expression) const {
        return evaluator_ != nullptr && evaluator_->dbExpression(expression);
    }

    const std::string& text() const { return text_; }
    const ZEKEvaluator* evaluator() const { return evaluator_.get(); }

private:
    std::unique_ptr<ZEKEvaluator> evaluator_;
    std::string text_;
};

}  // namespace krv
