// The evaluator of queried values: a compiled expression evaluated by its
// result kind into a value block, the data-type code and unit taken from the
// dictionary when the expression is one attribute, and the block handed to
// the formatter.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/attlib.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/operand_list.h"
#include "language/expressions/operand_types.h"
#include "model/catalogue/bore_settings.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "query/query_codes.h"
#include "query/query_frame.h"
#include "query/query/table_values.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/int_text_routines.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

constexpr int32_t kNestingMode = 1;
constexpr int32_t kPlainDimension = name_code("NONE");
constexpr int32_t kDataTypeProperty = name_code("ITYP");
constexpr int32_t kUnitProperty = name_code("UNIT");
// The attribute whose empty value is shown as empty rather than unset.
constexpr int32_t kEmptyShownAttribute = name_code("DESC");
constexpr int32_t kBoreKind = name_code("BORE");
constexpr int32_t kDistanceKind = name_code("DIST");
constexpr int32_t kIntegerKind = name_code("INTG");
constexpr int32_t kNameCodeKind = name_code("NAMC");
constexpr int32_t kReferenceKind = name_code("REFC");
constexpr int32_t kEvaluatedKind = name_code("EVAL");
constexpr std::size_t kMostReferences = kValueBlockWords / kReferenceEntryWords;

struct Values {
    std::array<float, kValueBlockWords> reals{};
    std::array<int32_t, kValueBlockWords> integers{};
    std::array<int32_t, kValueBlockWords> logicals{};
    int32_t count = 0;
    int32_t unit = kPlainDimension;
};

// Whether the attribute's reference value names an element of a type the
// attribute may hold; an implied tube's names its component.
bool reference_fits(int32_t attribute, const Values& values) {
    return held_reference(std::span<const int32_t, 2>(values.integers.data(), 2), attribute) ==
           HeldReference::fits;
}

// The code a value of the result kind takes when it is not one attribute's.
int32_t code_of_kind(int32_t kind) {
    switch (kind) {
        case operand::kLogical: return value_code::kLogicals;
        case operand::kReal: return value_code::kReal;
        case operand::kText: return value_code::kText;
        case operand::kReference: return value_code::kReference;
        case operand::kPosition: return value_code::kPosition;
        case operand::kDirection: return value_code::kDirection;
        case operand::kOrientation: return value_code::kOrientation;
        case operand::kRealArray: return value_code::kReals;
        // Integers are shown as numbers, not taken as characters.
        case operand::kIntegerArray: return value_code::kIntegers;
        case operand::kLogicalArray: return value_code::kLogicals;
        case operand::kReferenceArray: return value_code::kReferences;
        default: return 0;
    }
}

// The references of a list the evaluation handed out, three words each, as
// many as the block holds; the list is deleted.
void take_references(int32_t list, int32_t count, Values& values) {
    if (list == 0) return;
    const std::size_t held = static_cast<std::size_t>(std::max(HQLNIR(list), 0)) / kReferenceEntryWords;
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(count, 0)), held, kMostReferences});
    if (n > 0) HGETIA(list, 1, values.integers, static_cast<int32_t>(n * kReferenceEntryWords));
    values.count = static_cast<int32_t>(n);
    HDLTEL(list);
}

void evaluate(std::span<const int32_t> code, bool tube, int32_t kind, Values& values, int32_t& status) {
    status = 0;
    values.count = 0;
    switch (kind) {
        case operand::kLogical:
            EXEVLG(code, tube, values.logicals[0], status);
            values.count = 1;
            return;
        case operand::kReal:
            EXEVRE(code, tube, values.reals[0], values.unit, status);
            values.count = 1;
            return;
        case operand::kText:
            EXEVTX(code, tube, values.integers, values.count, status);
            values.count = std::clamp<int32_t>(values.count, 0, static_cast<int32_t>(kValueBlockWords));
            return;
        case operand::kReference: {
            std::span<int32_t, 2> reference(values.integers.data(), 2);
            EXEVF(code, tube, reference, values.integers[2], status);
            values.count = 1;
            return;
        }
        case operand::kPosition:
        case operand::kDirection:
        case operand::kOrientation:
            EXEVPE(code, tube, std::span<float, 3>(values.reals.data(), 3), status);
            values.count = 3;
            if (kind == operand::kPosition) values.unit = QDISUN();
            return;
        case operand::kRealArray: EXEVRA(code, tube, values.reals, values.count, values.unit, status); return;
        case operand::kIntegerArray: EXEVIA(code, tube, values.integers, values.count, status); return;
        case operand::kLogicalArray: EXEVLA(code, tube, values.logicals, values.count, status); return;
        case operand::kReferenceArray: {
            int32_t list = 0;
            int32_t count = 0;
            EXEVFA(code, tube, list, count, status);
            take_references(list, count, values);
            return;
        }
        default: status = 425; return;
    }
}

std::string text_of(const Values& values) {
    std::string text;
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(values.count, 0, kValueBlockWords));
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(values.integers[i] & 0xff));
    return text;
}

