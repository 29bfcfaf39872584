#include "grammar_reader.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace krv_tools::graphc {
namespace {

struct Token {
    enum class Kind { Name, Number, Keyword, String, ClassTest, Step, Punct, Newline, End };
    Kind kind = Kind::End;
    std::string text;
    int line = 0;
};

bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    int line = 1;
    std::size_t i = 0;
    const auto add = [&](Token::Kind kind, std::string value) { tokens.push_back({kind, std::move(value), line}); };
    const auto closing = [&](char close, const char* what) {
        const std::size_t start = i + 1;
        std::size_t end = start;
        while (end < text.size() && text[end] != close && text[end] != '\n') ++end;
        if (end >= text.size() || text[end] != close) throw GrammarError(line, std::string("unclosed ") + what);
        std::string value(text.substr(start, end - start));
        i = end + 1;
        return value;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            add(Token::Kind::Newline, {});
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (is_name_start(c)) {
            const std::size_t start = i;
            while (i < text.size() && is_name_char(text[i])) ++i;
            add(Token::Kind::Name, std::string(text.substr(start, i - start)));
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            const std::size_t start = i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
            if (i - start > 9) throw GrammarError(line, "number too long");
            add(Token::Kind::Number, std::string(text.substr(start, i - start)));
        } else if (c == '\'') {
            std::string value = closing('\'', "keyword");
            if (i < text.size() && text[i] == '!') {
                value.push_back('!');
                ++i;
            }
            add(Token::Kind::Keyword, std::move(value));
        } else if (c == '"') {
            add(Token::Kind::String, closing('"', "text"));
        } else if (c == '<') {
            add(Token::Kind::ClassTest, closing('>', "class test"));
        } else if (c == '@') {
            const std::size_t start = ++i;
            while (i < text.size() && is_name_char(text[i])) ++i;
            if (i == start) throw GrammarError(line, "a step needs a number or a list marker after '@'");
            add(Token::Kind::Step, std::string(text.substr(start, i - start)));
        } else if (std::string_view("()[]{}|:,=-").find(c) != std::string_view::npos) {
            add(Token::Kind::Punct, std::string(1, c));
            ++i;
        } else {
            throw GrammarError(line, "unexpected character" +
                                         (std::isprint(static_cast<unsigned char>(c)) != 0
                                              ? std::string(" '") + c + "'"
                                              : std::string(" (code ") +
                                                    std::to_string(static_cast<unsigned char>(c)) + ")"));
        }
    }
    add(Token::Kind::End, {});
    return tokens;
}

bool is_graph_name(const std::string& s) {
    return !s.empty() && s.size() <= 6 && std::isupper(static_cast<unsigned char>(s[0])) != 0 &&
           std::all_of(s.begin(), s.end(), [](char c) {
               return std::isupper(static_cast<unsigned char>(c)) != 0 || std::isdigit(static_cast<unsigned char>(c)) != 0;
           });
}

bool is_label_name(const std::string& s) {
    return !s.empty() && std::islower(static_cast<unsigned char>(s[0])) != 0 &&
           std::all_of(s.begin(), s.end(), [](char c) {
               return std::islower(static_cast<unsigned char>(c)) != 0 || std::isdigit(static_cast<unsigned char>(c)) != 0 ||
                      c == '_';
           });
}

class Reader {
public:
    Reader(std::vector<Token> tokens, const GrammarLoader& loader, int depth)
        : tokens_(std::move(tokens)), loader_(loader), depth_(depth) {}

