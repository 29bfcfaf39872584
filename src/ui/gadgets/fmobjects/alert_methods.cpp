// The methods of the alert object: one modal alert box each, its answer as a
// STRING ("YES", "NO", "CANCEL", or the text an input alert was left with).
#include <string>
#include <vector>

#include "language/macro/macro_variables.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"

namespace krv {
namespace {

constexpr std::size_t kAlertTextLimit = 256;

// The position the call gives from its first REAL on: fixed only when both
// are set.
struct AlertPosition {
    bool fixed = false;
    float x = 0.0F;
    float y = 0.0F;
};

AlertPosition position_at(std::span<const int32_t> tokens, std::size_t first) {
    double x = 0.0;
    double y = 0.0;
    if (!ZEKGRV(tokens[first], x) || !ZEKGRV(tokens[first + 1], y)) return {};
    return {true, static_cast<float>(x), static_cast<float>(y)};
}

int32_t FALERT(std::span<const int32_t> tokens, int32_t count, std::string_view kind) {
    std::vector<int32_t> words(1, 0);
    int32_t length = 0;
    // An unset message asks nothing: the answer is the first button's.
    if (!ZEKGSV(tokens[1], words, 0, length)) return new_local_string("YES");
    const std::string text = argument_text(tokens[1], kAlertTextLimit);
    const AlertPosition at = count == 4 ? position_at(tokens, 2) : AlertPosition{};
    std::string input;
    std::string answer;
    FZALRT(kind, text, at.fixed, at.x, at.y, input, answer);
    return new_local_string(answer.substr(0, kAlertTextLimit));
}

}  // namespace

int32_t FEALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FEALRT");
    return FALERT(tokens, count, "ERROR");
}

int32_t FCALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FCALRT");
    return FALERT(tokens, count, "CONFIRM");
}

int32_t FQALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FQALRT");
    return FALERT(tokens, count, "QUESTION");
}

int32_t FMALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMALRT");
    return FALERT(tokens, count, "MESSAGE");
}

int32_t FWALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FWALRT");
    return FALERT(tokens, count, "WARNING");
}

int32_t FIALRT(std::span<const int32_t> tokens, int32_t& count, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FIALRT");
    // An unset prompt or default reads as empty.
    const std::string prompt = argument_text(tokens[1], kAlertTextLimit);
    std::string input = argument_text(tokens[2], kAlertTextLimit);
    // The position needs both of its tokens.
    const AlertPosition at = count >= 5 ? position_at(tokens, 3) : AlertPosition{};
    std::string answer;
    FZALRT("INPUT", prompt, at.fixed, at.x, at.y, input, answer);
    return new_local_string(answer.substr(0, kAlertTextLimit));
}

}  // namespace krv
