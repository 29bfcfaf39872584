// Compiled assignments: a small reader of the line's text into postfix
// code, its evaluation on doubles and texts, and the proof against the full
// path. Anything the reader does not know for sure leaves the line to the
// full path.
#include "language/macro/scopes/compiled_assignment.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "language/expressions/attribute_shortcuts.h"
#include "language/expressions/element_attribute_reads.h"

#include "language/macro/calls/code_starts.h"
#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/scopes/compiled_line_locals.h"
#include "language/macro/scopes/kept_parse.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/zizoz/real_checks.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/input_records.h"

namespace krv {

struct ZEKCompiledAssignment::Op {
    enum class Kind {
        variable, member, number, text, boolean,
        add, subtract, multiply, divide, concatenate, whole,
        equal, not_equal, greater, greater_equal, less, less_equal,
        conjunction, disjunction, negation
    };
    Kind kind = Kind::number;
    double number = 0.0;
    // A text, or a member's word in capitals.
    std::string text;
    std::size_t slot = 0;
    // A member's attribute, as resolved while the dictionary and the
    // databases stood as they were when it was.
    int32_t attribute = 0;
    bool attribute_text = true;
    uint32_t dictionary_generation = 0;
    uint64_t changes = 0;
    // Whether the owner's type was seen to have no member of the word.
    bool no_member_of_word = false;
    // What the getter keeps of a text attribute between passes.
    GetterKeptText kept_text{};
};

// Code of REALs alone as a program over registers of doubles: first the
// variables' values, each read once an evaluation, then the constants, then
// one register for each step's result. A remainder step stands for the
// four steps of "x - INT(x / c) * c", made one after another with their own
// checks, with no register between them; by a constant c of at least 1 and
// of plain magnitude, any x inside the whole-number bound passes every one
// of those checks, and is the only check made.
struct ZEKCompiledAssignment::RealProgram {
    enum class Step : uint8_t {
        add, subtract, multiply, divide, whole, remainder, remainder_by_constant,
        equal, not_equal, greater, greater_equal, less, less_equal
    };
    struct Operation {
        Step step = Step::add;
        // Which of a (1) and b (2) is the result of the operation before.
        uint8_t from_last = 0;
        uint16_t result = 0;
        uint16_t a = 0;
        uint16_t b = 0;
    };
    // The slots whose values the first registers hold.
    std::vector<uint32_t> slots;
    std::vector<double> registers;
    std::vector<Operation> operations;
    // The register holding the value, unless the last operation compares.
    uint16_t value = 0;
};

struct ZEKCompiledAssignment::Slot {
    std::string name;
    int32_t token = 0;
    // The type the proven pass read it as.
    int32_t type = -1;
    // As the owner of members: its type's code once seen to be a DBREF, and
    // the element it held in the evaluation that read it last.
    int32_t owner_type = -1;
    uint64_t read_in = 0;
    std::array<int32_t, 2> element{};
    int32_t element_type = 0;
    CompiledLocalMemo found{};
    // The variable found in the evaluation numbered found_in: reads change no
    // variable, so one evaluation finds each once.
    uint64_t found_in = 0;
    ZEKVariable* found_now = nullptr;
};

struct ZEKCompiledAssignment::Value {
    bool is_text = false;
    // A BOOLEAN, its value in boolean.
    bool is_boolean = false;
    bool boolean = false;
    double real = 0.0;
    std::string text;
};

namespace {

using Op = ZEKCompiledAssignment::Op;
using Kind = ZEKCompiledAssignment::Op::Kind;

// Longer plain numbers are left to the number reader.
constexpr std::size_t kMostNumberCharacters = 8;
// A whole number from which no single-precision value is exact.
constexpr double kExactSingleBound = 16777216.0;
constexpr std::size_t kNameLimit = 64;
// Brackets nested deeper than the full parse's graph depth, each of which
// takes at least one graph level there, are left to it and its refusal.
constexpr int32_t kDeepestBrackets = kMaxGraphDepth;

class Reader {
public:
    Reader(std::string_view text, std::vector<ZEKCompiledAssignment::Slot>& slots) : text_(text), slots_(slots) {}

    bool at_end() {
        skip_blanks();
        return position_ == text_.size();
    }
    bool take(char c) {
        skip_blanks();
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }
    bool peek(char c) {
        skip_blanks();
        return position_ < text_.size() && text_[position_] == c;
    }

