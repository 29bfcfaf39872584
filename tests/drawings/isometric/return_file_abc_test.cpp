// The drawing module's return file on the sample ABC: revisions and points
// queued from it, the macro written from the queue when work is saved, the
// macro index's numbers, and return files that queue nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_database.h"
#include "database/project/sysdblib/macro_world.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/event_plugs.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "module/interdb_macros.h"
#include "module/krvact/commands/module_commands.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/files/file_names.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/files/search_paths.h"
#include "system/memory/area_dump.h"
#include "system/memory/kestro_records.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void note(const std::string& line) { check_output_line(line); }

// The last raised message as "(module,number)", for instance "(33,680)", or "nothing". It does not
// reset the flag, so each check calls ResetErrorOccurred before the step it observes; otherwise an
// earlier message would be reported again.
std::string last_raised() {
    if (!MR_Message::ErrorOccurred()) return "nothing";
    return "(" + std::to_string(mr_routine_message()->ModuleNumber()) + "," +
           std::to_string(mr_routine_message()->MessageNumber()) + ")";
}

std::string local_path(std::string_view name) {
    // A name starting with "/%" loses its slash, so that the part to be expanded stands first.
    // Other names are passed on unchanged.
    if (name.starts_with("/%")) name.remove_prefix(1);
    return expanded_file_name(name);
}

// One record of the return file. The keyword goes into text slot 1, the text into slot 2 and the
// words into integers 1 to n of the same element.
struct ReturnRecord {
    std::string keyword;
    std::string text;
    std::vector<int32_t> words;
};

// The return file as the drawing module leaves it: one record tree.
void write_return_file(const std::vector<ReturnRecord>& records) {
    int32_t area = 0;
    HCRTAR("TREE", area);
    int32_t root = 0;
    HCRTEL(area, 0, 0, root);
    for (const ReturnRecord& r : records) {
        int32_t element = 0;
        HCRTEL(area, static_cast<int32_t>(r.words.size()), 2, element);
        HPUTS1(element, 1, r.keyword, static_cast<int32_t>(r.keyword.size()));
        // A record without text leaves slot 2 unset instead of storing an empty string there.
        if (!r.text.empty()) HPUTS1(element, 2, r.text, static_cast<int32_t>(r.text.size()));
        for (std::size_t w = 0; w < r.words.size(); ++w) HPUTI1(element, static_cast<int32_t>(w + 1), r.words[w]);
        HINSEL(element, root, 6);
    }
    int32_t token = 0;
    // Written under the name held in the shared record, which is where PRRTFN looks for it. KEEP
    // leaves the file in place on closing, and the area is deleted after the dump, so what the
    // reader gets comes from the file and not from this memory.
    FHFIND(local_path(iso_shared().returnFileName.text()), "NEW,WRITE", "SB", token);
    HDMPAR(area, token);
    FHLOSE(token, "KEEP");
    HDLTAR(area);
}

// Reads the allocation flags of macro numbers from the world of the macro database. Number n is
// bit (n - 1) % 32 of word (n - 1) / 32, so 33 is the lowest bit of the second word. The result is
// empty if there is no world or the read fails, and the callers' at(0) then throws instead of
// passing.
std::vector<int32_t> macro_bitmap() {
    static_cast<void>(DBMODE(kMacroDatabase, "READ", "test"));
    std::vector<int32_t> words;
    const DB_Element world = macro_world::world();
    if (world.isNull() || !world->mrbGetAtt(name_code("MACUSD"), words)) words.clear();
    static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "test"));
    db_clear_error();
    return words;
}

// Overwrites the whole allocation table, so that a check can start from a chosen state. The
// database is opened for writing just for the put and closed again, leaving the code under test to
// open it itself. The current element is moved to the macro world.
void set_macro_bitmap(const std::vector<int32_t>& words) {
    static_cast<void>(DBMODE(kMacroDatabase, "WRITE", "test"));
    const DB_Element world = macro_world::world();
    const std::array<int32_t, 2> at{world->asPointer()[0], world->asPointer()[1]};
    db_go_to_element(at);
    db_put_int_array(name_code("MACUSD"), words, static_cast<int32_t>(words.size()));
    static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "test"));
    db_clear_error();
}

