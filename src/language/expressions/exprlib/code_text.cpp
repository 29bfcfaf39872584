// A code stream back to expression text: the interpreter's walk over the
// stream, each opcode turning the texts of its operands into one text with
// the brackets its priority asks for. Nothing is evaluated.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "language/expressions/code_stream.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/printer_stack.h"
#include "language/values/value_with_units.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"

namespace krv {
namespace {

using PrinterTrace = RoutineTrace<kDatabaseAccessFlag, 2>;
namespace tp = text_priority;

constexpr int32_t kTooFewTexts = 453;

// The texts of an operator's operands, read in place in the pool: valid
// until the next push.
struct Piece {
    std::string_view text;
    int32_t priority = 0;
};

// Takes the top n texts off the stack, the deepest first; false (and 425)
// when there are fewer.
bool take(std::span<Piece> pieces) {
    PrinterStackRecord& p = printer_stack();
    const auto n = static_cast<int32_t>(pieces.size());
    if (p.count < n) {
        stop_printing(kDamagedEvaluation);
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        const PrinterEntry& e = p.entries[static_cast<std::size_t>(p.count - n + i)];
        pieces[static_cast<std::size_t>(i)] = {
            std::string_view(p.pool.data() + e.start, static_cast<std::size_t>(e.length)), e.priority};
    }
    p.count -= n;
    p.used = p.count == 0 ? 0 : pieces[0].text.data() - p.pool.data();
    return true;
}

// An operator's text put together outside the pool, cut at the longest
// working text, then pushed.
class Composer {
public:
    // The buffer is written before it is read: it is not cleared.
    Composer() {}  // NOLINT(modernize-use-equals-default): = default would zero the buffer
    Composer& add(std::string_view piece) {
        const std::size_t room = buffer_.size() - size_;
        const std::size_t n = std::min(room, piece.size());
        std::copy_n(piece.data(), n, buffer_.data() + size_);
        size_ += n;
        return *this;
    }
    std::string_view text() const { return {buffer_.data(), size_}; }
    void push(int32_t priority) const { EXPUTX(text(), priority); }

private:
    std::array<char, kPrinterTextCharacters> buffer_;
    std::size_t size_ = 0;
};

void push(std::string_view text, int32_t priority) { Composer().add(text).push(priority); }

// An operator's text built where its operands lie in the pool: they keep
// their order and only move up, so each is moved once (the last first) and
// the words between are written round them afterwards. A text that would
// not fit the pool (or the longest working text) goes the Composer's way,
// which cuts or refuses it.
class Splice {
public:
    // The parts are written before they are read: they are not cleared.
    Splice() {}  // NOLINT(modernize-use-equals-default): = default would zero the parts
    Splice& add(std::string_view part) {
        parts_[count_++] = {part.data(), part.size()};
        return *this;
    }
    // The operand, in brackets when its priority is below the bound.
    Splice& operand(const Piece& piece, int32_t below) {
        if (piece.priority >= below) return add(piece.text);
        return add("( ").add(piece.text).add(" )");
    }
    void push(int32_t priority) const {
        PrinterStackRecord& p = printer_stack();
        const char* const pool = p.pool.data();
        char* const base = p.pool.data() + p.used;
        const char* const pool_end = pool + p.pool.size();
        const auto in_pool = [&](const Part& part) { return part.data >= pool && part.data < pool_end; };
        std::array<std::size_t, kParts> at;
        std::size_t total = 0;
        bool in_place = true;
        for (std::size_t i = 0; i < count_; ++i) {
            at[i] = total;
            total += parts_[i].size;
            if (in_pool(parts_[i]) && base + at[i] < parts_[i].data) in_place = false;
        }
        const auto room = static_cast<std::size_t>(kPrinterPoolCharacters - p.used);
        if (!in_place || total > room || total > kPrinterTextCharacters) {
            Composer whole;
            for (std::size_t i = 0; i < count_; ++i) whole.add({parts_[i].data, parts_[i].size});
            return whole.push(priority);
        }
        // An operand that stays where it lies (the left one, unbracketed) is
        // not moved; the words between, a few characters each, are written
        // without a call.
        for (std::size_t i = count_; i-- > 0;) {
            if (in_pool(parts_[i]) && base + at[i] != parts_[i].data) {
                std::memmove(base + at[i], parts_[i].data, parts_[i].size);
            }
        }
        for (std::size_t i = 0; i < count_; ++i) {
            if (in_pool(parts_[i])) continue;
            char* const to = base + at[i];
            if (parts_[i].size <= kShortPart) {
                for (std::size_t k = 0; k < parts_[i].size; ++k) to[k] = parts_[i].data[k];
            } else {
                std::copy_n(parts_[i].data, parts_[i].size, to);
            }
        }
        push_written_text(static_cast<int32_t>(total), priority);
    }

private:
    struct Part {
        const char* data;
        std::size_t size;
    };
    // A six-operand function form: its name, six texts and what lies between.
    static constexpr std::size_t kParts = 16;
    static constexpr std::size_t kShortPart = 16;
    std::array<Part, kParts> parts_;
    std::size_t count_ = 0;
};

// left op right: brackets round the left one below left_below, round the
// right one below right_below.
//
// The two lie one after the other at the pool's free end: the right one is
// moved up past the operator first, then the left one into its brackets, and
// the words are written between, as the Splice writes them. A text that
// would not fit goes the Splice's way.
void binary(std::string_view op, int32_t priority, int32_t left_below, int32_t right_below) {
    std::array<Piece, 2> pieces;
    if (!take(pieces)) return;
    const Piece& left = pieces[0];
    const Piece& right = pieces[1];
    PrinterStackRecord& p = printer_stack();
    char* const base = p.pool.data() + p.used;
    const bool left_brackets = left.priority < left_below;
    const bool right_brackets = right.priority < right_below;
    const std::size_t left_size = left.text.size() + (left_brackets ? 4 : 0);
    const std::size_t total = left_size + op.size() + right.text.size() + (right_brackets ? 4 : 0);
    const auto room = static_cast<std::size_t>(kPrinterPoolCharacters - p.used);
    if (p.general_splices || left.text.data() != base || right.text.data() != base + left.text.size() ||
        total > room || total > kPrinterTextCharacters) {
        Splice().operand(left, left_below).add(op).operand(right, right_below).push(priority);
        return;
    }
    char* const right_at = base + left_size + op.size() + (right_brackets ? 2 : 0);
    const std::size_t right_size = right.text.size();
    std::memmove(right_at, right.text.data(), right_size);
    if (left_brackets) {
        const std::size_t n = left.text.size();
        std::memmove(base + 2, base, n);
        base[0] = '(';
        base[1] = ' ';
        base[n + 2] = ' ';
        base[n + 3] = ')';
    }
    for (std::size_t k = 0; k < op.size(); ++k) base[left_size + k] = op[k];
    if (right_brackets) {
        right_at[-2] = '(';
        right_at[-1] = ' ';
        right_at[right_size] = ' ';
        right_at[right_size + 1] = ')';
    }
    push_written_text(static_cast<int32_t>(total), priority);
}

void unary(std::string_view op, int32_t priority, int32_t below) {
    std::array<Piece, 1> pieces;
    if (!take(pieces)) return;
    Splice().add(op).operand(pieces[0], below).push(priority);
}

void between_text(std::string_view op) {
    std::array<Piece, 3> pieces;
    if (!take(pieces)) return;
    Splice()
        .operand(pieces[0], tp::kComparison)
        .add(op)
        .operand(pieces[1], tp::kComparison)
        .add(" AND ")
        .operand(pieces[2], tp::kComparison)
        .push(tp::kComparison);
}

// ---- Function forms ---------------------------------------------------------------

struct FunctionForm {
    int32_t code;
    int32_t operands;
};

constexpr auto kFunctionForms = std::to_array<FunctionForm>({
    {901, 1},  {902, 1},  {903, 1},  {904, 1},  {905, 1},  {906, 1},  {907, 2},  {1001, 1}, {1002, 2},
    {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1}, {1007, 1}, {1008, 2}, {1009, 2}, {1010, 2}, {1011, 1},
    {1102, 1}, {1103, 1}, {1204, 1}, {1205, 1}, {1211, 1}, {1212, 1}, {1301, 1}, {1302, 1}, {1303, 1},
    {1304, 2}, {1305, 3}, {1306, 2}, {1307, 2}, {1308, 2}, {1310, 1}, {1311, 2}, {1312, 2}, {1313, 3},
    {1314, 1}, {1315, 2}, {1316, 3}, {1317, 2}, {1318, 3}, {1319, 4}, {1320, 1}, {1321, 2}, {1322, 3},
    {1323, 4}, {1324, 5}, {1325, 2}, {1326, 2}, {1401, 1}, {1402, 1}, {1403, 2}, {1404, 1}, {1406, 6},
    {1407, 2}, {1408, 3}, {1409, 1}, {1410, 1}, {1411, 1}, {1412, 2}, {1413, 1}, {1414, 2}, {1415, 1},
    {1416, 1}, {1417, 1},
});

int32_t function_operands(int32_t opcode) {
    if (opcode >= op::kBadref && opcode <= op::kValidReferenceArray) return 1;
    const auto* form = std::find_if(kFunctionForms.begin(), kFunctionForms.end(),
                                    [opcode](const FunctionForm& f) { return f.code == opcode; });
    return form == kFunctionForms.end() ? 0 : form->operands;
}

// NAME ( a , b ): nested MAX and MIN of their own kind print as one list.
void function_form(int32_t opcode, int32_t operands) {
    std::array<Piece, 6> all;
    const std::span<Piece> pieces = std::span<Piece>(all).first(static_cast<std::size_t>(operands));
    if (!take(pieces)) return;
    const std::string_view name = find_opcode(opcode)->name;
    Splice text;
    text.add(name).add(opcode == op::kDistconvert ? "( " : " ( ");
    std::string_view& first = pieces[0].text;
    if ((opcode == op::kMax || opcode == op::kMin) && first.size() >= 8 && first.starts_with(name) &&
        first.substr(name.size()).starts_with(" ( ")) {
        first = first.substr(6, first.size() - 8);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text.add(" , ");
        text.add(pieces[i].text);
    }
    text.add(" )").push(tp::kOperand);
}

// VVAL, VLOG and VTEXT of a variable, and of an element of an array
// variable; DEF and UNDEF of an element.
void variable_access(int32_t opcode) {
    const std::string_view name = find_opcode(opcode)->name;
    if (opcode >= op::kVval && opcode <= op::kVtext) {
        std::array<Piece, 1> variable;
        if (!take(variable)) return;
        return Splice().add(name).add(" ").add(variable[0].text).push(tp::kOperand);
    }
    const int32_t operands = function_operands(opcode);
    if (operands > 0) return function_form(opcode, operands);
    std::array<Piece, 2> pieces;  // the variable, the index
    if (!take(pieces)) return;
    if (opcode == op::kDefIndexed || opcode == op::kUndefIndexed) {
        return Splice().add(name).add(" ( ").add(pieces[0].text).add(" ( ").add(pieces[1].text).add(" ))").push(
            tp::kOperand);
    }
    Splice().add(name).add(" ").add(pieces[0].text).add("(").add(pieces[1].text).add(" )").push(tp::kOperand);
}

// ---- Set tests and stack operations -------------------------------------------------

void set_test(int32_t opcode) {
    switch (opcode) {
        case op::kInsetRealStart:
        case op::kInsetTextStart: {
            std::array<Piece, 1> x;
            if (!take(x)) return;
            return Splice().operand(x[0], tp::kComparison).add(" INSET ( ").push(tp::kComparison);
        }
        case op::kInsetRealMember:
        case op::kInsetTextMember: {
            std::array<Piece, 2> pieces;  // the running text, the member
            if (!take(pieces)) return;
            return Splice().add(pieces[0].text).add(pieces[1].text).add(" , ").push(tp::kComparison);
        }
        default: {
            std::array<Piece, 1> running;
            if (!take(running)) return;
            const std::string_view members = running[0].text;
            return Splice().add(members.substr(0, members.size() - std::min<std::size_t>(members.size(), 3))).add(" )").push(
                tp::kComparison);
        }
    }
}

// The texts are copied out before any is pushed again: pushing writes over
// the pool they were read from.
void stack_operation(int32_t opcode) {
    if (opcode == op::kRotate && printer_stack().count < 3) return stop_printing(kTooFewTexts);
    const std::size_t n = opcode == op::kDuplicate ? 1 : opcode == op::kSwap ? 2 : 3;
    std::array<Piece, 3> all;
    const std::span<Piece> pieces = std::span<Piece>(all).first(n);
    if (!take(pieces)) return;
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < n; ++i) texts[i] = pieces[i].text;
    const auto again = [&](std::size_t i) { push(texts[i], pieces[i].priority); };
    if (opcode == op::kDuplicate) {
        again(0);
        return again(0);
    }
    if (opcode == op::kSwap) {
        again(1);
        return again(0);
    }
    // The deepest of the three (c) moves to the top: a, b, c from the top
    // come back as b, a, c.
    again(1);
    again(2);
    again(0);
}

// ---- Constant operands ------------------------------------------------------------

void value_text(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> block;
    if (!stream_block(code, position, block)) return stop_printing(kDamagedEvaluation);
    position += static_cast<int32_t>(block.size());
    // Most numbers are short: written straight into the pool's free end when
    // a small field fits there, into the whole room only for a text that
    // fills it (the printer pads the field it is given).
    constexpr std::size_t kShortValue = 128;
    int32_t length = 0;
    int32_t status = 0;
    PrinterStackRecord& p = printer_stack();
    const std::span<char> rest = std::span<char>(p.pool).subspan(static_cast<std::size_t>(p.used));
    if (whole_number_text(block, rest, length)) return push_written_text(length, tp::kOperand);
    if (rest.size() >= kShortValue) {
        VLRTXT(block, rest.first(kShortValue), length, status);
        if (status != 0) return stop_printing(status);
        if (length < static_cast<int32_t>(kShortValue)) return push_written_text(std::max(length, 0), tp::kOperand);
    }
    std::array<char, kPrinterTextCharacters> field;
    VLRTXT(block, std::span<char>(field).first(kShortValue), length, status);
    if (status == 0 && length == static_cast<int32_t>(kShortValue)) VLRTXT(block, field, length, status);
    if (status != 0) return stop_printing(status);
    push(std::string_view(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, field.size()))),
         tp::kOperand);
}