    // A local variable's name after its mark; its slot. With a word, the
    // variable may be followed by one plain member word, returned in
    // capitals.
    bool variable(std::size_t& slot, std::string* word = nullptr) {
        skip_blanks();
        if (position_ + 1 >= text_.size() || text_[position_] != '!' || text_[position_ + 1] == '!') return false;
        std::size_t end = position_ + 1;
        while (end < text_.size() && compiled_line_name_character(text_[end])) ++end;
        if (end == position_ + 1 || end - position_ - 1 > kNameLimit) return false;
        std::size_t name_end = end;
        if (word != nullptr && end < text_.size() && text_[end] == '.') {
            // Letters alone: a member word of attribute names and their
            // abbreviations, ended by neither a method's bracket, another
            // member, an index, nor a name glued on.
            std::size_t word_end = end + 1;
            while (word_end < text_.size() && compiled_line_letter(text_[word_end])) ++word_end;
            if (word_end == end + 1 || word_end - end - 1 > kNameLimit) return false;
            if (word_end < text_.size() && (compiled_line_name_character(text_[word_end]) || text_[word_end] == '.' ||
                                            text_[word_end] == '(' || text_[word_end] == '[' ||
                                            text_[word_end] == '!')) {
                return false;
            }
            *word = zek_upper_case(text_.substr(end + 1, word_end - end - 1));
            end = word_end;
        } else if (word != nullptr) {
            word->clear();
        }
        // A member, a method or a name glued to more is more than a variable.
        if (end < text_.size() && (text_[end] == '.' || text_[end] == '(' || text_[end] == '!')) return false;
        // Names are held in capitals, as the scanner reads them.
        std::string name = zek_upper_case(text_.substr(position_ + 1, name_end - position_ - 1));
        position_ = end;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].name == name) {
                slot = i;
                return true;
            }
        }
        slots_.push_back(ZEKCompiledAssignment::Slot{std::move(name), 0, -1});
        slot = slots_.size() - 1;
        return true;
    }

    // The levels of a condition, lowest first: OR, AND, NOT, one comparison
    // of two sums.
    bool expression(std::vector<Op>& code) {
        if (!conjunction(code)) return false;
        while (take_word("OR")) {
            if (!conjunction(code)) return false;
            code.push_back(Op{Kind::disjunction, 0.0, {}, 0});
        }
        return true;
    }

    // A keyword standing on its own; the position moves past it only then.
    bool take_word(std::string_view word) {
        skip_blanks();
        if (text_.size() - position_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text_[position_ + i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != word[i]) return false;
        }
        const std::size_t end = position_ + word.size();
        // A word ends at a blank or where an operand opens or a bracket
        // closes; anything else glued to it is the scanner's to read.
        if (end < text_.size() && !(text_[end] == ' ' || text_[end] == '\t' || text_[end] == '(' ||
                                    text_[end] == ')' || text_[end] == '!' || text_[end] == '\'')) {
            return false;
        }
        position_ = end;
        return true;
    }

private:
    bool conjunction(std::vector<Op>& code) {
        if (!negation(code)) return false;
        while (take_word("AND")) {
            if (!negation(code)) return false;
            code.push_back(Op{Kind::conjunction, 0.0, {}, 0});
        }
        return true;
    }

    bool negation(std::vector<Op>& code) {
        if (take_word("NOT")) {
            if (!negation(code)) return false;
            code.push_back(Op{Kind::negation, 0.0, {}, 0});
            return true;
        }
        return comparison(code);
    }

    bool comparison(std::vector<Op>& code) {
        if (!additive(code)) return false;
        struct Word {
            std::string_view word;
            Kind kind;
        };
        static constexpr std::array<Word, 7> kWords{{{"EQ", Kind::equal},
                                                     {"NEQ", Kind::not_equal},
                                                     {"NE", Kind::not_equal},
                                                     {"GE", Kind::greater_equal},
                                                     {"LE", Kind::less_equal},
                                                     {"GT", Kind::greater},
                                                     {"LT", Kind::less}}};
        for (const Word& w : kWords) {
            if (!take_word(w.word)) continue;
            // A bracket after EQ opens a list of values to compare with.
            if (w.kind == Kind::equal && peek('(')) return false;
            if (!additive(code)) return false;
            code.push_back(Op{w.kind, 0.0, {}, 0});
            return true;
        }
        return !(take_word("BETWEEN") || take_word("SBETWEEN"));
    }

    bool additive(std::vector<Op>& code) {
        if (!term(code)) return false;
        // The text operator is not mixed with + and - without brackets: the
        // reader claims no precedence between them.
        bool additive = false;
        bool textual = false;
        while (true) {
            Kind kind{};
            if (take('+')) {
                kind = Kind::add;
                additive = true;
            } else if (take('-')) {
                kind = Kind::subtract;
                additive = true;
            } else if (take('&')) {
                kind = Kind::concatenate;
                textual = true;
            } else {
                return true;
            }
            if (additive && textual) return false;
            if (signed_number_follows()) return false;
            if (!term(code)) return false;
            code.push_back(Op{kind, 0.0, {}, 0});
        }
    }

    void skip_blanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
    }

    // "+1" or "-.5" after an operator may be read as a signed number.
    bool signed_number_follows() const {
        const std::size_t at = position_;
        return at < text_.size() && ((text_[at] >= '0' && text_[at] <= '9') || text_[at] == '.');
    }

    bool term(std::vector<Op>& code) {
        if (!factor(code)) return false;
        while (true) {
            Kind kind{};
            if (take('*')) {
                kind = Kind::multiply;
            } else if (take('/')) {
                kind = Kind::divide;
            } else {
                return true;
            }
            if (signed_number_follows()) return false;
            if (!factor(code)) return false;
            code.push_back(Op{kind, 0.0, {}, 0});
        }
    }

    bool factor(std::vector<Op>& code) {
        skip_blanks();
        if (position_ >= text_.size()) return false;
        const char c = text_[position_];
        if (c == '!') {
            std::size_t slot = 0;
            std::string word;
            if (!variable(slot, &word) || peek('[')) return false;
            Op op;
            op.kind = word.empty() ? Kind::variable : Kind::member;
            op.text = std::move(word);
            op.slot = slot;
            code.push_back(std::move(op));
            return true;
        }
        if (c == '(') {
            ++position_;
            return bracketed(code);
        }
        if (c == '\'') return text(code);
        if ((c >= '0' && c <= '9') || c == '.') return number(code);
        // A BOOLEAN constant's number is 1 for TRUE.
        if (take_word("TRUE")) {
            code.push_back(Op{Kind::boolean, 1.0, {}, 0});
            return true;
        }
        if (take_word("FALSE")) {
            code.push_back(Op{Kind::boolean, 0.0, {}, 0});
            return true;
        }
        if (text_.substr(position_).starts_with("INT")) {
            position_ += 3;
            if (!take('(') || !bracketed(code)) return false;
            code.push_back(Op{Kind::whole, 0.0, {}, 0});
            return true;
        }
        return false;
    }

    // The expression after an opening bracket, and its closing one.
    bool bracketed(std::vector<Op>& code) {
        if (brackets_ >= kDeepestBrackets) return false;
        ++brackets_;
        const bool read = expression(code) && take(')');
        --brackets_;
        return read;
    }

    bool text(std::vector<Op>& code) {
        const std::size_t close = text_.find('\'', position_ + 1);
        if (close == std::string_view::npos) return false;
        const std::string_view body = text_.substr(position_ + 1, close - position_ - 1);
        // A doubled quote and the texts' other marks are the scanner's to read.
        if (close + 1 < text_.size() && text_[close + 1] == '\'') return false;
        if (body.size() > kNxTextLimit || body.find_first_of("|$") != std::string_view::npos) return false;
        position_ = close + 1;
        code.push_back(Op{Kind::text, 0.0, std::string(body), 0});
        return true;
    }

    // Only a number whose value single precision holds exactly: whatever
    // way the number reader rounds, it reads that value.
    bool number(std::vector<Op>& code) {
        std::size_t end = position_;
        bool point = false;
        while (end < text_.size() && ((text_[end] >= '0' && text_[end] <= '9') || (text_[end] == '.' && !point))) {
            point = point || text_[end] == '.';
            ++end;
        }
        // Units, exponents and other marks glued to the number are not plain.
        if (end < text_.size() && !(text_[end] == ' ' || text_[end] == '\t' || text_[end] == ')' ||
                                    text_[end] == ']' || text_[end] == '+' || text_[end] == '-' ||
                                    text_[end] == '*' || text_[end] == '/' || text_[end] == '&')) {
            return false;
        }
        const std::string digits(text_.substr(position_, end - position_));
        if (digits.size() > kMostNumberCharacters || digits == ".") return false;
        char* stop = nullptr;
        const double value = std::strtod(digits.c_str(), &stop);
        if (stop != digits.c_str() + digits.size() || !(value < kExactSingleBound)) return false;
        if (static_cast<double>(static_cast<float>(value)) != value) return false;
        position_ = end;
        code.push_back(Op{Kind::number, value, {}, 0});
        return true;
    }

    std::string_view text_;
    std::vector<ZEKCompiledAssignment::Slot>& slots_;
    std::size_t position_ = 0;
    int32_t brackets_ = 0;
};

}  // namespace

