/*
 * Checks how file tokens are issued, opened by attribute words, switched, queried, renamed, copied
 * and closed, with the state of the directory as the proof. A test opens a token through the
 * fixture, which gives 0 on failure, and then looks at the code or text of the status and at the
 * files themselves. Refused calls are checked for what they leave behind as well: which token
 * comes next, whether the file is closed, and whether its contents survived. The table of tokens
 * and the last status are shared by the calls, so the order of steps within a test matters.
 */
#include "system/files/file_tokens.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "file_layer_fixture.h"
#include "platform/os/environment.h"
#include "platform/os/faults.h"
#include "platform/os/files.h"
#include "support/child_process.h"
#include "system/files/file_records.h"

namespace krv {
namespace {

using testing::FileLayerTest;
using testing::read_whole_file;
using testing::write_whole_file;
namespace fs = std::filesystem;

using FileTokens = FileLayerTest;

TEST_F(FileTokens, IssuesLowTokensFirstThenRotatesOverAll) {
    std::vector<int32_t> tokens;
    for (int i = 0; i < 129; ++i) tokens.push_back(open(path("f" + std::to_string(i)), "NEW", "ST"));
    // A fresh table gives out 1, 2, 3 and so on in order, which other tests count on when they
    // expect a certain number.
    for (int i = 0; i < 129; ++i) ASSERT_EQ(tokens[static_cast<std::size_t>(i)], i + 1);

    // A freed low token is not taken again until the rotation comes back to it.
    int32_t five = 5;
    ASSERT_TRUE(FHLOSE(five, "KEEP"));
    EXPECT_EQ(five, 0);
    EXPECT_EQ(open(path("next"), "NEW", "ST"), 130);

    // These 382 opens take tokens 131 to 512. Only 5 is free then, so the next search wraps round
    // and finds it.
    for (int i = 130; i < 512; ++i) ASSERT_NE(open(path("g" + std::to_string(i)), "NEW", "ST"), 0);
    EXPECT_EQ(open(path("wraps"), "NEW", "ST"), 5);

    int32_t token = -1;
    // All 512 tokens are in use. The refusal comes before the file is created, and the caller's
    // variable is set to 0 instead of keeping its -1.
    EXPECT_FALSE(FHFIND(path("too-many"), "NEW", "ST", token));
    EXPECT_EQ(token, 0);
    EXPECT_EQ(code(), "TMF");
    EXPECT_FALSE(fs::exists(path("too-many")));
}

// One row of the table below: status words and type words as passed to FHFIND, and the code
// expected for refusing them.
struct WordCase {
    const char* status_words;
    const char* type_words;
    const char* code;
};

// GoogleTest finds this function by its name and argument type and uses it to show a failing row
// as text instead of raw bytes.
void PrintTo(const WordCase& c, std::ostream* out) {
    *out << '"' << c.status_words << "\" \"" << c.type_words << "\" -> " << c.code;
}

class AttributeWords : public FileLayerTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(AttributeWords, AreRefusedWithTheirCode) {
    const WordCase& c = GetParam();
    // The file is really there, so a row with NEW can fail with FAE, and rows with WRITE can show
    // that a refused open does not empty it.
    write_whole_file(path("exists"), "keep me");
    int32_t token = -1;
    EXPECT_FALSE(FHFIND(path("exists"), c.status_words, c.type_words, token));
    EXPECT_EQ(token, 0);
    EXPECT_EQ(code(), c.code);
    EXPECT_EQ(read_whole_file(path("exists")), "keep me");
    // The failed open took token 1 and gave it back; the rotation goes on to 2.
    EXPECT_EQ(open(path("exists"), "OLD", "ST"), 2);
}

// Many rows are one detail away from words that are accepted: lower-case old, the single letter O
// and an empty word between commas give BFS, and DB gives BSE when its block length is missing or
// 0. The row NEW with ST has nothing wrong in its words and fails only because the file exists.
INSTANTIATE_TEST_SUITE_P(
    Table, AttributeWords,
    ::testing::Values(WordCase{"OLD", "", "BFS"}, WordCase{"OLD,BOGUS", "ST", "BFS"},
                      WordCase{"O", "ST", "BFS"}, WordCase{"OLD,,READ", "ST", "BFS"},
                      WordCase{"OLD,LOCKED NOTFAST", "ST", "BFS"}, WordCase{"old", "ST", "BFS"},
                      WordCase{"OLD", "ST,FOO", "BFT"}, WordCase{"OLD", "FIXED 80", "KNI"},
                      WordCase{"OLD", "ST,BLOCK 5", "BFT"}, WordCase{"OLD,READ", "DB", "BSE"},
                      WordCase{"OLD", "DB,BL 0", "BSE"}, WordCase{"NEW,READ", "ST,READONLY", "IFO"},
                      WordCase{"OLD,WRITE", "ST,READONLY", "FIR"}, WordCase{"NEW,NONAME", "ST,AUTODELETE", "IFO"},
                      WordCase{"OLD", "ST,AUTODELETE,NODELETE", "IFO"}, WordCase{"NEW,APPEND", "ST", "IFO"},
                      WordCase{"OLD,READ,QUEUED", "DB,BL 10", "AMI"}, WordCase{"OLD,QUEUED", "ST", "IFL"},
                      WordCase{"OLD,SHARED,WRITE", "DB,BL 4", "AMI"}, WordCase{"OLD,SHARED", "SB", "IFL"},
                      WordCase{"OLD,QSREAD", "DB,BL 4", "AMI"}, WordCase{"OLD,NONAME", "ST", "IFO"},
                      WordCase{"OLD,WRITE", "DB,BL 4", "AMI"}, WordCase{"UNK", "DB,BL 4", "IFO"},
                      WordCase{"OLD,FREE,WORK", "DB,BL 4", "IFO"}, WordCase{"OLD,FREE", "ST", "IFL"},
                      WordCase{"OLD,MODIFY", "SB", "AMI"}, WordCase{"OLD", "SB,VAR 80", "BFT"},
                      WordCase{"OLD", "DB,BL 4,NCC", "BFT"}, WordCase{"OLD,LOCKED,READ", "ST,PIPE", "BFT"},
                      WordCase{"OLD", "DB,BL 4,PIPE", "BFT"}, WordCase{"NEW", "ST", "FAE"},
                      WordCase{"OLD", "ST,UNDER", "BFT"}));

TEST_F(FileTokens, OverlongAttributeTextsAreRefused) {
    // 3 + 250 + 5 = 258 characters, nearly all of them blanks; the type text below has 265. Blanks
    // count towards the length.
    std::string long_words = "OLD" + std::string(250, ' ') + ",READ";
    EXPECT_EQ(open(path("x"), long_words, "ST"), 0);
    EXPECT_EQ(code(), "BFS");
    EXPECT_EQ(open(path("x"), "NEW", "ST," + std::string(260, ' ') + "SB"), 0);
    EXPECT_EQ(code(), "BFT");
}

TEST_F(FileTokens, CompactBlockFormAndWordsForOtherSystems) {
    write_whole_file(path("db"), std::string(480, '\0'));
    // Type words may come in any order, with blanks after the comma and the block length joined on
    // by a colon. The query answers in its own fixed order and spelling.
    int32_t db = open(path("db"), "OLD, READ", "READONLY, DB:BL120");
    ASSERT_NE(db, 0) << status();
    EXPECT_EQ(query(db, "TYPE"), "DB,BLOCK 120,READONLY");

    // Words listed under LINUX do not count, so even an unknown one does no harm there, while ST
    // is taken from the part under WINDOWS-NT.
    int32_t st = open(path("st"), "NEW", "UNDER LINUX,SOMETHING ODD,UNDER WINDOWS-NT,ST");
    ASSERT_NE(st, 0) << status();
    EXPECT_EQ(query(st, "FILE"), "ST");
}

TEST_F(FileTokens, ExistenceWordsDecideWhatIsCreated) {
    int32_t token = open(path("log"), "UNK, APPEND", "ST, VAR 256");
    ASSERT_NE(token, 0) << status();
    ASSERT_TRUE(FHWLIN(token, "first"));
    ASSERT_TRUE(FHLOSE(token, "KEEP"));
    // The same words as in the first open: UNK created the file then and finds it now, and APPEND
    // puts the second line behind the first.
    token = open(path("log"), "UNK, APPEND", "ST, VAR 256");
    ASSERT_NE(token, 0) << status();
    ASSERT_TRUE(FHWLIN(token, "second"));
    ASSERT_TRUE(FHLOSE(token, ""));
    EXPECT_EQ(read_whole_file(path("log")), "first\r\nsecond\r\n");

    EXPECT_EQ(open(path("missing"), "OLD,READ", "ST"), 0);
    EXPECT_EQ(code(), "FNF");
    // A missing directory has a code of its own, whether the file was to be found or created, so a
    // caller can tell a wrong path from an absent file.
    EXPECT_EQ(open(path("nodir/file"), "OLD,READ", "ST"), 0);
    EXPECT_EQ(code(), "DNF");
    EXPECT_EQ(open(path("nodir/file"), "NEW,WRITE", "ST"), 0);
    EXPECT_EQ(code(), "DNF");
    EXPECT_EQ(open(dir.path().string(), "OLD", "ST"), 0);
    EXPECT_EQ(code(), "FWT");
    EXPECT_EQ(open("   ", "NEW", "ST"), 0);
    EXPECT_EQ(code(), "BFN");
    EXPECT_EQ(open(path(std::string(kLongestFileName + 1, 'n')), "NEW", "ST"), 0);
    EXPECT_EQ(code(), "FTL");
}

TEST_F(FileTokens, SwitchRefusalsLeaveTheFileClosed) {
    write_whole_file(path("r"), "");
    int32_t token = open(path("r"), "OLD,READ", "ST,READONLY");
    ASSERT_NE(token, 0);
    // The token was opened with READONLY, so a mode that writes is refused with FIR, whatever the
    // permissions of the file allow.
    EXPECT_FALSE(FHSWIT(token, "MODIFY"));
    EXPECT_EQ(code(), "FIR");
    EXPECT_EQ(query(token, "MODE"), "CLOSED");

    ASSERT_TRUE(FHSWIT(token, "READ"));
    // The file was open for reading; a switch with an unknown word closes it before failing. A
    // caller has to switch again after an error, but keeps the token.
    EXPECT_FALSE(FHSWIT(token, "SIDEWAYS"));
    EXPECT_EQ(code(), "BFS");
    EXPECT_EQ(query(token, "MODE"), "CLOSED");
    EXPECT_FALSE(FHSWIT(token, "READ,WRITE"));
    EXPECT_EQ(code(), "BFS");

    int32_t st = open(path("s"), "NEW,WRITE", "ST");
    // QSRE is understood as an abbreviation, so the refusal is about the mode not suiting an ST
    // file (AMI) and not about the spelling (BFS).
    EXPECT_FALSE(FHSWIT(st, "QSRE"));
    EXPECT_EQ(code(), "AMI");
    EXPECT_FALSE(FHSWIT(st, "MODIFY"));
    EXPECT_EQ(code(), "AMI");
    EXPECT_TRUE(FHSWIT(st, "APP"));
    EXPECT_EQ(query(st, "MODE"), "APPEND");

    // 77 lies within the range of tokens but is not in use; the other three lie outside it.
    for (int32_t bad : {0, -1, 513, 77}) {
        EXPECT_FALSE(FHSWIT(bad, "READ"));
        EXPECT_EQ(code(), "TNV");
    }
}

TEST_F(FileTokens, CloseDispositions) {
    write_whole_file(path("keep"), "k");
    int32_t token = open(path("keep"), "OLD,READ", "ST,NODELETE");
    // The token is given back although the deletion is refused, so the caller must not close it a
    // second time.
    EXPECT_FALSE(FHLOSE(token, "DELETE"));
    EXPECT_EQ(code(), "FIN");
    EXPECT_EQ(token, 0);
    EXPECT_TRUE(fs::exists(path("keep")));

    token = open(path("keep"), "OLD,READ", "ST,READONLY");
    EXPECT_FALSE(FHLOSE(token, "DEL"));
    EXPECT_EQ(code(), "FIR");
    EXPECT_TRUE(fs::exists(path("keep")));

    token = open(path("keep"), "OLD,READ", "ST");
    // An unknown disposition counts as an error but not as a wish to delete: the file stays and
    // the token is released.
    EXPECT_FALSE(FHLOSE(token, "BURN"));
    EXPECT_EQ(code(), "BFS");
    EXPECT_EQ(token, 0);
    EXPECT_TRUE(fs::exists(path("keep")));

    token = open(path("keep"), "OLD,READ", "ST");
    EXPECT_TRUE(FHLOSE(token, "DELETE"));
    EXPECT_FALSE(fs::exists(path("keep")));

    // For a NONAME file the path names the directory in which to make it. The file exists while
    // the token is open and disappears at the close even with KEEP.
    token = open(dir.path().string(), "NEW,NONAME,WRITE", "ST");
    ASSERT_NE(token, 0) << status();
    EXPECT_EQ(query(token, "NAME,PERMANENCE"), "NONAME");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(FHLOSE(token, "KEEP"));
    EXPECT_TRUE(fs::is_empty(dir.path()));

    // A number that never was an open token is left in the variable, unlike the zero that the
    // closes above store.
    int32_t invalid = 300;
    EXPECT_FALSE(FHLOSE(invalid, "KEEP"));
    EXPECT_EQ(invalid, 300);
    EXPECT_EQ(code(), "TNV");
}

TEST_F(FileTokens, AttributeQueries) {
    write_whole_file(path("q"), "12345");
    int32_t token = open(path("q"), "OLD", "ST");
    EXPECT_EQ(query(token, "STATUS"), "OLD,CLOSED,FILE");
    EXPECT_EQ(query(token, "TYPE"), "ST");
    EXPECT_EQ(query(token, "NAME"), path("q"));
    EXPECT_EQ(query(token, "FULLNAME"), path("q"));
    EXPECT_EQ(query(token, "SIZE,OWNER"), "5,uid:0");
    // A key with nothing to report is left out without an empty place: no concurrency word was
    // given, so only the mode comes back.
    EXPECT_EQ(query(token, "MODE,CONC"), "CLOSED");

    int32_t lines = open(path("lines"), "NEW,WRITE,LOCKED IFFAST", "ST,VAR 256,FCC,AUTODELETE,NOBLANKPAD");
    EXPECT_EQ(query(lines, "TYPE"), "ST,VARIABLE 256,FCC,AUTODELETE,NOBLANKPAD");
    EXPECT_EQ(query(lines, "STATUS"), "NEW,WRITE,FILE,LOCKED IFFAST");
    // STATUS includes the mode, and asking for MODE as well does not make it appear twice.
    EXPECT_EQ(query(lines, "MODE,STATUS"), "NEW,WRITE,FILE,LOCKED IFFAST");

    int32_t work = open(path("w"), "NEW,MODIFY,WORK", "DB,BL 16");
    // Keys may be shortened, and the answers follow the order of the keys, not the order of the
    // words at opening.
    EXPECT_EQ(query(work, "PER,CON,BLO,MODE"), "WORK,BLOCK 16,MODIFY");

    std::array<char, 40> answer{};
    answer.fill('x');
    // One unknown key spoils the whole query. The answer is blanked, which the x characters make
    // visible, and even the valid MODE is not answered.
    EXPECT_FALSE(FHFKEY(token, "MODE,COLOUR", answer));
    EXPECT_EQ(code(), "BFA");
    EXPECT_EQ(trim_right(view_of(answer)), "");
    EXPECT_FALSE(FHFKEY(0, "MODE", answer));
    EXPECT_EQ(code(), "TNV");
}

TEST_F(FileTokens, StatusOrdinalsAndTexts) {
    EXPECT_EQ(FHSTNO(), 0);
    EXPECT_EQ(status(), "AOK");
    EXPECT_EQ(trim_right(FLSTXT()), "AOK");

    int32_t token = 9;
    FHLOSE(token, "");
    EXPECT_EQ(FHSTNO(), 12);
    std::string text = FLSTXT();
    EXPECT_EQ(text.size(), 64u);
    // The text is always 64 wide: 19 characters of code and message and 45 blanks. The caller's
    // field of 20 below gets the same text cut to its length.
    EXPECT_EQ(text, "TNV:Token not valid" + std::string(45, ' '));
    std::array<char, 20> short_field{};
    FLSTXC(short_field);
    EXPECT_EQ(view_of(short_field), "TNV:Token not valid ");

    struct Ordinal {
        const char* code;
        int32_t ordinal;
    };
    // The ordinal is the place of the code in a fixed list; codes that are not in it give -1.
    for (Ordinal o : {Ordinal{"BFN", 1}, Ordinal{"MCD", 11}, Ordinal{"DIF", 36}, Ordinal{"LNS", 45},
                      Ordinal{"ZZZ", -1}, Ordinal{"xxx", -1}}) {
        FHSETS(o.code);
        EXPECT_EQ(FHSTNO(), o.ordinal) << o.code;
    }
    // Text given along with the code is kept as it is, while a bare code such as QIF below gets
    // its standard message.
    FHSETS("MCD:5 Input/output error");
    EXPECT_EQ(trim_right(FLSTXT()), "MCD:5 Input/output error");
    FHSETS("QIF");
    EXPECT_EQ(trim_right(FLSTXT()), "QIF:Quota is full");
    // Success keeps the last failure readable.
    int32_t ok = open(path("fine"), "NEW", "ST");
    ASSERT_NE(ok, 0);
    EXPECT_EQ(code(), "QIF");
}

TEST_F(FileTokens, CopyBetweenClosedTokens) {
    write_whole_file(path("a"), "content of a");
    int32_t a = open(path("a"), "OLD", "ST");
    int32_t b = open(path("b"), "NEW", "ST");
    int32_t s = open(path("s"), "NEW", "SB");
    int32_t d1 = open(path("d1"), "NEW", "DB,BL 4");
    int32_t d2 = open(path("d2"), "NEW", "DB,BL 8");
    EXPECT_FALSE(FHCOPY(a, 400));
    EXPECT_EQ(code(), "TNV");
    EXPECT_FALSE(FHCOPY(a, s));
    // Both files must be of the same kind, and two DB files must also agree in block length: 4
    // against 8 words is refused.
    EXPECT_EQ(code(), "FNC");
    EXPECT_FALSE(FHCOPY(d1, d2));
    EXPECT_EQ(code(), "FNC");
    // Both tokens have to be closed for a copy; switching the target to WRITE is enough to have it
    // refused.
    ASSERT_TRUE(FHSWIT(b, "WRITE"));
    EXPECT_FALSE(FHCOPY(a, b));
    EXPECT_EQ(code(), "FIU");
    ASSERT_TRUE(FHSWIT(b, "CLOSED"));
    EXPECT_TRUE(FHCOPY(a, b));
    EXPECT_EQ(read_whole_file(path("b")), "content of a");

    // Onto itself: refused, nothing lost.
    int32_t again = open(path("a"), "OLD", "ST");
    // Two tokens stand for one file here. This must be noticed before the target is emptied, or
    // the source would be lost with it.
    EXPECT_FALSE(FHCOPY(a, again));
    EXPECT_EQ(code(), "FIU");
    EXPECT_EQ(read_whole_file(path("a")), "content of a");
}

TEST_F(FileTokens, RenameAClosedFile) {
    write_whole_file(path("old"), "x");
    write_whole_file(path("taken"), "y");
    int32_t token = open(path("old"), "OLD", "ST");
    // Blanks after the new name are dropped, and the token follows the file, so a later query
    // gives the new name.
    EXPECT_TRUE(FHRENA(token, path("new") + "   "));
    EXPECT_EQ(query(token, "NAME"), path("new"));
    EXPECT_TRUE(fs::exists(path("new")));
    // A plain rename never replaces a file; rename_token_replacing is the call for that.
    EXPECT_FALSE(FHRENA(token, path("taken")));
    EXPECT_EQ(code(), "FAE");
    EXPECT_EQ(read_whole_file(path("taken")), "y");
    EXPECT_FALSE(FHRENA(token, "  "));
    EXPECT_EQ(code(), "BFN");
    EXPECT_FALSE(FHRENA(token, path(std::string(kLongestFileName + 1, 'z'))));
    EXPECT_EQ(code(), "FTL");
    ASSERT_TRUE(FHSWIT(token, "READ"));
    EXPECT_FALSE(FHRENA(token, path("other")));
    EXPECT_EQ(code(), "FIU");

    int32_t work = open(path("wk"), "NEW,WORK", "ST");
    // The name of a WORK file is made by the file layer itself, and a rename is refused even
    // though the token is closed.
    EXPECT_FALSE(FHRENA(work, path("wk2")));
    EXPECT_EQ(code(), "FWT");
}

TEST_F(FileTokens, RenameOverAnExistingFileInOneStep) {
    write_whole_file(path("new.temp"), "new content");
    write_whole_file(path("proper"), "old content");
    int32_t token = open(path("new.temp"), "OLD", "ST");
    // The target exists and is replaced, where FHRENA would answer FAE. The token then stands for
    // the file under its new name.
    EXPECT_TRUE(rename_token_replacing(token, path("proper")));
    EXPECT_EQ(query(token, "NAME"), path("proper"));
    EXPECT_EQ(read_whole_file(path("proper")), "new content");
    EXPECT_FALSE(fs::exists(path("new.temp")));

    // The directory's sync failing: false, and the caller learns of it; the
    // rename itself is done.
    write_whole_file(path("second"), "second");
    int32_t second = open(path("second"), "OLD", "ST");
    os::inject_fault(os::FaultedCall::sync, 1, EIO);
    EXPECT_FALSE(rename_token_replacing(second, path("proper")));
    os::clear_faults();
    EXPECT_EQ(read_whole_file(path("proper")), "second");

    // An open token is refused and nothing moves.
    write_whole_file(path("third"), "third");
    int32_t third = open(path("third"), "OLD", "ST");
    ASSERT_TRUE(FHSWIT(third, "READ"));
    EXPECT_FALSE(rename_token_replacing(third, path("proper")));
    EXPECT_EQ(code(), "FIU");
    EXPECT_EQ(read_whole_file(path("proper")), "second");
}

TEST_F(FileTokens, DeleteByNameAndAlongASearchPath) {
    write_whole_file(path("gone"), "");
    EXPECT_TRUE(FHDELT(path("gone")));
    // The first call removed the file, so the second finds the directory but not the file. With
    // the directory missing as well, the code is DNF.
    EXPECT_FALSE(FHDELT(path("gone")));
    EXPECT_EQ(code(), "FNF");
    EXPECT_FALSE(FHDELT(path("nodir/gone")));
    EXPECT_EQ(code(), "DNF");
    EXPECT_FALSE(FHDELT(std::string(kLongestFileName + 1, 'x')));
    EXPECT_EQ(code(), "FTL");

    fs::create_directories(dir.path() / "one");
    fs::create_directories(dir.path() / "two");
    write_whole_file(dir.path() / "two" / "target", "t");
    // The variable holds directories separated by blanks. The name between percent signs stands
    // for each of them in turn, and the file is found in the second.
    ASSERT_TRUE(os::set_environment("KRVSEARCHTEST", path("one") + " " + path("two")));
    EXPECT_TRUE(FHDELT("%KRVSEARCHTEST%/target"));
    EXPECT_FALSE(fs::exists(dir.path() / "two" / "target"));
    EXPECT_FALSE(FHDELT("%KRVSEARCHTEST%/target"));
    EXPECT_EQ(code(), "FNF");
    // The environment belongs to the whole process, so the variable is taken out again before
    // other tests run.
    os::unset_environment("KRVSEARCHTEST");
}

TEST_F(FileTokens, FindsAFileAlongItsSearchPath) {
    fs::create_directories(dir.path() / "one");
    fs::create_directories(dir.path() / "two");
    write_whole_file(dir.path() / "two" / "found.txt", "here\r\n");
    // Slashes at the end of a directory and several blanks between two of them are allowed; the
    // name that results has a single slash.
    ASSERT_TRUE(os::set_environment("KRVSEARCHTEST", path("one/") + "  " + path("two/")));
    int32_t token = open("%KRVSEARCHTEST%/found.txt", "OLD,READ", "ST");
    ASSERT_NE(token, 0) << status();
    EXPECT_EQ(query(token, "NAME"), path("two/found.txt"));
    EXPECT_EQ(open("%KRVSEARCHTEST%/absent.txt", "OLD,READ", "ST"), 0);
    EXPECT_EQ(code(), "FNF");
    os::unset_environment("KRVSEARCHTEST");
}

TEST_F(FileTokens, WorkFilesArePrivateToTheProcess) {
    // Only the first word of the variable goes into the file name, so scratch. becomes scratch.P42
    // with whatever follows it.
    ASSERT_TRUE(os::set_environment("SYUNIQ", "P42 ignored"));
    int32_t token = open(path("scratch."), "NEW,WRITE,WORK", "ST");
    ASSERT_NE(token, 0) << status();
    std::string name = query(token, "NAME");
    EXPECT_EQ(name.rfind(path("scratch.P42"), 0), 0u) << name;
    EXPECT_TRUE(fs::exists(name));
    os::unset_environment("SYUNIQ");
    EXPECT_EQ(open(path("w"), "NEW,WRITE,WORK", "ST,PIPE"), 0);
    EXPECT_EQ(status(), "MCD: WORK/NONAME files may not be PIPEs");
}

TEST_F(FileTokens, ExitClosingDeletesTemporaryAndOpenAutodeleteFiles) {
    int32_t temporary = open(dir.path().string(), "NEW,NONAME,WRITE", "ST");
    int32_t auto_open = open(path("auto-open"), "NEW,WRITE", "ST,AUTODELETE");
    // Opened without a mode, so this token is closed at exit. AUTODELETE acts there only on files
    // still open, which is why this one survives and auto-open does not.
    int32_t auto_closed = open(path("auto-closed"), "NEW", "ST,AUTODELETE");
    int32_t plain = open(path("plain"), "NEW,WRITE", "ST");
    int32_t kept = open(path("debug"), "NEW,WRITE", "ST");
    ASSERT_TRUE(temporary && auto_open && auto_closed && plain && kept);
    std::string temporary_name = query(temporary, "NAME");
    ASSERT_TRUE(FHWLIN(plain, "buffered line"));

    // Run in a child, as the process's own exit would.
    int exit_code = krv::testing::run_in_child([&] {
        // The token passed in is spared, so it can still take a line afterwards, while writing to
        // any of the closed ones fails.
        fh_close_all_at_exit(kept);
        return FHWLIN(kept, "still open") && !FHWLIN(plain, "closed") ? 0 : 1;
    });
    EXPECT_EQ(exit_code, 0);
    EXPECT_FALSE(fs::exists(path("auto-open")));
    EXPECT_TRUE(fs::exists(path("auto-closed")));
    // The line was only in the buffer when the child started, so closing at exit has written it
    // out.
    EXPECT_EQ(read_whole_file(path("plain")), "buffered line\r\n");
    EXPECT_TRUE(fs::exists(path("debug")));
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) files += entry.path().string() != path("debug") ? 1 : 0;
    EXPECT_EQ(files, 2u);  // the two kept files besides the debug file
    EXPECT_FALSE(fs::exists(temporary_name));
}

TEST_F(FileTokens, ConfigurationClosesWhatWasOpenWithoutLosingIt) {
    int32_t token = open(path("pending"), "NEW,WRITE", "ST");
    ASSERT_TRUE(FHWLIN(token, "not yet written"));
    // Starts the file layer afresh: open files are written out and closed, old tokens become
    // invalid, and numbering begins again at 1, as the last check shows.
    fh_configure();
    EXPECT_EQ(read_whole_file(path("pending")), "not yet written\r\n");
    EXPECT_FALSE(FHWLIN(token, "again"));
    EXPECT_EQ(code(), "TNV");
    EXPECT_EQ(open(path("pending"), "OLD", "ST"), 1);
}

}  // namespace
}  // namespace krv