// The characters as written in the source: quotes doubled, a multibyte
// language's characters in their escapes.
std::string quoted(std::span<const int32_t> characters) {
    std::vector<int32_t> internal;
    std::span<const int32_t> text = characters;
    if (multibyte_edition()) {
        internal.resize(2 * kPrinterTextCharacters);
        text = std::span<const int32_t>(internal).first(static_cast<std::size_t>(CHMB6T(characters, internal)));
    }
    std::string doubled;
    for (const int32_t c : text) {
        const char ch = static_cast<char>(c & 0xFF);
        doubled += ch;
        if (ch == '\'') doubled += ch;
        if (doubled.size() > kPrinterTextCharacters) {
            doubled.clear();
            break;
        }
    }
    return "'" + doubled + "'";
}

// The common case, a single-byte text with room for every quote doubled,
// written straight into the pool's free end; false when it must go the
// general way.
bool quoted_in_pool(std::span<const int32_t> characters) {
    PrinterStackRecord& p = printer_stack();
    const std::size_t most = 2 * characters.size() + 2;
    if (multibyte_edition() || most > kPrinterTextCharacters ||
        most > static_cast<std::size_t>(kPrinterPoolCharacters - p.used)) {
        return false;
    }
    char* const start = p.pool.data() + p.used;
    char* out = start;
    *out++ = '\'';
    for (const int32_t c : characters) {
        const char ch = static_cast<char>(c & 0xFF);
        *out++ = ch;
        if (ch == '\'') *out++ = ch;
    }
    *out++ = '\'';
    push_written_text(static_cast<int32_t>(out - start), tp::kOperand);
    return true;
}