ZEKCompiledAssignment::ZEKCompiledAssignment() = default;
ZEKCompiledAssignment::~ZEKCompiledAssignment() = default;

std::unique_ptr<ZEKCompiledAssignment> ZEKCompiledAssignment::compile(std::string_view line) {
    line = compiled_line_text(line);
    auto compiled = std::make_unique<ZEKCompiledAssignment>();
    Reader reader(line, compiled->slots_);
    // A statement's word, its condition and, after IF and ELSEIF, THEN.
    if (reader.take_word("IF")) {
        compiled->statement_ = Statement::if_open;
    } else if (reader.take_word("ELSEIF")) {
        compiled->statement_ = Statement::else_if;
    } else if (reader.take_word("BREAK") && reader.take_word("IF")) {
        compiled->statement_ = Statement::break_if;
    } else if (reader.take_word("SKIP") && reader.take_word("IF")) {
        compiled->statement_ = Statement::skip_if;
    }
    // A control word alone on its line: nothing to find before its action.
    static constexpr std::array<std::pair<std::string_view, Statement>, 5> kWords{{{"ELSE", Statement::else_word},
                                                                                  {"ENDIF", Statement::end_if},
                                                                                  {"ENDDO", Statement::end_do},
                                                                                  {"BREAK", Statement::leave},
                                                                                  {"SKIP", Statement::skip}}};
    for (const auto& [word, statement] : kWords) {
        Reader plain(line, compiled->slots_);
        if (plain.take_word(word) && plain.at_end()) {
            compiled->statement_ = statement;
            return compiled;
        }
    }
    if (compiled->statement_ != Statement::assignment) {
        const bool then = compiled->statement_ == Statement::if_open || compiled->statement_ == Statement::else_if;
        if (!reader.expression(compiled->code_) || (then && !reader.take_word("THEN")) || !reader.at_end()) {
            return nullptr;
        }
        compiled->has_members_ =
            std::any_of(compiled->code_.begin(), compiled->code_.end(), [](const Op& op) { return op.kind == Kind::member; });
        compiled->prepare_reals();
        return compiled;
    }
    if (!reader.variable(compiled->target_slot_)) return nullptr;
    if (reader.take('[')) {
        compiled->indexed_ = true;
        if (!reader.expression(compiled->index_code_) || !reader.take(']')) return nullptr;
    }
    if (!reader.take('=') || reader.peek('=')) return nullptr;
    if (!reader.expression(compiled->code_) || !reader.at_end()) return nullptr;
    for (const std::vector<Op>* code : {&compiled->index_code_, &compiled->code_}) {
        compiled->has_members_ = compiled->has_members_ ||
                                 std::any_of(code->begin(), code->end(), [](const Op& op) { return op.kind == Kind::member; });
    }
    compiled->prepare_reals();
    return compiled;
}