std::string macro_text(int32_t number) {
    // A counted name: word 0 receives the length and the characters follow from word 1, one per
    // word, so 64 words have room for 63 characters.
    std::vector<int32_t> counted(64);
    FIMACN(counted, 0, number);
    std::string name;
    for (int32_t k = 1; k <= counted[0]; ++k) name.push_back(static_cast<char>(counted[static_cast<std::size_t>(k)]));
    std::ifstream in(local_path(name));
    if (!in) return "(none)";
    std::string text;
    // Trailing blanks and carriage returns are cut so that lines can be compared exactly. For a
    // line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
    // line.
    for (std::string line; std::getline(in, line);) text += line.substr(0, line.find_last_not_of(" \r") + 1) + "\n";
    return text;
}

// The element's arrive or leave point in the isometric axes, in hundredths
// of a millimetre: its own p-point through its transform to the axes.
std::vector<int32_t> ppoint_of(const std::array<int32_t, 2>& element, int32_t which) {
    // The element is made current first because its point number and type are read from the
    // current element. The caller's current element is not restored.
    go_to_reference(element);
    int32_t arrive = 0;
    read_integer(which, arrive);
    std::array<float, 3> own{};
    int32_t status = 0;
    GTPPOS(element, current_element_type(), arrive, own, status);
    std::array<float, 12> t{};
    IGTRAM(t);
    // The leading zero mirrors the layout of a "coords" record, whose coordinates sit at indexes 1
    // to 3.
    std::vector<int32_t> words{0};
    // t holds the images of the three local axes in groups of three, then the translation in t[9]
    // to t[11]. The sum is in millimetres and is rounded to hundredths, so 12.346 becomes 1235.
    for (std::size_t i = 0; i < 3; ++i)
        words.push_back(static_cast<int32_t>(std::lround((t[i] * own[0] + t[3 + i] * own[1] + t[6 + i] * own[2] + t[9 + i]) * 100)));
    return words;
}

std::string reference_text(const std::array<int32_t, 2>& element) {
    return std::to_string(element[0]) + "/" + std::to_string(element[1]);
}

