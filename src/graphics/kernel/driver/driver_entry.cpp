// The driver's entry and the check of the order of output operations.
#include <algorithm>
#include <array>
#include <cstdio>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/store_dumps.h"
#include "runtime/console/console.h"

namespace krv {
namespace {

// Requests enter here and go to view control directly, or through a small state machine that
// decides whether a picture or primitive operation may run now. The operation's number gives its
// class, and class and output state together pick a transition word. The words name actions to
// take before the handler and the state to leave behind. The state lives in the driver's shared
// record and is set once before and once after the handler, so operations that come back in while
// a handler works are judged by the state in between.
constexpr int32_t kWrongOutputState = 17;
constexpr int32_t kClassifiedOperations = 69;

// Per operation class 1 to 4 the transition words of output states 1 to 3.
constexpr std::array<std::array<int32_t, 3>, 4> kTransitions{{{1, 2, 3}, {201, 2, 103}, {-402, 301, 301}, {101, -1, 101}}};

// Operation n sits at index n - 1. Numbers not named here keep 0, which the lookup turns into
// class 1.
constexpr std::array<int32_t, kClassifiedOperations> make_operation_classes() {
    std::array<int32_t, kClassifiedOperations> classes{};
    for (int32_t op : {8, 9, 15, 23, 24, 25, 28, 29, 30, 31, 32, 35, 36, 42, 43, 44, 45, 46, 47, 48, 52, 53}) {
        classes[static_cast<std::size_t>(op - 1)] = 1;
    }
    for (int32_t op : {5, 6, 10, 13, 14, 16, 51, 61, 62, 63, 64, 65, 66, 67, 68}) classes[static_cast<std::size_t>(op - 1)] = 2;
    classes[0] = 3;
    classes[1] = 4;
    return classes;
}
constexpr std::array<int32_t, kClassifiedOperations> kOperationClasses = make_operation_classes();

// Class 0 operations and numbers past the table are performed as class 1:
// the state stays as it is.
int32_t operation_class(int32_t operation) {
    if (operation < 1 || operation > kClassifiedOperations) return 1;
    const int32_t c = kOperationClasses[static_cast<std::size_t>(operation - 1)];
    return c == 0 ? 1 : c;
}

void handle(int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    if (klass == 5) {
        GCBGMZ(operation, ints, reals);
    } else {
        GCPSMZ(klass, operation, ints, reals);
    }
}

}  // namespace

// Just the last digit of the slot is shown, so the name keeps its length: slot 7 gives
// "ROVIRO(7)".
std::string driver_name() { return "ROVIRO(" + std::to_string(canvas_driver().slot % 10) + ")"; }

void GKDRVN(std::span<char> name) {
    const std::string text = driver_name();
    // A text shorter than the name cuts it off, and no terminating null is written.
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = i < text.size() ? text[i] : ' ';
}

void driver_error(int32_t code, int32_t severity) { GKERR(code, severity, driver_name()); }

void GKDENT(int32_t& /*instance*/, int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    if (klass == 10) {
        GCCVMZ(operation, ints, reals);
        return;
    }
    GKDSTC(klass, operation, ints, reals);
}

void GKDSTC(int32_t klass, int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    CanvasDriverState& d = canvas_driver();
    // In phase 2 the handler runs without the check, and the output state is neither read nor
    // changed.
    if (d.two_phase == 2) {
        handle(klass, operation, ints, reals);
        return;
    }
    const auto c = static_cast<std::size_t>(operation_class(operation) - 1);
    int32_t s = d.output_state;
    int32_t during = s;
    std::array<int32_t, 4> actions{};
    std::size_t action_count = 0;
    for (std::size_t steps = 0; steps < actions.size(); ++steps) {
        // The last two digits of a word are the next state, the hundreds an action, and a minus
        // sign ends the walk. A word equal to the state means nothing to do. Operation 1 in state
        // 2 reads 301 (action 3, state 1), then -402 (action 4, state 2, stop).
        const int32_t v = kTransitions[c][static_cast<std::size_t>(s - 1)];
        if (v == s) break;
        const int32_t magnitude = v < 0 ? -v : v;
        during = s;
        if (magnitude >= 100) actions[action_count++] = magnitude / 100;
        const int32_t next = magnitude % 100;
        const bool changed = next != s;
        s = next;
        if (v < 0 || !changed) break;
    }
    for (std::size_t i = 0; i < action_count; ++i) {
        switch (actions[i]) {
            // The operation is dropped silently and the state stays, as for operation 2 when
            // nothing is open.
            case 1: return;
            // The error does not stop the operation; its handler still runs below.
            case 2: driver_error(kWrongOutputState, kKernelInvalid); break;
            case 3: {
                std::array<int32_t, 1> none{};
                // An output still open is closed by operation 2 before the new one opens.
                GCPSMZ(2, 2, none, reals);
                break;
            }
            // While the opening handler works the state is 3, in which class 2 operations are
            // dropped.
            case 4: during = kOutputRunning; break;
            default: break;
        }
    }
    d.output_state = during;
    handle(klass, operation, ints, reals);
    // When the opening found nothing, state 3 remains, so class 2 operations and the close are
    // dropped until the next opening.
    if (klass == 2 && operation == 1 && d.found == 0) return;
    d.output_state = s;
}

void GKDTRC(std::string_view name, int32_t klass, int32_t operation, std::span<const int32_t> ints,
            std::span<const float> reals) {
    if (canvas_driver().trace == 0) return;
    int32_t int_count = 0;
    int32_t real_count = 0;
    std::array<char, 40> title{};
    GKOPCT(klass, operation, int_count, real_count, title);
    std::array<char, 160> line{};
    // The title need not end in a null; the string copy supplies one.
    std::snprintf(line.data(), line.size(), "%.*s%5d%5d: %.40s", static_cast<int>(name.size()), name.data(), klass,
                  operation, std::string(title.data(), title.size()).c_str());
    std::string text = line.data();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (klass == 4) text += " (" + std::to_string(canvas_driver().two_phase) + ")";
    CONOUT(text);
    // The counts come from GKOPCT and are held to what the caller passed. Rows take ten integers,
    // so 23 print as 10, 10 and 3.
    const auto n_ints = static_cast<std::size_t>(std::clamp<int32_t>(int_count, 0, static_cast<int32_t>(ints.size())));
    for (std::size_t i = 0; i < n_ints; i += 10) {
        std::string row;
        for (std::size_t j = i; j < std::min(n_ints, i + 10); ++j) {
            std::snprintf(line.data(), line.size(), "%8d", ints[j]);
            row += line.data();
        }
        CONOUT(row);
    }
    const auto n_reals =
        static_cast<std::size_t>(std::clamp<int32_t>(real_count, 0, static_cast<int32_t>(reals.size())));
    for (std::size_t i = 0; i < n_reals; i += 5) {
        std::string row;
        for (std::size_t j = i; j < std::min(n_reals, i + 5); ++j) {
            std::snprintf(line.data(), line.size(), "%16.7g", static_cast<double>(reals[j]));
            row += line.data();
        }
        CONOUT(row);
    }
}

}  // namespace krv