namespace {

// Code of REAL operands and operations alone, a comparison at most as its
// last operation, made into the program run on plain numbers first; null
// for any other.
std::unique_ptr<ZEKCompiledAssignment::RealProgram> real_code_of(const std::vector<Op>& code) {
    using Program = ZEKCompiledAssignment::RealProgram;
    using Step = Program::Step;
    if (code.empty()) return nullptr;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const Kind kind = code[i].kind;
        const bool real = kind == Kind::variable || kind == Kind::number || kind == Kind::add ||
                          kind == Kind::subtract || kind == Kind::multiply || kind == Kind::divide ||
                          kind == Kind::whole;
        const bool last_comparison = i + 1 == code.size() && kind >= Kind::equal && kind <= Kind::less_equal;
        if (!real && !last_comparison) return nullptr;
    }
    auto program = std::make_unique<Program>();
    // The variables first, then the constants: their registers are known
    // before any step's.
    for (const Op& op : code) {
        if (op.kind == Kind::variable && std::ranges::find(program->slots, op.slot) == program->slots.end()) {
            program->slots.push_back(static_cast<uint32_t>(op.slot));
        }
    }
    program->registers.assign(program->slots.size(), 0.0);
    // A constant met again shares the register of its first (the same bits).
    const auto constant_register = [&](double number) {
        for (std::size_t r = program->slots.size(); r < program->registers.size(); ++r) {
            if (std::bit_cast<uint64_t>(program->registers[r]) == std::bit_cast<uint64_t>(number)) return r;
        }
        program->registers.push_back(number);
        return program->registers.size() - 1;
    };
    for (const Op& op : code) {
        if (op.kind == Kind::number) constant_register(op.number);
    }
    const auto step_of = [](Kind kind) {
        switch (kind) {
            case Kind::add: return Step::add;
            case Kind::subtract: return Step::subtract;
            case Kind::multiply: return Step::multiply;
            case Kind::divide: return Step::divide;
            case Kind::whole: return Step::whole;
            case Kind::equal: return Step::equal;
            case Kind::not_equal: return Step::not_equal;
            case Kind::greater: return Step::greater;
            case Kind::greater_equal: return Step::greater_equal;
            case Kind::less: return Step::less;
            default: return Step::less_equal;
        }
    };
    std::vector<uint16_t> stack;
    for (const Op& op : code) {
        if (op.kind == Kind::variable) {
            const auto at = std::ranges::find(program->slots, op.slot) - program->slots.begin();
            stack.push_back(static_cast<uint16_t>(at));
            continue;
        }
        if (op.kind == Kind::number) {
            stack.push_back(static_cast<uint16_t>(constant_register(op.number)));
            continue;
        }
        Program::Operation operation{step_of(op.kind), 0, static_cast<uint16_t>(program->registers.size()), 0, 0};
        if (op.kind == Kind::whole) {
            operation.a = stack.back();
            stack.pop_back();
        } else {
            operation.b = stack.back();
            stack.pop_back();
            operation.a = stack.back();
            stack.pop_back();
        }
        program->registers.push_back(0.0);
        stack.push_back(operation.result);
        program->operations.push_back(operation);
    }
    if (program->registers.size() > std::numeric_limits<uint16_t>::max() || stack.size() != 1) return nullptr;
    program->value = stack.back();
    // "x - INT(x / c) * c": a quotient whole, times the divisor, taken from
    // the dividend, each step's result read by the next alone.
    std::vector<Program::Operation> fused;
    const std::vector<Program::Operation>& steps = program->operations;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i + 3 < steps.size() && steps[i].step == Step::divide && steps[i + 1].step == Step::whole &&
            steps[i + 1].a == steps[i].result && steps[i + 2].step == Step::multiply &&
            steps[i + 2].a == steps[i + 1].result && steps[i + 2].b == steps[i].b &&
            steps[i + 3].step == Step::subtract && steps[i + 3].a == steps[i].a &&
            steps[i + 3].b == steps[i + 2].result) {
            // The constants' registers come after the variables' and before the steps'.
            const uint16_t divisor = steps[i].b;
            const bool by_constant = zek_run_state().constant_remainders && divisor >= program->slots.size() &&
                                     divisor < program->registers.size() - steps.size() &&
                                     std::abs(program->registers[divisor]) >= 1.0 &&
                                     std::abs(program->registers[divisor]) <= kNxPlainMagnitude;
            fused.push_back({by_constant ? Step::remainder_by_constant : Step::remainder, 0, steps[i + 3].result,
                             steps[i].a, divisor});
            i += 3;
            continue;
        }
        fused.push_back(steps[i]);
    }
    for (std::size_t k = 1; k < fused.size(); ++k) {
        const uint16_t before = fused[k - 1].result;
        fused[k].from_last = static_cast<uint8_t>((fused[k].a == before ? 1U : 0U) | (fused[k].b == before ? 2U : 0U));
    }
    program->operations = std::move(fused);
    return program;
}

}  // namespace

void ZEKCompiledAssignment::prepare_reals() {
    real_code_ = real_code_of(code_);
    if (indexed_) real_index_code_ = real_code_of(index_code_);
    if (stack_.empty()) stack_.resize(1);
}

ZEKVariable* ZEKCompiledAssignment::look_up_slot(Slot& slot) {
    return compiled_line_local(slot.name, slot.token, slot.found, *store_);
}

