#include "language/objects/dbatt/zek_dbatt.h"

#include <cmath>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/fortran_interface.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_ref.h"
#include "database/project/files/db_module_table.h"
#include "geometry/values/macro_value_calls.h"
#include "language/expressions/operand_types.h"
#include "language/macro/calls/code_starts.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/objects/attribute_assignment.h"
#include "language/objects/geometry/object_values.h"
#include "module/current_element.h"
#include "module/sp/input_processor.h"
#include "runtime/console/console.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kMessageModule = 2;
constexpr int32_t kBlankInName = 792;
constexpr int32_t kNotAWord = 793;
constexpr int32_t kWrongValueType = 794;
constexpr int32_t kNoElement = 795;
constexpr int32_t kIncompleteValue = 796;
constexpr int32_t kWrongElementType = 797;
constexpr int32_t kIncompleteElement = 798;
constexpr int32_t kArrayWithGaps = 799;
// The module whose positions may carry a trailing "WRT /*".
constexpr int32_t kSuffixedPositionsModule = 79;
constexpr int32_t kTextTypeOfNames = 11;

// The dictionary's data types of attributes.
using attribute_kind::kDirection;
using attribute_kind::kInteger;
using attribute_kind::kLogical;
using attribute_kind::kOrientation;
using attribute_kind::kPosition;
using attribute_kind::kReal;
using attribute_kind::kReference;
using attribute_kind::kText;
using attribute_kind::kWord;

MTR_Entry trace(const char* name) { return MTR_Entry(kMacroEngineFlag, name); }

// Output at once: the assignment stops and the caller gets no result.
void report(int32_t number) { zek_report_error(ZEKCEO(kMessageModule, number, true)); }

void report_with_type(int32_t number, const std::string& insert) {
    QU_Buffer text;
    for (const char c : insert) text.Append(c);
    mr_routine_message()->Text(1, text);
    report(number);
}

std::string type_name(int32_t token) {
    std::string name;
    zek_type_name(token, name);
    return name;
}

// The moves to the attribute's element and back are no navigation of the
// user's: nothing is echoed, and on every way out the current and the
// previous element are the user's again, also when the command itself moved
// the current element.
class KeptCurrentElement {
public:
    KeptCurrentElement() : saved_(current_element_record()) { current_element_record().trace = 0; }
    ~KeptCurrentElement() {
        CurrentElementRecord& record = current_element_record();
        if (record.current != saved_.current || record.current_type != saved_.current_type) {
            if (db_go_to_element(saved_.current) != 0) {
                NEWCE();
            } else {
                db_clear_error();
            }
        }
        record.previous = saved_.previous;
        record.previous_type = saved_.previous_type;
        record.trace = saved_.trace;
    }
    KeptCurrentElement(const KeptCurrentElement&) = delete;
    KeptCurrentElement& operator=(const KeptCurrentElement&) = delete;

private:
    const CurrentElementRecord saved_;
};

}  // namespace

void zek_double_character(const std::string& character, std::string& text) {
    if (character.size() != 1) return;
    std::string doubled;
    doubled.reserve(text.size());
    for (const char c : text) {
        doubled += c;
        if (c == character[0]) doubled += c;
    }
    text = std::move(doubled);
}

ZEKdbatt::ZEKdbatt(int32_t token) : token_(token), attribute_(getDBAttribute()) {}

int32_t ZEKdbatt::getAttHashType() const {
    const MTR_Entry entry = trace("ZEKdbatt::getAttHashType()");
    double hash = 0.0;
    if (!zek_get_real(zek_member(token_, "HASH"), hash) || !std::isfinite(hash) || std::fabs(hash) > 2.0e9) return 0;
    return static_cast<int32_t>(hash);
}

const DB_Attribute* ZEKdbatt::getDBAttribute() const {
    const MTR_Entry entry = trace("ZEKdbatt::getDBAttribute()");
    const DB_Attribute* attribute = nullptr;
    const int32_t hash = getAttHashType();
    if (hash == 0 || !DB_Attribute::findAttribute(hash, attribute)) return nullptr;
    return attribute;
}

bool ZEKdbatt::getDBRef(int32_t dbref, std::array<int32_t, 2>& reference) {
    const MTR_Entry entry = trace("ZEKdbatt::getDBRef(ZEKToken)");
    double words[2] = {0.0, 0.0};
    const bool first = zek_member_real(dbref, "REF1", words[0]) && std::fabs(words[0]) < 2.0e9;
    const bool second = zek_member_real(dbref, "REF2", words[1]) && std::fabs(words[1]) < 2.0e9;
    reference = {first ? static_cast<int32_t>(words[0]) : 0, second ? static_cast<int32_t>(words[1]) : 0};
    return first && second;
}

