// The symbol files: the sample library and definitions file read back, the
// faults of a definitions file, and the user keys defined, drawn and deleted
// through the sub-mode's commands.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "isometric_grammar.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "support/temp_dir.h"
#include "system/files/file_types.h"
#include "system/memory/kestro_records.h"
#include "system/memory/memory_areas.h"
#include "tools/isosym/symbol_file_writer.h"

namespace krv::testing {
namespace {

// The tests send command lines to the isometric sub-mode and then look at both the printed reply
// and the rows left in the symbol store. A SYMBOLFILE command fills the store from a file, SKEY
// and SYMBOL add or replace a row, and DELETE SKEY marks one as deleted. The helpers read the
// result back: base_of asks which key a given key is drawn with, and element_words fetches a row's
// points as triples of a code and two coordinates. The fixture gives each test its own folder with
// copies of the sample files, reached in commands through KRVSYM.
std::array<int32_t, 4> key_of(std::string_view text) {
    std::array<int32_t, 4> key;
    key.fill(' ');
    for (std::size_t i = 0; i < std::min<std::size_t>(4, text.size()); ++i) key[i] = static_cast<unsigned char>(text[i]);
    return key;
}

std::string base_of(std::string_view key) {
    std::array<int32_t, 4> out{};
    GETSKE(key_of(key), out);
    std::string text;
    for (int32_t c : out) text += static_cast<char>(c);
    return text;
}

// An element without integer words gives an empty vector and is not read, which is how a row
// without points shows up.
std::vector<int32_t> element_words(int32_t element) {
    std::vector<int32_t> words(static_cast<std::size_t>(HQLNIR(element)));
    if (!words.empty()) HGETIA(element, 1, words, static_cast<int32_t>(words.size()));
    return words;
}

class SymbolFiles : public IsometricCommandTest {
protected:
    // File types and work areas are set up before the symbol store, and KRVSYM is set before a
    // test issues a command that names it.
    void SetUp() override {
        // A file that is no area dump is reported to the library area's own
        // handler, which the manager reaches once it counts as started (as
        // the module starts it); HINIT would free the areas other records hold.
        KESTRO().initialised = true;
        IsometricCommandTest::SetUp();
        FITINI();
        ISSARE();
        SYMINI();
        ISSSYM();
        ::setenv("KRVSYM", folder.path().c_str(), 1);
        // Copies are used because the tests open these files with WRITE and create others beside
        // them.
        for (const char* name : {"symbols.lib", "symbols.def"})
            std::filesystem::copy_file(std::filesystem::path(KRV_ISOSYM_DIR) / name, folder.path() / name);
    }
    // Symbols are reset while the work areas still exist; the store is then cleared so that no
    // area number or row count reaches the next test.
    void TearDown() override {
        SYMINI();
        ISSEXI();
        iso_symbol_store() = IsoSymbolStore{};
        ::unsetenv("KRVSYM");
        IsometricCommandTest::TearDown();
    }
    static int32_t row(int32_t n, int32_t word) { return symbol_row_word(n, word); }
    static int32_t count() { return iso_symbol_store().words[kSymbolCountWord]; }
    std::string path(const char* name) const { return (folder.path() / name).string(); }
    TempDir folder;
};

TEST_F(SymbolFiles, TheSampleLibraryGivesItsRowsAndPointsAndIsReadOnly) {
    // WRITE is asked for on purpose: the end of the test shows that a library does not grant it.
    EXPECT_EQ(command("SYMBOLFILE /%KRVSYM%/symbols.lib WRITE"), "");
    ASSERT_TRUE(iso_symbol_store().keys_in_tree);
    ASSERT_EQ(count(), 3);
    EXPECT_EQ(symbol_row_key(2, kRowOwnKeyLength), "UB**");
    EXPECT_EQ(symbol_row_key(3, kRowThirdKeyLength), "05SP");
    // Size x 10, the third and fourth values + 1, the ninth.
    EXPECT_EQ(row(1, 16), 20);
    EXPECT_EQ(row(2, 18), 1);
    EXPECT_EQ(row(2, 22), 1);
    // The points, relative to the origin, pass by pass: arrive, poly lists,
    // spindle, tee points, leave.
    EXPECT_EQ(row(1, kRowFirstPoint), 1);
    EXPECT_EQ(row(1, kRowLastPoint), 21);
    // Row 2 ends 15 words after row 1's last word, 21, which agrees with the five triples its
    // element holds.
    EXPECT_EQ(row(2, kRowLastPoint), 36);
    EXPECT_EQ(element_words(row(2, kRowElement)), (std::vector<int32_t>{1, 0, 0, 1, 0, 0, 2, 20, 10, 2, 0, 20, 1, 20, 10}));
    EXPECT_EQ(element_words(row(3, kRowElement)),
              (std::vector<int32_t>{1, 0, 0, 6, 20, 40, 3, 20, 0, 3, 20, -10, 1, 40, 0}));
    // A pattern key maps its last two characters; an unknown key stays.
    EXPECT_EQ(base_of("UBBW"), "RCBW");
    EXPECT_EQ(base_of("VXYZ"), "VVFL");
    EXPECT_EQ(base_of("ABCD"), "ABCD");
    EXPECT_EQ(base_of("    "), "    ");
    // A library's definitions cannot be changed; the write flag went with it.
    EXPECT_EQ(iso_symbol_store().words[kSymbolWriteWord], 0);
    // Defining, deleting and drawing are tried separately, since each command has to refuse on its
    // own; the count afterwards shows that no row was added.
    for (const char* line : {"SKEY ELBW", "DELETE SKEY 'UB**'", "SYMBOL MOVE 0 0"}) {
        const std::string said = command(line);
        EXPECT_NE(said.find("(33,714)"), std::string::npos) << line << ": " << said;
    }
    EXPECT_EQ(count(), 3);
}

TEST_F(SymbolFiles, TheSampleDefinitionsAreListedAndDeleted) {
    EXPECT_EQ(command("SYMBOLFILE /%KRVSYM%/symbols.def WRITE"), "");
    ASSERT_EQ(count(), 2);
    EXPECT_FALSE(iso_symbol_store().keys_in_tree);
    // Row 2 gives the user key QQBW the base ELBW, whereas row 1 redefines TEBW itself and so
    // leaves that key unchanged.
    EXPECT_EQ(base_of("QQBW"), "ELBW");
    EXPECT_EQ(base_of("TEBW"), "TEBW");  // a redefined key has no own key to match
    EXPECT_EQ(element_words(row(2, kRowElement)), (std::vector<int32_t>{1, 0, 0, 2, 70, 70}));
    const std::string listed = command("Q SYMBOLS");
    EXPECT_NE(listed.find("Legal keys drawn with a symbol of their own:\n  TEBW\nUser keys:\n  QQBW drawn as ELBW"),
              std::string::npos)
        << listed;

    std::string said = command("DELETE SKEY QQBWX");  // cut to four, then deleted
    EXPECT_NE(said.find("The text is longer than 4 characters: it is cut"), std::string::npos) << said;
    // Deletion only overwrites the element word, so the rows after it keep their numbers and the
    // lookup passes the row over.
    EXPECT_EQ(row(2, kRowElement), kRowDeleted);
    EXPECT_EQ(base_of("QQBW"), "QQBW");
    EXPECT_EQ(count(), 2);  // a deleted row keeps its place
    said = command("DELETE SKEY QQBW");
    EXPECT_NE(said.find("There is no symbol definition of"), std::string::npos) << said;
    said = command("DELETE SKEY QQ");  // only four characters can match
    EXPECT_NE(said.find("There is no symbol definition of"), std::string::npos) << said;
    // A redefined legal key has no own key, so it is addressed through BASE.
    EXPECT_EQ(command("DELETE SKEY BASE TEBW"), "");
    EXPECT_EQ(row(1, kRowElement), kRowDeleted);
}

TEST_F(SymbolFiles, AFaultyDefinitionsFileKeepsNoRows) {
    using isosym::Definition;
    const std::vector<int32_t> two = isosym::definition_words(
        {Definition{"", "TEBW", "NONE", {}, {1, 0, 0}}, Definition{"QQBW", "ELBW", "NONE", {}, {2, 5, 5}}});
    // Word 0 is the row count and row 2 starts at 1 + kSymbolDefinitionWords; the row's words are
    // numbered from 1, hence the - 1.
    const auto with_row_range = [&](int32_t first, int32_t last) {
        std::vector<int32_t> words = two;
        words[1 + kSymbolDefinitionWords + kRowFirstPoint - 1] = first;
        words[1 + kSymbolDefinitionWords + kRowLastPoint - 1] = last;
        return words;
    };
    struct Case {
        const char* what;
        std::vector<int32_t> words;
    };
    // The vector is filled up to the full length for 301 rows, so the file is not refused merely
    // for being short.
    std::vector<int32_t> too_many{301};
    too_many.resize(1 + 301 * kSymbolDefinitionWords + kSymbolLibraryWords, 0);
    const std::vector<Case> cases = {
        {"301 rows", too_many},
        {"a negative count", {-1}},
        {"rows cut short", std::vector<int32_t>(two.begin(), two.begin() + 30)},
        {"points cut short", std::vector<int32_t>(two.begin(), two.begin() + 1 + 2 * kSymbolDefinitionWords + 100)},
        {"a range from 0", with_row_range(0, 5)},
        {"a range running backwards", with_row_range(6, 4)},
        {"a range past the store", with_row_range(29990, 30001)},
    };
    // Each fault has to leave the store as if no file had been named. QQBW mapping to itself shows
    // that no row was kept, not even from files whose first row is good.
    for (const Case& c : cases) {
        ASSERT_TRUE(isosym::write_definition_words(path("bad.def"), c.words));
        const std::string said = command("SYMBOLFILE /%KRVSYM%/bad.def WRITE");
        EXPECT_NE(said.find("cannot be read: it holds no valid symbol definitions"), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(count(), 0) << c.what;
        EXPECT_FALSE(iso_symbol_store().file_named) << c.what;
        EXPECT_EQ(base_of("QQBW"), "QQBW") << c.what;
        std::filesystem::remove(path("bad.def"));
    }
    // An empty range is a row without points.
    ASSERT_TRUE(isosym::write_definition_words(path("empty.def"), with_row_range(6, 5)));
    EXPECT_EQ(command("SYMBOLFILE /%KRVSYM%/empty.def WRITE"), "");
    EXPECT_EQ(count(), 2);
    EXPECT_TRUE(element_words(row(2, kRowElement)).empty());
    // A missing file with writing allowed is created, without it refused.
    EXPECT_NE(command("SYMBOLFILE /%KRVSYM%/new.def WRITE").find("is new: it was created"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(path("new.def")));
    EXPECT_NE(command("SYMBOLFILE /%KRVSYM%/none.def READ").find("does not exist"), std::string::npos);
}

TEST_F(SymbolFiles, UserKeysAreDefinedDrawnAndRefused) {
    // This has to come before any SYMBOLFILE command, as the refusal depends on no file being
    // named.
    std::string said = command("SKEY ABCD BASE VVFL");
    EXPECT_NE(said.find("No symbol file that may be changed is named"), std::string::npos) << said;  // no writable file yet
    ASSERT_NE(command("SYMBOLFILE /%KRVSYM%/new.def WRITE").find("is new: it was created"), std::string::npos);

    struct Refusal {
        const char* line;
        const char* message;
    };
    // These lines are refused at SKEY, before anything is drawn; the count of 1 after the first
    // stored symbol confirms that they left no row.
    for (const Refusal& r : {Refusal{"SKEY ELXX", "(33,758)"}, Refusal{"SKEY TRBW", "(33,760)"},
                             Refusal{"SKEY ELSC BASE FLWN", "(33:759)"},
                             Refusal{"SKEY ABCD BASE ELBW", "(33,760)"}, Refusal{"SKEY ABCD BASE ZZZZ", "(33,758)"}}) {
        said = command(r.line);
        EXPECT_NE(said.find(r.message), std::string::npos) << r.line << ": " << said;
    }

    // SKEY only prepares the definition and prints nothing; the row appears when the SYMBOL
    // command draws it.
    EXPECT_EQ(command("SKEY ABCD BASE VVFL SPECIAL '03SP' SIZE 2.6 A TWO B OFF D FOUR E ON"), "");
    said = command("SYMBOL MOVE 0 0 DRAW 1.5 2");
    EXPECT_NE(said.find("The symbol of ABCD is stored"), std::string::npos) << said;
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(symbol_row_key(1, kRowOwnKeyLength), "ABCD");
    EXPECT_EQ(symbol_row_key(1, kRowBaseKeyLength), "VVFL");
    EXPECT_EQ(symbol_row_key(1, kRowThirdKeyLength), "03SP");
    // SIZE 2.6 is kept as 3, A TWO as 2, B OFF as 1, D FOUR as 4 and E ON as 1, so a 1 means off
    // in word 18 but on in word 22.
    EXPECT_EQ((std::array{row(1, 16), row(1, 17), row(1, 18), row(1, 20), row(1, 22)}),
              (std::array{3, 2, 1, 4, 1}));
    // MOVE is stored as code 1 and DRAW as code 2, with coordinates times 100: DRAW 1.5 2 becomes
    // 2, 150, 200.
    EXPECT_EQ(element_words(row(1, kRowElement)), (std::vector<int32_t>{1, 0, 0, 2, 150, 200}));
    EXPECT_EQ(base_of("ABCD"), "VVFL");

    // Drawing the same key again replaces its points.
    EXPECT_EQ(command("SKEY ABCD BASE VVFL"), "");
    said = command("SYMBOL MOVE 1 1 END");
    EXPECT_NE(said.find("The symbol of ABCD is replaced"), std::string::npos) << said;
    EXPECT_EQ(count(), 1);
    // END adds a triple of its own, 999 0 0. The old DRAW triple is gone, so redrawing does not
    // append to the earlier points.
    EXPECT_EQ(element_words(row(1, kRowElement)), (std::vector<int32_t>{1, 100, 100, 999, 0, 0}));

    // The 300th definition is stored, the 301st refused.
    STNSKY(299);
    EXPECT_EQ(command("SKEY ABCE BASE VVFL"), "");
    EXPECT_NE(command("SYMBOL MOVE 0 0").find("is stored"), std::string::npos);
    EXPECT_EQ(count(), 300);
    // SKEY still succeeds with the store full, because the limit is checked when the symbol is
    // about to be stored.
    EXPECT_EQ(command("SKEY ABCF BASE VVFL"), "");
    said = command("SYMBOL MOVE 0 0");
    EXPECT_NE(said.find("There can be at most 300 symbol definitions"), std::string::npos) << said;
    EXPECT_NE(said.find("The symbol of ABCF is not stored"), std::string::npos) << said;
    EXPECT_EQ(count(), 300);
}

}  // namespace
}  // namespace krv::testing
