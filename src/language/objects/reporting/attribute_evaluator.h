#pragma once
// The evaluator of an attribute expression: one attribute read through the
// element handle, with nothing compiled.
// Implemented in attribute_evaluator.cpp.
#include <cstdint>
#include <string>

#include "language/objects/reporting/evaluator.h"

class DB_Attribute;

namespace krv {

class ZEKAttEvaluator : public ZEKEvaluator {
public:
    // The attribute by its name, abbreviations and user names included.
    explicit ZEKAttEvaluator(const std::string& name);

    std::unique_ptr<ZEKEvaluator> clone() const override;
    ZEKVariable* evaluate(const DB_Element& element) const override;
    // An attribute gives no database expression.
    bool dbExpression(DB_Expression& /*expression*/) const override { return false; }
    bool isValid() const override { return found; }
    int32_t valueKind() const override;
    int32_t unit() const override;
    bool formatInt(const DB_Element& element, int32_t& value) const override;
    bool formatReal(const DB_Element& element, double& value) const override;
    bool formatString(const DB_Element& element, std::string& text, int32_t format) const override;
    const ZEKAttEvaluator* storedAttribute() const override;
    // formatInt, formatReal and formatString of a stored attribute, read at
    // the element the caller has made current; false where the format read
    // takes another way (the caller then asks it).
    bool currentInt(const DB_Element& element, int32_t& value) const;
    bool currentReal(const DB_Element& element, double& value) const;
    bool currentString(const DB_Element& element, std::string& text) const;

    const DB_Attribute* attribute = nullptr;
    int32_t attributeType = 0;
    bool found = false;

private:
    ZEKAttEvaluator() = default;
    // The element's error, naming the attribute, output.
    void reportReadError() const;
};

}  // namespace krv
