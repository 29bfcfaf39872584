// The line syntax of the dictionary sources: tokens, quoted texts, the
// statements that open a block and the facts inside it.
#include "dictionary_reader.h"

#include <charconv>
#include <map>
#include <utility>

#include "system/text/name_codes.h"

namespace dictc {
namespace {

// Compared with whole tokens, and split() leaves the quotes on a token, so a quoted "authored" is
// an ordinary text and does not set the marker.
constexpr std::string_view kAuthored = "authored";

// The carriage return counts as a blank because std::getline removes just the newline; without it,
// the last word of a line with CRLF endings would carry a stray character and fail its checks.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The tokens of a line: runs of characters between blanks, where a quoted
// text (which may hold blanks) is part of its token; the comment is dropped.
struct Tokens {
    // Quotes and backslashes stay in the words as written; unquote() removes them where a
    // statement calls for a text.
    std::vector<std::string> words;
    bool authored = false;
    // When not empty, the line could not be split and the words gathered so far are not to be
    // used.
    std::string error;
};

// Scans the line once with two flags, in_token and in_quotes. A quote may open in the middle of a
// token, so x="a b" stays one word, and text straight after a closing quote still belongs to the
// same token.
Tokens split(std::string_view text) {
    Tokens tokens;
    std::string current;
    bool in_token = false;
    bool in_quotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Plain char may be signed, which would turn bytes above 127 into negative numbers; the
        // cast keeps the range test and the code in the message within 0 to 255.
        const auto code = static_cast<unsigned char>(c);
        // Tested before blanks and '#', so both are plain text inside quotes. A tab separates
        // words outside quotes, but within them it is refused as code 9.
        if (in_quotes) {
            if (code < 32 || code > 126) {
                tokens.error = "a quoted text holds a character that is not printable ASCII (code " +
                               std::to_string(code) + ")";
                return tokens;
            }
            current.push_back(c);
            if (c == '\\' && i + 1 < text.size()) current.push_back(text[++i]);
            else if (c == '"') in_quotes = false;
            continue;
        }
        // A '#' ends a word even with no blank before it: "size 4#note" gives the words size and
        // 4.
        if (is_blank(c) || c == '#') {
            if (in_token) tokens.words.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is gathered.
            current.clear();
            in_token = false;
            if (c == '#') break;
            continue;
        }
        if (code < 32 || code > 126) {
            tokens.error = "the line holds a character that is not printable ASCII (code " + std::to_string(code) + ")";
            return tokens;
        }
        in_token = true;
        current.push_back(c);
        if (c == '"') in_quotes = true;
    }
    // Quotes do not run on to the next line. A closing quote with a backslash before it counts as
    // text, so such a line ends up here too.
    if (in_quotes) {
        tokens.error = "a quoted text has no closing quote";
        return tokens;
    }
    if (in_token) tokens.words.push_back(std::move(current));
    // The marker may follow any fact; it is a note for the reader of the source.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < tokens.words.size(); ++i) {
        // The first word is left alone, so a line that begins with "authored" is handled as a
        // statement or fact of that name. Elsewhere the marker is taken out, and the handlers'
        // word counts need not allow for it: "size 4 authored" arrives as two words.
        if (i > 0 && tokens.words[i] == kAuthored) tokens.authored = true;
        else kept.push_back(std::move(tokens.words[i]));
    }
    tokens.words = std::move(kept);
    return tokens;
}