    Grammar read() {
        for (;;) {
            skip_newlines();
            const Token& t = peek();
            if (t.kind == Token::Kind::End) break;
            if (t.kind != Token::Kind::Name) throw GrammarError(t.line, "expected a directive");
            if (t.text == "root") {
                read_root();
            } else if (t.text == "totals") {
                read_totals();
            } else if (t.text == "steps") {
                read_steps();
            } else if (t.text == "label") {
                read_label();
            } else if (t.text == "routines") {
                read_routines();
            } else if (t.text == "built") {
                read_built();
            } else if (t.text == "graph") {
                read_graph();
            } else if (t.text == "take") {
                read_take();
            } else {
                throw GrammarError(t.line, "unknown directive '" + t.text + "'");
            }
        }
        return std::move(grammar_);
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    const Token& next() {
        const Token& t = tokens_[pos_];
        if (t.kind != Token::Kind::End) ++pos_;
        return t;
    }
    bool at_punct(char c) const { return peek().kind == Token::Kind::Punct && peek().text[0] == c; }
    bool at_name(std::string_view s) const { return peek().kind == Token::Kind::Name && peek().text == s; }
    void skip_newlines() {
        while (peek().kind == Token::Kind::Newline) next();
    }
    void end_of_line() {
        const Token& t = peek();
        if (t.kind != Token::Kind::Newline && t.kind != Token::Kind::End)
            throw GrammarError(t.line, "unexpected '" + t.text + "' at the end of the line");
        next();
    }
    int32_t number(const char* what) {
        const Token& t = next();
        if (t.kind != Token::Kind::Number) throw GrammarError(t.line, std::string("expected ") + what);
        return static_cast<int32_t>(std::stol(t.text));
    }
    int32_t signed_number(const char* what) {
        const bool negative = at_punct('-');
        if (negative) next();
        const int32_t value = number(what);
        return negative ? -value : value;
    }
    std::string graph_name(const char* what) {
        const Token& t = next();
        if (t.kind != Token::Kind::Name || !is_graph_name(t.text))
            throw GrammarError(t.line, std::string("expected ") + what + " (1 to 6 capital letters and digits)");
        return t.text;
    }

    void read_root() {
        const int line = next().line;
        if (!grammar_.root.empty()) throw GrammarError(line, "a second root line");
        grammar_.root = graph_name("the root graph's name");
        grammar_.root_line = line;
        end_of_line();
    }

    void read_totals() {
        const int line = next().line;
        if (grammar_.totals) throw GrammarError(line, "a second totals line");
        Totals totals;
        totals.line = line;
        static const std::set<std::string> plain = {"graphs", "actions", "routines", "none"};
        while (peek().kind == Token::Kind::Name) {
            const Token& key = next();
            const bool class_key = key.text.size() > 5 && key.text.rfind("class", 0) == 0 &&
                                   std::all_of(key.text.begin() + 5, key.text.end(),
                                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
            if (plain.count(key.text) == 0 && !class_key) throw GrammarError(key.line, "unknown total '" + key.text + "'");
            if (!at_punct('=')) throw GrammarError(key.line, "expected '=' after '" + key.text + "'");
            next();
            if (!totals.counts.emplace(key.text, number("a count")).second)
                throw GrammarError(key.line, "total '" + key.text + "' given twice");
        }
        end_of_line();
        grammar_.totals = std::move(totals);
    }

    void read_steps() {
        const int line = next().line;
        if (grammar_.highest_step_line != 0) throw GrammarError(line, "a second steps line");
        const int32_t highest = number("the highest step");
        if (highest < 1 || highest >= kOpenList) throw GrammarError(line, "the highest step must lie below the list steps");
        grammar_.highest_step = highest;
        grammar_.highest_step_line = line;
        end_of_line();
    }

    void read_label() {
        const int line = next().line;
        ClassLabel label;
        label.line = line;
        label.token_class = number("a token class");
        const Token& t = next();
        if (t.kind != Token::Kind::Name || t.text.size() > 8 || std::islower(static_cast<unsigned char>(t.text[0])) != 0)
            throw GrammarError(line, "expected a class label of 1 to 8 capital letters, digits and '_'");
        if (std::any_of(t.text.begin(), t.text.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }))
            throw GrammarError(line, "expected a class label of 1 to 8 capital letters, digits and '_'");
        label.label = t.text;
        end_of_line();
        grammar_.labels.push_back(std::move(label));
    }

    void read_routines() {
        next();
        end_of_line();
        for (;;) {
            skip_newlines();
            if (at_name("end")) {
                next();
                end_of_line();
                return;
            }
            if (peek().kind == Token::Kind::End) throw GrammarError(peek().line, "routine table without 'end'");
            GraphRow row;
            row.line = peek().line;
            row.number = number("a graph number");
            row.name = graph_name("a graph name");
            row.graph_class = signed_number("a graph class");
            if (at_punct('-')) {
                next();
            } else {
                row.routine = graph_name("a routine name or '-'");
            }
            end_of_line();
            grammar_.rows.push_back(std::move(row));
        }
    }

    void read_built() {
        BuiltRoutine built;
        built.line = next().line;
        built.name = graph_name("a routine name");
        if (at_name("steps")) {
            next();
            for (;;) {
                const int32_t from = number("a step");
                int32_t to = from;
                if (at_punct('-')) {
                    next();
                    to = number("the last step of a range");
                }
                if (to < from || to - from > 1000) throw GrammarError(built.line, "a step range that runs backwards or is too long");
                for (int32_t s = from; s <= to; ++s) built.steps.push_back(s);
                if (!at_punct(',')) break;
                next();
            }
        }
        end_of_line();
        grammar_.built.push_back(std::move(built));
    }

    void read_take() {
        const int line = next().line;
        std::vector<std::string> names;
        while (peek().kind == Token::Kind::Name && peek().text != "from") {
            names.push_back(graph_name("a graph name"));
            if (at_punct(',')) next();
        }
        if (names.empty() || !at_name("from")) throw GrammarError(line, "expected 'take NAME ... from \"file\"'");
        next();
        const Token& file = next();
        if (file.kind != Token::Kind::String) throw GrammarError(line, "expected the grammar file in double quotes");
        end_of_line();
        if (!loader_) throw GrammarError(line, "this reader cannot take graphs from another grammar");
        if (depth_ >= 8) throw GrammarError(line, "grammars take from each other too deeply");
        const std::optional<std::string> text = loader_(file.text);
        if (!text) throw GrammarError(line, "cannot read grammar \"" + file.text + "\"");
        Grammar other;
        try {
            other = Reader(tokenize(*text), loader_, depth_ + 1).read();
        } catch (const GrammarError& e) {
            throw GrammarError(line, "in \"" + file.text + "\" line " + std::to_string(e.line()) + ": " + e.what());
        }
        for (const std::string& name : names) {
            const auto it = std::find_if(other.bodies.begin(), other.bodies.end(),
                                         [&](const GraphBody& b) { return b.name == name; });
            if (it == other.bodies.end()) throw GrammarError(line, "\"" + file.text + "\" has no graph " + name);
            GraphBody body = *it;
            body.taken = true;
            relocate(body.body, line);
            body.line = line;
            if (body.entry) body.entry->line = line;
            grammar_.bodies.push_back(std::move(body));
        }
        for (const GraphRow& row : other.rows)
            if (!row.routine.empty()) grammar_.provided.insert(row.routine);
        grammar_.provided.insert(other.provided.begin(), other.provided.end());
        for (const std::vector<BuiltRoutine>* list : {&other.built, &other.provided_built})
            for (BuiltRoutine b : *list) {
                b.line = line;
                grammar_.provided_built.push_back(std::move(b));
            }
    }

    // A taken body's refusals and steps are reported at the take line.
    static void relocate(Sequence& sequence, int line) {
        for (Element& e : sequence) {
            e.line = line;
            for (Step& s : e.steps) s.line = line;
            for (Sequence& b : e.branches) relocate(b, line);
        }
    }

    Step step_token(const Token& t) {
        Step step;
        step.line = t.line;
        if (t.text == "open") {
            step.value = kOpenList;
        } else if (t.text == "close") {
            step.value = kCloseList;
        } else if (std::all_of(t.text.begin(), t.text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
                   t.text.size() <= 9) {
            step.value = static_cast<int32_t>(std::stol(t.text));
        } else {
            throw GrammarError(t.line, "a step is a number, 'open' or 'close'");
        }
        return step;
    }

    void read_graph() {
        GraphBody graph;
        graph.line = next().line;
        graph.name = graph_name("a graph name");
        if (at_name("entry")) {
            next();
            const Token& t = next();
            if (t.kind != Token::Kind::Step) throw GrammarError(t.line, "expected an entry step such as @1");
            graph.entry = step_token(t);
        }
        if (peek().kind == Token::Kind::String) graph.description = next().text;
        end_of_line();
        graph.body = sequence(graph.line, true);
        if (!at_name("end")) throw GrammarError(peek().line, "expected 'end' after the body of " + graph.name);
        next();
        end_of_line();
        grammar_.bodies.push_back(std::move(graph));
    }

    // Elements up to a '|', a closing bracket or (at the top) 'end'.
    Sequence sequence(int line, bool top) {
        Sequence items;
        for (;;) {
            skip_newlines();
            const Token& t = peek();
            if (t.kind == Token::Kind::End) throw GrammarError(t.line, "graph body without 'end'");
            if (t.kind == Token::Kind::Punct && std::string_view("|)]}").find(t.text[0]) != std::string_view::npos) {
                if (top) throw GrammarError(t.line, "unexpected '" + t.text + "'");
                break;
            }
            if (at_name("end")) {
                if (!top) throw GrammarError(t.line, "'end' inside brackets");
                break;
            }
            items.push_back(element());
        }
        if (items.empty()) throw GrammarError(top ? line : peek().line, "an empty sequence");
        return items;
    }

    Element element() {
        if (++nesting_ > kMaxNesting) throw GrammarError(peek().line, "brackets nested too deeply");
        struct Leave {
            int& n;
            ~Leave() { --n; }
        } leave{nesting_};
        std::string label;
        if (peek().kind == Token::Kind::Name && is_label_name(peek().text) && tokens_[pos_ + 1].kind == Token::Kind::Punct &&
            tokens_[pos_ + 1].text == ":") {
            label = next().text;
            next();
            skip_newlines();
        }
        const Token& t = next();
        Element e;
        e.line = t.line;
        e.label = std::move(label);
        switch (t.kind) {
        case Token::Kind::Keyword:
            keyword(t, e);
            break;
        case Token::Kind::ClassTest:
            e.kind = Element::Kind::Class;
            e.text = t.text;
            break;
        case Token::Kind::Name:
            if (t.text == "always") {
                e.kind = Element::Kind::Always;
            } else if (t.text == "goto") {
                e.kind = Element::Kind::Goto;
                const Token& target = next();
                if (target.kind != Token::Kind::Name || !is_label_name(target.text))
                    throw GrammarError(t.line, "expected a label after 'goto'");
                e.text = target.text;
            } else if (is_graph_name(t.text)) {
                e.kind = Element::Kind::Call;
                e.text = t.text;
            } else {
                throw GrammarError(t.line, "unexpected '" + t.text + "'");
            }
            break;
        case Token::Kind::Punct: {
            const char open = t.text[0];
            const char close = open == '(' ? ')' : open == '[' ? ']' : open == '{' ? '}' : 0;
            if (close == 0) throw GrammarError(t.line, "unexpected '" + t.text + "'");
            e.kind = open == '(' ? Element::Kind::Choice : open == '[' ? Element::Kind::Optional : Element::Kind::Loop;
            for (;;) {
                e.branches.push_back(sequence(t.line, false));
                const Token& sep = next();
                if (sep.text[0] == '|') continue;
                if (sep.text[0] != close) throw GrammarError(sep.line, std::string("expected '") + close + "'");
                break;
            }
            break;
        }
        default:
            throw GrammarError(t.line, "unexpected " + (t.text.empty() ? std::string("token") : "'" + t.text + "'"));
        }
        while (peek().kind == Token::Kind::Step) {
            if (e.kind == Element::Kind::Goto) throw GrammarError(peek().line, "steps after a goto are never recorded");
            e.steps.push_back(step_token(next()));
        }
        return e;
    }

    static void keyword(const Token& t, Element& e) {
        e.kind = Element::Kind::Keyword;
        std::string text = t.text;
        if (!text.empty() && text.back() == '!') {
            e.expand = true;
            text.pop_back();
        }
        const std::size_t slash = text.find('/');
        std::string full = text;
        if (slash != std::string::npos) full.erase(slash, 1);
        if (full.empty() || full.size() > kMaxKeywordLength ||
            !std::all_of(full.begin(), full.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            throw GrammarError(t.line, "a keyword is 1 to 120 letters A to Z");
        if (slash == 0 || (slash != std::string::npos && text.find('/', slash + 1) != std::string::npos))
            throw GrammarError(t.line, "a keyword has at most one '/', after its least abbreviation");
        e.text = full;
        e.minimum = static_cast<int32_t>(slash == std::string::npos ? full.size() : slash);
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    const GrammarLoader& loader_;
    int depth_;
    int nesting_ = 0;
    static constexpr int kMaxNesting = 64;
    Grammar grammar_;
};

}  // namespace

Grammar read_grammar(std::string_view text, const GrammarLoader& loader) {
    return Reader(tokenize(text), loader, 0).read();
}

}  // namespace krv_tools::graphc
