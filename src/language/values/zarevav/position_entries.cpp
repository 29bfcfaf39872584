// The entries of the position evaluator: a stream in the frame of an element,
// as an absolute value or as a displacement, within the expression
// language's nesting count.
#include <algorithm>
#include <string_view>

#include "language/expressions/element_operands.h"
#include "language/values/position_operands.h"
#include "language/values/zarevav/dependency_list.h"
#include "language/values/zarevav/position_evaluator.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using EntryTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kCountNesting = 1;

// Keeps the nesting count one higher while an evaluation runs, and lowers
// it on every way out, so that a failure leaves the next evaluation of the
// command its full depth.
class NestingLevel {
public:
    explicit NestingLevel(int32_t& status) {
        EXPUPN(kCountNesting, 1, status);
        entered_ = status == 0;
    }
    ~NestingLevel() {
        if (!entered_) return;
        int32_t status = 0;
        EXPUPN(kCountNesting, -1, status);
    }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    bool entered_ = false;
};

}  // namespace

void DOEVST(std::span<const int32_t> operand, std::span<const int32_t, 2> frame, int32_t frame_type, int32_t& kind,
            std::span<float, 3> result, std::span<int32_t, 3> axis_flags, int32_t& status) {
    const EntryTrace trace("zarevav/DOEVST");
    std::fill(axis_flags.begin(), axis_flags.end(), 0);
    const NestingLevel level(status);
    if (status != 0) return;
    zarevav::PositionEvaluator evaluator(operand, frame, frame_type, false);
    zarevav::Vector value{};
    status = evaluator.evaluate(kind, value);
    zarevav::keep_dependencies(evaluator.dependencies());
    std::copy(value.begin(), value.end(), result.begin());
    std::copy(evaluator.axis_flags().begin(), evaluator.axis_flags().end(), axis_flags.begin());
}

void DOEREL(std::span<const int32_t> operand, std::span<const int32_t, 2> frame, int32_t frame_type,
            std::span<float, 3> result, int32_t& status) {
    const EntryTrace trace("zarevav/DOEREL");
    const NestingLevel level(status);
    if (status != 0) return;
    if (operand.size() < 3 || operand[2] != 1) {
        status = zarevav::kWordOutOfPlace;
        return;
    }
    zarevav::PositionEvaluator evaluator(operand, frame, frame_type, true);
    zarevav::Vector value{};
    int32_t kind = 0;
    status = evaluator.evaluate(kind, value);
    zarevav::keep_dependencies(evaluator.dependencies());
    std::copy(value.begin(), value.end(), result.begin());
}

void DOBANN(std::span<char> text, int32_t& length) {
    constexpr std::string_view kBanner = "ZAREVAV 1.1";
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(kBanner.begin(), std::min(kBanner.size(), text.size()), text.begin());
    length = static_cast<int32_t>(kBanner.size());
}

}  // namespace krv