// Read at every pass: while the memo holds, the variable it found stands, and
// only a look-up goes out of line. Reads are made only inside evaluate(),
// which sets the store for them.
[[gnu::always_inline]] inline bool ZEKCompiledAssignment::read_slot(Slot& slot, ZEKVariable*& variable) {
    if (slot.found_in == evaluation_) {
        variable = slot.found_now;
        return true;
    }
    variable = compiled_line_memo_holds(slot.found, slot.token, *store_) ? slot.found.variable : look_up_slot(slot);
    if (variable == nullptr) return false;
    const int32_t type = variable->typeCode();
    if (state_ == State::proven && type != slot.type) return false;
    slot.type = type;
    slot.found_in = evaluation_;
    slot.found_now = variable;
    return true;
}

namespace {

// A DBREF's number member as the member entries read it; false when it is
// missing, unset or no number.
bool number_member(const ZEKVariable& object, std::string_view name, double& value) {
    const ZEKVariable* member = object.findMember(name);
    if (member == nullptr) return false;
    const ZEKVariable* held = member->resolve();
    if (held->typeCode() != zek_type::real || !held->isSet()) return false;
    value = held->realValue();
    return true;
}

// The element reference and type a DBREF holds, read from its members
// directly rather than through their tokens.
bool element_of(const ZEKVariable& dbref, std::array<int32_t, 2>& element, int32_t& type) {
    double first = 0.0;
    double second = 0.0;
    double code = 0.0;
    if (!number_member(dbref, "REF1", first) || !number_member(dbref, "REF2", second) ||
        !number_member(dbref, "TYPE", code)) {
        return false;
    }
    element = {static_cast<int32_t>(std::trunc(first)), static_cast<int32_t>(std::trunc(second))};
    type = static_cast<int32_t>(std::trunc(code));
    return true;
}

}  // namespace

bool ZEKCompiledAssignment::read_member(Op& op, Value& value) {
    if (reads_ == nullptr || !shortcuts_usable_) return false;
    Slot& slot = slots_[op.slot];
    // A proven line's owner read once this evaluation stands for its later
    // reads: the reads between change neither the variables nor the trace.
    const bool owner_read = state_ == State::proven && slot.read_in == evaluation_;
    const ZEKVariable* held = nullptr;
    int32_t owner_type = slot.owner_type;
    if (!owner_read) {
        ZEKVariable* owner = nullptr;
        // The owner is an object: its members, not a set flag, hold its value.
        if (!read_slot(slot, owner)) return false;
        owner_type = owner->resolvedType();
        if (state_ == State::proven ? owner_type != slot.owner_type : owner_type < zek_type::first_object) {
            return false;
        }
        // The value a reference variable stands for holds the element.
        held = owner->resolve();
    }
    // The dictionary's word as the attribute shortcuts keep it; a change of
    // either drops what was resolved from it.
    const uint32_t generation = attlib_memo_view().generation;
    const uint64_t changes = db_change_total();
    if (op.attribute == 0 || op.dictionary_generation != generation || op.changes != changes) {
        const CxPlainAttribute plain = cx_kept_plain_attribute(op.text);
        op.attribute = plain.code;
        op.attribute_text = plain.text;
        op.dictionary_generation = generation;
        op.changes = changes;
        if (op.attribute == 0) return false;
    }
    if (state_ != State::proven) {
        // Only an element reference whose own members do not take the word
        // reads it as an attribute.
        if (held->typeName() != "DBREF" || held->findMember(op.text) != nullptr) return false;
        slot.owner_type = owner_type;
        op.no_member_of_word = true;
    } else if (!op.no_member_of_word) {
        return false;
    }
    if (slot.read_in != evaluation_) {
        if (!element_of(*held, slot.element, slot.element_type)) return false;
        slot.read_in = evaluation_;
    }
    value.is_text = op.attribute_text;
    if (!op.attribute_text) return reads_->read(slot.element, slot.element_type, op.attribute, value.real);
    return reads_->read(slot.element, slot.element_type, op.attribute, op.kept_text, value.text) &&
           value.text.size() <= kNxTextLimit;
}

namespace {

using Value = ZEKCompiledAssignment::Value;

// The value of a REAL operation as the methods of REAL give it; false where
// they would fail, or for an operation that is none of the four.
[[gnu::always_inline]] inline bool real_operation(Kind kind, double a, double b, double& result) {
    // Operands of plain magnitude are inside every bound but a divisor's.
    const bool plain = std::abs(a) <= kNxPlainMagnitude && std::abs(b) <= kNxPlainMagnitude;
    switch (kind) {
        case Kind::add:
            if (!plain && nx_sum_failure(a, b) != 0) return false;
            result = a + b;
            return true;
        case Kind::subtract:
            if (!plain && nx_difference_failure(a, b) != 0) return false;
            result = a - b;
            return true;
        case Kind::multiply:
            if (!plain && nx_product_failure(a, b) != 0) return false;
            result = a * b;
            return true;
        case Kind::divide:
            if (!(plain && std::abs(b) >= 1.0 / kNxPlainMagnitude) && nx_quotient_failure(a, b) != 0) return false;
            result = a / b;
            return true;
        default: return false;
    }
}

// A comparison of two REALs.
bool compare_reals(Kind kind, double a, double b, bool& answer) {
    switch (kind) {
        case Kind::equal: answer = ZEKVariable::equalReals(a, b); return true;
        case Kind::not_equal: answer = !ZEKVariable::equalReals(a, b); return true;
        case Kind::greater: answer = nx_real_greater(a, b); return true;
        case Kind::greater_equal: answer = nx_real_at_least(a, b); return true;
        case Kind::less: answer = nx_real_less(a, b); return true;
        case Kind::less_equal: answer = nx_real_at_most(a, b); return true;
        default: return false;
    }
}

// A comparison of two values as the methods of their type make it; false
// for a pair of types the full path refuses or compares otherwise.
bool compare(Kind kind, const Value& a, const Value& b, bool& answer) {
    if (!a.is_text && !a.is_boolean && !b.is_text && !b.is_boolean) return compare_reals(kind, a.real, b.real, answer);
    if (kind != Kind::equal && kind != Kind::not_equal) return false;
    bool equal = false;
    if (a.is_text && b.is_text) {
        equal = a.text == b.text;
    } else if (a.is_boolean && b.is_boolean) {
        equal = a.boolean == b.boolean;
    } else {
        return false;
    }
    answer = kind == Kind::equal ? equal : !equal;
    return true;
}

void set_real(Value& value, double real) {
    value.is_text = false;
    value.is_boolean = false;
    value.real = real;
}

void set_boolean(Value& value, bool boolean) {
    value.is_text = false;
    value.is_boolean = true;
    value.boolean = boolean;
}

}  // namespace

