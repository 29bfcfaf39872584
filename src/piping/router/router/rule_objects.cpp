// Tests and actions run by a macro-language rule object: the expression's
// text names the object's type; the object is told the element (and an
// obstruction) through DBREF members and its RULEMETHOD is called.
#include <algorithm>
#include <array>
#include <string>

#include "language/expressions/expression_evaluation.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "piping/router/router/rule_lookup.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kMissingMember = 580;
constexpr int32_t kMethodFailed = 1;
constexpr std::size_t kTypeNameLength = 16;
constexpr std::string_view kRuleVariable = "TEST_ROUTER_ELEMENT";

// The type name the expression gives, cut to 16 characters and its
// trailing blanks; status the evaluator's.
std::string type_name(std::span<const int32_t> expression, int32_t& status) {
    std::array<int32_t, 256> text{};
    int32_t length = 0;
    EXEVTX(expression, false, text, length, status);
    if (status != 0) return {};
    std::string name;
    const auto used = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size())));
    for (std::size_t i = 0; i < std::min(used, kTypeNameLength); ++i) name += static_cast<char>(text[i] & 0xFF);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// An unnamed DBREF object of the element.
int32_t reference_object(std::span<const int32_t, 2> element, int32_t type) {
    const int32_t object = ZEKCV(" ", 1, "DBREF", 5, false);
    ZEKSOR(object, "REF1", element[0]);
    ZEKSOR(object, "REF2", element[1]);
    ZEKSOR(object, "TYPE", type);
    return object;
}

// Copies a DBREF object of the element into the member; false (580 raised,
// insert 1 the reference) when the rule object has no such member.
bool tell(int32_t rule_object, std::string_view member, std::span<const int32_t, 2> element, int32_t type,
          std::span<const int32_t, 2> named, int32_t& status) {
    const int32_t target = ZEKGSM(rule_object, member);
    if (target == 0) {
        MRSREF(1, named);
        ERROR(2, kMissingMember, true);
        status = kMissingMember;
        return false;
    }
    const int32_t object = reference_object(element, type);
    ZEKCPV(target, object);
    ZEKDVT(object);
    return true;
}

// The rule object made of the type the expression names; 0 with the status
// when the text cannot be had or the engine makes no object of that name
// (its error then pending).
int32_t rule_object(std::span<const int32_t> expression, int32_t& status) {
    const std::string type = type_name(expression, status);
    if (status != 0) return 0;
    if (type.empty() || !ZEKSDX(type)) {
        status = 425;
        return 0;
    }
    const int32_t object = ZEKCV(kRuleVariable, static_cast<int32_t>(kRuleVariable.size()), type,
                                 static_cast<int32_t>(type.size()), false);
    bool is_error = false;
    bool is_undefined = false;
    bool is_untyped = false;
    ZEKBAD(object, is_error, is_undefined, is_untyped);
    if (is_error) {
        ZEKSER(object);
        status = kMethodFailed;
        return 0;
    }
    return object;
}

// Calls RULEMETHOD; false with its error pending when it fails.
bool run_method(int32_t object, int32_t& status) {
    const std::array<int32_t, 1> arguments{object};
    int32_t result = 0;
    if (ZEKMIN("RULEMETHOD", arguments, 1, result) == 1) return true;
    if (result != 0) ZEKSER(result);
    status = kMethodFailed;
    return false;
}

}  // namespace

void GRZEKL(std::span<const int32_t> expression, std::span<const int32_t, 2> element, int32_t element_type,
            std::span<const int32_t, 2> obstruction, int32_t obstruction_type, std::span<const int32_t, 2> rule,
            bool& result, int32_t& status) {
    const Trace trace("router/GRZEKL");
    status = 0;
    const int32_t object = rule_object(expression, status);
    if (object == 0) return;
    if (tell(object, "CEREF", element, element_type, rule, status) &&
        ((obstruction[0] == 0 && obstruction[1] == 0) ||
         tell(object, "OBSREF", obstruction, obstruction_type, rule, status)) &&
        run_method(object, status)) {
        bool value = false;
        ZEKGOB(object, "RESULT", value);
        result = value;
    }
    ZEKDVT(object);
}

void GRZEKR(std::span<const int32_t> expression, std::span<const int32_t, 2> element, int32_t element_type,
            int32_t& status) {
    const Trace trace("router/GRZEKR");
    status = 0;
    const int32_t object = rule_object(expression, status);
    if (object == 0) return;
    if (tell(object, "CEREF", element, element_type, element, status)) run_method(object, status);
    ZEKDVT(object);
}

}  // namespace krv
