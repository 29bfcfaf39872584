/*
 * Lays out texts, pads rows and composes whole column trees, then compares the lines with expected
 * text. The fixture builds a root element in a fresh memory area, and the helpers hang columns,
 * spaces and literals under it from left to right. Some tests call the layout and padding routines
 * directly. The others choose a destination in the global output record, run CMPOUT, and read the
 * rows back from a string array or a text file. The destination has to be set before CMPOUT, and
 * the fixture resets that shared record around each test.
 */
#include "system/text/composition/text_composition.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/macro_variables.h"
#include "language/objects/text_files.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/char_modes.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using testing::counted_words;
using testing::text_of;
using testing::words_of;

struct KestroFailure {
    int32_t routine;
    int32_t error;
    std::string message;
};

// Leaves the reporting library call by an exception, so a test ends at its first reported error
// instead of going on with a bad element or token. SetUp installs it through HINIT.
void throwing_handler(int32_t routine, int32_t error, std::string_view message) {
    throw KestroFailure{routine, error, std::string(message)};
}

// The two delimiter choices used below: the first lets a line break at blanks, the second only at
// the width or a new line. With the second, "abcdefg" in 3 columns becomes "abc", "def", "g".
const std::vector<int32_t> at_white_space{compose::white_space_delimiter};
const std::vector<int32_t> no_delimiter{0};

// The words of a name descriptor: an element of the global array NAME for
// "NAME[3]", the global variable otherwise.
std::vector<int32_t> descriptor_of(std::string_view text) {
    // "NAME[3]" gives the words 2, 3, 6 and then "!!NAME": the length counts the "!!" prefix. A
    // plain "NAME" gives 1, 0, 6 and the same name. std::stoi stops at the closing bracket, so the
    // index needs no trimming.
    const std::size_t open = text.find('[');
    const std::string name = "!!" + std::string(text.substr(0, open));
    const int32_t index = open == std::string_view::npos ? 0 : std::stoi(std::string(text.substr(open + 1)));
    std::vector<int32_t> words{open == std::string_view::npos ? 1 : 2, index, static_cast<int32_t>(name.size())};
    words.insert(words.end(), name.begin(), name.end());
    return words;
}

// Sets a string variable or array element of the macro language.
void set_variable(std::string_view descriptor, std::string_view value) {
    // Starts at -1 so that a call that never sets the status also fails the check. The assertion
    // returns from this helper only; the calling test carries on.
    int32_t status = -1;
    ZEKSNV(descriptor_of(descriptor), counted_words(value), status);
    ASSERT_EQ(status, 0) << descriptor;
}

// The token of the global variable.
int32_t variable_token(std::string_view name) {
    // The name goes in without the "!!" that descriptor_of adds, and the type that comes back is
    // not used.
    std::array<char, 16> type{};
    return ZEKGTO(name, static_cast<int32_t>(name.size()), true, type);
}

// The elements of a string array, in index order.
std::vector<std::string> array_values(std::string_view name) {
    std::vector<std::string> values;
    const int32_t array = variable_token(name);
    int32_t index = 0;
    int32_t element = 0;
    // The first call starts the walk and the later ones continue from index, which therefore must
    // not be changed in the loop. Indices without an element give no entry, so positions in the
    // result are not array indices.
    for (bool more = ZEKNAI(array, true, false, index, element); more;
         more = ZEKNAI(array, false, false, index, element)) {
        std::array<int32_t, 256> value{};
        int32_t length = 0;
        ZEKGSV(element, value, static_cast<int32_t>(value.size()), length);
        values.push_back(text_of(std::span<const int32_t>(value).first(static_cast<std::size_t>(length))));
    }
    return values;
}

// Describes one column for Composition::column. A width of -1 sets no limit, so lines end only at
// new lines. The setters return the object itself, which lets a test chain them on a temporary.
struct ColumnSpec {
    int32_t type = compose::fixed_column_type;
    int32_t width = -1;
    int32_t alignment = compose::align_left;
    int32_t text = 0;
    int32_t presence = 0;
    int32_t heading = 0;
    int32_t quoted = 0;
    int32_t direct_rows = 0;
    int32_t kind = 0;
    std::vector<int32_t> delimiter{compose::white_space_delimiter};

