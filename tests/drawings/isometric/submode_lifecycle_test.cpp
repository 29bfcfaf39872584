// The isometric sub-module coming up and going down: its work areas, the
// representation level command through the sub-mode's grammar, the drawing
// module's arguments, and the query of the drawing module's return file on
// a record tree made here.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command_trace.h"
#include "isometric_grammar.h"
#include "database/access/masprp/mass_level.h"
#include "drawings/isometric/extraction/event_plugs.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/isometric_submode.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "language/macro/valact/value_actions.h"
#include "drawings/isometric/iso_util/mdb_plugs.h"
#include "drawings/isometric/options/standalone_entries.h"
#include "module/krvact/commands/module_commands.h"
#include "module/scmechanism/plug_table.h"
#include "database/project/files/db_module_table.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_routines.h"
#include "support/temp_dir.h"
#include "system/files/binary_files.h"
#include "system/files/file_types.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/char_modes.h"

namespace krv::testing {
namespace {

std::string tag_of(int32_t area) {
    std::array<char, 16> tag{};
    HQATAG(area, tag);
    std::string text(tag.data(), tag.size());
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class IsoSubMode : public CommandTraceTest {
protected:
    void TearDown() override {
        ISSEXI();
        iso_shared() = IsoSharedRecord{};
        CommandTraceTest::TearDown();
    }
};

TEST_F(IsoSubMode, EnteringMakesTheWorkAreasAndLeavingDeletesThemOnce) {
    int32_t step = 1;
    ISSMO(step);
    IsoSharedRecord& shared = iso_shared();
    std::vector<std::string> tags;
    for (int32_t area : shared.areas) tags.push_back(area != 0 ? tag_of(area) : "none");
    EXPECT_EQ(tags, (std::vector<std::string>{"Output Comps", "Bolt report", "User-pos. t+b", "User-def matlist",
                                              "Detail elements", "Transfer file"}));
    EXPECT_EQ(tag_of(shared.boltsQueryArea), "Bolts query");
    EXPECT_EQ(tag_of(iso_symbol_store().words[kSymbolAreaWord]), "Iso Symbols Comm");
    EXPECT_EQ(shared.transferToken, -1);
    EXPECT_EQ(shared.transferFileName.text().substr(0, 1), "/");
    EXPECT_NE(shared.transferFileName.text().find(".trn"), std::string::npos);
    EXPECT_EQ(shared.returnFileName.text(), shared.transferFileName.text() + "-rtn");
    EXPECT_EQ(std::string(shared.fontFile1.data(), 11), "NO FILE    ");

    // One area gone already: the others still go, each on its own number.
    const int32_t first = shared.areas[0];
    HDLTAR(shared.areas[2]);
    shared.areas[2] = 0;
    ISOEXI(step);
    for (int32_t area : shared.areas) EXPECT_EQ(area, 0);
    int32_t fresh = 0;
    HCRTAR(" ", fresh);
    EXPECT_EQ(fresh, first);  // its number is free again
    HDLTAR(fresh);
    ISSEXI();  // nothing left to delete
    EXPECT_EQ(reported_lines(), "");
}

// The font-file fields come from font slots 1 and, for multibyte text, 6:
// a slot's own file without its "/", else the built-in table's first file
// for its number and style; a slot of neither keeps "NO FILE".
TEST_F(IsoSubMode, TheFontFileFieldsComeFromTheFontSlots) {
    IsoOptions& options = ISOOPT();
    const IsoOptions kept = options;
    IsoSharedRecord& shared = iso_shared();
    const auto fields = [&] {
        FNTNAM();
        return std::string(shared.fontFile1.data(), 11) + "|" + std::string(shared.fontFile6.data(), 11);
    };
    EXPECT_EQ(fields(), "NO FILE    |NO FILE    ");
    options.fontSlots[1] = {4, 1, {}};
    options.fontSlots[6].file.assign("/fonts/kanji-font");
    EXPECT_EQ(fields(), "f0100400001|NO FILE    ") << "slot 6 only for multibyte text";
    options.fontSlots[1].file.assign("/local.gfb");
    EXPECT_EQ(fields(), "local.gfb  |NO FILE    ");
    options.fontSlots[1] = {7, 1, {}};
    EXPECT_EQ(fields(), "NO FILE    |NO FILE    ") << "a key the table does not hold";
    const int32_t mode = USMBYT(2);
    EXPECT_EQ(fields(), "NO FILE    |fonts/kanji") << "slot 6's file cut to the field";
    USMBYT(mode);
    options = kept;
}

// Saving work keeps the macro work file open for writing; leaving, saved or
// not, deletes it and the transfer work file.
TEST_F(IsoSubMode, TheEndPlugsDeleteTheWorkFilesAndSavingKeepsTheQueueOpen) {
    const TempDir dir;
    FITINI();
    IsoSharedRecord& shared = iso_shared();
    for (const int32_t not_saved : {0, -1}) {
        const std::string name = dir.file("macro" + std::to_string(-not_saved) + ".wrk");
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(name, "NEW, WRITE", "ST, VAR 256", token)) << file_status();
        BWINIT(token);
        shared.macroWorkToken = token;
        VISSCM();
        BWINT(1, shared.macroWorkToken);  // the queue takes records again
        int32_t status = 7;
        VISSFI(not_saved, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(shared.macroWorkToken, 0);
        EXPECT_EQ(shared.transferToken, kNoFileToken);
        EXPECT_FALSE(std::filesystem::exists(name)) << not_saved;
    }
    VISSFF(-1);  // nothing left to end
    EXPECT_EQ(reported_lines(), "");
}

// The scanner looks the words of the line up in the attribute data file.
class IsoSubModeGrammar : public TypeWordTraceTest {};

TEST_F(IsoSubModeGrammar, TheRepresentationLevelComesFromTheCommand) {
    const std::string main(KRV_MAIN_GRAMMAR);
    TraceGrammar grammar = TraceGrammar::from_file(main.substr(0, main.rfind('/') + 1) + "isometric.grm");
    ASSERT_TRUE(grammar.compiled());
    grammar.bind("TQVRRP", TQVRRP);
    grammar.bind("VAL", VAL);
    install(grammar);
    const int32_t before = mass_level();
    std::string errors;
    EXPECT_EQ(run_commands("REPRESENTATION 3\n", errors), 0) << errors;
    EXPECT_EQ(mass_level(), 3);
    // Another step leaves the level as it is.
    TKSVLI(5);
    int32_t step = 26;
    TQVRRP(step);
    EXPECT_EQ(mass_level(), 3);
    MASLEV(before);
}

TEST_F(IsoSubMode, TheStandaloneSubModuleInstallsItsPlugsAndShowsItsBanner) {
    // The sub-module's own slot, the table as it was afterwards.
    const auto saved = std::make_unique<PlugTableRecord>(plug_table());
    const int32_t module = current_module_code();
    plug_table() = PlugTableRecord{};
    set_current_module(kStandaloneModuleCode);
    ISMPGI();
    bool found = false;
    PlugValue value{};
    GTPLUG(':', found, value);
    ASSERT_TRUE(found);
    EXPECT_EQ(plug_routine<void()>(value), &ISMDBI);
    GTPLUG(';', found, value);
    EXPECT_EQ(plug_routine<void()>(value), &ISMDBX);
    GTPLUG('I', found, value);
    EXPECT_TRUE(found);
    plug_table() = *saved;
    set_current_module(module);

    printed_requests();
    ISSBNR("RQUEST");
    EXPECT_NE(printed_requests().find("Talverin"), std::string::npos);
}

TEST(DrawingModuleArguments, TheCommandIsSplitAndTheFileNameAndMuvoFollow) {
    const std::string program = "/opt/iso/" + std::string(247, 'p');
    const std::string command = program + " -x";  // 256 characters
    const std::string name = "/" + std::string(119, 'n');
    EXPECT_EQ(drawing_module_arguments(command, name), (std::vector<std::string>{program, "-x", name, "MUVO"}));
    // Without a shell a ";" is a character of the file name like others.
    EXPECT_EQ(drawing_module_arguments("/bin/a;b", "t"), (std::vector<std::string>{"/bin/a;b", "t", "MUVO"}));
    EXPECT_TRUE(drawing_module_arguments("/bin/true\n/bin/rm", "t").empty());
    EXPECT_TRUE(drawing_module_arguments("/bin/true", std::string("t\x7f", 2)).empty());
    EXPECT_TRUE(drawing_module_arguments("   ", "t").empty());
}

// A return-file record: keyword, text value and integer words.
int32_t record(int32_t area, int32_t owner, std::string_view keyword, std::string_view text,
               const std::vector<int32_t>& words = {}) {
    int32_t element = 0;
    HCRTEL(area, static_cast<int32_t>(words.size()), 2, element);
    HPUTS1(element, 1, keyword, static_cast<int32_t>(keyword.size()));
    if (!text.empty()) HPUTS1(element, 2, text, static_cast<int32_t>(text.size()));
    for (std::size_t w = 0; w < words.size(); ++w) HPUTI1(element, static_cast<int32_t>(w + 1), words[w]);
    HINSEL(element, owner, 6);
    return element;
}

class ReturnFileQuery : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        HCRTAR("TREE", area);
        HCRTEL(area, 0, 0, root);
        iso_shared().returnFileArea = area;
        iso_shared().returnFileRoot = root;
    }
    void TearDown() override {
        HDLTAR(area);
        STLMES(0);
        iso_shared() = IsoSharedRecord{};
        CommandLineTest::TearDown();
    }
    // What the step puts in the query buffer; "" with its error when it fails.
    std::string query(int32_t step, int32_t value = 0) {
        TKSVLI(value);
        QUINI();
        QTALVR(step);
        std::array<char, 256> text{};
        int32_t length = 0;
        QUXSTR(text, length);
        QUFIN();
        return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
    }
    int32_t area = 0;
    int32_t root = 0;
};

TEST_F(ReturnFileQuery, StepsWalkPlotFilesTitlesAndTheirSheets) {
    // No records: the query ends at once, but for step 11.
    EXPECT_EQ(query(1), "");
    EXPECT_EQ(reported_lines(), "");
    STLMES(-1);
    query(11);
    EXPECT_NE(reported_lines().find("(33,708)"), std::string::npos);
    int32_t level = 0;
    GTLMES(level);
    EXPECT_EQ(level, -1);  // restored by the error

    const int32_t count = record(area, root, "numofplotfiles", "", {0, 2});
    record(area, root, "error", "sheet too small");
    const int32_t plot1 = record(area, count, "plotfile", "iso/p1.plt", {0, 0, 2, 7});
    record(area, count, "plotfile", "iso/p2.plt", {0, 0, 1, 8});
    record(area, plot1, "title", "FIRST");
    record(area, plot1, "sheet", "A3");
    record(area, plot1, "fail", "", {0, 0});
    record(area, plot1, "title", "SECOND");
    record(area, plot1, "fail", "", {0, 1});

    // Without a current plot file its steps skip the line.
    EXPECT_EQ(query(4), "");
    EXPECT_EQ(query(1), "2");
    EXPECT_EQ(query(2), "sheet too small");
    EXPECT_EQ(query(3, 1), "");
    EXPECT_EQ(query(4), "/iso/p1.plt");
    EXPECT_NE(query(5), "");
    EXPECT_EQ(query(6), "7");
    EXPECT_EQ(query(7, 1), "");
    EXPECT_EQ(query(8), "FIRST");
    EXPECT_EQ(query(9), "A3");
    const std::string passed = query(10);
    query(7, 2);
    EXPECT_EQ(query(8), "SECOND");
    EXPECT_EQ(query(9), "1");  // a fail record before any sheet
    EXPECT_NE(query(10), passed);
    EXPECT_EQ(reported_lines(), "");

    query(3, 3);
    EXPECT_NE(reported_lines().find("(33,701)"), std::string::npos);
    query(3, 2);
    query(7, 1);
    EXPECT_NE(reported_lines().find("(33,702)"), std::string::npos);

    STLMES(-1);
    query(11);
    GTLMES(level);
    EXPECT_EQ(level, 0);
    query(12);
    GTLMES(level);
    EXPECT_EQ(level, -1);
}

// Q ISO RETURN through the sub-mode's grammar, on the same kind of tree.
class ReturnFileQueryCommand : public IsometricCommandTest {
protected:
    void SetUp() override {
        IsometricCommandTest::SetUp();
        HCRTAR("TREE", area);
        int32_t root = 0;
        HCRTEL(area, 0, 0, root);
        iso_shared().returnFileArea = area;
        iso_shared().returnFileRoot = root;
        const int32_t count = record(area, root, "numofplotfiles", "", {0, 2});
        record(area, root, "error", "OK");
        const int32_t plot = record(area, count, "plotfile", "iso/p1.plt", {0, 0, 2, 7});
        record(area, plot, "title", "FIRST");
        record(area, plot, "sheet", "A3");
        record(area, plot, "fail", "", {0, 1});
        STLMES(5);
    }
    void TearDown() override {
        HDLTAR(area);
        STLMES(0);
        iso_shared() = IsoSharedRecord{};
        IsometricCommandTest::TearDown();
    }
    static int32_t message_level() {
        int32_t level = 0;
        GTLMES(level);
        return level;
    }
    int32_t area = 0;
};

TEST_F(ReturnFileQueryCommand, ItemsFollowTheCurrentPlotFileAndTitleAndTheLevelComesBack) {
    EXPECT_EQ(command("Q ISO RETURN PLOTFILES"), "2\n");
    EXPECT_EQ(message_level(), 5);
    // The plot file and title made current hold for the items after them,
    // in the same line and in later ones.
    EXPECT_EQ(command("Q ISO RETURN ERROR PLOTFILE 1 NAME"), "OK/iso/p1.plt\n");
    EXPECT_EQ(message_level(), 5);
    for (const auto& [item, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"DEVICE", "PICTURE"}, {"NUMBER", "7"}, {"TITLE 1 TEXT", "FIRST"}, {"SHEET", "A3"}, {"OUTCOME", "FAILED"}}) {
        std::string printed = command(std::string("Q ISO RETURN ") + item);
        printed.erase(printed.find_last_not_of(" \n") + 1);
        EXPECT_EQ(printed, expected) << item;
    }
    // A plot file that is not there fails the command and still restores the level.
    const std::string missing = command("Q ISO RETURN PLOTFILE 3 NAME");
    EXPECT_NE(missing.find("(33,701)"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("iso/p1.plt"), std::string::npos) << missing;
    EXPECT_EQ(message_level(), 5);
}

}  // namespace
}  // namespace krv::testing
