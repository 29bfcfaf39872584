// The scanner over lines read through the line source and tokenised as the
// parse entry does it: the classes of the token array and the value words
// stored with them, and the errors that end a line.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

#include "database/project/files/db_module_table.h"
#include "module/sp/command_fixture.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "module/sp/line_tokens.h"
#include "module/sp/scanner.h"
#include "module/sp/token_accessors.h"
#include "support/texts.h"
#include "system/text/charset/char_modes.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

struct Token {
    int32_t token_class = 0;
    std::vector<int32_t> value;
    bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Token& token) {
    out << "{" << token.token_class << ":";
    for (const int32_t word : token.value) out << " " << word;
    return out << "}";
}

// Shorthands for the expected tokens.
Token token(int32_t token_class, std::vector<int32_t> value = {}) { return {token_class, std::move(value)}; }
Token text_token(int32_t token_class, std::string_view text) { return {token_class, words_of(text)}; }
Token word_token(std::string_view letters) {
    std::vector<int32_t> value = pack_text(letters);
    value.insert(value.begin(), static_cast<int32_t>(letters.size()));
    return {kClassWord, value};
}
const Token newline{kClassNewline, {}};

class Scanner : public CommandPathTest {
protected:
    // The tokens of the next line as the token array holds them; the rest of
    // the line is discarded after an error.
    std::vector<Token> tokens(std::string_view line) {
        queue_input_line(line);
        ci_tokenise();
        return array_tokens();
    }

    static std::vector<Token> array_tokens() {
        const CiTokenArray& array = ci_token_array();
        std::vector<Token> result;
        for (int32_t at = 1; at + kTokenHeaderWords - 1 <= array.used;) {
            const auto word = [&](int32_t k) { return array.words[static_cast<std::size_t>(at + k)]; };
            Token t{word(0), {}};
            for (int32_t k = 0; k < word(4); ++k) t.value.push_back(word(kTokenHeaderWords + k));
            result.push_back(t);
            at += kTokenHeaderWords + word(4);
        }
        if (ci_line_buffer().status != 0) CIDISC();
        return result;
    }

    int32_t status() const { return ci_line_buffer().status; }
};

TEST_F(Scanner, TokensOfEveryKindWithTheirValues) {
    const struct {
        std::string_view line;
        std::vector<Token> expected;
    } cases[] = {
        {" 3/4", {token(kClassSfract, {3, 4}), newline}},
        {"3/4", {token(kClassXfract, {3, 4}), newline}},
        {" -3/4", {token(kClassSfract, {-3, 4}), newline}},
        {"=123/456", {token(kClassReference, {123, 456}), newline}},
        {"=7", {token(kClassReference, {0, 7}), newline}},
        {"=/", {token(kClassEquals), token(kClassSlash), newline}},
        {"12:30", {token(kClassTime, {12, 30}), newline}},
        {" 12:30", {token(kClassTime, {12, 30}), newline}},
        {"ABC12", {word_token("ABC"), text_token(kClassXdigit, "12"), newline}},
        {"zone", {word_token("ZONE"), newline}},
        {" 1.5", {text_token(kClassSdigit, "1"), token(kClassXpoint), text_token(kClassXdigit, "5"), newline}},
        {" .5", {token(kClassSpoint), text_token(kClassXdigit, "5"), newline}},
        {"-.5", {token(kClassMinusPoint), text_token(kClassXdigit, "5"), newline}},
        {"+.5", {token(kClassPlusPoint), text_token(kClassXdigit, "5"), newline}},
        {" -5 +6", {text_token(kClassSdigit, "-5"), text_token(kClassSdigit, "6"), newline}},
        {"- + 5", {token(kClassMinus), token(kClassPlus), text_token(kClassSdigit, "5"), newline}},
        {" 3/X", {text_token(kClassSdigit, "3"), token(kClassSlash), word_token("X"), newline}},
        {" 3'", {text_token(kClassSfeet, "3"), newline}},
        {"3'6", {text_token(kClassXfeet, "3"), text_token(kClassXdigit, "6"), newline}},
        {"/PIPE-1 /", {text_token(kClassName, "/PIPE-1"), token(kClassSlash), newline}},
        {"(/A,/B)", {token(8), text_token(kClassName, "/A,/B)"), newline}},
        {"/*", {text_token(kClassName, "/*"), newline}},
        {"*", {token(kClassStar), newline}},
        {"'it''s' |a|", {text_token(kClassText, "it's"), text_token(kClassText, "a"), newline}},
        {"|a||b|", {text_token(kClassText, "a|b"), newline}},
        {"'A$QB'", {text_token(kClassText, "A$QB"), newline}},
        {"!!ABC !x1", {text_token(kClassGlobalVariable, "ABC"), text_token(kClassLocalVariable, "X1"), newline}},
        {"_tag1", {text_token(kClassUnderscoreName, "TAG1"), newline}},
        {"A.b2", {word_token("A"), text_token(kClassPointName, "B2"), newline}},
        {"!A.1", {text_token(kClassLocalVariable, "A"), text_token(kClassPointName, "1"), newline}},
        {".:Ab-1", {text_token(kClassPointName, ":Ab-1"), newline}},
        {",()%\"[]&", {token(7), token(8), token(9), token(11), token(16), token(25), token(26), token(76), newline}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tokens(c.line), c.expected) << c.line;
        EXPECT_EQ(status(), 0) << c.line;
        EXPECT_EQ(errors(), "") << c.line;
    }
}