// Takes the whole text or nothing: "12" and "-3" give numbers, while "12x", "+3", an empty text
// and a value beyond 32 bits give nullopt. Negative numbers pass, so callers that need a lower
// limit test for it themselves.
std::optional<int32_t> whole_number(std::string_view text) {
    int32_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// 1 to 16 characters, a lower-case letter first and then lower-case letters or digits. The empty
// test comes first because front() needs a character.
bool valid_file_name(std::string_view name) {
    if (name.empty() || name.size() > 16 || name.front() < 'a' || name.front() > 'z') return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// A line-by-line state machine for one source. line() splits the text and, by its first character,
// hands it to statement() or fact(). A statement adds an item to the dictionary and sets block_;
// the facts after it change the last item of that kind, found through back(). Problems are
// appended to the errors with their place and reading goes on, so one pass can report many of
// them.
class Reader {
public:
    Reader(Dictionary& dictionary, std::vector<SourceError>& errors, std::string file)
        : dictionary_(dictionary), errors_(errors), file_(std::move(file)) {}

    void line(int number, std::string_view text) {
        line_ = number;
        Tokens tokens = split(text);
        if (!tokens.error.empty()) {
            error(tokens.error);
            return;
        }
        // Empty lines and lines with just a comment leave the open block as it is, so they may
        // stand between a statement and its facts.
        if (tokens.words.empty()) return;
        words_ = std::move(tokens.words);
        authored_ = tokens.authored;
        // At least one word was found, so the text is not empty and front() is valid. The
        // indentation alone decides: a blank first character makes a fact, whatever the word is.
        if (is_blank(text.front())) fact();
        else statement();
    }

private:
    // The dbtype state also stands for banner, word, property and pair: the statement was
    // accepted, but no facts may follow it. The refused state silences the facts below a statement
    // that was reported, so one mistake does not bring an error for each line under it.
    enum class Block { none, dbtype, attribute, noun, keys, refused };

    Place here() const { return {file_, line_}; }
    void error(std::string text) { errors_.push_back({here(), std::move(text)}); }

    // ---- statements that open a block ----

    void statement() {
        // Repeats are counted within one block; without this, a "type" in the second attribute
        // would be reported as given again.
        facts_.clear();
        block_ = Block::refused;
        const std::string& keyword = words_.front();
        // Kept as a copy because words_ is replaced by the next line, while fact() still needs the
        // keyword for its message.
        statement_ = keyword;
        if (keyword == "dbtype") dbtype();
        else if (keyword == "attribute") item(Block::attribute);
        else if (keyword == "noun") item(Block::noun);
        else if (keyword == "banner") banner();
        else if (keyword == "word") words();
        else if (keyword == "property") property();
        else if (keyword == "keys") keys();
        else if (keyword == "pair") pair();
        else error("unknown statement '" + keyword +
                   "' (expected dbtype, attribute, noun, banner, word, property, keys or pair)");
    }

    void banner() {
        // The dictionary outlives this reader, so the earlier banner may come from another source;
        // that is why the message names its file as well as its line. The first banner is kept.
        if (dictionary_.banner) {
            error("the banner is given again (first at " + dictionary_.banner->place.file + ":" +
                  std::to_string(dictionary_.banner->place.line) + ")");
            return;
        }
        // The keyword and four texts make five words.
        if (words_.size() != 5) {
            error("the banner takes four quoted texts");
            return;
        }
        Banner banner{{}, here()};
        for (std::size_t i = 1; i < words_.size(); ++i) {
            const auto text = unquote(words_[i]);
            if (!text) {
                error("the banner takes four quoted texts");
                return;
            }
            banner.texts.push_back(*text);
        }
        // Stored once all four texts have been unquoted, so a faulty banner leaves the dictionary
        // without one and a later correct banner is not taken for a repeat.
        dictionary_.banner = std::move(banner);
        block_ = Block::dbtype;
    }

    void words() {
        if (words_.size() < 2) {
            error("'word' needs one or more names");
            return;
        }
        // Names go in one at a time: with a bad third name, the first two have already been added
        // when the error is reported.
        for (std::size_t i = 1; i < words_.size(); ++i) {
            auto name = name_argument(i);
            if (!name) return;
            dictionary_.words.push_back(std::move(*name));
        }
        block_ = Block::dbtype;
    }

    void property() {
        static const std::map<std::string, PropertyKind, std::less<>> kinds = {
            {"logical", PropertyKind::logical},
            {"real", PropertyKind::real},
            {"integer", PropertyKind::integer},
            {"word", PropertyKind::word},
            {"text", PropertyKind::text},
            {"logical-array", PropertyKind::logical_array},
            {"real-array", PropertyKind::real_array},
            {"integer-array", PropertyKind::integer_array},
            {"word-array", PropertyKind::word_array},
            {"text-array", PropertyKind::text_array}};
        // Four words without a default, six with one: "property noun ABC real default 1.5". The
        // default is a single token.
        if (words_.size() != 4 && !(words_.size() == 6 && words_[4] == "default")) {
            error("expected property attribute|noun <NAME> <kind> [default <value>]");
            return;
        }
        Property property;
        property.place = here();
        if (words_[1] != "attribute" && words_[1] != "noun") {
            error("a property belongs to 'attribute' or 'noun', not '" + words_[1] + "'");
            return;
        }
        property.family = words_[1] == "attribute" ? Family::attribute : Family::noun;
        if (!valid_name(words_[2])) {
            error("the name '" + words_[2] + "' is not 1 to 6 letters A to Z");
            return;
        }
        property.name = words_[2];
        const auto kind = kinds.find(words_[3]);
        if (kind == kinds.end()) {
            error("unknown property kind '" + words_[3] +
                  "' (expected logical, real, integer, word, text or one of them with -array)");
            return;
        }
        property.kind = kind->second;
        // Kept as written, quotes included; whether it suits the kind is not looked at here.
        if (words_.size() == 6) property.default_value = words_[5];
        dictionary_.properties.push_back(std::move(property));
        block_ = Block::dbtype;
    }

    void keys() {
        if (words_.size() != 3 || !valid_name(words_[1])) {
            error("expected keys <SELECTOR> <table number>");
            return;
        }
        const auto number = whole_number(words_[2]);
        if (!number || *number < 1) {
            error("the table number must be a whole number from 1 on");
            return;
        }
        // The table starts with no keys; the indented lines below fill it through key_fact(). It
        // has to be the last table while its block is open, since fact() reaches it with back().
        dictionary_.key_tables.push_back({words_[1], *number, {}, here()});
        block_ = Block::keys;
    }

    void pair() {
        if (words_.size() != 5) {
            error("expected pair <TYPE> <ATTRIBUTE> <PARTNER> <BACK ATTRIBUTE>");
            return;
        }
        ConnectionPair pair;
        pair.place = here();
        for (std::size_t i = 1; i < words_.size(); ++i) {
            auto name = name_argument(i);
            // The position picks the field: words 1 to 4 are type, attribute, partner and back.
            // The pair is added after the loop, so a bad name leaves no half-filled pair behind.
            if (!name) return;
            (i == 1 ? pair.type : i == 2 ? pair.attribute : i == 3 ? pair.partner : pair.back) = std::move(*name);
        }
        dictionary_.connection_pairs.push_back(std::move(pair));
        block_ = Block::dbtype;
    }

    // Reads the number and then clause and value in twos, in any order, as in: dbtype 3 word ABC
    // title "Some text" file abc version 2. The clauses are gathered first and checked afterwards,
    // and the type is added at the very end, so a refused statement adds nothing.
    void dbtype() {
        DbType type;
        type.place = here();
        type.authored = authored_;
        if (words_.size() < 2 || !whole_number(words_[1])) {
            error("expected the type's number after dbtype");
            return;
        }
        type.number = *whole_number(words_[1]);
        std::map<std::string, std::string> clauses;
        for (std::size_t i = 2; i < words_.size(); i += 2) {
            const std::string& clause = words_[i];
            if (clause != "word" && clause != "title" && clause != "file" && clause != "version") {
                error("unknown dbtype clause '" + clause + "' (expected word, title, file or version)");
                return;
            }
            // With an odd number of words after the type's number, the last clause has no partner;
            // the test keeps the read of words_[i + 1] inside the list.
            if (i + 1 >= words_.size()) {
                error("the dbtype clause '" + clause + "' has no value");
                return;
            }
            // emplace() does not overwrite, and its second result is false when the clause is
            // already there, which is how a repeat is noticed.
            if (!clauses.emplace(clause, words_[i + 1]).second) {
                error("the dbtype clause '" + clause + "' is given twice");
                return;
            }
        }
        // After this loop all four clauses exist, so the clauses[...] lookups below find given
        // values and do not create empty ones.
        for (const char* needed : {"word", "title", "file", "version"}) {
            if (!clauses.count(needed)) {
                error(std::string("the dbtype has no ") + needed);
                return;
            }
        }
        type.word = clauses["word"];
        if (!valid_name(type.word)) {
            error("the type word '" + type.word + "' is not 1 to 6 letters A to Z");
            return;
        }
        // Packed after valid_name() has accepted the word, so pack_name() gets 1 to 6 letters A to
        // Z.
        type.code = krv::pack_name(type.word);
        const auto title = unquote(clauses["title"]);
        if (!title) {
            error("the dbtype's title must be a quoted text");
            return;
        }
        type.title = *title;
        type.file = clauses["file"];
        if (!valid_file_name(type.file)) {
            error("the file name '" + type.file + "' is not 1 to 16 lower-case letters and digits, from a letter on");
            return;
        }
        const auto version = whole_number(clauses["version"]);
        if (!version || *version < 1) {
            error("the version must be a whole number from 1 on");
            return;
        }
        type.version = *version;
        dictionary_.dbtypes.push_back(std::move(type));
        block_ = Block::dbtype;
    }

    // Shared by attribute and noun, which have the same form. A name used twice is not noticed
    // here; each statement adds its own item.
    void item(Block kind) {
        const std::string& keyword = words_.front();
        if (words_.size() != 2) {
            error("expected one name after " + keyword);
            return;
        }
        const std::string& name = words_[1];
        if (!valid_name(name)) {
            error("the name '" + name + "' is not 1 to 6 letters A to Z");
            return;
        }
        if (kind == Block::attribute) {
            Attribute attribute;
            attribute.name = name;
            attribute.place = here();
            dictionary_.attributes.push_back(std::move(attribute));
        } else {
            Noun noun;
            noun.name = name;
            noun.place = here();
            dictionary_.nouns.push_back(std::move(noun));
        }
        // Set after the item was added: fact() calls back() on the list that block_ names, which
        // needs a last element, and that element is the one just opened.
        block_ = kind;
    }

    // ---- facts inside a block ----

    void fact() {
        switch (block_) {
            case Block::none: error("an indented fact follows no dbtype, attribute or noun"); return;
            case Block::refused: return;  // the refused statement was reported
            case Block::dbtype: error("a " + statement_ + " has no further facts"); return;
            case Block::attribute: attribute_fact(dictionary_.attributes.back()); return;
            case Block::noun: noun_fact(dictionary_.nouns.back()); return;
            case Block::keys: key_fact(dictionary_.key_tables.back()); return;
        }
    }

    // A line of a key table: names only.
    void key_fact(KeyTable& table) {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            auto name = name_argument(i);
            if (!name) return;
            table.keys.push_back(std::move(*name));
        }
    }

    // False, with the error given, when the fact was stated before in the block.
    bool first_time(const std::string& fact) {
        const auto [first, fresh] = facts_.emplace(fact, line_);
        if (!fresh) error("'" + fact + "' is given again (first at line " + std::to_string(first->second) + ")");
        return fresh;
    }

    bool no_arguments() {
        if (words_.size() == 1) return true;
        error("'" + words_.front() + "' takes no value");
        return false;
    }

    // Zero is accepted, negative numbers are not. Callers with a higher minimum test it
    // afterwards, as table() does for entries and key.
    std::optional<int32_t> count_argument(std::size_t index, const char* what) {
        if (index >= words_.size()) {
            error(std::string("expected ") + what + " as a whole number");
            return std::nullopt;
        }
        const auto value = whole_number(words_[index]);
        if (!value || *value < 0) {
            error(std::string("expected ") + what + " as a whole number, not '" + words_[index] + "'");
            return std::nullopt;
        }
        return value;
    }

    // Reports the bad name itself, so callers just stop on nullopt. The index is not checked here:
    // callers must have made sure the word exists.
    std::optional<NameUse> name_argument(std::size_t index) {
        if (!valid_name(words_[index])) {
            error("the name '" + words_[index] + "' is not 1 to 6 letters A to Z");
            return std::nullopt;
        }
        return NameUse{words_[index], here()};
    }

    // none | any | names...
    void noun_list(NounList& list) {
        if (words_.size() < 2) {
            error("'" + words_.front() + "' needs none, any or element types");
            return;
        }
        list.place = here();
        // The two keywords count when they stand alone. In a longer list they are read as names
        // and refused, because names are upper-case: "owners any ABC" reports 'any'.
        if (words_.size() == 2 && (words_[1] == "none" || words_[1] == "any")) {
            list.kind = words_[1] == "none" ? NounList::Kind::none : NounList::Kind::any;
            return;
        }
        // Gathered apart from the list, so a bad name leaves its kind and names as they were.
        std::vector<NameUse> names;
        for (std::size_t i = 1; i < words_.size(); ++i) {
            auto name = name_argument(i);
            if (!name) return;
            names.push_back(std::move(*name));
        }
        list.kind = NounList::Kind::listed;
        list.names = std::move(names);
    }

    void attribute_fact(Attribute& attribute) {
        const std::string& fact = words_.front();
        if (fact == "type" || fact == "shown") {
            if (!first_time(fact)) return;
            static const std::map<std::string, ValueType, std::less<>> types = {
                {"integer", ValueType::integer},     {"real", ValueType::real},
                {"logical", ValueType::logical},     {"text", ValueType::text},
                {"reference", ValueType::reference}, {"word", ValueType::word},
                {"position", ValueType::position},   {"direction", ValueType::direction},
                {"orientation", ValueType::orientation}};
            // With a missing or extra word the lookup is skipped and treated as not found, so one
            // message covers a wrong count and an unknown type.
            const auto found = words_.size() == 2 ? types.find(words_[1]) : types.end();
            if (found == types.end()) {
                error("expected one type: integer, real, logical, text, reference, word, position, direction or "
                      "orientation");
                return;
            }
            (fact == "type" ? attribute.type : attribute.shown) = found->second;
        } else if (fact == "size") {
            if (!first_time(fact)) return;
            const auto size = count_argument(1, "the size");
            if (!size) return;
            if (words_.size() > 2) {
                error("'size' takes one number");
                return;
            }
            attribute.size = *size;
            attribute.size_place = here();
        } else if (fact == "table") {
            if (first_time(fact)) table(attribute);
        } else if (fact == "targets") {
            if (!first_time(fact)) return;
            if (words_.size() < 2) {
                error("'targets' needs any or element types");
                return;
            }
            attribute.targets_given = true;
            attribute.targets_place = here();
            // Returns before any_target is touched; a complete list of names is what sets it to
            // false, while targets_given is set in both cases.
            if (words_.size() == 2 && words_[1] == "any") return;
            for (std::size_t i = 1; i < words_.size(); ++i) {
                auto name = name_argument(i);
                if (!name) return;
                attribute.targets.push_back(std::move(*name));
            }
            attribute.any_target = false;
        } else if (fact == "noclaim") {
            // The order of the two calls matters: a repeated fact stops at the first, so a line
            // gives at most one error.
            if (first_time(fact) && no_arguments()) attribute.noclaim = true;
        } else if (fact == "pseudo") {
            if (!first_time(fact) || !no_arguments()) return;
            attribute.facts.pseudo = true;
            attribute.facts.pseudo_place = here();
        } else if (!dictionary_fact(attribute.facts)) {
            error("unknown attribute fact '" + fact +
                  "' (expected type, shown, size, table, targets, noclaim, pseudo, names, syno or set)");
        }
    }

    // Reads the kind and then its clauses. For example, "table integer entries 10 key 2 data 3"
    // sets entries to 10, key to 2 and data to 3, and "table reference key 2" is refused because
    // key belongs to integer tables.
    void table(Attribute& attribute) {
        if (words_.size() < 2) {
            error("'table' needs its kind: name, integer or reference");
            return;
        }
        const std::string& kind = words_[1];
        // Serves as a set of the clauses met; the number stored is not used. It also lets the
        // integer case tell a missing clause from one given as 0.
        std::map<std::string, int> seen;
        for (std::size_t i = 2; i < words_.size(); ++i) {
            const std::string& word = words_[i];
            const bool numbered = word == "entries" || word == "key" || word == "data";
            // split goes with each kind, keyed with name tables, the three counts with integer
            // tables, and data also with reference tables.
            const bool allowed = word == "split" || (kind == "name" && word == "keyed") ||
                                 (kind == "integer" && numbered) || (kind == "reference" && word == "data");
            if (!allowed) {
                error("'" + word + "' is not a clause of a " + kind + " table");
                return;
            }
            if (!seen.emplace(word, 0).second) {
                error("the table clause '" + word + "' is given twice");
                return;
            }
            if (word == "split") attribute.split = true;
            if (word == "keyed") attribute.keyed = true;
            if (numbered) {
                // ++i steps over the count, so the loop goes on with the next clause. A clause at
                // the end of the line gives an index past the list, which count_argument()
                // reports.
                const auto value = count_argument(++i, ("the " + word + " count").c_str());
                if (!value) return;
                (word == "entries" ? attribute.entries : word == "key" ? attribute.key : attribute.data) = *value;
            }
        }
        if (kind == "name") attribute.table = TableKind::name;
        else if (kind == "reference") attribute.table = TableKind::reference;
        else if (kind == "integer") {
            // data may be left out; entries and key may not, and both must be at least 1.
            if (!seen.count("entries") || !seen.count("key")) {
                error("an integer table needs 'entries' and 'key'");
                return;
            }
            if (attribute.entries < 1 || attribute.key < 1) {
                error("an integer table needs at least one entry of at least one key word");
                return;
            }
            attribute.table = TableKind::integer;
        } else {
            error("unknown table kind '" + kind + "' (expected name, integer or reference)");
            return;
        }
        attribute.table_place = here();
    }

    void noun_fact(Noun& noun) {
        const std::string& fact = words_.front();
        if (fact == "dbtypes") {
            if (!first_time(fact)) return;
            if (words_.size() < 2) {
                error("'dbtypes' needs the numbers of one or more database types");
                return;
            }
            for (std::size_t i = 1; i < words_.size(); ++i) {
                const auto number = whole_number(words_[i]);
                if (!number) {
                    error("expected a database type's number, not '" + words_[i] + "'");
                    return;
                }
                noun.dbtypes.push_back(*number);
            }
            noun.dbtypes_place = here();
        } else if (fact == "primary") {
            if (first_time(fact) && no_arguments()) noun.primary = true;
        } else if (fact == "members-owned" || fact == "members-free") {
            // Both words share one key, since they set the same field: members-free after
            // members-owned in a block is a repeat, not an override.
            if (!first_time("members-owned or members-free") || !no_arguments()) return;
            noun.members_word = fact == "members-owned" ? 1 : 2;
        } else if (fact == "own-page") {
            if (first_time(fact) && no_arguments()) noun.own_page = true;
        } else if (fact == "hardtype") {
            if (!first_time(fact)) return;
            if (words_.size() != 2) {
                error("'hardtype' takes one element type");
                return;
            }
            // A bad name has been reported by name_argument() and comes back as nullopt, so no
            // type is stored.
            noun.hardtype = name_argument(1);
        } else if (fact == "owners") {
            if (first_time(fact)) noun_list(noun.owners);
        } else if (fact == "members") {
            if (first_time(fact)) noun_list(noun.members);
        } else if (fact == "fixed" || fact == "dynamic") {
            // These may be given on several lines of a block; each line adds to the same list.
            settings(fact == "fixed" ? noun.fixed : noun.dynamic);
        } else if (!dictionary_fact(noun.facts)) {
            error("unknown noun fact '" + fact +
                  "' (expected dbtypes, primary, members-owned, members-free, own-page, hardtype, owners, members, "
                  "fixed, dynamic, names, syno or set)");
        }
    }

    // The facts that attribute and noun blocks share: names, syno, set. False
    // when the fact is none of them.
    bool dictionary_fact(DictionaryFacts& facts) {
        const std::string& fact = words_.front();
        if (fact == "names") {
            if (words_.size() < 2) error("'names' needs one or more name texts");
            for (std::size_t i = 1; i < words_.size(); ++i) {
                const std::string& word = words_[i];
                const std::size_t slash = word.find('/');
                // Without a slash, find() gives npos and substr(0, npos) takes the whole word,
                // with a minimum of 0 to say that none was given.
                NameText name{word.substr(0, slash), 0, here()};
                if (slash != std::string::npos) {
                    const auto minimum = whole_number(std::string_view(word).substr(slash + 1));
                    // "ABCDE/3" gives the text ABCDE with minimum 3; "ABC/4" is refused because 4
                    // exceeds the three characters. A slash with no text before it fails as well,
                    // as no number lies between 1 and 0.
                    if (!minimum || *minimum < 1 || *minimum > static_cast<int32_t>(name.text.size())) {
                        error("the minimum length in '" + word + "' is not 1 to the text's length");
                        return true;
                    }
                    name.minimum = *minimum;
                }
                facts.names.push_back(std::move(name));
            }
        } else if (fact == "syno") {
            if (!first_time(fact)) return true;
            if (words_.size() != 2) {
                error("'syno' takes one name");
                return true;
            }
            facts.synonym = name_argument(1);
        } else if (fact == "set") {
            if (words_.size() < 2) error("'set' needs one or more PROPERTY=value");
            for (std::size_t i = 1; i < words_.size(); ++i) {
                // A copy, because an array value is put together in it and words_ should stay as
                // read.
                std::string word = words_[i];
                const std::size_t equals = word.find('=');
                // Needs something on both sides of the first '='. That also makes sure word[equals
                // + 1] below is a character of the value. Later '=' signs belong to the value.
                if (equals == std::string::npos || equals == 0 || equals + 1 == word.size()) {
                    error("expected PROPERTY=value, not '" + word + "'");
                    return true;
                }
                // An array value runs from "(" to the word that ends with ")".
                if (word[equals + 1] == '(') {
                    while (word.back() != ')' && i + 1 < words_.size()) word += " " + words_[++i];
                    if (word.back() != ')') {
                        error("the array value of '" + word.substr(0, equals) + "' has no closing ')'");
                        return true;
                    }
                }
                facts.settings.push_back({word.substr(0, equals), word.substr(equals + 1), here()});
            }
        } else {
            return false;
        }
        return true;
    }

    // NAME or NAME=value, one or more.
    void settings(std::vector<Setting>& list) {
        if (words_.size() < 2) {
            error("'" + words_.front() + "' needs one or more attributes");
            return;
        }
        for (std::size_t i = 1; i < words_.size(); ++i) {
            const std::string& word = words_[i];
            const std::size_t equals = word.find('=');
            Setting setting;
            setting.attribute = word.substr(0, equals);
            setting.place = here();
            if (!valid_name(setting.attribute)) {
                error("the name '" + setting.attribute + "' is not 1 to 6 letters A to Z");
                return;
            }
            // NAME alone leaves the value unset, which differs from NAME=, where an empty value is
            // assigned.
            if (equals != std::string::npos) setting.value = word.substr(equals + 1);
            list.push_back(std::move(setting));
        }
    }

    Dictionary& dictionary_;
    std::vector<SourceError>& errors_;
    std::string file_;
    int line_ = 0;
    std::vector<std::string> words_;
    // Read by dbtype() alone; for other statements and facts the marker is accepted and has no
    // effect.
    bool authored_ = false;
    Block block_ = Block::none;
    std::string statement_;
    std::map<std::string, int> facts_;  // facts of the open block, with their lines
};

}  // namespace

