// Identifier blocks written back as command text. Every word written is one
// the identifier phrases of the grammar read, so the text parses again to the
// same identifier.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_texts.h"
#include "system/text/name_codes.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/ppoint_text.h"
#include "language/values/position_operands.h"
#include "language/values/zodez/closest_block.h"
#include "language/values/element_identifiers.h"
#include "language/values/zodez/identifier_block.h"
#include "runtime/output/streams.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
namespace item = identifier_item;
namespace failure = identifier_status;

constexpr int32_t kNameProperty = name_code("NAME");
constexpr int32_t kSizeProperty = name_code("SIZE");
constexpr int32_t kFirstUserAttribute = kLastPlainNameCode + 1;
constexpr int32_t kCompassText = 1;
constexpr std::size_t kTextRoom = 1000;

std::string from_words(std::span<const int32_t> words, int32_t length) {
    return bytes_of_words(words.first(std::min(words.size(), static_cast<std::size_t>(std::max(length, 0)))));
}

std::string code_text(int32_t code) {
    std::array<int32_t, 6> words{};
    int32_t length = 0;
    HSHTXT(code, words, static_cast<int32_t>(words.size()), length);
    return from_words(words, length);
}

std::string type_text(int32_t type) {
    std::array<int32_t, 120> words{};
    int32_t length = 0;
    int32_t status = 0;
    ATNTXT(type, kNameProperty, words, static_cast<int32_t>(words.size()), length, status);
    if (status != 0 || length <= 0) return code_text(type);
    return from_words(words, length);
}

std::string attribute_text(int32_t attribute) {
    std::array<int32_t, 120> words{};
    int32_t length = 0;
    int32_t status = 0;
    if (attribute >= kFirstUserAttribute) {
        int32_t index = 0;
        LXANAM(attribute, words, length, index, status);
        if (status == 0) return ":" + from_words(words, length);
        return code_text(attribute);
    }
    ATATXT(attribute, kNameProperty, words, static_cast<int32_t>(words.size()), length, status);
    if (status != 0 || length <= 0) return code_text(attribute);
    return from_words(words, length);
}