DB_Element ZEKdbatt::getDBElement() const {
    const MTR_Entry entry = trace("ZEKdbatt::getDBElement()");
    std::array<int32_t, 2> reference{};
    getDBRef(zek_member(token_, "REF"), reference);
    return DB_Element(DB_Ref(reference[0], reference[1]));
}

int32_t ZEKdbatt::attributeIndex() const {
    if (!arrayAttribute() || type_name(token_) != "DBATT") return kWholeAttribute;
    double index = 0.0;
    if (!zek_member_real(token_, "INDEX", index) || std::fabs(index) > 2.0e9) return kWholeAttribute;
    return static_cast<int32_t>(index);
}

bool ZEKdbatt::arrayAttribute() const {
    const MTR_Entry entry = trace("ZEKdbatt::arrayAttribute()");
    if (attribute_ == nullptr) return false;
    const int type = attribute_->type();
    const bool arrayable = type == kInteger || type == kReal || type == kLogical || type == kReference || type == kWord;
    return arrayable && attribute_->size() > 1;
}

int32_t ZEKdbatt::nAttElements() const {
    const MTR_Entry entry = trace("ZEKdbatt::nAttElements()");
    return arrayAttribute() ? attribute_->size() : 1;
}

std::string ZEKdbatt::getExpectedZEKType() const {
    const MTR_Entry entry = trace("ZEKdbatt::getExpectedZEKType(string&)");
    if (attribute_ == nullptr) return {};
    switch (attribute_->type()) {
        case kInteger: return "REAL";
        case kReal: return attribute_->unit() == DB_FortranInterface::stringToHashValue("BORE") ? "BORE" : "REAL";
        case kLogical: return "BOOLEAN";
        case kText:
        case kWord: return "STRING";
        case kReference: return "DBREF";
        case kDirection: return "DIRECTION";
        case kPosition: return "POSITION";
        case kOrientation: return "ORIENTATION";
        default: return {};
    }
}

bool ZEKdbatt::setAtt(int32_t value) {
    const MTR_Entry entry = trace("ZEKdbatt::setAtt(ZEKToken)");
    const DB_Element element = getDBElement();
    if (element.isNull() || !element->isValid()) {
        report(kNoElement);
        return false;
    }
    if (attribute_ == ATT_LOCK) return setLockViaCommandSyntax(value);
    return setAttViaCommandSyntax(value);
}

bool ZEKdbatt::validateInput(int32_t value, std::vector<int32_t>& values, bool& isArrayValue, int32_t& index) const {
    const MTR_Entry entry = trace("ZEKdbatt::validateInput()");
    const std::string actual = type_name(value);
    const std::string expected = getExpectedZEKType();
    values.clear();
    isArrayValue = false;
    index = attributeIndex();
    const bool whole_array = arrayAttribute() && index == kWholeAttribute;
    if (!expected.empty() && actual == expected) {
        if (whole_array) {
            report_with_type(kWrongValueType, "<ARRAY>");
            return false;
        }
        values.push_back(value);
        return true;
    }
    if (actual == "ARRAY") {
        isArrayValue = true;
        if (!whole_array) {
            report_with_type(kWrongValueType, "<" + expected + ">");
            return false;
        }
        if (!zek_array_elements(value, values, expected)) {
            report_with_type(kWrongElementType, "<" + expected + ">");
            return false;
        }
        const int32_t last = zek_array_last_index(value);
        if (last > 0 && last == zek_array_set_count(value)) return true;
        report(kArrayWithGaps);
        return false;
    }
    report_with_type(kWrongValueType, arrayAttribute() ? "<ARRAY>" : "<" + expected + ">");
    return false;
}

bool ZEKdbatt::setAttViaCommandSyntax(int32_t value) {
    const MTR_Entry entry = trace("ZEKdbatt::setAttViaCommandSyntax(ZEKtoken)");
    std::vector<int32_t> values;
    bool isArrayValue = false;
    int32_t index = 0;
    if (!validateInput(value, values, isArrayValue, index)) return false;
    std::string command;
    if (index == kWholeAttribute) {
        command = attribute_->fullName();
    } else {
        const std::string number = std::to_string(index);
        command = "ATTRIB " + attribute_->fullName() + " NUM " + number + " TO " + number + " = ";
    }
    const std::size_t n = static_cast<std::size_t>(nAttElements());
    const int32_t format = createFormat();
    for (std::size_t i = 0; i < values.size() && i < n; ++i) {
        int32_t result = 0;
        const std::array<int32_t, 2> arguments{values[i], format};
        std::string text;
        if (validTokenContents(values[i]) && zek_invoke_method("STRING", 6, arguments, 2, result) && result != 0 &&
            zek_get_string(result, text)) {
            if (!checkAndReformat(text)) return false;
            command += ' ';
            command += text;
        } else {
            report(isArrayValue ? kIncompleteElement : kIncompleteValue);
            return false;
        }
    }
    return issueCommand(command);
}

