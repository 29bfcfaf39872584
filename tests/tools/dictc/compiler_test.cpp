// The compiler as the build runs it: the same bytes on every run, and bad
// sources refused with the file and line of the fault, nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dictc_run.h"
#include "system/text/name_codes.h"
#include "dictionary_compiler.h"
#include "type_table_writer.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DictionaryCompiler, TwoRunsGiveIdenticalBytes) {
    const TempDir temp;
    std::vector<std::string> outputs[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path folder = temp.path() / ("run" + std::to_string(run));
        fs::create_directory(folder);
        std::vector<std::string> arguments = {"--schemas", folder.string(), "--table", (folder / "table.cpp").string(),
                                              "--attlib", (folder / "attlib.dat").string(),
                                              "--listing", (folder / "listing.txt").string()};
        for (const std::string& source : dictionary_sources()) arguments.push_back(source);
        const DictcRun result = run_dictc(arguments);
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.errors, "");
        outputs[run] = files_in(folder);
    }
    ASSERT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(outputs[0].size(), 16u) << "13 schema files, the attribute data file, the table and the listing";
    for (const std::string& name : outputs[0]) {
        const std::string first = read_whole_file(temp.path() / "run0" / name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, read_whole_file(temp.path() / "run1" / name)) << name;
        if (name.ends_with(".dat")) {
            const fs::path built = name == "attlib.dat" ? fs::path(KRV_SCHEMA_DIR).parent_path() / "dictionary" / name
                                                        : fs::path(KRV_SCHEMA_DIR) / name;
            EXPECT_EQ(first, read_whole_file(built)) << name << " differs from the build's";
        }
    }
}