void text_constant(std::span<const int32_t> code, int32_t& position) {
    int32_t n = 0;
    std::span<const int32_t> characters;
    if (!stream_word(code, position, n) || !stream_words(code, position + 1, n, characters)) {
        return stop_printing(kDamagedEvaluation);
    }
    position += 1 + n;
    if (quoted_in_pool(characters)) return;
    push(quoted(characters), tp::kOperand);
}

void logical_constant(std::span<const int32_t> code, int32_t& position) {
    int32_t word = 0;
    if (!stream_word(code, position, word) || (word != kTrueWord && word != kFalseWord)) {
        return stop_printing(kDamagedEvaluation);
    }
    ++position;
    push(word == kTrueWord ? "true" : "false", tp::kOperand);
}

void variable_name(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> head;
    std::span<const int32_t> characters;
    if (!stream_words(code, position, 3, head) || head[2] < 0 ||
        !stream_words(code, position + 3, head[2], characters)) {
        return stop_printing(kDamagedEvaluation);
    }
    position += 3 + head[2];
    std::string name;
    for (const int32_t c : characters) name += static_cast<char>(c & 0xFF);
    if (head[0] == 2) name += "[" + std::to_string(head[1]) + "]";
    push(name, tp::kOperand);
}

void operand(std::span<const int32_t> code, int32_t& position, int32_t opcode) {
    switch (opcode) {
        case op::kValue: return value_text(code, position);
        case op::kText: return text_constant(code, position);
        case op::kLogical: return logical_constant(code, position);
        case op::kVariable: return variable_name(code, position);
        case op::kPi: return push("PI", tp::kOperand);
        default: return EXRTPD(code, position, opcode);
    }
}

