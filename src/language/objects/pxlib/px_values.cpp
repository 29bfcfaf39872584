#include "language/objects/pxlib/px_values.h"

#include <array>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_library.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kTypeNameLength = 64;

std::string text_of(std::span<const int32_t> words, int32_t length) {
    std::string text;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), words.size());
    text.reserve(n);
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>(words[i] & 0xFF);
    return text;
}

}  // namespace

std::optional<std::string> px_string(int32_t token) {
    std::array<int32_t, kPxTextLimit> words{};
    int32_t length = 0;
    if (token == 0 || !NXGFSV(token, words, static_cast<int32_t>(words.size()), length)) return std::nullopt;
    return text_of(words, length);
}

std::optional<std::string> px_string_member(int32_t token, std::string_view member) {
    std::array<int32_t, kPxTextLimit> words{};
    int32_t length = 0;
    const int32_t value = token == 0 ? 0 : ZEKGSM(token, member);
    if (value == 0 || px_type(value) != "STRING") return std::nullopt;
    if (!NXGFOS(token, member, static_cast<int32_t>(member.size()), words, static_cast<int32_t>(words.size()),
                length)) {
        return std::nullopt;
    }
    return text_of(words, length);
}

void px_set_string(int32_t token, std::string_view text) {
    std::array<int32_t, kPxTextLimit> words{};
    const std::size_t n = std::min(text.size(), words.size());
    for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<unsigned char>(text[i]);
    NXSFSV(token, std::span<const int32_t>(words.data(), n), static_cast<int32_t>(n));
}

std::string px_type(int32_t token) {
    std::array<char, kTypeNameLength> field{};
    field.fill(' ');
    if (token != 0) ZEKGTY(token, field);
    return std::string(trim_right(view_of(field)));
}

PxCall px_call(std::span<const int32_t> tokens, std::string_view type) {
    PxCall call;
    if (tokens.empty()) return call;
    if (px_type(tokens[0]) == type) {
        call.result = tokens[0];
        call.source_at = 1;
    } else {
        call.result = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
        call.source_at = 0;
    }
    if (call.source_at < tokens.size()) call.source = tokens[call.source_at];
    return call;
}

std::optional<double> px_real_member(int32_t token, std::string_view member) {
    const int32_t value = token == 0 ? 0 : ZEKGSM(token, member);
    double real = 0.0;
    if (value == 0 || px_type(value) != "REAL" || !ZEKGRV(value, real)) return std::nullopt;
    return real;
}

std::optional<bool> px_boolean_member(int32_t token, std::string_view member) {
    const int32_t value = token == 0 ? 0 : ZEKGSM(token, member);
    bool flag = false;
    if (value == 0 || px_type(value) != "BOOLEAN" || !ZEKGBV(value, flag)) return std::nullopt;
    return flag;
}

}  // namespace krv
