// The macro variables a check run fills: the texts of references and
// message numbers and the error a refused variable gives.
#include <string>

#include "checks/consistency/check_run.h"
#include "runtime/messages/message_routines.h"

namespace krv {

namespace {

constexpr int32_t kVariableModule = 46;

void append(std::vector<int32_t>& text, const std::string& part) { text.insert(text.end(), part.begin(), part.end()); }

}  // namespace

std::vector<int32_t> reference_text(const CheckReference& reference) {
    std::vector<int32_t> text;
    append(text, "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]));
    return text;
}

std::vector<int32_t> code_text(std::span<const int32_t> codes) {
    std::vector<int32_t> text;
    for (const int32_t code : codes) append(text, std::to_string(code) + " ");
    return text;
}

void variable_error(std::span<const int32_t> variable, int32_t status) {
    static constexpr std::array<int32_t, 6> kByStatus{40, 28, 42, 46, 43, 44};
    if (status < 1 || status > static_cast<int32_t>(kByStatus.size())) return;
    if (variable.size() > 2) MRSNNR(1, variable.subspan(2));
    ERROR(kVariableModule, kByStatus[static_cast<std::size_t>(status - 1)], true);
}

}  // namespace krv