// A text value of a pseudo attribute whose unit kind says what it holds.
void text_by_unit_kind(int32_t unit_kind, int32_t& code, Values& values) {
    if (unit_kind == kEvaluatedKind) GATPGT(unit_kind);
    if (unit_kind == kBoreKind || unit_kind == kDistanceKind || unit_kind == kIntegerKind ||
        unit_kind == kNameCodeKind) {
        float real = 0.0f;
        if (!TXTTOR(text_of(values), real)) return;
        values.count = 1;
        code = value_code::kReal;
        values.reals[0] = real;
        if (unit_kind == kBoreKind) {
            values.unit = QBORUN();
            if (QNOMBR()) {
                float nominal = real;
                CNOMBO(real, nominal, values.unit);
                values.reals[0] = values.unit == kUnitMillimetres ? nominal : nominal * 25.4f;
            }
        } else if (unit_kind == kDistanceKind) {
            values.unit = QDISUN();
        } else if (unit_kind == kIntegerKind) {
            code = value_code::kInteger;
            values.integers[0] = static_cast<int32_t>(std::lround(real));
        } else {
            code = value_code::kPlainText;
            int32_t length = 0;
            HSHTXT(static_cast<int32_t>(std::lround(real)), values.integers, 120, length);
            values.count = std::max(length, 0);
        }
        return;
    }
    if (unit_kind == kReferenceKind) {
        std::array<int32_t, 2> reference{};
        bool read = false;
        UTASRF(std::span<const int32_t>(values.integers).first(static_cast<std::size_t>(values.count)), reference,
               read);
        if (!read) return;
        values.integers[0] = reference[0];
        values.integers[1] = reference[1];
        values.integers[2] = 0;
        values.count = 1;
        code = value_code::kReference;
    }
}

void append_attribute_name(int32_t attribute) {
    std::array<int32_t, 120> name{};
    int32_t length = 0;
    int32_t status = 0;
    ATATXT(attribute, kAttributeNameProperty, name, static_cast<int32_t>(name.size()), length, status);
    if (status != 0 || length <= 0) {
        QADHS1(attribute);
    } else {
        QADASC(name, length);
    }
    QADAS1(' ');
}

int32_t buffer_mode_for(int32_t mode) {
    if (mode == 4) return 1;
    if (mode == 5) return 2;
    return mode;
}

}  // namespace

void QEXPGO(std::span<const int32_t> code, bool tube, int32_t kind, int32_t mode, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("query/QEXPGO");
    if (mode >= 0) QUMODE(buffer_mode_for(mode));
    int32_t nesting = 0;
    EXPNGT(kNestingMode, nesting);
    GATPSV(kPlainDimension);
    Values values;
    evaluate(code, tube, kind, values, status);
    EXPNSV(kNestingMode, nesting);
    if (status == kUnsetValue) values.count = 0;
    if (mode < 0) {
        QADI1(values.count);
        QADNL();
        return;
    }
    // Room for two tells one attribute from more.
    std::array<int32_t, 2> attributes{};
    std::array<int32_t, 4> elements{};
    std::array<int32_t, 2> types{};
    int32_t operands = 0;
    bool simple = false;
    EXATST(attributes, elements, types, operands, simple);
    int32_t data_code = code_of_kind(kind);
    const bool one_attribute = operands == 1 && simple;
    const int32_t attribute = one_attribute ? attributes[0] : 0;
    if (!one_attribute) {
        QURAW(true);
    } else {
        // No evaluation answers a table whole: its rows are listed instead.
        const std::span<const int32_t, 2> element(elements.data(), 2);
        if (status != 0 && status != kUnsetValue && is_integer_table(element, attribute)) {
            if (mode == 1) append_attribute_name(attribute);
            status = QPTITB(element, attribute, mode);
            return;
        }
        if (status != 0 && status != kUnsetValue) {
            QURAW(true);
            return;
        }
        // A reference that leads to no element, or to one of a type the
        // attribute cannot hold (a damaged file's), is refused as a bad
        // reference rather than shown as a name that is none or followed.
        if (status == 0 && kind == operand::kReference && values.count >= 1 &&
            !(values.integers[0] == 0 && values.integers[1] == 0) && !reference_fits(attribute, values)) {
            MRSINT(1, values.integers[0]);
            MRSINT(2, values.integers[1]);
            status = kBadReference;
            QURAW(true);
            return;
        }
        int32_t dictionary = 0;
        int32_t dictionary_status = 0;
        ATAINT(attribute, kDataTypeProperty, dictionary, dictionary_status);
        if (dictionary_status != 0) QURAW(true);
        if (dictionary_status == 0 && dictionary != 0) data_code = std::abs(dictionary);
        if (kind == operand::kReference &&
            (data_code == value_code::kMembers || data_code == value_code::kReferences)) {
            data_code = value_code::kReference;
        }
        // A code stored as an integer and shown through its plugger as a
        // name (the transaction records' command, operation and module) is
        // written as that name, not as character codes.
        if ((data_code == value_code::kWords || data_code == value_code::kInteger) && kind == operand::kText) {
            data_code = value_code::kPlainText;
        }
        // One value of an integer array is a real of the evaluation as well.
        if (kind == operand::kReal && (data_code == value_code::kInteger || data_code == value_code::kIntegers ||
                                       data_code == value_code::kRelation)) {
            values.integers[0] = static_cast<int32_t>(std::lround(values.reals[0]));
        }
        if (mode == 1) append_attribute_name(attribute);
        if (status == kUnsetValue || (values.count == 0 && attribute != kEmptyShownAttribute)) {
            QADCHS("unset");
            QADNL();
            status = mode == 5 ? kUnsetValue : 0;
            return;
        }
        int32_t unit_kind = 0;
        int32_t unit_status = 0;
        ATAHAS(attribute, kUnitProperty, unit_kind, unit_status);
        if (unit_status != 0) unit_kind = 0;
        if (kind == operand::kText) text_by_unit_kind(unit_kind, data_code, values);
        if ((data_code == value_code::kReal || data_code == 29) && (mode == 1 || mode == 5)) {
            if (unit_kind == kBoreKind) values.unit = QBORUN();
            if (unit_kind == kDistanceKind) values.unit = QDISUN();
        }
    }
    if (status != 0) return;
    const ValueBlock block{data_code,       values.reals, values.unit, values.integers, values.logicals,
                           values.count, attribute};
    int32_t format_status = 0;
    QFORMT(block, mode, format_status);
    QADNL();
}

}  // namespace krv