bool valid_name(std::string_view name) {
    if (name.empty() || name.size() > 6) return false;
    for (char c : name) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// Undoes the quoting that split() kept. The quotes must enclose the whole token, so x="a" gives
// nullopt, as does "a""b" with its bare quotes inside. An empty text "" is valid and gives an
// empty string, which callers must tell apart from nullopt.
std::optional<std::string> unquote(std::string_view token) {
    if (token.size() < 2 || token.front() != '"' || token.back() != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        char c = token[i];
        if (c == '\\') {
            // In the five characters "ab\" the backslash is at index 3 and 3 + 2 reaches the size,
            // so the last quote belongs to the escape and nothing closes the text.
            if (i + 2 >= token.size()) return std::nullopt;  // the closing quote is escaped
            c = token[++i];
            // Other escapes, such as \n, are refused, not passed through.
            if (c != '"' && c != '\\') return std::nullopt;
        } else if (c == '"') {
            return std::nullopt;
        }
        text.push_back(c);
    }
    return text;
}

void read_dictionary(std::istream& in, const std::string& file, Dictionary& dictionary,
                     std::vector<SourceError>& errors) {
    // A new reader for each source, so an open block does not carry over into the next one and
    // line numbers start at 1 again. The dictionary and the errors are the caller's and build up
    // over several calls.
    Reader reader(dictionary, errors, file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) reader.line(++number, text);
}

}  // namespace dictc