// Runs in the child process and prints one line per stage, which the test then searches for. The
// stages build on each other: the queue, the allocation table and the files left by one are the
// starting state of the next, so they cannot be reordered freely.
int return_file_checks() {
    note("--- checks");
    ISSEXI();
    // The module's start-up gives the memory areas their default handler,
    // which a failure in any area needs; this child did not run it.
    if (!KESTRO().initialised) {
        KESTRO().initialised = true;
        KESTRO().null_area.handler = &kestro_default_handler;
    }
    ISSARE();
    TALVEF();
    FNMINI();
    MACINI();
    IsoOptions& options = ISOOPT();
    options.markers[0] = -1;
    options.markers[1] = -1;
    const auto elbow = sample_element("/ISO-EL1");
    const auto flange = sample_element("/ISO-FL3");
    const auto reducer = sample_element("/ISO-R1");
    go_to_reference(sample_element("/ISO-P1"));
    ElementRef world = current_reference();
    while (current_element_type() != kWorldType && go_to_reference(current_owner())) world = current_reference();
    options.axesElement = world;
    const std::vector<int32_t> point = ppoint_of(elbow, name_code("ARRI"));
    // Half way along the tube from the flange to the reducer.
    std::vector<int32_t> between = ppoint_of(flange, name_code("LEAV"));
    const std::vector<int32_t> reducer_arrive = ppoint_of(reducer, name_code("ARRI"));
    // Index 0 is the leading zero and is skipped. The integer division can drop half a hundredth
    // of a millimetre, which does not take the point off the tube in any way that matters here.
    for (std::size_t i = 1; i < 4; ++i) between[i] = (between[i] + reducer_arrive[i]) / 2;

    std::vector<int32_t> start = macro_bitmap();
    // Brings the table to its full 63 words, 63 * 32 = 2016 macro numbers, and makes start[0]
    // valid even after a failed read.
    start.resize(63, 0);
    note("bitmap before: " + std::to_string(start[0]));

    // Each record exercises one path: a pipe whose revision is raised, a point whose reference
    // follows a text prefix, a point half way along a tube, a reference to no element, and a name
    // that is not a pipe. The points come after the pipe name they belong to.
    write_return_file({{"error", "OK", {}}, {"pipename", "ISO-P1", {}}, {"coords", "LSTU_" + reference_text(elbow), point},
                       {"coords", reference_text(reducer), between}, {"coords", "1/2/3", point},
                       {"pipename", "A1", {}}});
    MR_Message::ResetErrorOccurred();
    // Reading removes the file but keeps its record tree in memory. Nothing reaches the macro
    // database until VISSCM saves.
    PRRTFN(0);
    note("read: " + last_raised() + ", file " + (std::filesystem::exists(local_path(iso_shared().returnFileName.text())) ? "kept" : "deleted") +
         ", records " + (iso_shared().returnFileRoot != 0 ? "kept" : "none"));
    MR_Message::ResetErrorOccurred();
    VISSCM();
    note("first save: " + last_raised());
    note("bitmap: " + std::to_string(macro_bitmap().at(0)));
    note("macro 1:\n" + macro_text(1) + "--- macro end");
    MR_Message::ResetErrorOccurred();
    // The first save emptied the queue, so a second one raises nothing and takes no further
    // number: the first word stays 1.
    VISSCM();
    note("second save: " + last_raised() + ", bitmap " + std::to_string(macro_bitmap().at(0)));

    // Every number taken: the queue is not written and the index stays.
    set_macro_bitmap(std::vector<int32_t>(63, -1));
    write_return_file({{"error", "OK", {}}, {"pipename", "P1", {}}});
    PRRTFN(0);
    MR_Message::ResetErrorOccurred();
    VISSCM();
    const std::vector<int32_t> full = macro_bitmap();
    note("full: " + last_raised() + ", bitmap " + (full == std::vector<int32_t>(63, -1) ? "as it was" : "changed"));
    // The full table is cleared, so every later stage must report 0 unless it wrongly took a
    // number.
    set_macro_bitmap(std::vector<int32_t>(63, 0));

    // A failing drawing module, a failing status and a damaged block queue
    // nothing.
    write_return_file({{"error", "FAIL", {}}, {"pipename", "P1", {}}});
    PRRTFN(0);
    write_return_file({{"error", "OK", {}}, {"pipename", "P1", {}}});
    PRRTFN(-1);
    note(std::string("failed module: file ") + (std::filesystem::exists(local_path(iso_shared().returnFileName.text())) ? "kept" : "deleted"));
    {
        // The inner block closes the stream, so the text is on disk before PRRTFN opens the file.
        std::ofstream out(local_path(iso_shared().returnFileName.text()), std::ios::binary);
        out << "not a dump block of any area";
    }
    MR_Message::ResetErrorOccurred();
    PRRTFN(0);
    note("damaged: " + last_raised() + ", records " + (iso_shared().returnFileArea != 0 ? "kept" : "none"));
    MR_Message::ResetErrorOccurred();
    VISSCM();
    note("nothing queued: " + last_raised() + ", bitmap " + std::to_string(macro_bitmap().at(0)));

    // Leaving without saving drops the queue with the work file, and the
    // transfer work file of an unfinished run with it.
    write_return_file({{"error", "OK", {}}, {"pipename", "P1", {}}});
    PRRTFN(0);
    const std::string transfer = local_path(iso_shared().transferFileName.text());
    // FIOPEN takes a counted name: the length, then one character per word. Going through unsigned
    // char keeps characters above 127 from becoming negative words.
    std::vector<int32_t> transfer_name{static_cast<int32_t>(iso_shared().transferFileName.text().size())};
    for (char c : iso_shared().transferFileName.text()) transfer_name.push_back(static_cast<unsigned char>(c));
    int32_t transfer_token = 0;
    int32_t transfer_status = 0;
    FIOPEN(transfer_name, 2, transfer_token, kTransferFileType, transfer_status);
    // The token is put in the shared record because VISSFI finds the open file through it.
    // Afterwards the token reads -1 and the file is gone.
    iso_shared().transferToken = transfer_token;
    note(std::string("transfer work file: ") + (transfer_status == 0 && std::filesystem::exists(transfer) ? "open" : "not made"));
    MR_Message::ResetErrorOccurred();
    int32_t status = -1;
    VISSFI(-1, status);
    note("left unsaved: " + last_raised() + ", work file " + std::to_string(iso_shared().macroWorkToken) +
         ", bitmap " + std::to_string(macro_bitmap().at(0)));
    note(std::string("transfer work file after: ") + (std::filesystem::exists(transfer) ? "kept" : "deleted") +
         ", token " + std::to_string(iso_shared().transferToken));

    std::array<int32_t, 2> reference{7, 7};
    // "12/" follows a good reference, so its 0 0 shows that a failure clears both words instead of
    // leaving 12 345 behind. Trailing characters and a number too large for 32 bits fail as well,
    // while a minus sign is accepted.
    for (std::string_view text : {"12/345", "12/", "a/b", "12/345x", "99999999999/1", "-3/4"}) {
        ASTORF(text, static_cast<int32_t>(text.size()), reference);
        note("reference " + std::string(text) + ": " + std::to_string(reference[0]) + " " + std::to_string(reference[1]));
    }
    note("--- end");
    return 0;
}