    // A variable column of the kind.
    static ColumnSpec variable(int32_t kind) {
        ColumnSpec spec;
        spec.type = compose::variable_column_type;
        spec.kind = kind;
        return spec;
    }
    ColumnSpec& of_width(int32_t w) { width = w; return *this; }
    ColumnSpec& aligned(int32_t a) { alignment = a; return *this; }
    ColumnSpec& texts(int32_t token) { text = token; return *this; }
    ColumnSpec& headings(int32_t token) { heading = token; return *this; }
    ColumnSpec& present(int32_t token) { presence = token; return *this; }
    ColumnSpec& in_quotes() { quoted = 1; return *this; }
    ColumnSpec& by_row() { direct_rows = 1; return *this; }
};

class Composition : public ::testing::Test {
protected:
    // The handler is installed first so that errors in building the area and the root are thrown
    // as well.
    void SetUp() override {
        HINIT(&throwing_handler);
        HCRTAR("TREE", area_);
        compose_output() = ComposeOutputRecord{};
        // Not indexed, rules on, the double quote as quote text.
        root_ = element(compose::root_type, {0, 0, 1, 1, '"'});
    }

    // Deleting the area removes the whole tree, so tests do not delete elements themselves. The
    // output record and the multibyte mode are global; without the resets a test that calls
    // USMBYT(2) would change the column counts of the next one.
    void TearDown() override {
        HDLTAR(area_);
        compose_output() = ComposeOutputRecord{};
        USMBYT(0);
    }

    // Creates an element just large enough for the content and fills it from word 1, as element
    // words count from 1. Empty content skips the copy.
    int32_t element(int32_t type, const std::vector<int32_t>& content) {
        int32_t e = 0;
        HCRTEL(area_, static_cast<int32_t>(content.size()), 0, e);
        if (!content.empty()) HPUTIA(e, 1, content, static_cast<int32_t>(content.size()));
        HTYPEL(e, type);
        return e;
    }

    // Rows show the root's children in the order they were added, so the order of the column,
    // space and literal calls in a test is the row's layout.
    int32_t add(int32_t child) {
        HINSEL(child, root_, 6);
        return child;
    }

    // The position of each word is its meaning to the composer. The delimiter varies in length and
    // so has to come last, after the ten fixed words.
    int32_t column(const ColumnSpec& spec) {
        std::vector<int32_t> w{spec.width, 0, spec.alignment, 0, spec.text, spec.presence,
                               spec.heading, spec.quoted, spec.direct_rows, spec.kind};
        w.insert(w.end(), spec.delimiter.begin(), spec.delimiter.end());
        return add(element(spec.type, w));
    }

    int32_t space(int32_t count) { return add(element(compose::space_type, {count})); }

    int32_t literal(std::string_view text) {
        return add(element(compose::literal_type, counted_words(text)));
    }

    void set_root(int32_t word, int32_t value) { HPUTI1(root_, word, value); }

    // A fixed-text column's lines, laid out as the COMPOSE command does.
    int32_t fixed_column(const ColumnSpec& spec, std::string_view text) {
        const int32_t c = column(spec);
        // Set before the layout, because CMPLAY updates the same word with the widest line. An
        // unlimited width of -1 starts from 0.
        HPUTI1(c, compose::column_width_used, std::max(spec.width, 0));
        CMPLAY(words_of(text), spec.width, spec.delimiter, area_, c, compose::body_line_type);
        return c;
    }

    std::vector<std::string> element_lines(int32_t c) {
        std::vector<std::string> lines;
        int32_t line = 0;
        // Relation 5 leads from the column to its first line, and 4 from a line to the next. The
        // first word of each line is not text, which is why subspan(1) drops it.
        for (bool more = HQTREE(c, 5, line); more; more = HQTREE(line, 4, line)) {
            std::vector<int32_t> w(static_cast<std::size_t>(HQLNIR(line)));
            HGETIA(line, 1, w, static_cast<int32_t>(w.size()));
            lines.push_back(text_of(std::span(w).subspan(1)));
        }
        return lines;
    }

    std::vector<std::string> layout(std::string_view text, int32_t width,
                                    std::vector<int32_t> delimiter = {-1}) {
        // A new column for each call keeps the lines of earlier cases out of the result.
        const int32_t c = column({});
        CMPLAY(words_of(text), width, delimiter, area_, c, compose::body_line_type);
        return element_lines(c);
    }