std::string_view comparison_word(int32_t opcode) {
    switch ((opcode - op::kGtReal) / 2) {
        case 0: return " GT ";
        case 1: return " LT ";
        case 2: return " GE ";
        default: return " LE ";
    }
}

void print_opcode(std::span<const int32_t> code, int32_t& position, int32_t opcode) {
    const int32_t family = opcode_family(opcode);
    if (family == 4) return binary(" EQ ", tp::kComparison, tp::kComparison, tp::kComparison);
    if (family == 5) return binary(" NEQ ", tp::kComparison, tp::kComparison, tp::kComparison);
    if (opcode < 100 || find_opcode(opcode) == nullptr) return stop_printing(kDamagedEvaluation);
    switch (family) {
        case 1:
        case 19: return operand(code, position, opcode);
        case 3:
            if (opcode == op::kNot) return unary("NOT ", tp::kNot, tp::kNot);
            if (opcode == op::kOr || opcode == op::kOrMixed || opcode == op::kOrReals) {
                return binary(" OR ", tp::kOr, tp::kOr, tp::kOr);
            }
            return binary(" AND ", tp::kAnd, tp::kAnd, tp::kAnd);
        case 6:
            if (opcode == op::kBetween) return between_text(" BETWEEN ");
            if (opcode == op::kStrictBetween) return between_text(" SBETWEEN ");
            return binary(comparison_word(opcode), tp::kComparison, tp::kComparison, tp::kComparison);
        case 7: return set_test(opcode);
        case 8:
            switch (opcode) {
                case op::kNegate: return unary("- ", tp::kSum, tp::kSum + 1);
                case op::kPlus: return binary(" + ", tp::kSum, tp::kSum, tp::kSum);
                case op::kMinus: return binary(" - ", tp::kSum, tp::kSum, tp::kSum + 1);
                case op::kTimes: return binary(" * ", tp::kProduct, tp::kProduct, tp::kProduct);
                default: return binary(" / ", tp::kProduct, tp::kProduct, tp::kProduct + 1);
            }
        case 12: return variable_access(opcode);
        case 15: return stack_operation(opcode);
        default: break;
    }
    if (opcode == op::kConcatenate) return binary(" + ", tp::kOperand, 0, 0);
    if (opcode == op::kComp) {
        std::array<Piece, 2> pieces;
        if (!take(pieces)) return;
        return Splice().add("COMP ").add(pieces[0].text).add(" OF ").add(pieces[1].text).push(tp::kOperand);
    }
    const int32_t operands = function_operands(opcode);
    if (operands == 0) return stop_printing(kDamagedEvaluation);
    function_form(opcode, operands);
}

}  // namespace