// The first two words of the table, covering macro numbers 1 to 64, in decimal: "5 1" is binary
// 101 and 1, so 1, 3 and 33 are taken.
std::string macro_table_words(const std::vector<int32_t>& words) {
    return std::to_string(words.at(0)) + " " + std::to_string(words.at(1));
}

// The inter-database macro command, the update macro and the deletion of
// macros share the allocation table: each takes the lowest clear flag, a
// deletion clears its own.
int macro_number_checks() {
    note("--- checks");
    ISSEXI();
    if (!KESTRO().initialised) {
        KESTRO().initialised = true;
        KESTRO().null_area.handler = &kestro_default_handler;
    }
    ISSARE();
    TALVEF();
    FNMINI();
    MACINI();
    IsoOptions& options = ISOOPT();
    options.markers[1] = -1;
    std::vector<int32_t> table(63, 0);
    // Leaves a gap at number 2, so a search for the lowest clear flag can be told from one that
    // appends after the highest taken number.
    table[0] = 0b101;
    table[1] = 1;
    set_macro_bitmap(table);
    note("start: " + macro_table_words(macro_bitmap()));

    InterDatabaseMacroTable& pairs = interdb_macro_table();
    // IDBMAC takes its step by reference, hence the variable that is set again before each call.
    // The pair of databases has to be filled in before step 3, which gives it a macro number.
    int32_t step = 4;
    IDBMAC(step);
    pairs.first_database = 1;
    pairs.second_database = 2;
    step = 3;
    MR_Message::ResetErrorOccurred();
    IDBMAC(step);
    // The pair fills the gap at 2, turning the first word from 101 to 111 in binary, which prints
    // as 7.
    note("pair: " + last_raised() + ", macro " + std::to_string(interdb_macro_number()) + ", " + macro_table_words(macro_bitmap()));

    // Without points the queue holds just the revision. Numbers 1 to 3 are now taken, so the
    // update macro gets 4 and the first word becomes 15.
    write_return_file({{"error", "OK", {}}, {"pipename", "ISO-P1", {}}});
    PRRTFN(0);
    MR_Message::ResetErrorOccurred();
    VISSCM();
    const std::string update = macro_text(4);
    note("update: " + last_raised() + ", " + macro_table_words(macro_bitmap()) + ", macro 4 " +
         (update.find("REV 3") != std::string::npos ? "raises the revision" : "is missing"));

    // The pair's macro is written when work is saved; here by hand.
    {
        std::vector<int32_t> counted(64);
        FIMACN(counted, 0, 2);
        std::string name;
        for (int32_t k = 1; k <= counted[0]; ++k) name.push_back(static_cast<char>(counted[static_cast<std::size_t>(k)]));
        // The unnamed stream is destroyed at the end of the statement, so the file is complete and
        // closed before DELMAC has to remove it.
        std::ofstream(local_path(name)) << "$.\n";
    }
    // Clearing number 2 takes 2 from 15 and leaves 13; clearing number 4 takes 8 and leaves 5, the
    // starting value. The six characters kept of the macro text are exactly "(none)" once the file
    // is gone.
    for (const int32_t number : {2, 4}) {
        const int32_t status = DELMAC(number);
        note("delete " + std::to_string(number) + ": " + std::to_string(status) + ", " + macro_table_words(macro_bitmap()) +
             ", file " + macro_text(number).substr(0, 6));
    }
    step = 4;
    IDBMAC(step);
    pairs.first_database = 1;
    pairs.second_database = 2;
    step = 3;
    IDBMAC(step);
    note("pair again: macro " + std::to_string(interdb_macro_number()) + ", " + macro_table_words(macro_bitmap()));
    step = 4;
    IDBMAC(step);
    note("--- end");
    return 0;
}