    void output_to_array(std::string_view name) {
        compose_output().mode = compose::to_string_array;
        // The record wants the name with its "!!" prefix and blank padded, while array_values
        // takes the plain name.
        put_padded(compose_output().array_name, "!!" + std::string(name));
    }

    int32_t area_ = 0;
    int32_t root_ = 0;
};

using Lines = std::vector<std::string>;

// Covers where a line may break and what happens to the delimiter there. A blank at a break is
// dropped, but a comma stays on its line: "a,bb," fills exactly 5 columns. A word wider than the
// column is cut at the width.
TEST_F(Composition, LayoutWrapsAtWhiteSpaceDelimitersAndNewLines) {
    struct Case {
        std::string_view text;
        int32_t width;
        std::vector<int32_t> delimiter;
        Lines expected;
    };
    // "the quick" and "brown fox" are 9 columns each, so widths 10 and 9 give the same lines and
    // width 8 splits both. A new line straight after a full line adds no empty line, as
    // "abcde\nfg" in 5 shows, but two in a row do. Width 0 gives one empty line, and empty text
    // gives none.
    const std::vector<Case> cases = {
        {"the quick brown fox", 10, {-1}, {"the quick", "brown fox"}},
        {"the quick brown fox", 9, {-1}, {"the quick", "brown fox"}},
        {"the quick brown fox", 8, {-1}, {"the", "quick", "brown", "fox"}},
        {"abcdefghijklmn", 10, {-1}, {"abcdefghij", "klmn"}},
        {"a,bb,ccc", 5, counted_words(","), {"a,bb,", "ccc"}},
        {"ab\n\ncd", -1, {-1}, {"ab", "", "cd"}},
        {"abcde\nfg", 5, {-1}, {"abcde", "fg"}},
        {"abc\nde", 3, counted_words(","), {"abc", "de"}},
        {"  ab", 10, {-1}, {"  ab"}},
        {"ab  ", 10, {-1}, {"ab  "}},
        {"ab    cd", 4, {-1}, {"ab", "cd"}},
        {"abcdefg", 3, {0}, {"abc", "def", "g"}},
        {"a b\nc", -1, {0}, {"a b", "c"}},
        {"one two", 0, {-1}, {""}},
        {"", 5, {-1}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout(c.text, c.width, c.delimiter), c.expected)
            << "'" << c.text << "' in " << c.width;
    }
}

// The text is 8 columns wide and breaks at 6 into "ab" and "cdefg". The line records its own
// width, 2, and the column records the widest line, 5, not the 6 asked for.
TEST_F(Composition, LayoutRecordsLineWidthsAndTheWidestLine) {
    const int32_t c = column({});
    CMPLAY(words_of("ab cdefg"), 6, at_white_space, area_, c, compose::heading_line_type);
    int32_t line = 0;
    ASSERT_TRUE(HQTREE(c, 5, line));
    EXPECT_EQ(HQTYPE(line), compose::heading_line_type);
    EXPECT_EQ(HGETI1(line, compose::line_width), 2);
    EXPECT_EQ(HGETI1(c, compose::column_width_used), 5);
}

TEST_F(Composition, LayoutInMultibyteEditionCountsPairsTwiceAndNeverCutsThem) {
    USMBYT(2);
    const int32_t c = column({});
    // Three double-byte characters, six columns, laid out in four and in one.
    CMPLAY(words_of("&~0!0\"0# &"), 4, no_delimiter, area_, c, compose::body_line_type);
    // Two pairs fill the four columns. The escape is closed at the end of the first line and
    // opened again on the second, so that line takes 8 words for a recorded width of 4.
    EXPECT_EQ(element_lines(c), (Lines{"&~0!0\" &", "&~0# &"}));
    int32_t line = 0;
    ASSERT_TRUE(HQTREE(c, 5, line));
    EXPECT_EQ(HGETI1(line, compose::line_width), 4);

    const int32_t narrow = column({});
    // A pair needs two columns, yet each line still takes one pair. The layout so moves on at any
    // width of 1, at the price of lines wider than asked.
    CMPLAY(words_of("&~0!0\" &"), 1, no_delimiter, area_, narrow, compose::body_line_type);
    EXPECT_EQ(element_lines(narrow), (Lines{"&~0! &", "&~0\" &"}));
}