std::string field_text(std::span<const char> field, int32_t length) {
    const std::size_t n = std::min(field.size(), static_cast<std::size_t>(std::max(length, 0)));
    std::string text(field.data(), n);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The text of a compiled expression, position or p-point operand.
template <typename Writer>
int32_t operand_text(Writer write, std::string& text) {
    std::vector<char> field(kTextRoom, ' ');
    int32_t length = 0;
    int32_t status = 0;
    write(std::span<char>(field), length, status);
    if (status != 0) return status;
    text = field_text(field, length);
    return 0;
}

int32_t item_text(const IdentifierBlock& block, int32_t kind, int32_t first, std::span<const int32_t> words,
                  std::string& text) {
    const auto counted = [&words] { return words.first(words.size() - 1); };
    switch (kind) {
        case item::kReference:
            text = words[0] == 0 && words[1] == 0 ? "NULREF"
                                                  : "=" + std::to_string(words[0]) + "/" + std::to_string(words[1]);
            return 0;
        case item::kName: text = from_words(counted(), static_cast<int32_t>(counted().size())); return 0;
        case item::kAttribute: {
            const int32_t attribute = words[words.size() - 2];
            text = attribute_text(attribute);
            int32_t size = 0;
            int32_t status = 0;
            ATAINT(attribute, kSizeProperty, size, status);
            if (status == 0 && size > 1) text += " NUM " + std::to_string(words[words.size() - 1]);
            if (words.size() == 4 && words[0] != 0) text += " " + code_text(words[0]);
            if (block.at(2) == 1 && first == 3) text = "GOTO " + text;
            return 0;
        }
        case item::kType: text = type_text(words[0]); return 0;
        case item::kCount: text = std::to_string(words[0]); return 0;
        case item::kLine:
        case item::kLineSecond:
            text = std::string(kind == item::kLine ? "LNID /" : "MLNID /") +
                   from_words(counted(), static_cast<int32_t>(counted().size()));
            return 0;
        case item::kPlineFirst:
        case item::kPlineSecond: {
            std::string pline;
            const auto operand = counted();
            const int32_t status = operand_text(
                [operand](std::span<char> field, int32_t& length, int32_t& s) { PPRTXT(operand, field, length, s); },
                pline);
            if (status != 0) return status;
            text = std::string(kind == item::kPlineFirst ? "SEGMENT " : "ONPLINE ") + pline;
            return 0;
        }
        default: {
            const std::string_view word = identifier_word(kind);
            if (word.empty()) return failure::kInvalidItem;
            text = word;
            return 0;
        }
    }
}

// Copies the text into the field, blank-padded, cut to the room.
void put_text(const std::string& text, std::span<char> field, int32_t maximum, int32_t& length, int32_t& status) {
    const std::size_t room = std::min(field.size(), static_cast<std::size_t>(std::max(maximum, 0)));
    std::fill(field.begin(), field.end(), ' ');
    const std::size_t n = std::min(room, text.size());
    std::copy_n(text.begin(), n, field.begin());
    length = static_cast<int32_t>(n);
    if (n < text.size()) status = failure::kTextTooLong;
}

std::string_view compass_text(int32_t word) {
    constexpr std::array<std::string_view, 6> kWords{"DOWN", "UP", "EAST", "NORTH", "WEST", "SOUTH"};
    return kWords[static_cast<std::size_t>(word - closest_word::kFrom)];
}

int32_t expression_text(std::span<const int32_t> operand, std::string& text) {
    return operand_text(
        [operand](std::span<char> field, int32_t& length, int32_t& s) { EXRTXT(operand, field, length, s); }, text);
}

int32_t position_text(std::span<const int32_t> operand, std::string& text) {
    return operand_text(
        [operand](std::span<char> field, int32_t& length, int32_t& s) {
            DORTXT(operand, kCompassText, field, length, s);
        },
        text);
}

int32_t closest_text(const IdentifierBlock& block, std::string& text) {
    ClosestParts parts;
    if (const int32_t status = read_closest(block, parts); status != 0) return status;
    text = "CLOSEST ";
    for (const int32_t type : parts.types) text += type_text(type) + " ";
    std::string part;
    if (!parts.with.empty()) {
        if (const int32_t status = expression_text(parts.with, part); status != 0) return status;
        text += "WITH " + part + " ";
    }
    if (parts.direction_word != 0) {
        text += std::string(compass_text(parts.direction_word)) + " ";
    } else {
        if (const int32_t status = position_text(parts.direction_operand, part); status != 0) return status;
        text += "DIR " + part + " ";
    }
    const std::array<std::pair<std::string_view, std::span<const int32_t>>, 2> values{
        {{"EXTENT ", parts.extent}, {"AFTER ", parts.after}}};
    for (const auto& [word, operand] : values) {
        if (operand.empty()) continue;
        if (const int32_t status = expression_text(operand, part); status != 0) return status;
        text += std::string(word) + part + " ";
    }
    if (!parts.from.empty()) {
        if (const int32_t status = position_text(parts.from, part); status != 0) return status;
        text += "FROM " + part + " ";
    }
    return 0;
}

}  // namespace

void IDRTXT(std::span<const int32_t> block, std::span<char> text, int32_t maximum, int32_t& length,
            int32_t& status) {
    const Trace trace("zodez/IDRTXT");
    status = 0;
    put_text("", text, maximum, length, status);
    const IdentifierBlock words(block);
    const std::optional<int32_t> last = words.length();
    if (!last) {
        status = failure::kInvalidItem;
        return;
    }
    if (words.at(*last) == item::kClosest) {
        IDRTGN(block, text, maximum, length, status);
        return;
    }
    // Each item's text goes in front of the text so far.
    std::vector<std::string> items;
    for (int32_t p = *last; p > 2;) {
        const int32_t kind = words.at(p);
        const std::optional<std::span<const int32_t>> operands = item_operands(words, p, kind);
        if (!operands) {
            status = failure::kInvalidItem;
            return;
        }
        const int32_t first = p - static_cast<int32_t>(operands->size());
        std::string piece;
        if (const int32_t s = item_text(words, kind, first, *operands, piece); s != 0) {
            status = s;
            return;
        }
        items.push_back(piece + " ");
        p = first - 1;
    }
    std::string whole;
    for (auto piece = items.rbegin(); piece != items.rend(); ++piece) whole += *piece;
    put_text(whole, text, maximum, length, status);
}

void IDRTGN(std::span<const int32_t> block, std::span<char> text, int32_t maximum, int32_t& length,
            int32_t& status) {
    const Trace trace("zodez/IDRTGN");
    status = 0;
    put_text("", text, maximum, length, status);
    std::string whole;
    if (const int32_t s = closest_text(IdentifierBlock(block), whole); s != 0) {
        status = s;
        return;
    }
    put_text(whole, text, maximum, length, status);
}

}  // namespace krv
