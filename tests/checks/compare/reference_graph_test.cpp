// The schematic reference database of ABC opened as a comparison graph: its
// counts, labels, description and objects, the region walk over it, and
// excluded items made transparent (links merged across them, a line that
// loops back on itself, links into excluded dead ends).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cminit/start_record.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "language/macro/command_engine.h"
#include "project_commands_fixture.h"
#include "query/selection_results.h"
#include "runtime/output/channels.h"
#include "support/packed_user_attributes.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace reference_graph_checks {

// Three check routines run on a design copy through check_on_design and print one line per
// finding; each test compares the printed text as a whole with its expected block. The helpers
// turn a call's status and answer into text, so an error code shows up in the comparison instead
// of stopping the run. Every check routine opens the lookup table and calls CMPINI before GHPIDO
// opens a graph, and exclusions go into the start record's list before the open they are meant
// for. Object handles are given back with GHOBFR before GHFREE ends their graph.
constexpr int32_t kSchematic = 4;

void check_line(const std::string& line) { check_output_line(line); }

// The decoded name comes back counted: word 0 holds the length and the character codes start at
// word 1, hence 121 words for at most 120 characters. The null reference is answered before any
// decoding. The error state is cleared afterwards, so that decoding an element without a name
// leaves nothing behind for the next call.
std::string name_of(const ReferenceId& element) {
    if (element == ReferenceId{}) return "null";
    std::array<int32_t, 121> counted{};
    DDECOD(element, counted, 120);
    std::string name;
    for (int32_t i = 1; i <= counted[0]; ++i) name += static_cast<char>(counted[static_cast<std::size_t>(i)]);
    db_clear_error();
    return name.empty() ? "unnamed" : name;
}

// The buffer has a fixed width, so trailing blanks are trimmed before the text is compared. A
// failure becomes part of the answer: the unnamed item further down reads "status -101".
std::string label_of(int32_t object) {
    std::array<char, 120> label{};
    int32_t status = -1;
    GHGETL(object, label, status);
    return status == 0 ? std::string(trim_right(std::string_view(label.data(), label.size())))
                       : "status " + std::to_string(status);
}

// An attribute that cannot be read gives its status as text, which lets one output line mix values
// and failures, as in "LINE /P1, OWNER status -100".
std::string text_of(int32_t handle, int32_t name_set, std::string_view key) {
    std::array<char, 120> value{};
    int32_t type = 0;
    int32_t status = -1;
    GHGETA(handle, name_set, key, value, type, status);
    return status == 0 ? std::string(trim_right(std::string_view(value.data(), value.size())))
                       : "status " + std::to_string(status);
}

std::string graph_counts(int32_t graph) {
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    int32_t labels = 0;
    int32_t status = -1;
    GHNOBJ(graph, items, connectors, links, status);
    GHNLAB(graph, labels, status);
    std::string text = "items " + std::to_string(items) + " connectors " + std::to_string(connectors) + " links " +
                       std::to_string(links) + ", labels";
    // Runs one past the last label on purpose: with three labels the fourth request must fail, and
    // its status is printed as "(201)". The text is extended before GHOBFR, because that call
    // overwrites the status.
    for (int32_t n = 1; n <= labels + 1; ++n) {
        std::array<char, 120> label{};
        int32_t object = 0;
        GHNTHL(graph, n, label, object, status);
        text += status == 0 ? " " + std::string(trim_right(std::string_view(label.data(), label.size())))
                            : " (" + std::to_string(status) + ")";
        GHOBFR(object, status);
    }
    return text;
}

// The selection of that clause as the exclusion lists hold it.
std::vector<int32_t> compiled(std::string_view clause) {
    // The clause is run as a Q command, and ATGTST then hands over the selection it left. Word 0
    // of the result is its total length, itself included, so the buffer of 2000 words is cut down
    // to that. A failed compilation gives an empty vector, which the check tells apart by asking
    // for more than one word.
    const std::string line = "Q " + std::string(clause) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    std::vector<int32_t> words(2000);
    int32_t status = 0;
    ATGTST(words, status);
    if (status != 0) return {};
    words.resize(static_cast<std::size_t>(words[0]));
    return words;
}

