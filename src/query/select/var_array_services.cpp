// The query layer's part of the VAR command's array forms: the last compiled
// selection evaluated, and an expression's value as the query prints it,
// lent to the engine at start-up.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "language/macro/var_command.h"
#include "query/selection_results.h"
#include "query/value_formatting.h"
#include "runtime/output/query_routines.h"

namespace krv {
namespace {

// Both services return a status, 0 on success, and clear the caller's container before filling it.
// The selection service copies the compiled words, evaluates them and reads the result list back
// as triples; the expression service lets the query routines print the value, then collects the
// printed characters.
constexpr int32_t kSelectionWords = 2'000;
constexpr int32_t kValueAlone = 2;
constexpr int32_t kLongestValue = 256;

int32_t evaluate_selection(std::vector<std::array<int32_t, 3>>& elements) {
    elements.clear();
    std::vector<int32_t> selection(kSelectionWords, 0);
    int32_t status = 0;
    ATGTST(selection, status);
    if (status != 0) return status;
    // Without append the result list holds this evaluation only, so the count read below covers no
    // earlier elements.
    EVAATT(selection, false, status);
    if (status != 0) return status;
    const int32_t count = EVACNT();
    // A negative count would become a huge size once cast, hence the floor of 0.
    elements.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t n = 1; n <= count; ++n) {
        std::array<int32_t, 2> reference{};
        int32_t type = 0;
        EVAGET(n, reference, type);
        elements.push_back({reference[0], reference[1], type});
    }
    return 0;
}

int32_t evaluate_expression(std::span<const int32_t> code, int32_t type, bool tube, std::string& text) {
    QUINI();
    QUMODE(kValueAlone);
    int32_t status = 0;
    QEXPGO(code, tube, type, kValueAlone, status);
    std::array<int32_t, kLongestValue + 1> counted{};
    bool cut = false;
    QUGET(counted, kLongestValue + 1, cut, 1);
    // Reached on a failed evaluation too, so each QUINI is matched by its QUFIN.
    QUFIN();
    text.clear();
    // Word 0 is the length and each later word holds one character: 3, '1', '2', new line gives
    // "12" once the new line QEXPGO adds is dropped.
    for (int32_t i = 1; i <= std::clamp(counted[0], 0, kLongestValue); ++i) {
        text.push_back(static_cast<char>(counted[static_cast<std::size_t>(i)] & 0xFF));
    }
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return status;
}

}  // namespace

void install_var_query_services() { var_query_services() = {evaluate_selection, evaluate_expression}; }

}  // namespace krv