TEST_F(Composition, AlignmentInAWidth) {
    struct Case {
        int32_t alignment;
        std::string_view expected;
    };
    const int32_t c = column({});
    CMPLAY(words_of("ab"), -1, at_white_space, area_, c, compose::body_line_type);
    int32_t line = 0;
    ASSERT_TRUE(HQTREE(c, 5, line));
    // "ab" leaves 4 of the 6 columns free: they go after it, before it, or two on each side.
    for (const Case& k : std::vector<Case>{{compose::align_left, "ab    "},
                                          {compose::align_right, "    ab"},
                                          {compose::align_centre, "  ab  "}}) {
        std::array<int32_t, compose::row_capacity> row{};
        int32_t length = 0;
        CMPADT(6, k.alignment, line, row, length);
        EXPECT_EQ(text_of(std::span(row).first(static_cast<std::size_t>(length))), k.expected);
    }
    // The row buffer never grows past its capacity.
    std::array<int32_t, compose::row_capacity> row{};
    // From 250, the 300 blanks stop after 6. Text added to the full row is then dropped and length
    // stays at 256.
    int32_t length = 250;
    CMPADS(300, row, length);
    EXPECT_EQ(length, 256);
    CMPADA(words_of("more"), row, length);
    EXPECT_EQ(length, 256);
}

// "one two" needs 7 columns, so the left column has three lines against one on the right. Rows go
// on until the tallest column ends, and the shorter one supplies 3 blanks, which keeps each row 10
// wide.
TEST_F(Composition, FixedColumnsOfUnequalHeightGiveBlanksWhenExhausted) {
    fixed_column(ColumnSpec().of_width(5), "one two three");
    space(1);
    literal("|");
    const int32_t right = fixed_column(ColumnSpec().of_width(3).aligned(compose::align_right), "x");
    ASSERT_EQ(element_lines(right), Lines{"x"});
    output_to_array("FIXEDOUT");
    CMPOUT(area_, root_);
    EXPECT_EQ(array_values("FIXEDOUT"), (Lines{"one   |  x", "two   |   ", "three |   "}));
}

// The quotes go around the padded field, not around the text: " ab " fills the 4 columns and the
// row gets two more for the quotes.
TEST_F(Composition, QuotedColumnCarriesTheRootsQuoteText) {
    fixed_column(ColumnSpec().of_width(4).aligned(compose::align_centre).in_quotes(), "ab");
    literal(";");
    output_to_array("QUOTEOUT");
    CMPOUT(area_, root_);
    EXPECT_EQ(array_values("QUOTEOUT"), Lines{"\" ab \";"});
}

// Index 3 is set in neither array and gives no row. "beta gamma" does not fit in 6 columns, so
// index 2 takes two lines, the second with a blank size field.
TEST_F(Composition, VariableColumnsComposeOneRowPerSetIndexIntoATextFile) {
    set_variable("NAMES[1]", "alpha");
    set_variable("NAMES[2]", "beta gamma");
    set_variable("NAMES[4]", "delta");
    set_variable("SIZES[1]", "10");
    set_variable("SIZES[2]", "200");
    set_variable("SIZES[4]", "3");
    set_root(compose::root_indexed, 1);
    column(ColumnSpec::variable(1).of_width(6).texts(variable_token("NAMES")));
    space(1);
    column(ColumnSpec::variable(1).of_width(3).aligned(compose::align_right).texts(
        variable_token("SIZES")));

    testing::TempDir dir;
    fh_configure();
    int32_t text_file = 0;
    int32_t status = -1;
    TXFOPN(dir.file("rows.txt"), kTextFileNew, false, 0, text_file, status);
    ASSERT_EQ(status, 0);
    compose_output().mode = compose::to_text_file;
    compose_output().text_file_token = text_file;
    CMPOUT(area_, root_);
    EXPECT_FALSE(compose_output().abandoned);
    // The file is closed before it is read back, so that lines still held by the file layer are
    // written out.
    TXFCLS(text_file, 0, status);
    ASSERT_EQ(status, 0);

    const std::string file = testing::read_whole_file(dir.file("rows.txt"));
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end = file.find('\n'); end != std::string::npos;
         start = end + 1, end = file.find('\n', start)) {
        // The file layer ends its lines its own way; only the row's text counts.
        std::string_view row = std::string_view(file).substr(start, end - start);
        // Removed before trim_right, so that the padding blanks in front of it can be trimmed too.
        if (row.ends_with('\r')) row.remove_suffix(1);
        rows.emplace_back(trim_right(row));
    }
    EXPECT_EQ(rows, (Lines{"alpha   10", "beta   200", "gamma", "delta    3"}));
}