// Word 1 of the list holds the index of the last word in use, so 1 means empty and an empty
// argument clears the list. Selections are packed one behind the other: two of 30 and 40 words
// would move word 1 from 1 to 31 and then to 71. Setting word 1 back is enough to drop older
// selections; their words are simply overwritten or left beyond the end.
void exclude(const std::vector<std::vector<int32_t>>& selections) {
    const int32_t list = comparison_start_record().reference_exclusions;
    HPUTI1(list, 1, 1);
    for (const std::vector<int32_t>& s : selections) {
        const int32_t last = HGETI1(list, 1);
        HPUTIA(list, last + 1, s, static_cast<int32_t>(s.size()));
        HPUTI1(list, 1, last + static_cast<int32_t>(s.size()));
    }
}

// A connection that leads nowhere still answers with status 0 and a null reference, printed as "0
// null"; only the name tells it from a found link.
std::string far_side(std::string_view connection) {
    ReferenceId far{};
    int32_t status = -1;
    GHRCCL(sample_element(connection), far, status);
    return std::to_string(status) + " " + name_of(far);
}

// For a chain of merged links these are the ends of the whole chain, not of the one link: /L1 ends
// at /R1-C1 once /V10 is excluded. An open end reads "null".
std::string ends_of(std::string_view link) {
    ReferenceId in{};
    ReferenceId out{};
    int32_t status = -1;
    GHRLIO(sample_element(link), in, out, status);
    return std::to_string(status) + " " + name_of(in) + " " + name_of(out);
}

// Lists the links merged into one, asking for one more than the count so that the end is checked
// too. A link standing alone counts itself, as in "0 1: /L0 (4)".
std::string merged(std::string_view link) {
    int32_t count = 0;
    int32_t status = -1;
    GHRQNL(sample_element(link), count, status);
    std::string text = std::to_string(status) + " " + std::to_string(count) + ":";
    for (int32_t n = 1; n <= count + 1; ++n) {
        ReferenceId each{};
        GHRQLN(sample_element(link), n, each, status);
        text += status == 0 ? " " + name_of(each) : " (" + std::to_string(status) + ")";
    }
    return text;
}

// Status and answer are both shown because they are independent: a connection gives status 205
// while the answer still reads yes.
std::string comparable(std::string_view element) {
    bool answer = false;
    int32_t status = -1;
    GHRSIG(sample_element(element), answer, status);
    return std::to_string(status) + (answer ? " yes" : " no");
}

// Called back by GCOUTA for each chunk, to complete the "Chunk n" line with its size. The three
// counts are added up, so items, connectors and links weigh the same in the number printed.
void chunk_size(int32_t& chunk, int32_t& /*indent*/) {
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    int32_t status = -1;
    GHNOBJ(chunk, items, connectors, links, status);
    OCMESI(" of $S objects$/", items + connectors + links);
}

// The chain from the labelled item's n-th connector, by name.
std::string follow(int32_t graph, std::string_view label, int32_t n) {
    // The chain has room for four handles, which is one full step: connector, link, connector at
    // the other end, item. The status of GHFOLO goes into the text before the loop, where GHOBID
    // and GHOBFR reuse the variable. Each handle in the chain is freed as soon as its name is
    // taken, and the starting item last.
    int32_t item = 0;
    int32_t status = -1;
    GHFLAB(graph, label, item, status);
    std::array<int32_t, 4> chain{};
    int32_t length = 0;
    GHFOLO(item, n, chain, length, status);
    std::string text = std::to_string(status) + ":";
    for (int32_t i = 0; i < length; ++i) {
        std::array<int32_t, 2> id{};
        GHOBID(chain[static_cast<std::size_t>(i)], id, status);
        text += " " + name_of(id);
        GHOBFR(chain[static_cast<std::size_t>(i)], status);
    }
    GHOBFR(item, status);
    return text;
}

