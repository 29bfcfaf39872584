/*
 * Keeps an expression's text together with the evaluator made from it, and registers the macro
 * methods that reach both. A text is tried as an attribute name or compiled; evaluation then goes
 * from the DBREF's two reference words to an element and on to the evaluator. Text and evaluator
 * change together: when no valid evaluator can be made, both are emptied, so a failed build looks
 * like an expression that was never set.
 */
#include "language/objects/reporting/expression.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/reporting/attribute_evaluator.h"
#include "language/objects/reporting/class_methods.h"
#include "language/objects/reporting/class_types.h"
#include "language/objects/reporting/expression_evaluator.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

std::string upper_case(std::string text) {
    // std::toupper is undefined for negative values other than EOF, so each character goes in as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void trace_text(MTR_Entry& trace, const std::string& lead, const std::string& text) {
    if (!MTR_Entry::TestFlag(kActionsFlag)) return;
    trace.Trace(lead + text);
    trace.Trace();
}

ZEKVariable* construct_expression(ZEKBaseObject* /*self*/, ClassArguments arguments, int32_t count) {
    std::string text;
    // Both constructor rows of the method table arrive here. Argument 0 is the variable that
    // receives the object, so the text is argument 1 and the count is at least 2 when it is given.
    if (count >= 2 && zek_string_argument(arguments, 1, text)) {
        zek_store_object(*arguments[0], std::make_unique<ZEKExpression>(text));
    } else {
        zek_store_object(*arguments[0], std::make_unique<ZEKExpression>());
    }
    return arguments[0];
}

ZEKVariable* attribute_expression(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    ZEKExpression* expression = class_object<ZEKExpression>(self);
    std::string name;
    if (expression != nullptr && zek_string_argument(arguments, 1, name)) expression->attribExpr(name);
    return nullptr;
}

ZEKVariable* expression_text(ZEKBaseObject* self, ClassArguments /*arguments*/, int32_t /*count*/) {
    const ZEKExpression* expression = class_object<ZEKExpression>(self);
    return expression != nullptr ? zek_string_result(expression->text()) : nullptr;
}

ZEKVariable* evaluate_expression(ZEKBaseObject* self, ClassArguments arguments, int32_t /*count*/) {
    const ZEKExpression* expression = class_object<ZEKExpression>(self);
    if (expression == nullptr || arguments.size() < 2 || arguments[1] == nullptr) return nullptr;
    return expression->evaluate(*arguments[1]->resolve());
}

}  // namespace

ZEKExpression::ZEKExpression() { const MTR_Entry trace(kActionsFlag, "ZEKExpression::null constructor"); }

ZEKExpression::ZEKExpression(const std::string& text) : text_(text) {
    MTR_Entry trace(kActionsFlag, "ZEKExpression::constructor");
    if (text_.starts_with("ATTR") || text_.starts_with("attr")) {
        // For "attr xlen" the blank is at 4, five characters go and the name is XLEN. Only the
        // first blank is dropped, and text_ keeps the spelling given.
        std::string name = upper_case(text_);
        if (const std::size_t blank = name.find(' '); blank != std::string::npos && blank > 0) {
            name.erase(0, blank + 1);
        }
        evaluator_ = std::make_unique<ZEKAttEvaluator>(name);
        // A name of no attribute is compiled from the original text, with its first word and its
        // letter case.
        if (!evaluator_->isValid()) evaluator_ = std::make_unique<ZEKExprEvaluator>(text_);
    } else {
        evaluator_ = std::make_unique<ZEKExprEvaluator>(text_);
    }
    if (!evaluator_->isValid()) {
        text_.clear();
        evaluator_.reset();
    }
    trace_text(trace, "Expression = ", text_);
}

// The evaluator has a single owner, so a copy has to clone it.
ZEKExpression::ZEKExpression(const ZEKExpression& other)
    : ZEKBaseObject(), evaluator_(other.evaluator_ != nullptr ? other.evaluator_->clone() : nullptr),
      text_(other.text_) {
    const MTR_Entry trace(kActionsFlag, "ZEKExpression::copy constructor");
}

ZEKExpression::~ZEKExpression() { const MTR_Entry trace(kActionsFlag, "ZEKExpression::destructor"); }

void ZEKExpression::assign(const ZEKExpression& source) {
    const MTR_Entry trace(kActionsFlag, "ZEKExpression::assign");
    if (&source == this) return;
    text_ = source.text_;
    evaluator_ = source.evaluator_ != nullptr ? source.evaluator_->clone() : nullptr;
}

// No leading word is stripped here, unlike in the text constructor. The argument "xlen" stores
// ATTRIBUTE XLEN, a text from which that constructor would get the name XLEN again.
void ZEKExpression::attribExpr(const std::string& argument) {
    MTR_Entry trace(kActionsFlag, "ZEKExpression::attribExpr");
    const std::string name = upper_case(argument);
    evaluator_ = std::make_unique<ZEKAttEvaluator>(name);
    if (evaluator_->isValid()) {
        text_ = "ATTRIBUTE " + name;
    } else {
        evaluator_ = std::make_unique<ZEKExprEvaluator>(name);
        if (evaluator_->isValid()) {
            text_ = name;
        } else {
            text_.clear();
            evaluator_.reset();
        }
    }
    trace_text(trace, "Attribute Expression = ", text_);
}

ZEKVariable* ZEKExpression::evaluate(const ZEKVariable& dbref) const {
    const MTR_Entry trace(kActionsFlag, "ZEKExpression::evaluate");
    const int32_t first = zek_whole_member(dbref, "REF1");
    const int32_t second = zek_whole_member(dbref, "REF2");
    const DB_Element element{DB_Ref(first, second)};
    // A reference to no usable element and an empty expression both end here as null, before the
    // evaluator is called.
    if (!element.isOK() || evaluator_ == nullptr) return nullptr;
    return evaluator_->evaluate(element);
}

void zek_register_expression() {
    // The array size must follow the rows: missing rows would be registered as empty methods, and
    // extra ones do not compile.
    const std::array<ClassMethod, 7> methods{{
        {"EXPRESSION", construct_expression, {}},
        {"EXPRESSION", construct_expression, {"STRING"}},
        {"ASSIGN", assign_class_object<ZEKExpression>, {"EXPRESSION"}},
        {"VALID", class_object_valid, {}},
        {"ATTRIBUTEEXPRESSION", attribute_expression, {"STRING"}},
        {"STRING", expression_text, {}},
        {"EVALUATE", evaluate_expression, {"DBREF"}},
    }};
    zek_register_class("EXPRESSION", destroy_class_object, methods);
}

}  // namespace krv