bool ZEKCompiledAssignment::run(std::vector<Op>& code, std::size_t& depth) {
    const auto operand_text = [](Value& value) {
        if (value.is_text) return;
        value.text = nx_real_text(value.real);
        if (value.text.size() > kNxTextLimit) value.text.resize(kNxTextLimit);
        value.is_text = true;
    };
    for (Op& op : code) {
        if (op.kind == Kind::variable || op.kind == Kind::member || op.kind == Kind::number || op.kind == Kind::text ||
            op.kind == Kind::boolean) {
            if (stack_.size() <= depth) stack_.resize(depth + 1);
            Value& value = stack_[depth];
            value.is_boolean = false;
            if (op.kind == Kind::member) {
                if (!read_member(op, value)) return false;
            } else if (op.kind == Kind::number) {
                set_real(value, op.number);
            } else if (op.kind == Kind::boolean) {
                set_boolean(value, op.number != 0.0);
            } else if (op.kind == Kind::text) {
                value.is_text = true;
                value.text = op.text;
            } else {
                ZEKVariable* variable = nullptr;
                if (!read_slot(slots_[op.slot], variable) || !variable->isSet()) return false;
                if (variable->typeCode() == zek_type::real) {
                    set_real(value, variable->realValue());
                } else if (variable->typeCode() == zek_type::boolean) {
                    set_boolean(value, variable->boolValue());
                } else if (variable->typeCode() == zek_type::string) {
                    // The expressions read at most a value's length of it, and
                    // a text goes through the compiled form as characters: only
                    // plain ones come back as the words they were.
                    if (variable->wideText()) return false;
                    value.is_text = true;
                    value.text = variable->stringValue();
                    if (value.text.size() > kNxTextLimit ||
                        std::any_of(value.text.begin(), value.text.end(), [](char c) { return c < 1 || c > 126; })) {
                        return false;
                    }
                } else {
                    return false;
                }
            }
            ++depth;
            continue;
        }
        if (op.kind == Kind::whole || op.kind == Kind::negation) {
            Value& a = stack_[depth - 1];
            if (op.kind == Kind::negation) {
                if (!a.is_boolean) return false;
                a.boolean = !a.boolean;
                continue;
            }
            if (a.is_text || a.is_boolean || nx_whole_number_failure(a.real) != 0) return false;
            a.real = static_cast<double>(static_cast<int32_t>(a.real));
            continue;
        }
        Value& a = stack_[depth - 2];
        Value& b = stack_[depth - 1];
        --depth;
        if (op.kind == Kind::conjunction || op.kind == Kind::disjunction) {
            if (!a.is_boolean || !b.is_boolean) return false;
            a.boolean = op.kind == Kind::conjunction ? a.boolean && b.boolean : a.boolean || b.boolean;
            continue;
        }
        if (op.kind >= Kind::equal && op.kind <= Kind::less_equal) {
            bool answer = false;
            if (!compare(op.kind, a, b, answer)) return false;
            set_boolean(a, answer);
            continue;
        }
        if (a.is_boolean || b.is_boolean) return false;
        const bool texts = a.is_text && b.is_text;
        if (op.kind == Kind::concatenate || (op.kind == Kind::add && texts)) {
            if (op.kind == Kind::add && !texts) return false;
            operand_text(a);
            operand_text(b);
            if (a.text.size() + b.text.size() > kNxTextLimit) return false;
            a.text += b.text;
            continue;
        }
        if (a.is_text || b.is_text) return false;
        double result = 0.0;
        if (!real_operation(op.kind, a.real, b.real, result)) return false;
        a.real = result;
    }
    return true;
}