class ReturnFile : public ProjectCommands {};

TEST_F(ReturnFile, QueuesRevisionsAndPointsAndWritesThemAsAMacroWhenSaved) {
    const Outcome outcome = check_on_design(return_file_checks);
    // Stops here if the child failed, since its output would be incomplete and each search below
    // would only add noise.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("bitmap before: 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("read: nothing, file deleted, records kept\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("(33:432) Points drawn on pipe /ISO-P1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("(33:433) The element 1/2/3 of a drawn point is not found\n"), std::string::npos) << checks;
    EXPECT_EQ(checks.find("(33:447)"), std::string::npos) << checks;
    // The specification /A1 has no revision (read as 0) and lies in the
    // catalogue: its record is left out of the model's macro.
    EXPECT_NE(checks.find("(33:110) Pipe /A1 is not found or its revision cannot be read\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("first save: (33,680)\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("(33:676) That element is in /*TEAM/CATA\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("bitmap: 1\n"), std::string::npos) << checks;
    // The macro is cut out between its two markers, so the lines sought below must stand in the
    // macro itself and not merely somewhere in the printed messages. A missing start marker has to
    // stop the test, because substr would throw on npos.
    const std::size_t from = checks.find("macro 1:\n");
    ASSERT_NE(from, std::string::npos) << checks;
    const std::string macro = checks.substr(from, checks.find("--- macro end") - from);
    // The revision of the pipe raised from 2 to 3, its branch listed, and
    // the points at the elbow's arrive point (before it, at distance 0) and
    // on the tube before the reducer, at a distance from the flange.
    for (const char* line : {"$(    Revision of /ISO-P1    $)\n/ISO-P1\nREV 3\n", "/ISO-P1/B1\nISOFLG TRUE\n",
                             "$(    Points drawn on /ISO-P1/B1    $)\n/ISO-EL1\nNEW ATTA BEFORE\nPOS AT ARRIVE OF NEXT\n",
                             "$(    Points drawn on /ISO-P1/B1    $)\n/ISO-R1\nNEW ATTA BEFORE\nDISTANCE ",
                             " FROM PREVIOUS\n$.\n"}) {
        EXPECT_NE(macro.find(line), std::string::npos) << line << "\n" << macro;
    }
    // The revision must come before the first point. If "REV 3" were missing, its position would
    // be npos, the largest value, and this would fail too.
    EXPECT_LT(macro.find("REV 3"), macro.find("NEW ATTA")) << macro;
    EXPECT_NE(checks.find("second save: nothing, bitmap 1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("full: (33,672), bitmap as it was\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("failed module: file deleted\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("damaged: (44,13), records none\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("nothing queued: nothing, bitmap 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("left unsaved: nothing, work file 0, bitmap 0\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("transfer work file: open\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("transfer work file after: deleted, token -1\n"), std::string::npos) << checks;
    for (const char* line : {"reference 12/345: 12 345\n", "reference 12/: 0 0\n", "reference a/b: 0 0\n",
                             "reference 12/345x: 0 0\n", "reference 99999999999/1: 0 0\n", "reference -3/4: -3 4\n"}) {
        EXPECT_NE(checks.find(line), std::string::npos) << line << checks;
    }
    // The child's output is shown after a failure, or on a passing run when KRV_SHOW is set in the
    // environment.
    if (::testing::Test::HasFailure() || std::getenv("KRV_SHOW")) std::cout << checks;
}

TEST_F(ReturnFile, MacroNumbersAreSharedByPairsUpdatesAndDeletions) {
    const Outcome outcome = check_on_design(macro_number_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    // Numbers 1, 3 and 33 are taken: the pair gets 2, the update 4; each
    // deletion clears only its own flag, and the pair then gets 2 again.
    for (const char* line : {"start: 5 1\n", "pair: nothing, macro 2, 7 1\n",
                             "update: (33,666), 15 1, macro 4 raises the revision\n", "delete 2: 0, 13 1, file (none)\n",
                             "delete 4: 0, 5 1, file (none)\n", "pair again: macro 2, 7 1\n"}) {
        EXPECT_NE(checks.find(line), std::string::npos) << line << checks;
    }
    if (::testing::Test::HasFailure() || std::getenv("KRV_SHOW")) std::cout << checks;
}

}  // namespace
}  // namespace krv::testing