// The kernel's lookup table, which the module's start opens on a work file.
void start_lookup_table() {
    // The status starts at -1 and is only replaced once DTSTRT has run, so a missing MUVOWK or a
    // file that cannot be opened is reported as -1, and a failing start with its own status. The
    // checks carry on either way.
    const char* work = std::getenv("MUVOWK");
    int32_t swap = 0;
    int32_t status = -1;
    if (work != nullptr && FHFIND(std::string(work) + "/lookup.tmp", "NEW,MODIFY", "DB,BL 512", swap)) {
        DTSTRT(512, 8, swap, status);
    }
    if (status != 0) check_output_line("no lookup table: " + std::to_string(status));
}

int graph_checks() {
    start_lookup_table();
    int32_t status = -1;
    CMPINI(status);
    // Compiled before any graph is open, but not put on the exclusion list until the second open
    // below. The first open therefore still sees /V10.
    const std::vector<int32_t> valve = compiled("ALL SCITEM FOR /V10");
    check_line("--- checks");
    check_line("start " + std::to_string(status) + ", selection " + std::to_string(valve.size() > 1));

    int32_t graph = 0;
    GHPIDO(kSchematic, graph, status);
    // Seven items are the three labelled ones plus the four links /L0 to /L3. The labels run in
    // the order /T1, /V10, /R1, and the fourth request gives the 201.
    check_line("open " + std::to_string(status) + ", " + graph_counts(graph));
    check_line("RDNAME " + text_of(graph, kGraphInfoSet, "RDNAME") + ", RDATE " + text_of(graph, kGraphInfoSet, "RDATE") +
        ", RTNOTE " + text_of(graph, kGraphInfoSet, "RTNOTE"));

    // The tee: its connections, its attributes, and the valve beyond.
    int32_t tee = 0;
    GHFLAB(graph, "/T1", tee, status);
    int32_t connections = 0;
    GHNCON(tee, connections, status);
    check_line("/T1 " + std::to_string(status) + ": " + std::to_string(connections) + " connections, TYPE " +
        text_of(tee, kComparisonSet, "TYPE") + ", SPEC " + text_of(tee, kComparisonSet, "SPEC") + ", LINE " +
        text_of(tee, kComparisonSet, "LINE") + ", OWNER " + text_of(tee, kComparisonSet, "OWNER") + ", label " +
        label_of(tee));
    check_line("follow /T1 2 " + follow(graph, "/T1", 2));
    // The caller's place in the model stays where it was.
    go_to_reference(sample_element("/V1"));
    // Finding a label has to search the schematic. The DGETNO number and the current reference are
    // compared across the search, and "kept 1 1" means that both are as before.
    int32_t before = 0;
    DGETNO(before);
    int32_t found = 0;
    GHFLAB(graph, "/R1", found, status);
    GHOBFR(found, status);
    int32_t after = 0;
    DGETNO(after);
    check_line(std::string("kept ") + std::to_string(after == before) + " " +
        std::to_string(current_reference() == sample_element("/V1")));
    // The handle starts at -1, so the 0 in the output shows that a failed search writes it. /V1
    // belongs to the model and /L1 is a link, which carries no label; both fail just like a name
    // that does not exist.
    for (const std::string_view name : {"/V1", "/L1", "/NOSUCH"}) {
        int32_t none = -1;
        GHFLAB(graph, name, none, status);
        check_line(std::string("find ") + std::string(name) + " " + std::to_string(status) + " " + std::to_string(none));
    }

    // The reducer's outlet as a connector, reached by its identifier.
    int32_t reducer = 0;
    GHFLAB(graph, "/R1", reducer, status);
    int32_t outlet = 0;
    GHNTHC(reducer, 2, outlet, status);
    std::array<char, 120> sheet{};
    std::array<char, 120> value{};
    int32_t type = 0;
    // What is printed as the sheet is the name of the set's first attribute, not its value: the
    // sheet set is keyed by the sheets themselves.
    GHNTHA(outlet, kSheetSet, 1, sheet, value, type, status);
    int32_t morb = 0;
    int32_t con = 0;
    // MORB and CON are the two words of the element's reference. Put together again they must
    // decode to /R1-C2, which ties the connector object to its database element.
    GHGETI(outlet, kInternalSet, "MORB", morb, status);
    GHGETI(outlet, kInternalSet, "CON", con, status);
    check_line("/R1-C2 CONPOINT " + text_of(outlet, kComparisonSet, "CONPOINT") + ", SIZE " +
        text_of(outlet, kComparisonSet, "SIZE") + ", FLOW " + text_of(outlet, kComparisonSet, "FLOW") + ", sheet " +
        std::string(trim_right(std::string_view(sheet.data(), sheet.size()))) + ", identity " +
        name_of({morb, con}));

    // Marks live in the element index: items and links only.
    bool set = false;
    // Mark 3 is set and read back on the item, then asked of a connector, which answers status 1.
    // GHCALM clears the mark for the whole graph, so the last reading on the tee must be 0. The
    // status printed with "cleared" is that of this reading.
    GHSETM(tee, 3, true, status);
    GHGETM(tee, 3, set, status);
    check_line("mark on /T1 " + std::to_string(status) + " " + std::to_string(set));
    GHGETM(outlet, 3, set, status);
    check_line("mark on a connector " + std::to_string(status));
    GHCALM(graph, 3, status);
    GHGETM(tee, 3, set, status);
    check_line("cleared " + std::to_string(status) + " " + std::to_string(set));
    GHOBFR(tee, status);
    GHOBFR(reducer, status);
    GHOBFR(outlet, status);

    check_line("region walk");
    // The walk prints its own lines and calls chunk_size in between. It finds two chunks around
    // /T1 and one each around /V10 and /R1, four in all.
    GCOUTA(graph, chunk_size, 0, status);
    check_line("walked " + std::to_string(status));
    GHFREE(graph, status);
    check_line("freed " + std::to_string(status));

    // The valve excluded: the line runs through it from the tee to the
    // reducer, its two links merged.
    exclude({valve});
    GHPIDO(kSchematic, graph, status);
    check_line("excluded /V10: open " + std::to_string(status) + ", " + graph_counts(graph));
    // The walk from the tee's side finds /L1 first: it represents the chain.
    const std::string from_tee = far_side("/T1-C2");
    check_line("far side of /T1-C2 " + from_tee + ", of /R1-C1 " + far_side("/R1-C1"));
    // The ends are asked before the merged links for the same reason: a separate statement fixes
    // which call comes first.
    const std::string ends = ends_of("/L1");
    check_line("ends of /L1 " + ends + ", merged " + merged("/L1") + ", /L0 merged " + merged("/L0"));
    check_line("follow /T1 2 " + follow(graph, "/T1", 2));
    int32_t ignored = 0;
    // The first argument picks the side. /V10 is excluded on the reference side alone, so the same
    // element asked for on the model side gives 0.
    check_line(std::string("EXCLIS /V10 ") + std::to_string(EXCLIS(true, sample_element("/V10"), ignored)) + " /T1 " +
        std::to_string(EXCLIS(true, sample_element("/T1"), ignored)) + ", model side " +
        std::to_string(EXCLIS(false, sample_element("/V10"), ignored)));
    GHFREE(graph, status);

    // A second open starts the closure cache anew.
    exclude({});
    GHPIDO(kSchematic, graph, status);
    ReferenceId cached{};
    // The walk from /T1-C2 above left its answer in the lookup table. Were it still there after
    // the open, the connection would go on leading through a valve that is no longer excluded. Not
    // finding the key is therefore the expected result.
    DTGET(sample_element("/T1-C2"), cached, status);
    check_line("reopened: cache of /T1-C2 " + std::to_string(status == kDtNotFound));
    GHFREE(graph, status);
    check_line("--- end");
    return 0;
}