bool ZEKdbatt::setLockViaCommandSyntax(int32_t value) {
    const MTR_Entry entry = trace("ZEKdbatt::setLockViaCommandSyntax(ZEKtoken)");
    std::vector<int32_t> values;
    bool isArrayValue = false;
    int32_t index = 0;
    if (!validateInput(value, values, isArrayValue, index)) return false;
    bool lock = false;
    // LOCK alone is the attribute with no value in this command language: the
    // element is locked by its own command.
    if (zek_get_bool(value, lock)) return issueCommand(lock ? "LOCKELEMENT" : "UNLOCK");
    report(kIncompleteValue);
    return false;
}

bool ZEKdbatt::validTokenContents(int32_t value) const {
    const MTR_Entry entry = trace("ZEKdbatt::validTokenContents(ZEKToken)");
    const std::string type = type_name(value);
    if (type == "REAL") {
        double number = 0.0;
        return zek_get_real(value, number);
    }
    if (type == "BOOLEAN") {
        bool logical = false;
        return zek_get_bool(value, logical);
    }
    if (type == "STRING") {
        std::string text;
        return zek_get_string(value, text);
    }
    if (type == "POSITION") {
        D3_Point point;
        return zek_get_position(value, point);
    }
    if (type == "ORIENTATION") {
        double alpha = 0.0;
        double beta = 0.0;
        double gamma = 0.0;
        return zek_get_orientation(value, alpha, beta, gamma);
    }
    if (type == "DIRECTION") {
        D3_Vector direction;
        return zek_get_direction(value, direction);
    }
    if (type == "BORE") {
        double size = 0.0;
        return zek_member_real(value, "SIZE", size);
    }
    if (type == "DBREF") {
        std::array<int32_t, 2> reference{};
        return getDBRef(value, reference);
    }
    return false;
}

bool ZEKdbatt::checkAndReformat(std::string& text) const {
    const MTR_Entry entry = trace("ZEKdbatt::checkAndReformat(string&)");
    const int type = attribute_->type();
    const bool name = attribute_->hashName() == "NAME";
    if (type == kText && (attribute_->ityp() == kTextTypeOfNames || name)) {
        // Names go unquoted (the NAME command takes no quoted text), so a
        // blank would end the name and start another command word.
        if (name && text.find(' ') != std::string::npos) {
            report(kBlankInName);
            return false;
        }
    } else if (type == kText) {
        // Doubled, neither a quote nor a "$" can end the text or start a
        // substitution: the value stays one quoted text.
        zek_double_character("'", text);
        zek_double_character("$", text);
        text = "'" + text + "'";
    } else if (type == kWord) {
        text = zek_upper_case(text.substr(0, 4));
        if (text.find(' ') != std::string::npos) {
            report(kBlankInName);
            return false;
        }
        if (!text.empty() && DB_FortranInterface::stringToHashValue(text) == 0) {
            report(kNotAWord);
            return false;
        }
        if (text.empty()) text = "unset";
    } else if (type == kPosition && current_module_code() == kSuffixedPositionsModule) {
        const std::size_t wrt = text.find("WRT");
        if (wrt != std::string::npos && text.substr(wrt) == "WRT /*") text.erase(wrt);
    }
    return true;
}

int32_t ZEKdbatt::createFormat() const {
    const MTR_Entry entry = trace("ZEKdbatt::createFormat()");
    const int32_t format = zek_create_variable("", 0, "FORMAT", 6, false);
    if (const int32_t decimals = zek_member(format, "DP"); decimals != 0) {
        zek_set_real(decimals, attribute_ != nullptr && attribute_->type() == kInteger ? 0.0 : 6.0);
    }
    return format;
}

bool ZEKdbatt::issueCommand(const std::string& command) const {
    const MTR_Entry entry = trace("ZEKdbatt::issueCommand(string&)");
    const KeptCurrentElement kept;
    const DB_Element element = getDBElement();
    if (element.isNull() || !element->elGoto()) {
        db_clear_error();
        report(kNoElement);
        return false;
    }
    NEWCE();
    const int32_t status = CIEXEC(command);
    IDSAME();
    if (MTR_Entry::TestFlag(kMacroEngineFlag)) {
        console_error_line("ZEKDbatt::issueCommand() - following command sent to SPDOIT ");
        console_error_line(command);
        console_error_line("SPDOIT errorToken " + std::to_string(status));
    }
    if (status != 0) {
        zek_set_pending_error(status);
        return false;
    }
    return true;
}

int32_t zek_dbatt_assign(std::span<const int32_t> arguments, int32_t count) {
    if (count < 2 || arguments.size() < 2) return 0;
    ZEKdbatt(arguments[0]).setAtt(arguments[1]);
    return 0;
}

}  // namespace krv
