// Compiling an edit string into a program element: one instruction of four
// slots per action or bracket, groups linked both ways.
#include <charconv>
#include <string>
#include <vector>

#include "checks/compare/txlib/edit_program.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace edit_status;
using namespace edit_program;

namespace {

// Compiles an edit string in stages: TXCOMP has the string split into a temporary token element,
// copies the tokens to memory, builds the instructions there and writes the program element only
// when all of them are valid. A failed compilation therefore returns program 0 and leaves no
// half-written program. compile_tokens makes one pass over the tokens, with a state for the parts
// of the current instruction seen so far and a stack of open groups for the links.
struct Instruction {
    int32_t link = 0;
    int32_t count = 0;
    std::string direction;
    std::string action;
    std::string argument;
};

struct Token {
    std::string text;
    int32_t token_class = 0;
};

std::vector<Token> read_tokens(int32_t tokens) {
    std::vector<Token> result;
    const int32_t n = HQLNSA(tokens);
    for (int32_t i = 1; i <= n; ++i) {
        // Text and class are paired by index, which relies on the lexer adding one string and one
        // integer for each token.
        result.push_back({std::string(program_string(tokens, i)), HGETI1(tokens, i)});
    }
    return result;
}

// The slot number of instruction i (from 0) as the link words hold it.
int32_t slot_of(std::size_t i) { return static_cast<int32_t>(i) * kSlots + 1; }

int32_t compile_tokens(const std::vector<Token>& tokens, std::vector<Instruction>& program) {
    program.assign(1, Instruction{});
    std::vector<std::size_t> open;
    // State is 0 at the start of an instruction and then the class of the last part read.
    int32_t state = 0;
    const auto complete = [&](std::size_t next) {
        state = 0;
        // A new instruction is opened only if tokens follow, so that the program does not end with
        // a blank one.
        if (next < tokens.size()) program.emplace_back();
    };
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const Token& token = tokens[t];
        // This reference becomes invalid when complete() adds an instruction, so complete() must
        // stay the last step that follows any use of it.
        Instruction& here = program.back();
        if (token.token_class == edit_token::kBracket) {
            if (token.text.size() != 1) return kCompilerFault;
            if (token.text[0] == '<') {
                if (state == edit_token::kDirection) return kDirectedGroup;
                // After a count the state no longer tells whether a direction came before it.
                // Looking two tokens back refuses "+3<" while "3<" is accepted.
                if (state == edit_token::kCount && t >= 2 && tokens[t - 2].token_class == edit_token::kDirection) {
                    return kDirectedGroup;
                }
                // A group without a count runs once; a count read before the bracket is already in
                // place.
                if (state == 0) here.count = 1;
                open.push_back(program.size() - 1);
                if (static_cast<int32_t>(open.size()) > kMaxDepth) return kTooDeep;
                here.direction = "<";
            } else {
                // A direction or count still waiting for its action cannot be closed off by a
                // bracket, as in "3>".
                if (state != 0) return kBeforeGroupEnd;
                if (open.empty()) return kUnbalanced;
                Instruction& start = program[open.back()];
                here.direction = ">";
                // Start and end point at each other by slot number. A group that opens at
                // instruction 0 and closes at instruction 2 gets link 9 in its start and link 1 in
                // its end, and the end repeats the count.
                start.link = slot_of(program.size() - 1);
                here.link = slot_of(open.back());
                here.count = start.count;
                open.pop_back();
            }
            complete(t + 1);
            continue;
        }
        const int32_t c = token.token_class;
        // The parts must come in rising order: direction, count, action. "3+" fails because the
        // direction follows the count, and "++" because the class does not rise.
        if (c > edit_token::kAction || c <= state) return kSyntax;
        // Parts left out get their defaults as soon as a later one arrives, so "d" becomes "+", 1,
        // "d" and "5d" becomes "+", 5, "d".
        if (state < edit_token::kDirection) here.direction = "+";
        if (state < edit_token::kCount) here.count = 1;
        if (c == edit_token::kCount) {
            const auto [end, error] =
                std::from_chars(token.text.data(), token.text.data() + token.text.size(), here.count);
            // The whole token must convert, so a number too large for 32 bits is refused here as
            // well.
            if (error != std::errc{} || end != token.text.data() + token.text.size()) return kCompilerFault;
            state = c;
            continue;
        }
        if (token.text.size() != 1) return kCompilerFault;
        if (c == edit_token::kDirection) {
            here.direction = token.text;
            state = c;
            continue;
        }
        here.action = token.text;
        switch (token.text[0]) {
            case 's':
            case 'S':
            case 'z':
            case 'Z':
            case 'i':
            case 'I':
                if (t + 1 >= tokens.size() || tokens[t + 1].token_class != edit_token::kArgument) return kNoArgument;
                // The argument token is consumed together with its action, so the main loop does
                // not meet it and complete() looks at the token behind it.
                here.argument = tokens[++t].text;
                break;
            case 'c':
            case 'C':
            case 'd':
            case 'D': break;
            case 'r':
            case 'R':
                // This action takes no direction and no count, so nothing may have been read
                // before it.
                if (state != 0) return kRestartQualified;
                break;
            default: return kUnknownAction;
        }
        complete(t + 1);
    }
    if (!open.empty()) return kUnbalanced;
    // The string ended after a direction or a count without an action, as in "d+3".
    if (state != 0) return kSyntax;
    return 0;
}

void write_program(const std::vector<Instruction>& program, int32_t element) {
    for (const Instruction& i : program) {
        // Each instruction adds four integers and four strings, unused ones included. That keeps
        // both lists in step, so one slot number fits either of them.
        const std::array<int32_t, kSlots> words{i.link, i.count, 0, 0};
        HADDIA(element, 0, words, kSlots);
        for (const std::string& s : {i.direction, std::string(), i.action, i.argument}) {
            HADDS1(element, 0, s, static_cast<int32_t>(s.size()));
        }
    }
}

}  // namespace

void TXCOMP(std::string_view edit, int32_t& program, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXCOMP");
    program = 0;
    int32_t tokens = 0;
    HCRTEL(edit_area(), 0, 0, tokens);
    if (tokens == 0) {
        status = 2;
        return;
    }
    TXLEXS(edit, tokens, status);
    std::vector<Instruction> compiled;
    if (status == 0) {
        const std::vector<Token> read = read_tokens(tokens);
        status = read.empty() ? kNoProgram : compile_tokens(read, compiled);
    }
    // The token element is deleted before the status is looked at, so that a failed compilation
    // does not leave it behind.
    HDLTEL(tokens);
    if (status != 0) return;
    HCRTEL(edit_area(), 0, 0, program);
    if (program == 0) {
        status = 2;
        return;
    }
    write_program(compiled, program);
}

}  // namespace krv
