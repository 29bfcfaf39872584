// The value of a keyed-property expression printed as text: the expression
// read from the property (its rule first, or its value first), evaluated in
// the element's or the data's context as a text, a real with its unit, an
// element (its reference or its name, as the form word says) or a logical.
#include <array>
#include <string>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib_krv/text_rows.h"
#include "database/access/keyed_properties.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "system/text/name_codes.h"
#include "system/text/text_toolkit.h"

namespace krv::modelling_texts {
namespace {

// Where the expression comes from: the catalogue property of the key, or
// the model data of the key and kind; which attribute holds it and whether
// its rule is read first; whether the form word is read.
enum class Source { property, data };
struct ExpressionCode {
    int32_t code;
    Source source;
    int32_t kind;
    int32_t expression;
    bool rule_first;
    bool reads_form;
};
// A property keeps its expression and its default expression in the same
// two attributes whether it is the catalogue's (under their negated codes,
// as rules are kept) or the model data's.
constexpr int32_t kPropertyExpression = keyed::kPrimary;
constexpr int32_t kPropertyDefault = keyed::kFallback;
constexpr int32_t kDataExpression = keyed::kPrimary;
constexpr int32_t kDataDefault = keyed::kFallback;
constexpr std::array kExpressionCodes{
    ExpressionCode{name_code("DEPR"), Source::property, 0, kPropertyExpression, true, false},
    ExpressionCode{name_code("FDEPR"), Source::property, 0, kPropertyExpression, true, true},
    ExpressionCode{name_code("DEPD"), Source::property, 0, kPropertyDefault, true, false},
    ExpressionCode{name_code("FDEPD"), Source::property, 0, kPropertyDefault, true, true},
    ExpressionCode{name_code("TCDP"), Source::data, 1, kDataExpression, false, false},
    ExpressionCode{name_code("FTCDP"), Source::data, 1, kDataExpression, false, true},
    ExpressionCode{name_code("TCDD"), Source::data, 3, kDataExpression, false, false},
    ExpressionCode{name_code("FTCDD"), Source::data, 3, kDataExpression, false, true},
    ExpressionCode{name_code("CDPR"), Source::data, 1, kDataDefault, false, false},
    ExpressionCode{name_code("CFDP"), Source::data, 1, kDataDefault, false, true},
    ExpressionCode{name_code("TDPR"), Source::data, 3, kDataDefault, false, false},
    ExpressionCode{name_code("TFDP"), Source::data, 3, kDataDefault, false, true}};

// The form word of the data and the two forms that print an element as its
// reference; any other prints its name.
constexpr int32_t kFormWord = name_code("RFORM");
constexpr int32_t kNameForm = name_code("NAME");
constexpr std::array<int32_t, 2> kReferenceForms{name_code("REF"), name_code("REFN")};
constexpr int32_t kNotOfKind = 425;
constexpr int32_t kExpressionRoom = 1000;

bool read_code(int32_t attribute, std::array<int32_t, kExpressionRoom>& code, int32_t& words) {
    words = kExpressionRoom;
    DGETIA(attribute, code, words);
    const bool read = db_last_error() == 0 && words > 0;
    db_clear_error();
    if (!read) words = 0;
    return read;
}

// Evaluates the expression in the current element's context, kind after
// kind; the nesting count comes back before each further kind.
int32_t evaluate(std::span<const int32_t> code, int32_t form, std::string& text) {
    int32_t nesting = 0;
    EXPNGT(1, nesting);
    std::array<int32_t, kGetterTextRoom> words{};
    int32_t length = 0;
    int32_t status = 0;
    EXEVTX(code, false, words, length, status);
    if (status == 0) {
        for (int32_t i = 0; i < std::clamp(length, 0, kGetterTextRoom); ++i)
            text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
        return 0;
    }
    if (status != kNotOfKind) return status;
    EXPNSV(1, nesting);
    float value = 0.0F;
    int32_t dimension = 0;
    EXEVRE(code, false, value, dimension, status);
    if (status == 0) {
        ASSTRG(value, {}, words, length, status);
        for (int32_t i = 0; status == 0 && i < std::clamp(length, 0, kGetterTextRoom); ++i)
            text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
        return status;
    }
    if (status != kNotOfKind) return status;
    EXPNSV(1, nesting);
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    EXEVF(code, false, reference, type, status);
    if (status == 0) {
        if (form == kReferenceForms[0] || form == kReferenceForms[1]) {
            UTRFAS(reference, words, length);
        } else {
            ELNAME(reference, 0, kNameForm, words, length, status);
        }
        for (int32_t i = 0; i < std::clamp(length, 0, kGetterTextRoom); ++i)
            text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
        return status;
    }
    if (status != kNotOfKind) return status;
    EXPNSV(1, nesting);
    int32_t logical = 0;
    EXEVLG(code, false, logical, status);
    if (status == 0) text = (logical & 1) != 0 ? "true" : "false";
    return status;
}

}  // namespace

bool expression_rows(TextRequest& request) {
    const ExpressionCode* row = nullptr;
    for (const ExpressionCode& c : kExpressionCodes)
        if (c.code == request.attribute) row = &c;
    if (row == nullptr) return false;
    std::array<int32_t, 2> context{request.element[0], request.element[1]};
    std::array<int32_t, 2> data{};
    int32_t status = 0;
    if (row->source == Source::property) {
        GATDTS(request.element, request.type, request.qualifier, status);
    } else {
        GATDDT(row->kind, request.qualifier, request.element, context, data, status);
        if (status == 0) DGOTO(data);
        if (status == 0 && db_last_error() != 0) status = getter_status::no_value;
    }
    db_clear_error();
    if (status != 0) {
        request.found = false;
        request.status = status;
        return true;
    }
    std::array<int32_t, kExpressionRoom> code{};
    int32_t words = 0;
    const int32_t first = row->rule_first ? -row->expression : row->expression;
    if (!read_code(first, code, words) && !read_code(-first, code, words)) {
        request.found = false;
        request.status = getter_status::no_value;
        return true;
    }
    // The property's kind, left for whoever presents the text as the unit
    // of its value.
    const int32_t kind = keyed::kind_word();
    int32_t form = kNameForm;
    if (row->reads_form) {
        int32_t held = 0;
        DGETI(kFormWord, held);
        if (db_last_error() == 0) form = held;
        db_clear_error();
    }
    DGOTO(context);
    db_clear_error();
    std::string text;
    status = evaluate(std::span<const int32_t>(code).first(static_cast<std::size_t>(words)), form, text);
    db_clear_error();
    GATPSV(kind);
    if (status != 0 && status != getter_status::family_qualifier) status = getter_status::no_value;
    if (status != 0) {
        request.found = false;
        request.status = status;
        return true;
    }
    answer_text(request, text);
    return true;
}

}  // namespace krv::modelling_texts