void EXRTXT(std::span<const int32_t> code, std::span<char> text, int32_t& used, int32_t& status) {
    const PrinterTrace trace("exprlib/EXRTXT");
    EvaluationStacksRecord& s = evaluation_stacks();
    // A trace of the evaluation about to run prints its stream first: the
    // printer must leave that evaluation's error word as it found it.
    const int32_t outer_error = s.error;
    s.error = 0;
    // A stream nested in an operand (a p-line's distance) is printed while
    // the outer one's texts are pending: they are set aside meanwhile. Only
    // then is a record made (an empty optional of it would be cleared whole
    // at every call).
    std::unique_ptr<PrinterStackRecord> outer;
    if (printer_stack().count > 0) outer = std::make_unique<PrinterStackRecord>(printer_stack());
    EXINIT();
    const std::span<const int32_t> stream = readable_stream(code);
    if (stream.empty()) stop_printing(kDamagedEvaluation);
    int32_t position = 3;
    while (s.error == 0) {
        int32_t opcode = 0;
        if (!stream_word(stream, position, opcode)) {
            stop_printing(kDamagedEvaluation);
            break;
        }
        ++position;
        print_opcode(stream, position, opcode);
        if (static_cast<std::size_t>(position) > stream.size()) break;
    }
    // The one text left, in brackets, into the field before the pool is
    // given back.
    std::array<Piece, 1> whole;
    if (s.error == 0 && take(whole) && printer_stack().count != 0) stop_printing(kDamagedEvaluation);
    status = s.error;
    used = 0;
    if (status == 0) {
        // Cut, as any working text, at the longest one and at the field.
        const std::size_t limit = std::min(kPrinterTextCharacters, text.size());
        std::size_t at = 0;
        for (const std::string_view part : {std::string_view("( "), whole[0].text, std::string_view(" )")}) {
            const std::size_t n = std::min(part.size(), limit - at);
            std::copy_n(part.begin(), n, text.begin() + static_cast<std::ptrdiff_t>(at));
            at += n;
        }
        used = static_cast<int32_t>(at);
    }
    std::fill(text.begin() + used, text.end(), ' ');
    s.error = outer_error;
    if (outer) printer_stack() = *outer;
    else EXINIT();
}

}  // namespace krv