bool ZEKCompiledAssignment::run_reals(RealProgram& program, std::size_t& depth) {
    using Step = RealProgram::Step;
    double* r = program.registers.data();
    const uint32_t* const slots = program.slots.data();
    const std::size_t count = program.slots.size();
    Slot* const slot_records = slots_.data();
    for (std::size_t i = 0; i < count; ++i) {
        ZEKVariable* variable = nullptr;
        if (!read_slot(slot_records[slots[i]], variable) || !variable->isSet() ||
            variable->typeCode() != zek_type::real) {
            return false;
        }
        r[i] = variable->realValue();
    }
    // The last operation's result is taken where it was made, not read
    // back from its register.
    double last = 0.0;
    for (const RealProgram::Operation& operation : program.operations) {
        const double a = (operation.from_last & 1U) != 0 ? last : r[operation.a];
        const double b = (operation.from_last & 2U) != 0 ? last : r[operation.b];
        double result = 0.0;
        switch (operation.step) {
            case Step::add:
                if (!real_operation(Kind::add, a, b, result)) return false;
                break;
            case Step::subtract:
                if (!real_operation(Kind::subtract, a, b, result)) return false;
                break;
            case Step::multiply:
                if (!real_operation(Kind::multiply, a, b, result)) return false;
                break;
            case Step::divide:
                if (!real_operation(Kind::divide, a, b, result)) return false;
                break;
            case Step::whole:
                if (nx_whole_number_failure(a) != 0) return false;
                result = static_cast<double>(static_cast<int32_t>(a));
                break;
            case Step::remainder_by_constant:
                if (std::abs(a) < kNxWholeNumberBound) {
                    result = a - static_cast<double>(static_cast<int32_t>(a / b)) * b;
                    break;
                }
                [[fallthrough]];
            case Step::remainder: {
                double quotient = 0.0;
                if (!real_operation(Kind::divide, a, b, quotient) || nx_whole_number_failure(quotient) != 0) {
                    return false;
                }
                double product = 0.0;
                if (!real_operation(Kind::multiply, static_cast<double>(static_cast<int32_t>(quotient)), b, product)) {
                    return false;
                }
                if (!real_operation(Kind::subtract, a, product, result)) return false;
                break;
            }
            default: {
                // Only as the program's last operation.
                static constexpr std::array<Kind, 6> kComparisons{Kind::equal, Kind::not_equal, Kind::greater,
                                                                  Kind::greater_equal, Kind::less, Kind::less_equal};
                bool answer = false;
                const auto at = static_cast<std::size_t>(operation.step) - static_cast<std::size_t>(Step::equal);
                if (!compare_reals(kComparisons[at], a, b, answer)) return false;
                set_boolean(stack_[0], answer);
                depth = 1;
                return true;
            }
        }
        r[operation.result] = result;
        last = result;
    }
    set_real(stack_[0], r[program.value]);
    depth = 1;
    return true;
}

bool ZEKCompiledAssignment::run_code(std::vector<Op>& code, RealProgram* reals, std::size_t& depth) {
    if (reals != nullptr && run_reals(*reals, depth)) return true;
    depth = 0;
    return run(code, depth);
}

bool ZEKCompiledAssignment::evaluate() {
    target_ = nullptr;
    target_token_ = 0;
    if (state_ == State::refused) return false;
    ZekEngineData& engine = zek_engine_data();
    // The counters are moved as the full path's temporaries would move them,
    // which holds only while every token is fresh.
    if (engine.tokens_wrapped || engine.token_counter > std::numeric_limits<int32_t>::max() - token_step_) return false;
    // A control word alone reads nothing: only the state of execution it was
    // proven under decides, as evaluate_with_reads decides.
    if (code_.empty() && statement_ != Statement::assignment) {
        return state_ != State::proven || zek_run_state().execution == executing_;
    }
    ZEKLocalVariableStore& store = zek_current_store();
    // The elements the members name are made current once each; the
    // caller's current element comes back when this evaluation ends.
    std::optional<CxElementAttributeReads> reads;
    ++evaluation_;
    if (has_members_) {
        reads.emplace();
        // Asked once for all the line's reads: none of them moves a trace.
        shortcuts_usable_ = cx_attribute_shortcuts_usable();
    }
    reads_ = reads ? &*reads : nullptr;
    // Reads change no store: the current one stands for the whole evaluation.
    store_ = &store;
    const bool found = evaluate_with_reads();
    store_ = nullptr;
    reads_ = nullptr;
    return found;
}

bool ZEKCompiledAssignment::evaluate_with_reads() {
    if (statement_ != Statement::assignment) {
        // Proven under one state of execution, which decides whether the
        // statement's action reads its condition at all.
        if (state_ == State::proven && zek_run_state().execution != executing_) return false;
        if (code_.empty()) return true;
        std::size_t depth = 0;
        if (!run_code(code_, real_code_.get(), depth) || depth != 1 || !stack_[0].is_boolean) return false;
        condition_ = stack_[0].boolean;
        return true;
    }
    ZEKVariable* target = nullptr;
    if (!read_slot(slots_[target_slot_], target)) return false;
    int32_t target_token = target->token();
    std::size_t depth = 0;
    if (indexed_) {
        if (target->typeCode() != zek_type::array) return false;
        if (!run_code(index_code_, real_index_code_.get(), depth) || depth != 1 || stack_[0].is_text || stack_[0].is_boolean) {
            return false;
        }
        const double index = stack_[0].real;
        index_ = index;
        // Inside the bounds the whole part is the floor.
        if (!(index >= 1.0 && index <= static_cast<double>(std::numeric_limits<int32_t>::max())) ||
            index != static_cast<double>(static_cast<int32_t>(index))) {
            return false;
        }
        // The element the store's getElement finds, taken from the array
        // itself: the store's tokens name the same variables.
        ZEKVariable* array = target->arrayVariable();
        ZEKVariable* element = array != nullptr ? array->element(static_cast<int32_t>(index)) : nullptr;
        if (element == nullptr || element->resolvedType() == zek_type::untyped) return false;
        target = element;
        target_token = element->token();
        depth = 0;
    }
    if (!run_code(code_, real_code_.get(), depth) || depth != 1) return false;
    const int32_t wanted =
        stack_[0].is_text ? zek_type::string : (stack_[0].is_boolean ? zek_type::boolean : zek_type::real);
    if (target->typeCode() != wanted || !target->isLValue()) return false;
    target_ = target;
    target_token_ = target_token;
    return true;
}

