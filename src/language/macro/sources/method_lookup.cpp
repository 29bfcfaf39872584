// Finding a method written in the language in its object file: the file is
// read as a source whose lines are kept, and its iterator stood on the
// DEFINE METHOD line of the method with the overload's argument types. The
// line found is recorded in the overload, so the next run goes straight to it;
// after an edit moved it, one scan from the top finds and records it again.
#include <cstdint>
#include <string>

#include "language/macro/sources/file_manager.h"
#include "language/macro/variable/zek_method.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

// Token codes of the definition line.
namespace definition_token {
enum : int32_t {
    end = 1,
    word = 2,
    comma = 7,
    open = 8,
    close = 9,
    is = 10,
    point = 11,
    bang = 12,
    dollar = 13,
};
}

char upper(int32_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

bool delimiter(int32_t c) {
    return c == ' ' || c == '\t' || c == ',' || c == '(' || c == ')' || c == '.' || c == '!' || c == '$';
}

// Reads a definition line token by token. A delimiter ends a pending word;
// the word comes first and the delimiter with the next call.
class DefinitionTokens {
public:
    explicit DefinitionTokens(const CommandText& line) { restart(line); }

    void restart(const CommandText& line) {
        line_ = line;
        at_ = 0;
    }

    int32_t next(std::string& word) {
        const std::span<const int32_t> codes = line_.codes();
        while (at_ < codes.size() && (codes[at_] == ' ' || codes[at_] == '\t')) ++at_;
        if (at_ == codes.size()) return definition_token::end;
        switch (codes[at_]) {
            case ',': ++at_; return definition_token::comma;
            case '(': ++at_; return definition_token::open;
            case ')': ++at_; return definition_token::close;
            case '.': ++at_; return definition_token::point;
            case '!': ++at_; return definition_token::bang;
            case '$': ++at_; return definition_token::dollar;
            default: break;
        }
        word.clear();
        while (at_ < codes.size() && !delimiter(codes[at_])) word += upper(codes[at_++]);
        if (at_ == codes.size()) return definition_token::end;
        if (codes[at_] == '$') {
            ++at_;
            return definition_token::dollar;
        }
        if (word == "IS" && (codes[at_] == ' ' || codes[at_] == '\t')) return definition_token::is;
        return definition_token::word;
    }

private:
    CommandText line_;
    std::size_t at_ = 0;
};

// DEFINE then METHOD at the start, each followed by a blank or the end.
bool begins_define_method(const CommandText& line) {
    const std::span<const int32_t> codes = line.codes();
    std::size_t at = 0;
    for (const std::string_view keyword : {std::string_view("DEFINE"), std::string_view("METHOD")}) {
        while (at < codes.size() && codes[at] == ' ') ++at;
        for (const char k : keyword) {
            if (at == codes.size() || upper(codes[at]) != k) return false;
            ++at;
        }
        if (at < codes.size() && codes[at] != ' ' && codes[at] != '\t') return false;
    }
    return true;
}

}  // namespace

bool matchesMethodDefinition(SourceIterator& iterator, CommandText& line, std::string_view method,
                             const ZEKMethod& overload, const ZEKLocalVariableStore& store) {
    if (!begins_define_method(line)) return false;
    DefinitionTokens tokens(line);
    std::string word;
    tokens.next(word);
    tokens.next(word);
    const int32_t mark = tokens.next(word);
    if (mark != definition_token::point && mark != definition_token::bang) return false;
    if (tokens.next(word) != definition_token::word || word != method) return false;
    if (tokens.next(word) != definition_token::open) return false;
    const std::span<const int32_t> types = overload.argument_types.codes();
    std::size_t position = 1;
    int32_t previous = definition_token::open;
    for (;;) {
        const int32_t token = tokens.next(word);
        if (token == definition_token::close) return position == types.size();
        if (token == definition_token::word && previous == definition_token::is) {
            if (position >= types.size() || store.typeCodeOfName(word) != types[position]) return false;
            ++position;
        } else if (token == definition_token::end) {
            if (previous != definition_token::dollar) return false;
            int32_t number = 0;
            if (!iterator.nextLine(line, number)) return false;
            tokens.restart(line);
        }
        previous = token;
    }
}

bool ZEKFileManager::openAtDefineMethod(std::string_view name, SourceIterator& iterator, bool search) {
    if (!openSource(name, iterator, search)) return false;
    iterator.keepLines();
    CommandText line;
    int32_t number = 0;
    while (iterator.nextLine(line, number)) {
        if (begins_define_method(line)) {
            iterator.stepBack();
            return true;
        }
    }
    return false;
}

bool ZEKFileManager::openMethod(std::string_view name, std::string_view method, ZEKMethod& overload,
                                SourceIterator& iterator, bool search, const ZEKLocalVariableStore& store) {
    if (!openSource(name, iterator, search)) return false;
    iterator.keepLines();
    CommandText line;
    int32_t number = 0;
    const int32_t recorded = overload.body_line;
    if (recorded > 0 && iterator.jumpTo(recorded) && iterator.nextLine(line, number) &&
        matchesMethodDefinition(iterator, line, method, overload, store)) {
        iterator.jumpTo(recorded);
        iterator.makeCurrentHighest();
        return true;
    }
    iterator.jumpTo(1);
    while (iterator.nextLine(line, number)) {
        if (matchesMethodDefinition(iterator, line, method, overload, store)) {
            overload.body_line = number;
            iterator.jumpTo(number);
            iterator.makeCurrentHighest();
            return true;
        }
    }
    return false;
}

}  // namespace krv