class ReferenceGraph : public ProjectCommands {};

TEST_F(ReferenceGraph, OpensCountsWalksAndMakesExcludedItemsTransparent) {
    const Outcome outcome = check_on_design(graph_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "start 0, selection 1\n"
              // Items count comparable elements, links too; connectors and
              // links are not counted. Only items are labelled.
              "open 0, items 7 connectors -1 links -1, labels /T1 /V10 /R1 (201)\n"
              "RDNAME ABC schematic, RDATE 18 Dec 2026, RTNOTE status -100\n"
              "/T1 0: 2 connections, TYPE TEE, SPEC /A1, LINE /P1, OWNER status -100, label /T1\n"
              "follow /T1 2 0: /T1-C2 /L1 /V10-C1 /V10\n"
              "kept 1 1\n"
              "find /V1 -200 0\n"
              "find /L1 -200 0\n"
              "find /NOSUCH -200 0\n"
              "/R1-C2 CONPOINT P1, SIZE 100, FLOW OUT, sheet /SHEET-1, identity /R1-C2\n"
              "mark on /T1 0 1\n"
              "mark on a connector 1\n"
              "cleared 0 0\n"
              "region walk\n"
              "Starting region from /T1\n"
              "Found 2 chunks around /T1\n"
              "  Chunk 1\n"
              " of 3 objects\n"
              "  Chunk 2\n"
              " of 5 objects\n"
              "Found 1 chunks around /V10\n"
              "  Chunk 1\n"
              " of 5 objects\n"
              "Found 1 chunks around /R1\n"
              "  Chunk 1\n"
              " of 3 objects\n"
              "walked 0\n"
              "freed 0\n"
              "excluded /V10: open 0, items 6 connectors -1 links -1, labels /T1 /R1 (201)\n"
              "far side of /T1-C2 0 /L1, of /R1-C1 0 /L1\n"
              "ends of /L1 0 /T1-C2 /R1-C1, merged 0 2: /L1 /L2 (4), /L0 merged 0 1: /L0 (4)\n"
              "follow /T1 2 0: /T1-C2 /L1 /R1-C1 /R1\n"
              "EXCLIS /V10 1 /T1 0, model side 0\n"
              "reopened: cache of /T1-C2 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace reference_graph_checks

namespace reference_graph_fixture_checks {

using namespace reference_graph_checks;

// Beside the sample's line, an unnamed item whose three connections run
// into excluded items: through /ZX1 and /ZX2, whose links join back on
// /ZX1 (a loop), into the dead end /ZD over a link that is not real, and
// into the dead end /ZE over one whose flag is "False", which is real.
std::string excluded_items(const std::string& text) {
    // Twelve blanks put the attribute records one level below the links, which stand at eight. The
    // new elements are appended to the end of the text and so follow the last one there. PSIZE is
    // given to /ZLB alone, so that it differs from both links it is merged with.
    const std::string indent = "            ";
    return text +
           "        SCITEM  ITTYPE \"PUMP\"  ITSPEC \"/A1\"  ITSIZE \"50\"  ITREV \"A\"  ITOWN null  ITLINE /P1\n"
           "            SCCONN /ZA-C1  CNAME \"P1\"  CLINK /ZLA  CPAID /SHEET-1\n"
           "            SCCONN /ZA-C2  CNAME \"P2\"  CLINK /ZLD  CPAID /SHEET-1\n"
           "            SCCONN /ZA-C3  CNAME \"P3\"  CLINK /ZLE  CPAID /SHEET-1\n"
           "        SCITEM /ZX1\n"
           "            SCCONN /ZX1-C1  CLINK /ZLA\n"
           "            SCCONN /ZX1-C2  CLINK /ZLB\n"
           "        SCITEM /ZX2\n"
           "            SCCONN /ZX2-C1  CLINK /ZLB\n"
           "            SCCONN /ZX2-C2  CLINK /ZLC\n"
           "        SCITEM /ZD\n"
           "            SCCONN /ZD-C1  CLINK /ZLD\n"
           "        SCITEM /ZE\n"
           "            SCCONN /ZE-C1  CLINK /ZLE\n"
           "        SCLINK /ZLA  LKLN /P1  LKIN /ZA-C1  LKOUT /ZX1-C1\n"
           "        SCLINK /ZLB  LKLN /P1  LKIN /ZX1-C2  LKOUT /ZX2-C1\n" +
           attribute_record_lines(packed_user_attributes({{"PSIZE", "100"}}), indent) +
           "        SCLINK /ZLC  LKLN /P1  LKIN /ZX2-C2  LKOUT /ZX1-C1\n"
           "        SCLINK /ZLD  LKLN /P1  LKIN /ZA-C2  LKOUT /ZD-C1\n" +
           attribute_record_lines(packed_user_attributes({{"LINKISREAL", "FALSE"}}), indent) +
           "        SCLINK /ZLE  LKLN /P1  LKIN /ZA-C3  LKOUT /ZE-C1\n" +
           attribute_record_lines(packed_user_attributes({{"LINKISREAL", "False"}}), indent);
}

int excluded_checks() {
    start_lookup_table();
    int32_t status = -1;
    CMPINI(status);
    // The four selections are compiled first and then written to the list one behind the other.
    // This has to follow CMPINI, which sets up the start record, and come before the open.
    exclude({compiled("ALL SCITEM FOR /ZX1"), compiled("ALL SCITEM FOR /ZX2"), compiled("ALL SCITEM FOR /ZD"),
             compiled("ALL SCITEM FOR /ZE")});
    check_line("--- checks");
    int32_t graph = 0;
    GHPIDO(kSchematic, graph, status);
    // The unnamed item counts but is not labelled; /ZLD is left out.
    check_line("open " + std::to_string(status) + ", " + graph_counts(graph));
    check_line("comparable /ZLD " + comparable("/ZLD") + ", /ZLE " + comparable("/ZLE") + ", /ZX1 " + comparable("/ZX1") +
        ", /ZA-C1 " + comparable("/ZA-C1"));

    // The loop ends where it meets /ZX1 again; each merge of links that
    // differ is written.
    MGWORK().line_tag = {'R', '>', ' '};
    check_line("walk through /ZX1 and /ZX2");
    // The path is /ZA-C1, /ZLA, /ZX1, /ZLB, /ZX2, /ZLC and back to /ZX1, which makes three links
    // and two merges. It runs in its own statement so that the warnings are printed before the
    // result line, and the tag is read only after the walk. The warnings carry "G>", yet "R>" must
    // be in place again afterwards.
    const std::string looped = far_side("/ZA-C1");
    check_line("far side of /ZA-C1 " + looped + ", tag kept " + std::to_string(MGWORK().line_tag[0] == 'R'));
    // The loop never reaches an item that is not excluded, so the second end stays null while all
    // three links count as merged.
    const std::string ends = ends_of("/ZLA");
    check_line("ends of /ZLA " + ends + ", merged " + merged("/ZLA"));
    // Both connections run into an excluded dead end. The link that is not real vanishes, giving
    // null, whereas /ZLE stays as a link with one open end.
    const std::string unreal = far_side("/ZA-C2");
    check_line("far side of /ZA-C2 " + unreal + ", of /ZA-C3 " + far_side("/ZA-C3"));
    const std::string dead_end = ends_of("/ZLE");
    check_line("ends of /ZLE " + dead_end);

    // The unnamed item built as an object: no label, its three connections.
    go_to_reference(sample_element("/ZA-C1"));
    // The item has no name to look it up by, so it is reached as the owner of its first
    // connection.
    const ReferenceId owner = current_owner();
    // Words 4 and 5 name the element to build. GHROBJ puts the new object's handle into word 2 and
    // its status into word 3, both zero beforehand.
    std::array<int32_t, 6> record{graph, HGETI1(graph, 6), 0, 0, owner[0], owner[1]};
    int32_t zero = 0;
    GHROBJ(zero, record, zero);
    int32_t connections = 0;
    GHNCON(record[2], connections, status);
    check_line("unnamed item " + std::to_string(record[3]) + ": label " + label_of(record[2]) + ", " +
        std::to_string(connections) + " connections, TYPE " + text_of(record[2], kComparisonSet, "TYPE"));
    // Slot 8 makes records only.
    record[3] = 0;
    // Word 2 still holds the object made above, and with it filled the call must refuse with
    // status 4. Word 3 was reset first, so the 4 can only come from this call.
    GHROBJ(zero, record, zero);
    check_line("into a record " + std::to_string(record[3]));
    int32_t made = record[2];
    GHOBFR(made, status);
    GHFREE(graph, status);
    check_line("--- end");
    return 0;
}

class ReferenceGraphExclusions : public ProjectCommands {
protected:
    // The edit is applied to the text of the schematic before the design is set up, so the other
    // tests keep the plain sample.
    void SetUp() override { set_up_with_edits({{"abc004.txt", excluded_items}}); }
};

TEST_F(ReferenceGraphExclusions, LinesRunThroughExcludedItemsAndEndOnALoop) {
    const Outcome outcome = check_on_design(excluded_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Twelve items are the seven of the plain sample, the unnamed item and the links /ZLA, /ZLB,
    // /ZLC and /ZLE. Each warning lists the same three attributes for both links, with <unset>
    // where a link lacks one.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "open 0, items 12 connectors -1 links -1, labels /T1 /V10 /R1 (201)\n"
              "comparable /ZLD 0 no, /ZLE 0 yes, /ZX1 0 no, /ZA-C1 205 yes\n"
              "walk through /ZX1 and /ZX2\n"
              "G> WARNING: Exclusion of reference db item /ZX1 has caused links /ZLA and /ZLB to merge \n"
              "G> -------    Attributes of /ZLA: LINKISREAL = <unset>: LKLN = /P1: PSIZE = <unset>\n"
              "G>            Attributes of /ZLB: LINKISREAL = <unset>: LKLN = /P1: PSIZE = 100\n"
              "G> WARNING: Exclusion of reference db item /ZX2 has caused links /ZLB and /ZLC to merge \n"
              "G> -------    Attributes of /ZLB: LINKISREAL = <unset>: LKLN = /P1: PSIZE = 100\n"
              "G>            Attributes of /ZLC: LINKISREAL = <unset>: LKLN = /P1: PSIZE = <unset>\n"
              "far side of /ZA-C1 0 /ZLA, tag kept 1\n"
              "ends of /ZLA 0 /ZA-C1 null, merged 0 3: /ZLA /ZLB /ZLC (4)\n"
              "far side of /ZA-C2 0 null, of /ZA-C3 0 /ZLE\n"
              "ends of /ZLE 0 /ZA-C3 null\n"
              "unnamed item 0: label status -101, 3 connections, TYPE PUMP\n"
              "into a record 4\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace reference_graph_fixture_checks

namespace reference_graph_without_folder_checks {

using namespace reference_graph_checks;

int open_checks() {
    start_lookup_table();
    int32_t status = -1;
    CMPINI(status);
    check_line("--- checks");
    // Starts at -1 so that the expected 0 proves the failed open wrote the handle. There is no
    // graph to free afterwards.
    int32_t graph = -1;
    GHPIDO(kSchematic, graph, status);
    check_line("open " + std::to_string(status) + ", graph " + std::to_string(graph));
    check_line("--- end");
    return 0;
}

// A schematic whose world holds its marker and description but no object
// folder: the open fails with a database error and leaves no graph.
class ReferenceGraphWithoutFolder : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc004.txt", [](const std::string& text) {
                                // Cuts everything from the folder's line to the end, the objects
                                // included. If the line were not found, substr would keep the
                                // whole text, the open would succeed and the comparison would
                                // fail.
                                return text.substr(0, text.find("    SCOBJF /SCH-OBJECTS"));
                            }}});
    }
};

TEST_F(ReferenceGraphWithoutFolder, OpensWithADatabaseError) {
    // The failed open is a finding in the printed text, not a failure of the run, so the outcome's
    // status is still 0.
    const Outcome outcome = check_on_design(open_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nopen 6, graph 0\n--- end\n") << outcome.err;
}

}  // namespace reference_graph_without_folder_checks
}  // namespace krv::testing
