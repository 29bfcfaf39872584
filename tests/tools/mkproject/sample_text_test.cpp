// The reader of a sample project's authored text: what a list and a content
// file give, and the line and reason of every refusal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sample_text.h"
#include "support/temp_dir.h"

namespace mkproject {
namespace {

// Expects the refusal itself, so callers check only lines and reasons. If the text is read after
// all, the failure is recorded but the errors may be empty, which callers must rule out before
// indexing.
std::vector<SourceError> list_errors(const std::string& text) {
    DatabaseList list;
    std::vector<SourceError> errors;
    EXPECT_FALSE(read_database_list(text, "databases.txt", list, errors));
    return errors;
}

std::vector<SourceError> content_errors(const std::string& text) {
    DatabaseContent content;
    std::vector<SourceError> errors;
    EXPECT_FALSE(read_database_content(text, "content.txt", content, errors));
    return errors;
}

TEST(SampleText, TheBundledProjectReads) {
    DatabaseList list;
    std::vector<SourceError> errors;
    const std::string folder = KRV_SAMPLE_DATA_DIR;
    ASSERT_TRUE(read_database_list(krv::testing::read_whole_file(folder + "/databases.txt"), "databases.txt", list,
                                   errors));
    ASSERT_EQ(list.project, "ABC");
    ASSERT_EQ(list.databases.size(), 8U);
    // Position follows the lines of the list, not the numbers: database 2, the catalogue, stands
    // before database 1, the model. The order matters, as a content file can refer only to
    // elements of its own or of databases made before it.
    const DatabaseEntry& catalogue = list.databases[3];
    EXPECT_EQ(catalogue.number, 2);
    EXPECT_EQ(catalogue.element, "/*TEAM/CATA");
    EXPECT_EQ(catalogue.type, 2);
    const DatabaseEntry& model = list.databases[4];
    EXPECT_EQ(model.number, 1);
    EXPECT_EQ(model.kind, DatabaseKind::described);
    EXPECT_EQ(model.element, "/*TEAM/MODEL");
    EXPECT_EQ(model.type, 1);
    EXPECT_EQ(model.access, 0);
    const DatabaseEntry& dictionary = list.databases[6];
    EXPECT_EQ(dictionary.number, 5);
    EXPECT_EQ(dictionary.element, "/*TEAM/DICT");
    EXPECT_EQ(dictionary.type, 8);
    EXPECT_EQ(list.databases[0].kind, DatabaseKind::system);
    EXPECT_EQ(list.databases[0].access, 1);
    for (const DatabaseEntry& entry : list.databases) {
        DatabaseContent content;
        EXPECT_TRUE(read_database_content(krv::testing::read_whole_file(folder + "/" + entry.content_file),
                                          entry.content_file, content, errors))
            << (errors.empty() ? "" : describe(errors[0]));
        EXPECT_FALSE(content.worlds.empty()) << entry.content_file;
    }
}

// A dictionary's index element is found by a name that is no path.
TEST(SampleText, AQuotedNameIsTakenAsItStands) {
    DatabaseContent content;
    std::vector<SourceError> errors;
    ASSERT_TRUE(read_database_content("WORL /*\n    GPWL \"L W\"  DESC \"x\"\n", "content.txt", content, errors))
        << describe(errors.at(0));
    const ElementLine& index = content.worlds.at(0).members.at(0);
    // The quotes are gone, the space is kept, and no leading slash is asked for.
    EXPECT_EQ(index.name, "L W");
    ASSERT_EQ(index.settings.size(), 1U);
    EXPECT_EQ(index.settings[0].attribute, "DESC");
}

TEST(SampleText, ATreeGivesOwnershipNamesValuesAndInserts) {
    // Four spaces go one level down here. /G and /G2 are members of the first world; /G1 and an
    // unnamed GROU belong to /G, and the '+' line puts /G1 under /G2 as well. A second WORL in the
    // first column begins a new world after the blank line.
    const std::string text =
        "# a comment line\n"
        "WORL /*   # a world\n"
        "    GPWL /G\n"
        "        GROU /G1 DESC \"a \\\"quoted\\\" text # kept\" LEVE (1 2)\n"
        "        GROU\n"
        "    GPWL /G2 POS (1.5 2 -3e2) HREF /G3 TREF null LOCK true\n"
        "        + /G1\n"
        "\n"
        "WORL /W2\n"
        "    GPWL /G3 LEVE -7\n";
    DatabaseContent content;
    std::vector<SourceError> errors;
    ASSERT_TRUE(read_database_content(text, "content.txt", content, errors)) << describe(errors.at(0));
    ASSERT_EQ(content.worlds.size(), 2U);
    const ElementLine& world = content.worlds[0];
    EXPECT_EQ(world.type, "WORL");
    EXPECT_EQ(world.name, "/*");
    // The comment line before it is counted.
    EXPECT_EQ(world.line, 2);
    ASSERT_EQ(world.members.size(), 2U);
    const ElementLine& g = world.members[0];
    ASSERT_EQ(g.members.size(), 2U);
    EXPECT_TRUE(g.members[1].name.empty());
    const ElementLine& g1 = g.members[0];
    ASSERT_EQ(g1.settings.size(), 2U);
    EXPECT_EQ(g1.settings[0].attribute, "DESC");
    EXPECT_EQ(g1.settings[0].value.items[0].kind, Scalar::Kind::text);
    EXPECT_EQ(g1.settings[0].value.items[0].text, "a \"quoted\" text # kept");
    EXPECT_TRUE(g1.settings[1].value.array);
    EXPECT_EQ(g1.settings[1].value.items.size(), 2U);

    const ElementLine& g2 = world.members[1];
    ASSERT_EQ(g2.settings.size(), 4U);
    // Whole numbers among reals are reals.
    const Value& pos = g2.settings[0].value;
    ASSERT_EQ(pos.items.size(), 3U);
    for (const Scalar& item : pos.items) EXPECT_EQ(item.kind, Scalar::Kind::real);
    EXPECT_DOUBLE_EQ(pos.items[1].real, 2.0);
    EXPECT_DOUBLE_EQ(pos.items[2].real, -300.0);
    EXPECT_EQ(g2.settings[1].value.items[0].kind, Scalar::Kind::reference);
    EXPECT_EQ(g2.settings[1].value.items[0].text, "/G3");  // named further down
    EXPECT_EQ(g2.settings[2].value.items[0].kind, Scalar::Kind::null);
    EXPECT_TRUE(g2.settings[3].value.items[0].logical);
    ASSERT_EQ(g2.members.size(), 1U);
    // The insert stands among the members as a marked line naming /G1, whose settings are under
    // /G.
    EXPECT_TRUE(g2.members[0].insert);
    EXPECT_EQ(g2.members[0].name, "/G1");
    // Alone on its attribute, -7 stays a whole number, unlike the 2 among the reals of POS.
    EXPECT_EQ(content.worlds[1].members[0].settings[0].value.items[0].integer, -7);
}

// A table attribute is set once a row; a row's /names are references like
// any other.
TEST(SampleText, TableRowsKeepTheirGroupsAndOrder) {
    DatabaseContent content;
    std::vector<SourceError> errors;
    // Each pair of braces is one row, split at the bar: {/E1 0 | 1} gives items /E1 and 0, and
    // second 1. The second row has no space after its bar and must split the same way. Repeating
    // SPLTBL is right for rows, whereas a plain attribute given twice is a fault.
    ASSERT_TRUE(read_database_content("WORL /*\n    SPOOL SPLTBL {/E1 0 | 1} SPLTBL {/E1 1 |-2}\n", "content.txt",
                                      content, errors))
        << describe(errors.at(0));
    const std::vector<Setting>& rows = content.worlds[0].members[0].settings;
    ASSERT_EQ(rows.size(), 2U);
    for (const Setting& row : rows) {
        EXPECT_TRUE(row.value.row);
        ASSERT_EQ(row.value.items.size(), 2U);
        EXPECT_EQ(row.value.items[0].kind, Scalar::Kind::reference);
        EXPECT_EQ(row.value.items[0].text, "/E1");
        ASSERT_EQ(row.value.second.size(), 1U);
    }
    EXPECT_EQ(rows[1].value.items[1].integer, 1);
    EXPECT_EQ(rows[1].value.second[0].integer, -2);
    EXPECT_EQ(content.outside, (std::map<std::string, int>{{"/E1", 2}}));
}

// A name the file does not make is left to the writer, which looks it up in
// the databases made before; the reader keeps the first line of each.
TEST(SampleText, NamesMadeElsewhereAreListedWithTheirFirstLine) {
    DatabaseContent content;
    std::vector<SourceError> errors;
    ASSERT_TRUE(read_database_content("WORL /*\n    SITE /S HREF /Spec\n    SITE TREF /Spec\n    SITE CREF /S\n"
                                      "    SITE HREF /Other\n",
                                      "content.txt", content, errors));
    EXPECT_EQ(content.outside, (std::map<std::string, int>{{"/Other", 5}, {"/Spec", 2}}));
}

TEST(SampleText, ContentFaultsNameTheirLine) {
    struct Case {
        std::string text;
        // 0 marks a text that must be read without a fault.
        int line;
        std::string says;
    };
    // Limits are tried one past the end: 2147483648 is one more than a signed 32-bit number holds,
    // the slash and 120 letters make a name of 121, and a text has 513 characters. The indentation
    // step is free, but a line has to return to a level still open: after 0, 2 and 4 spaces, 3
    // matches none. An insert needs an element from an earlier line, although a reference may
    // point further down. A value too many, as in LEVE 1 2), is taken for the next attribute's
    // name.
    const std::vector<Case> cases{
        {"WORL\n\tSITE\n", 2, "tab"},
        {"WORL\n  SITE\n    ZONE\n   ZONE\n", 4, "indentation"},
        {"WORL\n    SITE\n  SITE\n", 3, "indentation"},
        {"  WORL\n", 1, "indentation"},
        {"+ /A\n", 1, "insert line belongs under"},
        {"WORL /A\n    + /A\n        SITE\n", 3, "inserted element takes no members"},
        {"WORL\n    + /B\nWORL /B\n", 2, "earlier line"},
        {"WORL\n    + B\n", 2, "'+ /name'"},
        {"world\n", 1, "element type"},
        {"WORLDS\n", 0, ""},  // six letters are a type: no fault
        {"WORLDSX\n", 1, "element type"},
        {"WORL /A\nWORL /A\n", 2, "given twice"},
        {"WORL NAME \"/A\"\n", 1, "not as NAME"},
        {"WORL\n    USER /SYSTEM PASS \"secret\"\n", 2, "PASS is not set by the text"},
        {"WORL DESC \"a\" DESC \"b\"\n", 1, "set twice"},
        {"WORL DESC\n", 1, "no value"},
        {"WORL desc 1\n", 1, "attribute name"},
        {"WORL DESC \"open\n", 1, "not closed"},
        {"WORL DESC \"a\\n\"\n", 1, "escapes"},
        {"WORL LEVE (1 2\n", 1, "not closed with ')'"},
        {"WORL LEVE 1 2)\n", 1, "attribute name"},
        {"WORL LEVE )\n", 1, "without its '('"},
        {"WORL LEVE ((1))\n", 1, "do not nest"},
        {"WORL LEVE (1 true)\n", 1, "mixes"},
        {"WORL LEVE (1 \"a\")\n", 1, "mixes"},
        {"WORL LEVE (null 1)\n", 1, "mixes"},
        {"WORL LEVE 2147483648\n", 1, "not a value"},
        {"WORL LEVE 1.5.5\n", 1, "not a value"},
        {"WORL LEVE 1e999\n", 1, "not a value"},
        {"WORL LEVE yes\n", 1, "not a value"},
        {"WORL /" + std::string(120, 'x') + "\n", 1, "longer than 120"},
        {"WORL T {1 2}\n", 1, "{first words | second words}"},
        {"WORL T {1 | 2\n", 1, "{first words | second words}"},
        {"WORL T {1 | 2 | 3}\n", 1, "one '|'"},
        {"WORL T {1 \"a\" | 2}\n", 1, "whole numbers and /names"},
        {"WORL T {(1) | 2}\n", 1, "whole numbers and /names"},
        {"WORL T | 2\n", 1, "outside a table row"},
        {"WORL DESC \"" + std::string(513, 'x') + "\"\n", 1, "longer than 512"},
        {"WORL DESC \"\xC3\xA9\"\n", 1, "printable ASCII"},
        {"WORL RULE\n", 1, "RULE takes an attribute name"},
        {"WORL RULE (0 2 3)\n", 1, "RULE takes an attribute name"},
        {"WORL RULE DIAM\n", 1, "no value"},
        {"WORL RULE DIAM (0 2 3) RULE DIAM (0 2 4)\n", 1, "RULE DIAM is set twice"},
        {"WORL DIAM 1 RULE DIAM (0 2 3)\n", 0, ""},  // a value and a rule on one attribute
    };
    for (const Case& c : cases) {
        DatabaseContent content;
        std::vector<SourceError> errors;
        const bool read = read_database_content(c.text, "content.txt", content, errors);
        // Leaves before the error checks: a text that reads has no errors to index.
        if (c.line == 0) {
            EXPECT_TRUE(read) << c.text;
            continue;
        }
        ASSERT_FALSE(read) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors[0].place.file, "content.txt");
        EXPECT_EQ(errors[0].place.line, c.line) << c.text << ": " << describe(errors[0]);
        EXPECT_NE(errors[0].text.find(c.says), std::string::npos) << c.text << ": " << describe(errors[0]);
    }
}

TEST(SampleText, EveryFaultOfAFileIsReported) {
    // The faulty first member still owns the line below it, so that line is
    // checked as its member rather than misplaced.
    const std::vector<SourceError> errors = content_errors("WORL\n    SITE X\n        ZONE Y\nWORL Z\n");
    // Exactly three, in line order: an indentation error for the ZONE would make a fourth.
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_EQ(errors[0].place.line, 2);
    EXPECT_EQ(errors[1].place.line, 3);
    EXPECT_EQ(errors[2].place.line, 4);
    // Fourteen characters: eleven of the file name, then three for the line number between its
    // colons.
    EXPECT_EQ(describe(errors[2]).substr(0, 14), "content.txt:4:");
}

TEST(SampleText, ListFaultsNameTheirLine) {
    const std::string head = "project ABC\n8191 system 10 multiwrite sys.txt\n";
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    const std::vector<Case> cases{
        {"project AB1\n", 1, "three letters"},
        {"project abc\n", 1, "three letters"},
        {"project ABCD\n", 1, "three letters"},
        {head + "project XYZ\n", 3, "second"},
        {"8191 system 10 multiwrite sys.txt\nproject ABC\n", 2, "before the databases"},
        {head + "  1 /A 1 update a.txt\n", 3, "first column"},
        {head + "1 /A 1 update\n", 3, "a database line is"},
        {head + "0 /A 1 update a.txt\n", 3, "not 1 to 8191"},
        {head + "8192 /A 1 update a.txt\n", 3, "not 1 to 8191"},
        {head + "8188 /A 1 update a.txt\n", 3, "reserved"},
        {head + "8190 misc 5 overwrite m.txt\n", 3, "misc database is number 8189"},
        {head + "7 model 1 update a.txt\n", 3, "neither"},
        {head + "1 /A 0 update a.txt\n", 3, "not 1 to 13"},
        {head + "1 /A 14 update a.txt\n", 3, "not 1 to 13"},
        {head + "1 /A 1 Update a.txt\n", 3, "access"},
        {head + "1 /A 1 update ../a.txt\n", 3, "plain file name"},
        {head + "1 /A 1 update .hidden\n", 3, "plain file name"},
        {head + "1 /A 1 update sys.txt\n", 3, "named twice"},
        {head + "8191 system 10 multiwrite b.txt\n", 3, "listed twice"},
        {head + "1 /A 1 update a.txt\n2 /A 1 update b.txt\n", 4, "named twice"},
        {head + "1 \"/A\" 1 update a.txt\n", 3, "no quoted texts"},
        {"8191 system 10 multiwrite sys.txt\n", 1, "no 'project' line"},
        {"project ABC\n1 /A 1 update a.txt\n", 2, "no system database"},
        {"", 1, "no 'project' line"},
    };
    for (const Case& c : cases) {
        // list_errors has already expected the refusal; the ASSERT after it ends the whole test,
        // not just this case, if there is no error to look at.
        const std::vector<SourceError> errors = list_errors(c.text);
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors[0].place.line, c.line) << c.text << ": " << describe(errors[0]);
        EXPECT_NE(errors[0].text.find(c.says), std::string::npos) << c.text << ": " << describe(errors[0]);
    }
}

}  // namespace
}  // namespace mkproject