// Each source is the type line below and then the case's lines, from line 2;
// the compiler's own work, without the program around it.
TEST(DictionaryCompiler, BadSourcesAreRefusedWithFileAndLine) {
    const std::string type = "dbtype 1 word AAA title \"A\" file aaa version 1\n";
    const std::string world = "noun W\n    dbtypes 1\n";
    struct Case {
        std::string source;
        std::string error;  // after "<file>:"
    };
    const Case cases[] = {
        // Syntax.
        {"thing X\n", "2: unknown statement 'thing' (expected dbtype, attribute, noun, banner, word, property, keys or pair)"},
        {"attribute name\n", "2: the name 'name' is not 1 to 6 letters A to Z"},
        {"attribute ABCDEFG\n", "2: the name 'ABCDEFG' is not 1 to 6 letters A to Z"},
        {"attribute A B\n", "2: expected one name after attribute"},
        {"attribute A\n    type integer\n    type real\n", "4: 'type' is given again (first at line 3)"},
        {"attribute A\n    type number\n", "3: expected one type: integer, real"},
        {"attribute A\n    kind text\n", "3: unknown attribute fact 'kind'"},
        {"attribute A\n    type integer\n    size -1\n", "4: expected the size as a whole number, not '-1'"},
        {"attribute A\n    type text\n    table name keyed entries 2\n", "4: 'entries' is not a clause of a name table"},
        {"attribute A\n    type integer\n    table integer entries 2\n", "4: an integer table needs 'entries' and 'key'"},
        {"attribute A\n    type integer\n    table integer entries 0 key 1\n",
         "4: an integer table needs at least one entry of at least one key word"},
        {"attribute A\n    type text\n    table list\n", "4: unknown table kind 'list'"},
        {"noun N\n    dbtypes 1\n    members-owned\n    members-free\n",
         "5: 'members-owned or members-free' is given again (first at line 4)"},
        {"noun N\n    dbtypes 1\n    primary yes\n", "4: 'primary' takes no value"},
        {"noun N\n    dbtypes one\n", "3: expected a database type's number, not 'one'"},
        {"noun N\n    colour red\n", "3: unknown noun fact 'colour'"},
        {"noun N\n    dbtypes 1\n    fixed a\n", "4: the name 'a' is not 1 to 6 letters A to Z"},
        {"noun N\n    dbtypes 1\n    owners\n", "4: 'owners' needs none, any or element types"},
        {"attribute T\n    type text\n    size 3\nnoun N\n    dbtypes 1\n    fixed T=\"open\n",
         "7: a quoted text has no closing quote"},
        {"attribute A\n    type integer \x01\n", "3: the line holds a character that is not printable ASCII (code 1)"},
        {"dbtype 2 word BBB title \"B\" file bbb\n", "2: the dbtype has no version"},
        {"dbtype 2 word BBB title B file bbb version 1\n", "2: the dbtype's title must be a quoted text"},
        {"dbtype 2 word B2 title \"B\" file bbb version 1\n", "2: the type word 'B2' is not 1 to 6 letters A to Z"},
        {"dbtype 2 word BBB title \"B\" file ../b version 1\n", "2: the file name '../b' is not 1 to 16 lower-case"},
        {"dbtype 2 word BBB title \"B\" file bbb version 0\n", "2: the version must be a whole number from 1 on"},
        {"dbtype 2 word BBB title \"B\" file bbb version 1 colour red\n", "2: unknown dbtype clause 'colour'"},
        {"dbtype 2 word BBB title \"B\" file bbb version 1\n    word CCC\n", "3: a dbtype has no further facts"},
        // Types.
        {"dbtype 14 word BBB title \"B\" file bbb version 1\n", "2: database type 14 is outside 1 to 13"},
        {"dbtype 1 word BBB title \"B\" file bbb version 1\n", "2: database type 1 is defined again (first at "},
        {"dbtype 2 word AAA title \"B\" file bbb version 1\n", "2: the type word AAA is used again (first at "},
        {"dbtype 2 word BBB title \"B\" file aaa version 1\n", "2: the file name aaa is used again (first at "},
        // Names defined once, and every name used defined.
        {"attribute A\n    type word\nattribute A\n    type word\n", "4: attribute A is defined again (first at "},
        {world + "noun W\n    dbtypes 1\n", "4: noun W is defined again (first at "},
        {"noun N\n    owners none\n", "2: noun N belongs to no database type (dbtypes is missing)"},
        {"noun N\n    dbtypes 1 2\n", "3: noun N: database type 2 is not defined"},
        {"noun N\n    dbtypes 1 1\n", "3: noun N: database type 1 is listed twice"},
        {"noun N\n    dbtypes 1\n    hardtype X\n", "4: noun N: hard type X is not a defined noun"},
        {"noun N\n    dbtypes 1\n    members X\n", "4: noun N: member X is not a defined noun"},
        {"noun N\n    dbtypes 1\n    fixed X\n", "4: noun N: attribute X is not a defined attribute"},
        {"attribute R\n    type reference\n    targets X\n", "4: attribute R: target X is not a defined noun"},
        {"attribute TYPE\n    type word\nnoun N\n    dbtypes 1\n    dynamic TYPE\n",
         "6: noun N: attribute TYPE is answered by the kernel and has no descriptor"},
        {"attribute A\n    type word\nnoun N\n    dbtypes 1\n    fixed A\n    dynamic A\n",
         "7: noun N: attribute A is given again (first at "},
        {"attribute NAME\n    type text\n    size 4\n    table name\nnoun NAME\n    dbtypes 1\n    fixed NAME\n",
         "2: the table NAME of AAA has the code of another entry of the schema (at "},
        // Attributes' own facts.
        {"attribute A\n    size 2\n", "2: attribute A: no type is given"},
        {"attribute A\n    type text\n", "2: attribute A: a text needs its size in characters"},
        {"attribute A\n    type position\n    size 3\n",
         "4: attribute A: a position, direction or orientation is 3 reals: no size"},
        {"attribute A\n    type integer\n    size 0\n", "4: attribute A: the size must be at least 1"},
        {"attribute A\n    type integer\n    table name\n", "4: attribute A: a name table holds a text"},
        {"attribute A\n    type integer\n    table integer entries 2 key 1\n    size 2\n",
         "5: attribute A: an integer table has as many values as entries: no size"},
        {"attribute A\n    type integer\n    targets any\n", "4: attribute A: only references have targets"},
        {"attribute A\n    type integer\n    size 70000000\n", "2: attribute A: its value would take 70000001 words"},
        {"attribute A\n    type integer\n    size 65535\n",
         "2: attribute A: its value would take 65536 words, more than 65535"},
        {"attribute A\n    type text\n    size 60000000\nnoun N\n    dbtypes 1\n    dynamic A=\"x\"\n",
         "2: attribute A: its value would take 15000001 words, more than 65535"},
        // Owners and members.
        {"noun A\n    dbtypes 1\n    members B\nnoun B\n    dbtypes 1\n    owners none\n",
         "4: noun A lists B as a member, but B does not list A among its owners"},
        {"noun A\n    dbtypes 1\n    members none\nnoun B\n    dbtypes 1\n    owners A\n",
         "7: noun B lists A as an owner, but A does not list B among its members"},
        {"noun A\n    dbtypes 1\n    members B B\nnoun B\n    dbtypes 1\n    owners any\n",
         "4: noun A: member B is listed twice"},
        // Values and records.
        {"attribute A\n    type integer\nnoun N\n    dbtypes 1\n    fixed A=1,2\n",
         "6: noun N: attribute A: it is given 2 values, more than its size 1"},
        {"attribute A\n    type integer\nnoun N\n    dbtypes 1\n    fixed A=x\n",
         "6: noun N: attribute A: the value 'x' is not one of whole numbers"},
        {"attribute A\n    type real\nnoun N\n    dbtypes 1\n    fixed A=1e99\n",
         "6: noun N: attribute A: the value '1e99' is not one of finite real numbers"},
        {"attribute A\n    type logical\nnoun N\n    dbtypes 1\n    dynamic A=yes\n",
         "6: noun N: attribute A: the value 'yes' is not one of true or false"},
        {"attribute A\n    type text\n    size 2\nnoun N\n    dbtypes 1\n    fixed A=\"abc\"\n",
         "7: noun N: attribute A: the text has 3 characters, more than its size 2"},
        {"attribute A\n    type text\n    size 2\nnoun N\n    dbtypes 1\n    fixed A=ab\n",
         "7: noun N: attribute A: a text's value is a quoted text"},
        {"attribute A\n    type reference\nnoun N\n    dbtypes 1\n    fixed A=0\n",
         "6: noun N: attribute A: a reference takes no initial value"},
        {"attribute A\n    type text\n    size 2000\nnoun N\n    dbtypes 1\n    fixed A\n",
         "5: noun N: its element record would take 512 words, more than 511"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        dictc::Compiler compiler;
        std::istringstream in(type + c.source);
        compiler.read(in, "bad.txt");
        EXPECT_FALSE(compiler.finish(false));
        std::string errors;
        for (const dictc::SourceError& error : compiler.errors()) errors += dictc::error_line(error) + "\n";
        EXPECT_NE(errors.find("bad.txt:" + c.error), std::string::npos) << errors;
    }
}

// The statements of the attribute data file: each fault refused with its
// line, nothing laid out.
TEST(DictionaryCompiler, BadDictionaryStatementsAreRefused) {
    const std::string base =
        "property attribute SIZE integer default 1\n"  // line 1
        "property attribute NAME text\n"               // line 2
        "property noun NAME text\n"                    // line 3
        "attribute A\n    type integer\n"              // lines 4, 5
        "noun N\n";                                    // line 6
    struct Case {
        std::string source;
        std::string error;  // after "<file>:"
    };
    std::string many_properties;
    for (int i = 0; i < 101; ++i) {
        std::string name = "P";
        for (int k = i; k > 0 || name.size() == 1; k /= 26) name.push_back(static_cast<char>('A' + k % 26));
        many_properties += "property noun " + name + " integer\n";
    }
    std::string many_defaults;  // 1 + 18 x 11 words fit, the 19th text does not
    for (int i = 0; i < 19; ++i) {
        many_defaults += "property attribute D" + std::string(1, static_cast<char>('A' + i)) + " text default \"ABCDEFGHIJ\"\n";
    }
    const Case cases[] = {
        {"property attribute SIZE integer\n", "8: attribute property SIZE is declared again (first at "},
        {"property attribute X colour\n", "8: unknown property kind 'colour'"},
        {"property thing X integer\n", "8: a property belongs to 'attribute' or 'noun', not 'thing'"},
        {"property attribute L integer-array default (1)\n", "8: attribute property L: an array property takes no default"},
        {"property attribute F logical default maybe\n", "8: attribute property F: 'maybe' is not a logical"},
        {"attribute B\n    type integer\n    set COLOUR=1\n", "10: attribute B: COLOUR is not a declared attribute property"},
        {"attribute B\n    type integer\n    set SIZE=big\n", "10: attribute B: SIZE: 'big' is not a whole number"},
        {"attribute B\n    type integer\n    set NAME=\"ABCDEFGHIJKLMNOPQRSTU\"\n",
         "10: attribute B: NAME: the text is longer than 20 characters"},
        {"attribute B\n    type integer\n    names A1\n", "10: attribute B: the name text 'A1' is not letters A to Z"},
        {"attribute B\n    type integer\n    names A\n", "10: attribute B: the name text A is used again (first at "},
        {"attribute B\n    type integer\n    names LONG/9\n", "10: the minimum length in 'LONG/9' is not 1 to the text's length"},
        {"attribute B\n    type integer\n    syno X\n", "10: attribute B: the synonym X is not a defined attribute"},
        {"attribute B\n    type integer\n    syno C\nattribute C\n    type integer\n    syno B\n",
         "10: attribute B: its synonyms come back to it"},
        {"property attribute UNIT word default NOPE\n", "8: attribute property UNIT: 'NOPE' names no declared"},
        {"attribute B\n    type integer\n    pseudo\nnoun M\n    dbtypes 1\n    fixed B\n",
         "13: noun M: attribute B is pseudo (computed) and is never held by an element"},
        {"banner \"a\" \"b\"\n", "8: the banner takes four quoted texts"},
        {"word A\n", "8: the word A is declared already"},
        {many_properties, "107: more than 100 noun properties"},
        {many_defaults, "26: attribute property DS: the defaults of the attribute properties take more than 200 words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.substr(0, 200));
        dictc::Compiler compiler;
        std::istringstream in("dbtype 1 word AAA title \"A\" file aaa version 1\n" + base + c.source);
        compiler.read(in, "bad.txt");
        EXPECT_FALSE(compiler.finish(false, true));
        EXPECT_TRUE(compiler.attlib().empty());
        std::string errors;
        for (const dictc::SourceError& error : compiler.errors()) errors += dictc::error_line(error) + "\n";
        EXPECT_NE(errors.find("bad.txt:" + c.error), std::string::npos) << errors;
    }
    // Tables with nothing in them are refused only when the file is written.
    dictc::Compiler empty;
    std::istringstream in("attribute A\n    type integer\n");
    empty.read(in, "empty.txt");
    EXPECT_TRUE(empty.finish(false, false));
    dictc::Compiler written;
    std::istringstream again("attribute A\n    type integer\n");
    written.read(again, "empty.txt");
    EXPECT_FALSE(written.finish(false, true));
    ASSERT_FALSE(written.errors().empty());
    EXPECT_EQ(dictc::error_line(written.errors().front()), "empty.txt: the attribute definitions table is empty (no property)");
}

// Key tables: checked with the type table, and written into its source in
// selector and number order.
TEST(DictionaryCompiler, KeyTablesAreCheckedAndWrittenWithTheTypeTable) {
    std::string types;
    for (int n = 1; n <= 13; ++n) {
        types += "dbtype " + std::to_string(n) + " word T" + std::string(1, static_cast<char>('A' + n)) +
                 " title \"T\" file t" + std::to_string(n) + " version 1\n";
    }
    const auto compile = [&](const std::string& source, std::string& errors) {
        dictc::Compiler compiler;
        std::istringstream in(types + source);
        compiler.read(in, "keys.txt");
        const bool sound = compiler.finish(true);
        errors.clear();
        for (const dictc::SourceError& error : compiler.errors()) errors += dictc::error_line(error) + "\n";
        return sound ? dictc::type_table_source(compiler.dictionary()) : std::string();
    };
    std::string errors;
    const std::string written = compile("keys SEL 2\n    CC\nkeys SEL 1\n    AA BB authored\n    DD\n", errors);
    ASSERT_EQ(errors, "");
    const auto code = [](const char* name) { return std::to_string(krv::pack_name(name)); };
    EXPECT_NE(written.find("{" + code("SEL") + ", 1, key_table_0}"), std::string::npos) << written;
    EXPECT_NE(written.find("{" + code("SEL") + ", 2, key_table_1}"), std::string::npos) << written;
    EXPECT_NE(written.find(code("AA") + ", " + code("BB") + ", " + code("DD") + ","), std::string::npos) << written;
    EXPECT_NE(compile("", errors).find("noun_key_tables"), std::string::npos);

    const struct {
        std::string source;
        std::string error;
    } cases[] = {
        {"keys SEL\n", "keys.txt:14: expected keys <SELECTOR> <table number>"},
        {"keys SEL 0\n    AA\n", "keys.txt:14: the table number must be a whole number from 1 on"},
        {"keys SEL 1\n    a1\n", "keys.txt:15: the name 'a1' is not 1 to 6 letters A to Z"},
        {"keys SEL 1\n", "keys.txt:14: the key table holds no key"},
        {"keys SEL 1\n    AA\nkeys SEL 1\n    BB\n", "keys.txt:16: the key table SEL 1 is given again"},
        {"keys SEL 2\n    AA\n", "keys.txt:14: the key tables of SEL are not numbered 1 to 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        compile(c.source, errors);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

// Pair rows: nouns and reference attributes, each row once, written in the
// order read.
TEST(DictionaryCompiler, PairRowsAreCheckedAndWrittenInOrder) {
    std::string types;
    for (int n = 1; n <= 13; ++n) {
        types += "dbtype " + std::to_string(n) + " word T" + std::string(1, static_cast<char>('A' + n)) +
                 " title \"T\" file t" + std::to_string(n) + " version 1\n";
    }
    const std::string items = "attribute R\n    type reference\nattribute B\n    type reference\n"
                              "attribute I\n    type integer\nnoun N\nnoun M\n";
    const auto compile = [&](const std::string& source, std::string& errors) {
        dictc::Compiler compiler;
        std::istringstream in(types + items + source);
        compiler.read(in, "pairs.txt");
        const bool sound = compiler.finish(true);
        errors.clear();
        for (const dictc::SourceError& error : compiler.errors()) errors += dictc::error_line(error) + "\n";
        return sound ? dictc::type_table_source(compiler.dictionary()) : std::string();
    };
    std::string errors;
    const std::string written = compile("pair N R M B\npair M B N R authored\n", errors);
    ASSERT_EQ(errors, "");
    const auto code = [](const char* name) { return std::to_string(krv::pack_name(name)); };
    const std::size_t first = written.find("{" + code("N") + ", " + code("R") + ", " + code("M") + ", " + code("B") + "}");
    const std::size_t second = written.find("{" + code("M") + ", " + code("B") + ", " + code("N") + ", " + code("R") + "}");
    ASSERT_NE(first, std::string::npos) << written;
    ASSERT_NE(second, std::string::npos) << written;
    EXPECT_LT(first, second);
    EXPECT_NE(compile("", errors).find("connection_pairs"), std::string::npos);

    const struct {
        std::string source;
        std::string error;
    } cases[] = {
        {"pair N R M\n", "pairs.txt:22: expected pair <TYPE> <ATTRIBUTE> <PARTNER> <BACK ATTRIBUTE>"},
        {"pair N R X B\n", "pairs.txt:22: pair: partner X is not a defined noun"},
        {"pair N I M B\n", "pairs.txt:22: pair: attribute I is not a reference attribute"},
        {"pair N R M Q\n", "pairs.txt:22: pair: back attribute Q is not a defined attribute"},
        {"pair N R M B\npair N R M B\n", "pairs.txt:23: the pair N R M B is given again (first at pairs.txt:22)"},
        {"pair N R M B\n    R\n", "pairs.txt:23: a pair has no further facts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        compile(c.source, errors);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

// Through the program: faults of several files in file and line order,
// nothing written, the files there before left alone.
TEST(DictionaryCompiler, RefusedSourcesWriteNothing) {
    const TempDir temp;
    write_whole_file(temp.file("a.txt"), "dbtype 1 word AAA title \"A\" file aaa version 1\nnoun N\n    dbtypes 1\n");
    write_whole_file(temp.file("b.txt"), "    type integer\nnoun N\n    dbtypes 1\nnoun M\n    dbtypes 2\n");
    write_whole_file(temp.file("aaa.dat"), "left alone");
    const DictcRun result = run_dictc({"--schemas", temp.path().string(), "--table", temp.file("table.cpp"), "--listing",
                                       temp.file("listing"), temp.file("a.txt"), temp.file("b.txt")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, temp.file("b.txt") + ":1: an indented fact follows no dbtype, attribute or noun\n");
    // Syntax first; the checks of the whole once every source reads cleanly.
    write_whole_file(temp.file("b.txt"), "# types\n\nnoun N\n    dbtypes 1\nnoun M\n    dbtypes 2\n");
    const DictcRun checked = run_dictc({"--schemas", temp.path().string(), "--listing", temp.file("listing"),
                                        temp.file("a.txt"), temp.file("b.txt")});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.errors, temp.file("b.txt") + ":3: noun N is defined again (first at " + temp.file("a.txt") +
                                  ":2)\n" + temp.file("b.txt") + ":6: noun M: database type 2 is not defined\n");
    EXPECT_EQ(files_in(temp.path()), (std::vector<std::string>{"a.txt", "aaa.dat", "b.txt"}));
    EXPECT_EQ(read_whole_file(temp.file("aaa.dat")), "left alone");

    // A sound dictionary without all thirteen types has no type table.
    const DictcRun partial = run_dictc({"--schemas", temp.path().string(), "--table", temp.file("table.cpp"), temp.file("a.txt")});
    EXPECT_EQ(partial.status, 1);
    EXPECT_NE(partial.errors.find(temp.file("a.txt") + ": the type table needs database type 2, which is not defined"),
              std::string::npos)
        << partial.errors;
    EXPECT_FALSE(fs::exists(temp.file("table.cpp")));
    EXPECT_EQ(read_whole_file(temp.file("aaa.dat")), "left alone");

    EXPECT_EQ(run_dictc({temp.file("a.txt")}).status, 2) << "no schema folder";
    EXPECT_EQ(run_dictc({"--schemas", temp.path().string(), temp.file("missing.txt")}).status, 1);
}

}  // namespace
}  // namespace krv::testing