TEST_F(Scanner, TheStarTextStandsForAStar) {
    CISTAR("/ZONE1");
    EXPECT_EQ(tokens("* /A*B /*"), (std::vector<Token>{text_token(kClassName, "/ZONE1"),
                                                       text_token(kClassName, "/A/ZONE1B"),
                                                       text_token(kClassName, "/*"), newline}));
    CISTAR("ZONE");
    tokens("*");
    EXPECT_EQ(status(), 2) << "a star text without its slash names nothing";
    EXPECT_NE(errors().find("Illegal character"), std::string::npos);
}

TEST_F(Scanner, ErrorsEndTheLine) {
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"3/0", "zero denominator"},
        {"A " + std::string(121, 'B'), "longer than 120 letters"},
        {"/" + std::string(120, 'N'), "element name is longer than 120"},
        {"LIST /" + std::string(1'024, 'N'), "file name is longer than 1024"},
        {"'" + std::string(257, 'T') + "'", "too long"},
        {" " + std::string(257, '7'), "too long"},
        {"=99999999999", "too long"},
        {"=12/", "Digits must follow the slash"},
        {"=12/X", "Digits must follow the slash"},
        {"!" + std::string(65, 'V'), "Variable name " + std::string(20, 'V')},
        {"_" + std::string(65, 'U'), "underscore name is longer"},
        {"A." + std::string(65, 'P'), "Member name"},
        {".:ABCDEFGHIJKL", "Unknown user-defined attribute"},
        {":NOSUCH", "Unknown user-defined attribute"},
        {"12:X", "Unknown user-defined attribute"},
        {"@", "Cursor input (@) cannot be used here"},
        {"! A", "must begin with a letter"},
    };
    for (const auto& c : cases) {
        tokens(c.line);
        EXPECT_EQ(status(), 2) << c.line;
        EXPECT_NE(errors().find(c.message), std::string::npos) << c.line;
    }
}

