/*
 * Turns authored project text into checked structures: the list of databases, the element tree of
 * one database and the list of locations. LineReader cuts the text into lines and tokens, and a
 * handler for each format checks the tokens and appends to the caller's result. A faulty line is
 * reported and reading goes on, so one run can show faults on many lines. Rules about the text as
 * a whole, such as a required line or the target of an insert, are checked after the last line.
 * Success means that the error count did not grow during the call, so the caller's error list may
 * already hold entries.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "sample_text.h"

namespace mkproject {
namespace {

constexpr std::size_t kLongestName = 120;  // the NAME text of the dictionary
constexpr std::size_t kLongestText = 512;  // what one text put can store
constexpr int32_t kHighestDatabase = 8191;
constexpr int32_t kHighestOrdinaryDatabase = 8187;  // 8188 to 8191 are reserved

// One token of a line: a word, a quoted text (quoted set, escapes undone), or
// one of the parentheses of an array.
struct Token {
    std::string text;
    // Tells a quoted "(" or "null" from the bare mark or word with the same characters. Code that
    // gives a token a special meaning has to test this flag as well as the text.
    bool quoted = false;
};

// Shared by the three readers. It keeps views of the text and file name and a reference to the
// error list, so all three must outlive it; the tokens it hands out are copies and may be kept.
class LineReader {
public:
    LineReader(std::string_view text, std::string_view file, std::vector<SourceError>& errors)
        : text_(text), file_(file), errors_(errors) {}

    // The next line that holds more than blanks and a comment: its indentation
    // and tokens. False at the end of the text.
    bool next(int& indent, std::vector<Token>& tokens) {
        // A line that split refuses has already been reported and is skipped like a blank one, so
        // the caller sees well-formed lines only and later lines are still read.
        while (at_ < text_.size()) {
            // Without a final newline find gives npos, and min turns that into the end of the
            // text. at_ may then become size + 1, which the loop condition accepts as the end. For
            // "a\n" the size is 2 and at_ becomes 2, so no empty second line is counted.
            const std::size_t end = std::min(text_.find('\n', at_), text_.size());
            std::string_view line = text_.substr(at_, end - at_);
            at_ = end + 1;
            ++line_;
            // Files with CR LF line ends are accepted. The CR has to go before split, which would
            // refuse it as a character below 0x20.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            tokens.clear();
            if (!split(line, indent, tokens)) continue;
            if (!tokens.empty()) return true;
        }
        return false;
    }

    int line() const { return line_; }
    // The error gets the line read last. Once next has returned false that is the last line of the
    // text, so a fault found later about an earlier line must be recorded with its own line
    // number.
    void error(std::string text) { errors_.push_back({{std::string(file_), line_}, std::move(text)}); }
    const std::string_view& file() const { return file_; }

private:
    bool split(std::string_view line, int& indent, std::vector<Token>& tokens) {
        // The whole line is checked before it is cut, so comments and quoted texts are bound by
        // the same character rule. The tab is tested first to get its own message, as it is also
        // below 0x20.
        for (const char c : line) {
            if (c == '\t') {
                error("a tab character: indent and separate with blanks");
                return false;
            }
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
                error("a character that is not printable ASCII");
                return false;
            }
        }
        std::size_t i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        indent = static_cast<int>(i);
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ') {
                ++i;
            } else if (c == '#') {
                // A '#' starts a comment only here, between tokens or directly after a word.
                // Inside quotes the loop below takes it as an ordinary character.
                break;
            } else if (c == '(' || c == ')' || c == '{' || c == '|' || c == '}') {
                // The marks are tokens of their own even without blanks around them: "(1 2)" gives
                // the four tokens "(", "1", "2" and ")".
                tokens.push_back({std::string(1, c), false});
                ++i;
            } else if (c == '"') {
                Token token{{}, true};
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    if (line[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    }
                    // Steps over the backslash so that the line below stores the character after
                    // it. An escaped quote therefore never reaches the closing test above, and a
                    // backslash at the end of the line is refused before line[i + 1] is read.
                    if (line[i] == '\\') {
                        if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
                            error("inside quotes only \\\" and \\\\ are escapes");
                            return false;
                        }
                        ++i;
                    }
                    token.text += line[i++];
                }
                if (!closed) {
                    error("a quoted text is not closed on its line");
                    return false;
                }
                tokens.push_back(std::move(token));
            } else {
                // A word runs to the next blank, mark, quote or '#'. The current character is none
                // of these, since the branches above took them, so stop is greater than i and the
                // loop moves on. The set must keep matching those branches.
                const std::size_t end = line.find_first_of(" (){|}\"#\t", i);
                const std::size_t stop = end == std::string_view::npos ? line.size() : end;
                tokens.push_back({std::string(line.substr(i, stop - i)), false});
                i = stop;
            }
        }
        return true;
    }

    std::string_view text_;
    std::string_view file_;
    std::vector<SourceError>& errors_;
    std::size_t at_ = 0;
    int line_ = 0;
};

// The limit is a maximum, not an exact length. Callers that need exactly three letters test the
// size as well.
bool is_word(std::string_view text, std::size_t longest) {
    return !text.empty() && text.size() <= longest &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A lone "/" is no name, and neither is a quoted text, even one that begins with '/'.
bool is_name(const Token& token) { return !token.quoted && token.text.size() > 1 && token.text[0] == '/'; }

std::optional<int32_t> whole_number(std::string_view text) {
    int32_t value = 0;
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters: "12x" stops at the x. A number outside 32 bits
    // fails through result, so 3000000000 gives no value instead of a wrapped one. A leading '-'
    // is accepted, a leading '+' is not.
    if (result != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A real is written with a point or an exponent (1.5, -2.0, 3e2).
std::optional<double> real_number(std::string_view text) {
    // Keeps plain digits out, so that a whole number too large for 32 bits is not quietly taken as
    // a real.
    if (text.find_first_of(".eE") == std::string_view::npos) return std::nullopt;
    // Words such as "else" contain an 'e' and pass the first test; they are turned away here
    // because a number begins with a digit, '-' or '.'.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond the range of a double, such as 1e999, is refused rather than stored as
    // infinity.
    if (result != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// ---------------------------------------------------------------------------
// The list of databases.

std::optional<int32_t> access_code(std::string_view word) {
    if (word == "update") return 0;
    if (word == "multiwrite") return 1;
    if (word == "overwrite") return 2;
    return std::nullopt;
}

struct KindWord {
    std::string_view word;
    DatabaseKind kind;
    int32_t number;
};
// Each administration kind has one fixed number. The list line still writes the number, and
// read_list_line refuses one that disagrees with this table.
constexpr KindWord kKinds[] = {{"system", DatabaseKind::system, 8191},
                               {"comms", DatabaseKind::comms, 8190},
                               {"misc", DatabaseKind::misc, 8189},
                               {"plurion", DatabaseKind::plurion, 8188}};

// A content file is named by a plain file name of the data folder.
bool is_plain_file_name(std::string_view name) {
    // Refusing a leading dot covers "." and "..", and refusing both kinds of slash keeps
    // directories out of the name.
    return !name.empty() && name[0] != '.' && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

// Handles one line of the list and appends at most one entry. The first fault ends the work on the
// line, and the entry is added only after every check has passed, so the list never holds a
// half-filled one. The tokens must not be empty, which LineReader::next ensures.
void read_list_line(LineReader& reader, const std::vector<Token>& tokens, DatabaseList& list) {
    if (std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.quoted || t.text == "(" || t.text == ")"; })) {
        reader.error("the list takes no quoted texts or arrays");
        return;
    }
    if (tokens[0].text == "project") {
        if (tokens.size() != 2 || !is_word(tokens[1].text, 3) || tokens[1].text.size() != 3) {
            reader.error("'project' takes a code of three letters A to Z");
        } else if (!list.project.empty()) {
            reader.error("a second 'project' line");
        } else if (!list.databases.empty()) {
            // Reached only when no code has been taken yet but a database has, since a second
            // valid code is caught by the test before.
            reader.error("the 'project' line comes before the databases");
        } else {
            list.project = tokens[1].text;
        }
        return;
    }
    if (tokens.size() != 5) {
        reader.error("a database line is: <number> <system|comms|misc|plurion|/DB element name> <type> "
                     "<update|multiwrite|overwrite> <content file>");
        return;
    }
    DatabaseEntry entry;
    entry.line = reader.line();
    const std::optional<int32_t> number = whole_number(tokens[0].text);
    if (!number || *number < 1 || *number > kHighestDatabase) {
        reader.error("database number '" + tokens[0].text + "' is not 1 to 8191");
        return;
    }
    entry.number = *number;
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](const KindWord& k) { return k.word == tokens[1].text; });
    if (kind != std::end(kKinds)) {
        entry.kind = kind->kind;
        if (entry.number != kind->number) {
            reader.error("the " + std::string(kind->word) + " database is number " + std::to_string(kind->number));
            return;
        }
    } else if (is_name(tokens[1])) {
        if (tokens[1].text.size() > kLongestName) {
            reader.error("an element name longer than 120 characters");
            return;
        }
        // The name is set for described databases alone. It stays empty for the administration
        // kinds, and the duplicate test further down relies on that.
        entry.element = tokens[1].text;
        if (entry.number > kHighestOrdinaryDatabase) {
            reader.error("numbers 8188 to 8191 are reserved for the administration databases");
            return;
        }
    } else {
        reader.error("'" + tokens[1].text + "' is neither system, comms, misc, plurion nor a DB element's name (/...)");
        return;
    }
    const std::optional<int32_t> type = whole_number(tokens[2].text);
    if (!type || *type < 1 || *type > 13) {
        reader.error("database type '" + tokens[2].text + "' is not 1 to 13");
        return;
    }
    entry.type = *type;
    const std::optional<int32_t> access = access_code(tokens[3].text);
    if (!access) {
        reader.error("access '" + tokens[3].text + "' is not update, multiwrite or overwrite");
        return;
    }
    entry.access = *access;
    if (!is_plain_file_name(tokens[4].text)) {
        reader.error("content file '" + tokens[4].text + "' is not a plain file name of the data folder");
        return;
    }
    entry.content_file = tokens[4].text;
    for (const DatabaseEntry& other : list.databases) {
        // As the administration kinds have fixed numbers, this test also limits the list to one
        // database of each of them.
        if (other.number == entry.number) {
            reader.error("database " + std::to_string(entry.number) + " is listed twice");
            return;
        }
        if (other.content_file == entry.content_file) {
            reader.error("content file " + entry.content_file + " is named twice");
            return;
        }
        // Without the test for empty, a second administration database would clash with the first,
        // as both have no DB element name.
        if (!entry.element.empty() && other.element == entry.element) {
            reader.error("DB element " + entry.element + " is named twice");
            return;
        }
    }
    list.databases.push_back(std::move(entry));
}

// ---------------------------------------------------------------------------
// The element tree of one database.

class ContentReader {
public:
    ContentReader(std::string_view text, std::string_view file, DatabaseContent& content,
                  std::vector<SourceError>& errors)
        : reader_(text, file, errors), content_(content), errors_(errors) {}

    // Reads the lines into the tree, then checks the names. The name check has to wait for the
    // last line because a reference may point forward. It runs even after faulty lines, so its
    // errors are added to theirs.
    bool read() {
        const std::size_t errors_before = errors_.size();
        content_.file = std::string(reader_.file());
        int indent = 0;
        std::vector<Token> tokens;
        while (reader_.next(indent, tokens)) take(indent, tokens);
        check_names();
        return errors_.size() == errors_before;
    }

private:
    // A line whose members may follow: its indentation, the list that takes
    // them, and the indentation they share (-1 until the first is read).
    struct OpenLevel {
        int indent = 0;
        // Points into an element that is already stored in its owner's vector. It stays valid
        // because a vector grows only when a line is added at that level, and by then take has
        // closed the levels of all earlier elements in it. Adding to a list while one of its
        // elements is still open would leave this pointer dangling.
        std::vector<ElementLine>* members = nullptr;
        bool insert = false;
        int member_indent = -1;
    };

    // Places one line in the tree by its indentation. Levels indented as far as the new line or
    // further are closed first, so the innermost one left is its owner. With lines at 0, 2 and 4
    // open, a new line at 2 closes 4 and 2 and becomes a member of the line at 0.
    void take(int indent, const std::vector<Token>& tokens) {
        while (!open_.empty() && indent <= open_.back().indent) open_.pop_back();
        std::vector<ElementLine>* list = &content_.worlds;
        if (open_.empty()) {
            if (indent != 0) {
                reader_.error("this line's indentation matches no owner above it");
                return;
            }
        } else {
            OpenLevel& owner = open_.back();
            // The first member fixes the indentation for its siblings. If an owner at 0 has a
            // member at 4, a later line at 2 closes the member's level but differs from 4, so it
            // is refused and opens no level.
            if (owner.member_indent >= 0 && owner.member_indent != indent) {
                reader_.error("this line's indentation matches no owner above it");
                return;
            }
            owner.member_indent = indent;
            if (owner.insert) {
                reader_.error("an inserted element takes no members here");
                return;
            }
            list = owner.members;
        }
        ElementLine element;
        element.line = reader_.line();
        // A faulty line still opens a level, so that the lines below it are
        // read as its members rather than as its owner's.
        if (!parse(tokens, element)) element.type = "?";
        if (open_.empty() && element.insert) {
            // The list of worlds takes only elements made in place. No level is opened for the
            // refused line.
            reader_.error("an insert line belongs under the element whose members list takes it");
            return;
        }
        // The element is moved into the list before its level is opened, because the level needs
        // the address of the stored copy and not of the local one.
        list->push_back(std::move(element));
        ElementLine& placed = list->back();
        open_.push_back({indent, &placed.members, placed.insert, -1});
    }

    // Fills element from the tokens: an insert, or a type, an optional name and then attribute
    // settings up to the end of the line. It stops at the first fault and answers false; names and
    // inserts noted by then stay noted for check_names.
    bool parse(const std::vector<Token>& tokens, ElementLine& element) {
        std::size_t at = 0;
        if (!tokens[0].quoted && tokens[0].text == "+") {
            element.insert = true;
            if (tokens.size() != 2 || !is_name(tokens[1])) {
                reader_.error("an insert line is '+ /name'");
                return false;
            }
            element.name = tokens[1].text;
            inserts_.push_back({element.name, reader_.line()});
            return true;
        }
        if (tokens[0].quoted || !is_word(tokens[0].text, 6)) {
            reader_.error("a line begins with an element type (1 to 6 letters A to Z) or '+'");
            return false;
        }
        element.type = tokens[at++].text;
        // A quoted name is taken as it stands: the index element of a
        // dictionary database is found by a name that is no path ("L W").
        if (at < tokens.size() && (is_name(tokens[at]) || (tokens[at].quoted && !tokens[at].text.empty()))) {
            element.name = tokens[at++].text;
            if (element.name.size() > kLongestName) {
                reader_.error("an element name longer than 120 characters");
                return false;
            }
            // The name is entered before the settings are read. If one of them is faulty, an
            // insert of this element further down does not cause a second error.
            if (!defined_.emplace(element.name, reader_.line()).second) {
                reader_.error("the name " + element.name + " is given twice");
                return false;
            }
        }
        std::set<std::string> given;
        while (at < tokens.size()) {
            const Token& attribute = tokens[at++];
            if (attribute.quoted || !is_word(attribute.text, 6)) {
                reader_.error("'" + attribute.text + "' is not an attribute name (1 to 6 letters A to Z)");
                return false;
            }
            if (attribute.text == "NAME") {
                reader_.error("the name is given after the element type, not as NAME");
                return false;
            }
            // A password never lives in the sample text: mkproject stores the
            // hash of the one its environment gives.
            if (attribute.text == "PASS") {
                reader_.error("PASS is not set by the text: mkproject stores the password of MKPROJECT_PASSWORD");
                return false;
            }
            Setting setting{attribute.text, {}};
            // RULE and an attribute: the words of the rule on it, which no
            // attribute value can name.
            if (attribute.text == "RULE") {
                if (at >= tokens.size() || tokens[at].quoted || !is_word(tokens[at].text, 6)) {
                    reader_.error("RULE takes an attribute name and the words of its rule");
                    return false;
                }
                // The setting takes the name of the attribute the rule belongs to, not RULE. The
                // words of the rule are then read by the same call to value as any other setting.
                setting = Setting{tokens[at++].text, {}, true};
            }
            if (at >= tokens.size()) {
                reader_.error("attribute " + attribute.text + " has no value");
                return false;
            }
            if (!value(tokens, at, setting.value)) return false;
            // Each setting of a table attribute is one more row.
            const std::string key = (setting.rule ? "RULE " : "") + setting.attribute;
            // A value and a rule on the same attribute have different keys, "X" and "RULE X", so
            // one line may give both. Attribute names hold letters only, so the blank keeps the
            // two forms apart. Rows are not entered in the set, which is what lets them repeat.
            if (!setting.value.row && !given.insert(key).second) {
                reader_.error("attribute " + key + " is set twice");
                return false;
            }
            element.settings.push_back(std::move(setting));
        }
        return true;
    }

    // Reads one value starting at tokens[at] and leaves at just behind its last token, where the
    // next attribute begins. The caller must have checked that at is inside the line. Rows and
    // arrays have to consume their closing mark for this to hold.
    bool value(const std::vector<Token>& tokens, std::size_t& at, Value& out) {
        if (!tokens[at].quoted && tokens[at].text == "{") return row(tokens, at, out);
        if (!tokens[at].quoted && (tokens[at].text == "|" || tokens[at].text == "}")) {
            reader_.error("a '" + tokens[at].text + "' outside a table row in braces");
            return false;
        }
        if (!tokens[at].quoted && tokens[at].text == "(") {
            out.array = true;
            ++at;
            // An empty array "()" is accepted: the loop does not run, and uniform finds no kinds
            // to compare.
            while (at < tokens.size() && (tokens[at].quoted || tokens[at].text != ")")) {
                if (!tokens[at].quoted && tokens[at].text == "(") {
                    reader_.error("arrays do not nest");
                    return false;
                }
                Scalar item;
                if (!scalar(tokens[at++], item)) return false;
                out.items.push_back(std::move(item));
            }
            if (at >= tokens.size()) {
                reader_.error("an array is not closed with ')' on its line");
                return false;
            }
            ++at;
            return uniform(out);
        }
        if (!tokens[at].quoted && tokens[at].text == ")") {
            reader_.error("a ')' without its '('");
            return false;
        }
        Scalar item;
        if (!scalar(tokens[at++], item)) return false;
        out.items.push_back(std::move(item));
        return true;
    }

    // "{first group | second group}": whole numbers and references (two
    // words each) in either group.
    bool row(const std::vector<Token>& tokens, std::size_t& at, Value& out) {
        // Enters with at on the '{'. "{1 /A | 3}" puts 1 and /A into items and 3 into second.
        // Either group may be empty, but the '|' is required, so "{1 2}" is refused after the
        // loop.
        out.row = true;
        ++at;
        bool second = false;
        for (; at < tokens.size(); ++at) {
            const Token& token = tokens[at];
            if (!token.quoted && token.text == "}") break;
            if (!token.quoted && token.text == "|") {
                if (second) {
                    reader_.error("a table row has two groups, one '|' between them");
                    return false;
                }
                second = true;
                continue;
            }
            if (!token.quoted && (token.text == "(" || token.text == ")" || token.text == "{")) {
                reader_.error("a table row holds whole numbers and /names only");
                return false;
            }
            Scalar item;
            if (!scalar(token, item)) return false;
            // scalar has accepted the token by now, so this narrows its result: reals, logicals,
            // quoted texts and null are values elsewhere but not in a row.
            if (item.kind != Scalar::Kind::integer && item.kind != Scalar::Kind::reference) {
                reader_.error("a table row holds whole numbers and /names only");
                return false;
            }
            (second ? out.second : out.items).push_back(std::move(item));
        }
        if (at >= tokens.size() || !second) {
            reader_.error("a table row is written {first words | second words} on its line");
            return false;
        }
        ++at;
        return true;
    }

    // An array's values are of one kind; integers among reals count as reals,
    // null among references as the null reference.
    bool uniform(Value& value) {
        using Kind = Scalar::Kind;
        const auto has = [&](Kind kind) {
            return std::any_of(value.items.begin(), value.items.end(), [&](const Scalar& s) { return s.kind == kind; });
        };
        // Counts the kinds present, leaving null out because it is judged separately below.
        int kinds = 0;
        for (Kind kind : {Kind::integer, Kind::real, Kind::logical, Kind::reference, Kind::text}) kinds += has(kind) ? 1 : 0;
        // Integers and reals together count as one kind, and the integers are converted: (1 2.5)
        // becomes 1.0 and 2.5. With a text added, as in (1 2.5 "a"), the count goes from 3 to 2
        // and the array is refused below.
        if (has(Kind::integer) && has(Kind::real)) {
            --kinds;
            for (Scalar& item : value.items) {
                if (item.kind == Kind::integer) {
                    item.real = item.integer;
                    item.kind = Kind::real;
                }
            }
        }
        // Null may stand beside references or alone: (null /A) and (null null) pass. (null 1) is
        // refused, as it has one other kind and that is not a reference.
        if (kinds > 1 || (has(Kind::null) && kinds > 0 && !has(Kind::reference))) {
            reader_.error("an array mixes values of different kinds");
            return false;
        }
        return true;
    }

    // Decides the kind of one token by the order of the tests. Quoted comes first, so "true" and
    // "/A" in quotes stay texts. The whole number is tried before the real: 3e2 fails as a whole
    // number, because reading stops at the e, and is then taken as the real 300.
    bool scalar(const Token& token, Scalar& out) {
        using Kind = Scalar::Kind;
        if (token.quoted) {
            if (token.text.size() > kLongestText) {
                reader_.error("a text longer than 512 characters");
                return false;
            }
            out.kind = Kind::text;
            out.text = token.text;
            return true;
        }
        if (token.text == "true" || token.text == "false") {
            out.kind = Kind::logical;
            out.logical = token.text == "true";
            return true;
        }
        if (token.text == "null") {
            out.kind = Kind::null;
            return true;
        }
        if (is_name(token)) {
            out.kind = Kind::reference;
            out.text = token.text;
            // Noted with its line, since whether the name is made in this file is known only after
            // the last line.
            references_.push_back({token.text, reader_.line()});
            return true;
        }
        if (const std::optional<int32_t> integer = whole_number(token.text)) {
            out.kind = Kind::integer;
            out.integer = *integer;
            return true;
        }
        if (const std::optional<double> real = real_number(token.text)) {
            out.kind = Kind::real;
            out.real = *real;
            return true;
        }
        reader_.error("'" + token.text + "' is not a value (a whole number of 32 bits, a real, a quoted text, "
                      "true, false, null, a /name or an array in parentheses)");
        return false;
    }

    // References may name an element further down, or one of a database made
    // before this one, which only the writer can tell; an inserted element must
    // be made on an earlier line, so that it exists when its owner takes it.
    void check_names() {
        for (const auto& [name, line] : references_) {
            // References are stored in reading order and emplace keeps an existing entry, so each
            // outside name carries the line of its first use. A name found nowhere in the file is
            // passed on in the result, not reported as an error.
            if (!defined_.count(name)) content_.outside.emplace(name, line);
        }
        for (const auto& [name, line] : inserts_) {
            const auto found = defined_.find(name);
            if (found == defined_.end() || found->second >= line) {
                // Written straight to the list with the line of the insert, because the reader
                // would give the last line of the text. These errors therefore follow those of the
                // lines, whatever their line numbers.
                errors_.push_back({{content_.file, line}, "the insert of " + name +
                                                              " names no element made on an earlier line"});
            }
        }
    }

    LineReader reader_;
    DatabaseContent& content_;
    // The same list that reader_ appends to, so the count taken in read covers the faults found by
    // both.
    std::vector<SourceError>& errors_;
    std::vector<OpenLevel> open_;
    // Name to the line that makes it. check_names uses the line to tell an element made before an
    // insert from one made after it.
    std::map<std::string, int> defined_;
    std::vector<std::pair<std::string, int>> references_;
    std::vector<std::pair<std::string, int>> inserts_;
};

}  // namespace

bool read_database_list(std::string_view text, std::string_view file, DatabaseList& list,
                        std::vector<SourceError>& errors) {
    const std::size_t errors_before = errors.size();
    // The list should be empty on entry: anything already in it takes part in the tests for
    // duplicates and for a second project code.
    list.file = std::string(file);
    LineReader reader(text, file, errors);
    int indent = 0;
    std::vector<Token> tokens;
    while (reader.next(indent, tokens)) {
        if (indent != 0) {
            reader.error("list lines begin in the first column");
            continue;
        }
        read_list_line(reader, tokens, list);
    }
    // Stops before the tests for required lines. A misspelt project line leaves the code empty,
    // and reporting "no 'project' line" on top of the real fault would mislead.
    if (errors.size() != errors_before) return false;
    const int last_line = std::max(reader.line(), 1);
    if (list.project.empty()) {
        errors.push_back({{list.file, last_line}, "no 'project' line"});
    } else if (std::none_of(list.databases.begin(), list.databases.end(),
                            [](const DatabaseEntry& e) { return e.kind == DatabaseKind::system; })) {
        errors.push_back({{list.file, last_line}, "no system database: it holds the DB elements"});
    }
    return errors.size() == errors_before;
}

bool read_database_content(std::string_view text, std::string_view file, DatabaseContent& content,
                           std::vector<SourceError>& errors) {
    return ContentReader(text, file, content, errors).read();
}

namespace {

// Limits the list of locations and also the first transaction database number, so a change here
// moves both.
constexpr std::size_t kMostLocations = 9;
constexpr std::size_t kLongestFolder = 64;

bool is_folder_name(std::string_view text) {
    // "." and ".." have to be refused by name, because the dot is one of the allowed characters.
    return !text.empty() && text.size() <= kLongestFolder && text != "." && text != ".." &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
           });
}

bool is_location_id(const Token& token) { return !token.quoted && is_word(token.text, 3) && token.text.size() == 3; }

bool known_location(const LocationList& list, std::string_view id) {
    return std::any_of(list.locations.begin(), list.locations.end(),
                       [&](const LocationEntry& entry) { return entry.id == id; });
}

// Handles one line, choosing the format by its first word. The helpers below report their own
// error, so the branches only have to stop. They index the tokens without a bounds test, so each
// branch checks the number of tokens before it calls them.
void read_location_line(LineReader& reader, const std::vector<Token>& tokens, LocationList& list) {
    const std::string& word = tokens[0].text;
    const auto number_at = [&](std::size_t index, int32_t lowest, int32_t highest) -> std::optional<int32_t> {
        const std::optional<int32_t> value = tokens[index].quoted ? std::nullopt : whole_number(tokens[index].text);
        if (!value || *value < lowest || *value > highest) {
            reader.error("'" + tokens[index].text + "' is not a number " + std::to_string(lowest) + " to " +
                         std::to_string(highest));
            return std::nullopt;
        }
        return value;
    };
    const auto location_at = [&](std::size_t index) -> bool {
        // Only locations already read are known, so the location lines must stand above the
        // primary and extract lines that use them.
        if (!is_location_id(tokens[index]) || !known_location(list, tokens[index].text)) {
            reader.error("'" + tokens[index].text + "' is no location listed before");
            return false;
        }
        return true;
    };
    const auto name_at = [&](std::size_t index) -> bool {
        if (!is_name(tokens[index]) || tokens[index].text.size() > kLongestName) {
            reader.error("'" + tokens[index].text + "' is not a DB element's name (/..., at most 120 characters)");
            return false;
        }
        return true;
    };
    if (word == "location") {
        if (tokens.size() != 4 || !tokens[3].quoted) {
            reader.error("a location line is: location <ID> <folder> \"<description>\"");
            return;
        }
        if (!is_location_id(tokens[1])) {
            reader.error("a location's identifier is three letters A to Z");
            return;
        }
        if (known_location(list, tokens[1].text)) {
            reader.error("location " + tokens[1].text + " is listed twice");
            return;
        }
        if (tokens[2].quoted || !is_folder_name(tokens[2].text)) {
            reader.error("a folder name is letters, digits, '-', '_' and '.' (at most 64, no path)");
            return;
        }
        if (std::any_of(list.locations.begin(), list.locations.end(),
                        [&](const LocationEntry& entry) { return entry.folder == tokens[2].text; })) {
            reader.error("folder " + tokens[2].text + " belongs to another location");
            return;
        }
        if (tokens[3].text.size() > kLongestName) {
            reader.error("a description longer than 120 characters");
            return;
        }
        // Tested before the append, so the ninth location is taken and the tenth refused.
        if (list.locations.size() == kMostLocations) {
            reader.error("more than 9 locations");
            return;
        }
        // Appended in file order, and that order matters: the first entry is the hub.
        list.locations.push_back({reader.line(), tokens[1].text, tokens[2].text, tokens[3].text});
    } else if (word == "transactions") {
        if (tokens.size() != 2) {
            reader.error("a transactions line is: transactions <first database number>");
            return;
        }
        // The upper limit is 8187 - 9 = 8178. Nine numbers counted up from there end at 8186,
        // below the reserved ones.
        if (const auto first = number_at(1, 1, kHighestOrdinaryDatabase - static_cast<int32_t>(kMostLocations))) {
            list.first_transaction_database = *first;
        }
    } else if (word == "primary") {
        if (tokens.size() != 3) {
            reader.error("a primary line is: primary <DB element> <ID>");
            return;
        }
        // The name is checked for its form only, as the list of databases is not at hand here. If
        // the name is faulty, the location is not looked at.
        if (name_at(1) && location_at(2)) list.primaries.push_back({reader.line(), tokens[1].text, tokens[2].text});
    } else if (word == "extract") {
        if (tokens.size() != 6) {
            reader.error("an extract line is: extract <DB element> <extract> <owner DB element> <file number> <ID>");
            return;
        }
        if (!name_at(1) || !name_at(3)) return;
        // Both numbers are read before either is tested, so two faulty numbers on one line are
        // reported together.
        const auto extract = number_at(2, 2, 8191);
        const auto file_number = number_at(4, 1, 9999);
        if (!extract || !file_number || !location_at(5)) return;
        list.extracts.push_back({reader.line(), tokens[1].text, *extract, tokens[3].text, *file_number, tokens[5].text});
    } else {
        reader.error("'" + word + "' is none of location, transactions, primary, extract");
    }
}

}  // namespace

bool read_location_list(std::string_view text, std::string_view file, LocationList& list,
                        std::vector<SourceError>& errors) {
    const std::size_t errors_before = errors.size();
    list.file = std::string(file);
    LineReader reader(text, file, errors);
    int indent = 0;
    std::vector<Token> tokens;
    while (reader.next(indent, tokens)) {
        if (indent != 0) {
            reader.error("location lines begin in the first column");
            continue;
        }
        read_location_line(reader, tokens, list);
    }
    // As with the list of databases, a faulty line ends the call here, so a location line that was
    // refused does not also bring up the complaint about too few locations.
    if (errors.size() != errors_before) return false;
    const int last_line = std::max(reader.line(), 1);
    if (list.locations.size() < 2) errors.push_back({{list.file, last_line}, "a multi-location project has two locations at least"});
    // Zero can only mean that no number was taken, since a transactions line accepts 1 and above.
    // This test and the one before it are independent, so both errors may be reported.
    if (list.first_transaction_database == 0) errors.push_back({{list.file, last_line}, "no 'transactions' line"});
    return errors.size() == errors_before;
}

std::string describe(const SourceError& error) {
    return error.place.file + ":" + std::to_string(error.place.line) + ": " + error.text;
}

}  // namespace mkproject
