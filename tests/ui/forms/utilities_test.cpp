// The forms utilities: names, arrays into elements, list texts, justified
// lines, counted runs, cursor names, colour indices and text-pane points.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "platform/kandor/kandor.h"
#include "support/forms_fixture.h"
#include "support/temp_dir.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv::testing {
namespace {

// Gives the tests temporary elements and reads their contents back as whole lists, so that both
// the number of values and their order are compared.
class FormsUtilities : public FormsStoreTest {
protected:
    // The element has one integer word, which the paragraph routines read as the line width.
    static int32_t element_of_width(int32_t width) {
        int32_t element = 0;
        FCRTMP(1, 0, element);
        HPUTI1(element, 1, width);
        return element;
    }
    static std::vector<std::string> strings(int32_t element) {
        std::vector<std::string> all;
        for (int32_t i = 1; i <= HQLNSA(element); ++i) all.push_back(string_of(element, i));
        return all;
    }
    static std::vector<int32_t> words(int32_t element) {
        std::vector<int32_t> all(static_cast<std::size_t>(HQLNIR(element)));
        // An element without words gives an empty list, and there is nothing to fetch for it.
        if (!all.empty()) HGETIA(element, 1, all, narrow<int32_t>(all.size()));
        return all;
    }
};

TEST_F(FormsUtilities, FormsNamesAreCheckedForLengthAndCharacters) {
    struct Case {
        std::string name;
        int32_t message;  // of module 61; 0: valid
    };
    // The limit is 64 characters. Length is checked before the characters: 65 underscores give
    // message 100, not 101. Letters outside the plain alphabet are refused like the underscore and
    // the blank.
    const Case cases[] = {
        {"", 615},         {std::string(65, 'A'), 100}, {"A_B", 101}, {"a b", 101},
        {"Abc9", 0},       {std::string(64, 'z'), 0},   {"ÄB", 101},  {std::string(65, '_'), 100},
    };
    for (const Case& c : cases) {
        const int32_t error = forms_name_error(c.name);
        if (c.message == 0) {
            EXPECT_EQ(error, 0) << c.name;
            continue;
        }
        ASSERT_NE(error, 0) << c.name;
        int32_t module = 0;
        int32_t number = 0;
        // Splits the error into the module and the message number within it.
        ZEKQER(error, module, number);
        EXPECT_EQ(module, 61) << c.name;
        EXPECT_EQ(number, c.message) << c.name;
    }
    const std::vector<int32_t> codes = {'A', '_', 'B', 'C'};
    int32_t error = -1;
    // The name comes as one character code per word. A length of 2 covers "A_" and fails on the
    // underscore, while a length of 1 covers only the valid "A".
    FCHNAM(2, codes, error);
    ASSERT_NE(error, 0);
    // Empties the collected output first, so that the text below is this error's alone.
    reported_lines();
    zek_write_error(error);
    const std::string text = reported_lines();
    EXPECT_NE(text.find("The name A_ may hold only"), std::string::npos) << text;
    FCHNAM(1, codes, error);
    EXPECT_EQ(error, 0) << "only the given length is checked";
}

TEST_F(FormsUtilities, FileNamesLoseOrGainTheirLeadingSlash) {
    std::array<char, 8> out{};
    int32_t length = 0;
    // The result is padded with blanks to the size of the buffer, and the length counts only the
    // name itself.
    UCNFNM("/abc", out, length);
    EXPECT_EQ(std::string_view(out.data(), 8), "abc     ");
    EXPECT_EQ(length, 3);
    UCNFNM("abc", out, length);
    EXPECT_EQ(length, 3);
    UUCFNM("abc", out, length);
    EXPECT_EQ(std::string_view(out.data(), 8), "/abc    ");
    EXPECT_EQ(length, 4);
    // With its slash the name has 11 characters. It is cut to the 8 that fit, and the length
    // reports the cut name.
    UUCFNM("abcdefghij", out, length);
    EXPECT_EQ(std::string_view(out.data(), 8), "/abcdefg");
    EXPECT_EQ(length, 8);
}

TEST_F(FormsUtilities, FilesAreSoughtWithoutTheirLeadingSlashFirst) {
    const TempDir dir;
    // Declared after the folder it enters, so it is destroyed before that folder's own object.
    const WorkingFolder here(dir.path());
    write_whole_file(dir.path() / "plain.txt", "x");
    std::array<char, 512> path{};
    int32_t length = -1;
    // The file lies in the working folder, so the name without its slash is found and returned in
    // that form.
    EXPECT_TRUE(FCNFSP("/plain.txt", path, length));
    EXPECT_EQ(std::string_view(path.data(), static_cast<std::size_t>(length)), "plain.txt");
    // Without its slash a full path leads nowhere from here, so the search falls back on the name
    // as given.
    EXPECT_TRUE(FCNFSP(dir.file("plain.txt"), path, length)) << "then the name as given";
    EXPECT_EQ(std::string_view(path.data(), static_cast<std::size_t>(length)), dir.file("plain.txt"));
    EXPECT_FALSE(FCNFSP("/missing.txt", path, length));
    EXPECT_EQ(length, 0);
}

TEST_F(FormsUtilities, ArraysAppendTheirValuesByTheRequestedType) {
    ZEKLocalVariableStore& store = zek_current_store();
    // Tokens of the arrays made below, kept so that they can be released at the end.
    std::vector<int32_t> held;
    // The elements at indices 1, 1 + step, 1 + 2 step, ...
    const auto array_of = [&](const std::vector<ZEKVariable*>& elements, int32_t step = 1) {
        ZEKVariable* array = store.CreateVariable("", "ARRAY", true);
        held.push_back(array->token());
        int32_t index = 1;
        for (ZEKVariable* element : elements) {
            store.setScopeGlobal(element->token());
            array->insertAt(index, element);
            // A step of 2 fills indices 1 and 3 and leaves a gap at 2.
            index += step;
        }
        return array->token();
    };
    const auto real = [&](double value) {
        ZEKVariable* v = store.CreateVariable("", "REAL", false);
        v->setReal(value);
        return v;
    };
    const auto text = [&](const std::string& value) {
        ZEKVariable* v = store.CreateVariable("", "STRING", false);
        v->setValue(value);
        return v;
    };

    int32_t element = 0;
    FCRTMP(0, 0, element);
    // Reals are cut toward zero: 2.7 becomes 2 and -2.7 becomes -2, where rounding would give 3
    // and -3.
    EXPECT_TRUE(FCHARH(array_of({real(2.7), real(-2.7)}), "INTEGER", false, element));
    EXPECT_EQ(words(element), (std::vector<int32_t>{2, -2}));

    FCRTMP(0, 0, element);
    // Trailing blanks in the type name do not matter.
    EXPECT_TRUE(FCHARH(array_of({text("one"), text("two")}), "STRING  ", false, element));
    EXPECT_EQ(strings(element), (std::vector<std::string>{"one", "two"}));

    FCRTMP(0, 0, element);
    EXPECT_TRUE(FCHARH(array_of({real(1.5)}), "REAL", false, element));
    ASSERT_EQ(HQLNIR(element), 1);
    EXPECT_EQ(HGETRF(element, 1), 1.5F);

    FCRTMP(0, 0, element);
    // The conversion stops at the text. 1.0 is already appended and stays, and 3.0 is not reached,
    // so a caller that gets false may hold a partly filled element.
    EXPECT_FALSE(FCHARH(array_of({real(1.0), text("x"), real(3.0)}), "REAL", false, element));
    EXPECT_EQ(HQLNIR(element), 1) << "the values before the refused one stay";

    // An array with gaps is refused unless strict; strict takes its set elements.
    const int32_t gaps = array_of({real(4.0), real(5.0)}, 2);
    FCRTMP(0, 0, element);
    // The gap is noticed before anything is appended, unlike a value of the wrong type.
    EXPECT_FALSE(FCHARH(gaps, "INTEGER", false, element));
    EXPECT_EQ(HQLNIR(element), 0);
    EXPECT_TRUE(FCHARH(gaps, "INTEGER", true, element));
    EXPECT_EQ(words(element), (std::vector<int32_t>{4, 5}));

    for (const int32_t token : held) store.releaseToken(token);
}

TEST_F(FormsUtilities, ColumnsOfAListTextArePartedBySeparators) {
    struct Case {
        int32_t column;
        bool found;
        int32_t start;
        int32_t end;
    };
    // Positions count from 1 and include both ends. In "a||bb||c" the separators take 2 to 3 and 6
    // to 7, which leaves "bb" at 4 to 5 and "c" at 8. A column that does not exist sets both ends
    // to 0.
    const Case cases[] = {{1, true, 1, 1}, {2, true, 4, 5}, {3, true, 8, 8}, {4, false, 0, 0}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        int32_t start = -1;
        int32_t end = -1;
        EXPECT_EQ(FZCLMW("a||bb||c", "||", c.column, start, end), c.found) << c.column;
        EXPECT_EQ(start, c.start) << c.column;
        EXPECT_EQ(end, c.end) << c.column;
    }
}

TEST_F(FormsUtilities, ListRowsGainColumnsAndJoinWithinTheirCapacity) {
    int32_t first = 0;
    int32_t second = 0;
    int32_t rows = 0;
    FCRTMP(0, 0, first);
    FCRTMP(0, 0, second);
    FCRTMP(0, 0, rows);
    // String number 0 means append, so each list ends up with two strings.
    for (const std::string_view s : {"a", "bb"}) HPUTS1(first, 0, s, narrow<int32_t>(s.size()));
    for (const std::string_view s : {"x", "yyyy"}) HPUTS1(second, 0, s, narrow<int32_t>(s.size()));
    bool cut = false;
    // The rows are still empty, so the first column goes in without a separator before it.
    EXPECT_EQ(FZSCDT(first, 5, "|", rows, cut), 2);
    EXPECT_EQ(strings(rows), (std::vector<std::string>{"a", "bb"}));
    EXPECT_EQ(FZSCDT(second, 5, "|", rows, cut), 2);
    // The capacity of 5 applies to the whole row: "bb|yyyy" has 7 characters and loses its last
    // two, which sets the cut flag.
    EXPECT_EQ(strings(rows), (std::vector<std::string>{"a|x", "bb|yy"}));
    EXPECT_TRUE(cut);

    std::array<char, 12> text{};
    int32_t length = 0;
    // The joined text needs 3 + 2 + 5 = 10 characters. It fits in 12 but not in 9, and then the
    // result is a length of 0 rather than a shortened text.
    EXPECT_TRUE(FZSCDS(rows, ", ", 12, text, length));
    EXPECT_EQ(std::string_view(text.data(), static_cast<std::size_t>(length)), "a|x, bb|yy");
    EXPECT_FALSE(FZSCDS(rows, ", ", 9, text, length));
    EXPECT_EQ(length, 0);
}

TEST_F(FormsUtilities, ParagraphsBreakIntoJustifiedLines) {
    std::array<char, 16> line{};
    int32_t used = 0;
    int32_t length = 0;
    // "a bb ccc" takes 8 of the 10 characters, and "dddd" no longer fits. The 2 blanks left over
    // are shared between the two gaps, one each.
    UTNXLN(10, "a bb ccc dddd", used, line, length);
    EXPECT_EQ(std::string_view(line.data(), static_cast<std::size_t>(length)), "a  bb  ccc");
    // The rest of the text starts where the first call stopped. The old count is read to build the
    // argument before the call writes a new one into the same variable.
    UTNXLN(10, std::string_view("a bb ccc dddd").substr(static_cast<std::size_t>(used)), used, line, length);
    EXPECT_EQ(std::string_view(line.data(), static_cast<std::size_t>(length)), "dddd") << "the last line is not justified";

    const int32_t element = element_of_width(10);
    // An empty line in the text becomes a string of one blank, and a word of 14 letters is split
    // after the tenth because it cannot fit on a line.
    UTTBLD("a bb ccc dddd\n\nshort\nabcdefghijklmn", element);
    EXPECT_EQ(strings(element),
              (std::vector<std::string>{"a  bb  ccc", "dddd", " ", "short", "abcdefghij", "klmn"}));
}

// The blanks left over go to the first gaps on one justified line and to the
// last gaps on the next, whichever comes first in the process.
TEST_F(FormsUtilities, LeftOverBlanksAlternateBetweenTheFirstAndTheLastGaps) {
    const int32_t element = element_of_width(6);
    UTTBLK(element, "a b c a b c x");
    const std::vector<std::string> lines = strings(element);
    ASSERT_EQ(lines.size(), 3U);
    // "a b c" fills 5 of 6 places, so one blank must go to one of two gaps. The side changes with
    // each justified line and is remembered between calls, so it depends on what ran before. The
    // test takes the side of the first line as found and expects the other on the second.
    const bool first_gaps_first = lines[0] == "a  b c";
    EXPECT_EQ(lines[0], first_gaps_first ? "a  b c" : "a b  c");
    EXPECT_EQ(lines[1], first_gaps_first ? "a b  c" : "a  b c");
    EXPECT_EQ(lines[2], "x");
}

// A width below 1 would take nothing from the text and never end.
TEST_F(FormsUtilities, AWidthBelowOneIsTakenAsOne) {
    for (const int32_t width : {0, -4}) {
        const int32_t element = element_of_width(width);
        UTTBLK(element, "ab c");
        // Each line holds one character, and the blank between "b" and "c" gets no line of its
        // own.
        EXPECT_EQ(strings(element), (std::vector<std::string>{"a", "b", "c"})) << width;
        std::array<char, 4> line{};
        int32_t used = 0;
        int32_t length = 0;
        UTNXLN(width, "xyz", used, line, length);
        // At least one character is used up per call, which is what lets a caller's loop come to
        // an end.
        EXPECT_EQ(used, 1) << width;
        EXPECT_EQ(length, 1) << width;
    }
}

// A run's length word is outside data: a negative one, or one running past
// the element's words, gives no run rather than a read beyond them.
TEST_F(FormsUtilities, CountedRunsAreSteppedOverOnlyWhileTheyAreSound) {
    int32_t element = 0;
    FCRTMP(0, 0, element);
    // Three runs, each a length word followed by its data: length 2 at word 1, length 1 at word 4
    // and length 3 at word 6, ending exactly at word 9.
    const std::array<int32_t, 9> runs = {2, 10, 11, 1, 12, 3, 13, 14, 15};
    HPUTIA(element, 1, runs, 9);
    struct Case {
        int32_t start;
        int32_t n;
        int32_t index;
        int32_t length;
    };
    // From word 1 the steps are 1 + 2 + 1 = 4 and 4 + 1 + 1 = 6. A fourth run would start at word
    // 10, past the end, and gives 0 and 0. So does a start outside the element or a run number of
    // 0.
    const Case cases[] = {{1, 1, 1, 2}, {1, 2, 4, 1}, {1, 3, 6, 3}, {1, 4, 0, 0},
                          {4, 2, 6, 3}, {0, 1, 0, 0}, {10, 1, 0, 0}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        int32_t index = -1;
        int32_t length = -1;
        UTFNBD(element, c.start, c.n, index, length);
        EXPECT_EQ(index, c.index) << c.start << " " << c.n;
        EXPECT_EQ(length, c.length) << c.start << " " << c.n;
    }
    for (const int32_t bad : {-1, 9, 2'000'000'000}) {
        // Damages the length of the second run and then asks for the third, so the bad word is met
        // while stepping over it. A length of 9 at word 4 would reach word 13 of 9.
        HPUTI1(element, 4, bad);
        int32_t index = -1;
        int32_t length = -1;
        UTFNBD(element, 1, 3, index, length);
        EXPECT_EQ(index, 0) << bad;
        EXPECT_EQ(length, 0) << bad;
    }
}

TEST_F(FormsUtilities, CursorNamesAreMatchedLongestFirst) {
    struct Case {
        std::string_view name;
        int32_t number;
    };
    // The names are matched as beginnings, regardless of case, which is why "TOPRIGHTX" still
    // gives 18. "PICKPLUS" also begins with "PICK", so the longer name has to be tried first or it
    // would give 3. A name that matches nothing, the empty one included, gives 7.
    const Case cases[] = {{"PICKPLUS", 6}, {"pick", 3},      {"left", 23},   {"LEFTARROW", 15}, {"top", 21},
                          {"TOPRIGHT", 18}, {"TOPRIGHTX", 18}, {"pointer", 1}, {"ABCD", 7},       {"", 7}};
    for (const Case& c : cases) EXPECT_EQ(FZCRNM(c.name), c.number) << c.name;
    struct Named {
        int32_t number;
        std::string_view name;
    };
    // Several numbers share the name NOCURSOR, an unknown 99 among them, so going from number to
    // name and back need not return the same number.
    const Named named[] = {{4, "NOCURSOR"}, {7, "NOCURSOR"}, {99, "NOCURSOR"}, {18, "TOPRIGHT"}, {26, "EXCHANGE"}};
    for (const Named& n : named) {
        std::array<char, 20> text{};
        const int32_t length = FZCUNM(n.number, text);
        EXPECT_EQ(std::string_view(text.data(), static_cast<std::size_t>(length)), n.name) << n.number;
    }
}

TEST_F(FormsUtilities, ColourIndicesAreFoundByNameWithinTheirRange) {
    // The colour names are shared by the whole process, so they are reset before the test and
    // again after it.
    kandor::CTRSET();
    kandor::CTCNAM(3, "gold");
    kandor::CTCNAM(9, "Gold");
    kandor::CTCNAM(12, "black");
    // Case and trailing blanks are ignored, and the lowest matching index in the range wins: 3
    // from 1 on, but 9 when the search starts at 4.
    EXPECT_EQ(FQCNDX("GOLD", 1, 20), 3);
    EXPECT_EQ(FQCNDX("gold  ", 4, 9), 9) << "the limit is included";
    // Index 12 holds "black", yet all three searches give 0: the first range stops at 11, the
    // second starts below 1, and the third has equal ends.
    EXPECT_EQ(FQCNDX("black", 1, 11), 0);
    EXPECT_EQ(FQCNDX("black", 0, 20), 0);
    EXPECT_EQ(FQCNDX("black", 12, 12), 0);
    kandor::CTRSET();
}

TEST_F(FormsUtilities, TextPaneInsertionPointsAsLinesAndColumns) {
    const int32_t kPane = kandor::UI_create_widget(kandor::WidgetKind::text_pane, 0, 0, "pane", {}, {});
    kandor::UI_set_char(kPane, 10, "ab\ncd");
    struct Case {
        int32_t offset;
        int32_t line;
        int32_t column;
    };
    for (const Case& c : {Case{4, 2, 1}, Case{1, 1, 1}, Case{2, 1, 2}, Case{3, 2, 0}, Case{5, 2, 2}}) {
        kandor::UI_set_int(kPane, 81, c.offset);
        int32_t line = 0;
        int32_t column = 0;
        int32_t position = -1;
        FQTPLC(kPane, line, column, position);
        EXPECT_EQ(line, c.line) << c.offset;
        EXPECT_EQ(column, c.column) << c.offset;
        EXPECT_EQ(position, c.offset);
        int32_t back = -1;
        int32_t error = -1;
        // Converts the line and column just obtained back again; the two routines must agree at
        // every offset.
        FSTPLC(kPane, line, column, back, error);
        EXPECT_EQ(error, 0) << c.offset;
        EXPECT_EQ(back, c.offset) << "the inverse";
    }
    struct Refused {
        int32_t line;
        int32_t column;
    };
    for (const Refused& r : {Refused{3, 0}, Refused{1, 3}, Refused{2, 3}, Refused{0, 0}, Refused{1, -1}}) {
        int32_t position = -1;
        int32_t error = -1;
        FSTPLC(kPane, r.line, r.column, position, error);
        EXPECT_EQ(error, 1) << r.line << " " << r.column;
        EXPECT_EQ(position, -1);
    }
    constexpr int32_t kEmpty = 7002;
    int32_t line = 0;
    int32_t column = 0;
    int32_t position = -1;
    FQTPLC(kEmpty, line, column, position);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(position, -1) << "an empty text leaves the position alone";
    kandor::UI_destroy_widget(kPane);
}

}  // namespace
}  // namespace krv::testing