// The line is tokenised before a graph reads it: the command words before a
// name tell a file name, which is kept packed, from an element name.
TEST_F(Scanner, ANameWhereACommandNamesAFileIsLongerThanAnElementsName) {
    const std::string name = "/" + std::string(199, 'F');
    for (const std::string_view command : {"LIST", "LIS", "ALPHA LOG", "ALP LOG", "ALPHA REPORT", "ALPHA REP", "FILE",
                                           "FMINFO HELPFILE", "FMINFO HELPI", "PIXMAP", "PIXM /P /Q"}) {
        SCOPED_TRACE(command);
        const std::vector<Token> found = tokens(std::string(command) + " " + name + " NEW");
        ASSERT_EQ(status(), 0) << errors();
        ASSERT_GE(found.size(), 3u);
        const Token& stored = found[found.size() - 3];
        ASSERT_EQ(stored.token_class, kClassName);
        ASSERT_EQ(stored.value.size(), 1u + 50u);
        EXPECT_EQ(stored.value[0], -200);
        // Made current again, the token reads back whole.
        CISETV(kClassName, static_cast<int32_t>(stored.value.size()), stored.value);
        std::array<char, 256> field{};
        ASSERT_EQ(TKNAMT(field), 200);
        EXPECT_EQ(std::string(field.data(), 200), name);
    }
    // A star text and a macro label are names, not files; a gadget has at
    // most three pictures.
    for (const std::string& line : std::vector<std::string>{"NEW ZONE " + name, "LIST NEW " + name, "LOG " + name,
                                                            "ALPHA " + name, "HELPFILE " + name, "STAR " + name,
                                                            "LABEL " + name, "PIXMAP /P /Q /R " + name}) {
        tokens(line);
        EXPECT_EQ(status(), 2) << line;
        EXPECT_NE(errors().find("element name is longer than 120"), std::string::npos) << line;
    }
}

TEST_F(Scanner, IllegalCharactersHaveNoClass) {
    for (const int code : std::initializer_list<int>{'#', ';', '<', '>', '?', '\\', '^', '{', '}', '~', '`', 1, 9, 127, 200}) {
        tokens(std::string("A ") + static_cast<char>(code));
        EXPECT_EQ(status(), 2) << code;
        EXPECT_NE(errors().find("Illegal character"), std::string::npos) << code;
    }
}

TEST_F(Scanner, PendingEngineErrorsLetTheTokenGoOn) {
    EXPECT_EQ(tokens("!1 _2"), (std::vector<Token>{text_token(kClassLocalVariable, "1"),
                                                   text_token(kClassUnderscoreName, "2"), newline}));
    EXPECT_EQ(status(), 0);
    const std::string errors_put_out = errors();
    EXPECT_NE(errors_put_out.find("must begin with a letter"), std::string::npos) << errors_put_out;
    EXPECT_NE(errors_put_out.find("must follow the underscore"), std::string::npos) << errors_put_out;
}

TEST_F(Scanner, ATextRunsOverLines) {
    queue_input_line("'AB");
    queue_input_line("CD' X");
    ci_tokenise();
    EXPECT_EQ(array_tokens(), (std::vector<Token>{text_token(kClassText, "AB\nCD"), word_token("X"), newline}));
}

TEST_F(Scanner, CursorInputWhereTheModuleTakesIt) {
    const struct {
        char module;
        bool pending;
        std::string_view line;
        std::vector<Token> expected;  // empty: refused
        std::string message;
    } cases[] = {
        {'N', true, "@", {token(kClassCursor), newline}, ""},
        {'P', true, "@ '@'", {token(kClassCursor), text_token(kClassText, "@"), newline}, ""},
        {'N', true, "'a@b'", {}, "cannot be used inside a text"},
        {'N', false, "@", {}, "cannot be used here"},
        {'N', false, "'a@b'", {text_token(kClassText, "a@b"), newline}, ""},
        {'D', true, "@", {}, "cannot be used here"},
    };
    for (const auto& c : cases) {
        int32_t code = c.module;
        set_current_module(code);
        SCURIN(c.pending);
        const std::vector<Token> scanned = tokens(c.line);
        if (c.expected.empty()) {
            EXPECT_EQ(status(), 2) << c.module << " " << c.line;
            EXPECT_NE(errors().find(c.message), std::string::npos) << c.module << " " << c.line;
        } else {
            EXPECT_EQ(scanned, c.expected) << c.module << " " << c.line;
            EXPECT_EQ(errors(), "") << c.module << " " << c.line;
        }
    }
    SCURIN(false);
}