TEST_F(Composition, FailedWriteAbandonsTheComposition) {
    set_variable("FAILED[1]", "first");
    set_variable("FAILED[2]", "second");
    set_root(compose::root_indexed, 1);
    const int32_t c = column(ColumnSpec::variable(1).of_width(10).texts(variable_token("FAILED")));
    fh_configure();
    compose_output().mode = compose::to_text_file;
    compose_output().text_file_token = 77;  // no file open there
    ::testing::internal::CaptureStderr();
    CMPOUT(area_, root_);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(compose_output().abandoned);
    EXPECT_FALSE(reported.empty());
    // The second row was never laid out.
    EXPECT_EQ(element_lines(c), Lines{"first"});
    // Only the tree is left in the area: the row list is gone.
    int32_t live = 0;
    // Starting from 0, each call moves e to the next element of the area until none is left. The
    // three expected are the root, the column and its single line "first".
    for (int32_t e = 0; HSCNAR(area_, e);) ++live;
    EXPECT_EQ(live, 3);
}

// The body row is written first, then the rule and the heading. Every line is padded to the
// column's 4 places, and the rule fills them with dashes.
TEST_F(Composition, HeadingsComeInASecondPassWithRules) {
    set_variable("BODY[1]", "x");
    set_variable("HEAD[1]", "Head");
    set_root(compose::root_indexed, 1);
    column(ColumnSpec::variable(2).of_width(4).texts(variable_token("BODY")).headings(
        variable_token("HEAD")));
    output_to_array("HEADOUT");
    CMPOUT(area_, root_);
    EXPECT_EQ(array_values("HEADOUT"), (Lines{"x   ", "----", "Head", "    "}));
}

// IDX sends row 1 to TXT[3] and row 3 to TXT[1]. The by_row column ignores the mapping and reads
// TXT[1] and TXT[3]. Row 2 gives no line, as TXT[2] is not set either.
TEST_F(Composition, RowsMapThroughTheRowIndexArray) {
    set_variable("IDX[1]", "3");
    set_variable("IDX[2]", "x");
    set_variable("IDX[3]", "1");
    set_variable("TXT[1]", "one");
    set_variable("TXT[3]", "three");
    set_root(compose::root_index_token, variable_token("IDX"));
    set_root(compose::root_indexed, 1);
    column(ColumnSpec::variable(1).of_width(5).texts(variable_token("TXT")));
    literal("|");
    column(ColumnSpec::variable(1).of_width(5).texts(variable_token("TXT")).by_row());
    output_to_array("MAPOUT");
    CMPOUT(area_, root_);
    // Row 2's index does not read as a row: the first column skips it.
    EXPECT_EQ(array_values("MAPOUT"), (Lines{"three|one  ", "one  |three"}));
}

TEST_F(Composition, RowsWithoutIndexedColumnsComeFromHeadingsAndPresence) {
    set_variable("H3[2]", "h");
    set_variable("H3[5]", "h");
    set_variable("P4[3]", "p");
    column(ColumnSpec::variable(3).headings(variable_token("H3")));
    column(ColumnSpec::variable(4).present(variable_token("P4")));
    int32_t rows = 0;
    // Starts with no words; CMPQRW grows it to the highest row found, so its length has to be
    // asked for afterwards. Word i marks row i: headings give 2 and 5, presence gives 3, and rows
    // 1 and 4 stay 0.
    HCRTEL(area_, 0, 0, rows);
    CMPQRW(root_, rows);
    std::vector<int32_t> marks(static_cast<std::size_t>(HQLNIR(rows)));
    HGETIA(rows, 1, marks, static_cast<int32_t>(marks.size()));
    EXPECT_EQ(marks, (std::vector<int32_t>{0, 1, 1, 0, 1}));
}

}  // namespace
}  // namespace krv