int32_t ZEKCompiledAssignment::statementAction() const {
    static constexpr std::array<int32_t, 10> kActions{0, 1, 2, 14, 15, 3, 4, 11, 12, 13};
    return kActions[static_cast<std::size_t>(statement_)];
}

void ZEKCompiledAssignment::commit(OwedPath* owed) {
    if (statement_ != Statement::assignment) {
        leave_records(owed);
        run_statement();
        return;
    }
    const Value& value = stack_[0];
    if (value.is_text) {
        target_->setValue(value.text);
    } else if (value.is_boolean) {
        target_->setBool(value.boolean);
    } else {
        target_->setReal(value.real);
    }
    target_->setSetFlag(true);
    leave_records(owed);
    target_ = nullptr;
}

void ZEKCompiledAssignment::run_statement() {
    // The statement's own action, as the line's last record runs it, given
    // the condition its expression records would have left.
    ZekRunState& state = zek_run_state();
    ZEKScope& scope = zek_top_scope();
    const bool conditional = !code_.empty();
    if (conditional) scope.giveCondition(condition_);
    ++state.running_actions;
    scope.doAction(statementAction());
    --state.running_actions;
    // An action that did not read it (a branch already taken) leaves it unread.
    scope.dropCondition();
}

void ZEKCompiledAssignment::leave_records(OwedPath* owed) {
    ZekEngineData& engine = zek_engine_data();
    const int32_t first = engine.token_counter;
    engine.token_counter += token_step_;
    engine.serial_counter += serial_step_;
    zek_restore_token_values(values_after_);
    NxLibraryRecord& record = nx_record();
    if (owed != nullptr) {
        // A path kept leaves the one owed, if any, as the record's to come.
        if (!path_kept_) *owed = OwedPath{&path_after_, path_takes_index_, static_cast<int32_t>(index_)};
    } else {
        if (!path_kept_) record.access_path = path_after_;
        if (path_takes_index_) record.access_path.index = static_cast<int32_t>(index_);
    }
    if (register_moves_) record.result_register = first + register_offset_;
}

void ZEKCompiledAssignment::payPath(OwedPath& owed) {
    if (owed.path == nullptr) return;
    NxAccessPath& path = nx_record().access_path;
    path = *owed.path;
    if (owed.indexed) path.index = owed.index;
    owed = OwedPath{};
}

void ZEKCompiledAssignment::beginProof() {
    const ZekEngineData& engine = zek_engine_data();
    tokens_before_ = engine.token_counter;
    serials_before_ = engine.serial_counter;
    stacked_before_ = zek_current_store().stackedTokens();
    register_before_ = nx_record().result_register;
    conditions_before_ = zek_run_state().conditions_taken;
    path_before_ = nx_record().access_path;
    executing_ = zek_run_state().execution;
}

void ZEKCompiledAssignment::endProof(bool clean) {
    const ZekEngineData& engine = zek_engine_data();
    const NxLibraryRecord& record = nx_record();
    ZEKLocalVariableStore& store = zek_current_store();
    const ZekRunState& state = zek_run_state();
    bool same = clean && !engine.tokens_wrapped && engine.token_counter >= tokens_before_ &&
                engine.serial_counter >= serials_before_ && store.stackedTokens() == stacked_before_;
    bool path_indexed = false;
    if (statement_ != Statement::assignment) {
        // The statement took the one condition foreseen, or none when it has
        // none, and no result is left.
        const bool taken = code_.empty() ? state.conditions_taken == conditions_before_
                                         : state.conditions_taken == conditions_before_ + 1 &&
                                               state.last_condition == condition_;
        // A control word alone leaves the path as it found it, whatever the
        // line before left there; a condition leaves no index in it.
        const NxAccessPath& path = record.access_path;
        path_kept_ = code_.empty() && path.kind == path_before_.kind && path.index_flag == path_before_.index_flag &&
                     path.index == path_before_.index && path.name == path_before_.name;
        same = same && taken && state.function_result == 0 && (path_kept_ || path.index_flag == 0);
    } else {
        ZEKVariable* target = store.variableOfToken(target_token_);
        same = same && target == target_ && target != nullptr && target->isSet();
        // The source is read first and the target last: an indexed target's
        // index ends the access path.
        path_indexed = record.access_path.index_flag == 1 && indexed_ &&
                       record.access_path.index == static_cast<int32_t>(index_);
        if (record.access_path.index_flag != 0 && !path_indexed) same = false;
        if (same) {
            const Value& foreseen = stack_[0];
            same = foreseen.is_text      ? target->typeCode() == zek_type::string && target->stringValue() == foreseen.text
                   : foreseen.is_boolean ? target->typeCode() == zek_type::boolean && target->boolValue() == foreseen.boolean
                                         : target->typeCode() == zek_type::real && target->realValue() == foreseen.real;
        }
    }
    const bool moved = record.result_register != register_before_;
    if (same && moved &&
        !(record.result_register > tokens_before_ && record.result_register <= engine.token_counter)) {
        same = false;
    }
    target_ = nullptr;
    if (!same) {
        state_ = State::refused;
        return;
    }
    token_step_ = engine.token_counter - tokens_before_;
    serial_step_ = engine.serial_counter - serials_before_;
    path_after_ = record.access_path;
    values_after_ = scanner_values();
    path_takes_index_ = path_indexed;
    register_moves_ = moved;
    register_offset_ = record.result_register - tokens_before_;
    state_ = State::proven;
}

}  // namespace krv