TEST_F(Scanner, MultibyteEditionsCarryEscapeStringsInWordsAndNames) {
    character_mode().mode = 2;
    EXPECT_EQ(tokens("AB&~xy &CD &~q &"), (std::vector<Token>{word_token("AB&~xy &CD"), word_token("&~q &"), newline}))
        << "the escape string is kept as it came";
    EXPECT_EQ(tokens("& X"), (std::vector<Token>{token(kClassAmpersand), word_token("X"), newline}));
    character_mode().mode = 0;
    EXPECT_EQ(tokens("AB&~"), (std::vector<Token>{word_token("AB"), token(kClassAmpersand)}))
        << "a single-byte edition ends the word at the ampersand";
}

// Letters and digits taken from the line in runs read as the reader gives
// them one at a time: the same tokens and values, the same errors at the
// same place in the line, with text queued ahead of the line too.
TEST_F(Scanner, RunsOfLettersAndDigitsReadAsOneCharacterAtATime) {
    struct Read {
        std::vector<Token> tokens;
        int32_t status = 0;
        std::string errors;
        std::vector<int32_t> line;
    };
    const auto read = [&](const std::string& line, std::string_view queued, bool runs) {
        ci_set_character_runs(runs);
        queue_input_line(line);
        if (!queued.empty()) CIQUEU(queued, 0);
        ci_tokenise();
        const CiLineBuffer& buffer = ci_line_buffer();
        Read r;
        r.status = buffer.status;
        r.line = {buffer.read_position, buffer.length, buffer.current_char, buffer.token_start, buffer.last_class};
        r.line.insert(r.line.end(), buffer.chars.begin(), buffer.chars.begin() + buffer.length + 1);
        r.tokens = array_tokens();
        // Each read is a line of its own: its number is left out.
        r.errors = std::regex_replace(errors(), std::regex("In line [0-9]+ "), "In line N ");
        ci_set_character_runs(true);
        return r;
    };
    const std::vector<std::string> lines{
        "zone Pipe",
        "ABC12 DEF",
        "100MM E100N200 1E3",
        "((XLEN * 2 + YLEN) / 3 GT 150)",
        std::string(120, 'W'),
        "A " + std::string(121, 'b') + " C",
        " " + std::string(256, '7') + " X",
        " " + std::string(257, '7') + " X",
        "-12345:67 3/4 12:30 =12/345",
        "AB$QCD 'it''s' !abc.DEF",
        "AB&~xy &CD &~q &",
        "LIST /" + std::string(300, 'F'),
    };
    for (const int32_t mode : {0, 2}) {
        character_mode().mode = mode;
        for (const std::string& line : lines) {
            for (const std::string_view queued : {"", "QUEUED 12 "}) {
                const Read one_at_a_time = read(line, queued, false);
                const Read runs = read(line, queued, true);
                const std::string where = std::to_string(mode) + " " + line + " " + std::string(queued);
                EXPECT_EQ(runs.tokens, one_at_a_time.tokens) << where;
                EXPECT_EQ(runs.status, one_at_a_time.status) << where;
                EXPECT_EQ(runs.errors, one_at_a_time.errors) << where;
                EXPECT_EQ(runs.line, one_at_a_time.line) << where;
            }
        }
    }
    character_mode().mode = 0;
}

TEST_F(Scanner, ATokenMadeCurrentReadsAsTheScannerLeftIt) {
    tokens("'first' SECOND");
    std::array<char, 8> field{};
    field.fill('.');
    EXPECT_EQ(TKNUMT(field), 5);
    EXPECT_EQ(text_of(field), "first...");
    EXPECT_EQ(TKWRDT(field), 6);
    EXPECT_EQ(text_of(field), "SECOND..");
}

}  // namespace
}  // namespace krv::testing
