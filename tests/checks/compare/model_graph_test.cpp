// The 3D model of ABC opened as a comparison graph: its counts and labels,
// items made on demand with their connectors, links and attributes worked
// out by walking branches, nozzles and joined branches, the connection
// table shared by both ends of a run, and the model's faults (ends that do
// not point back, branches joined in a loop, comparison options).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/gh_korval/model_graph.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "model/catalogue/catalogue_context.h"
#include "element_numbers.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace model_graph_checks {

// Turns everything the two check functions read into printed text. Each of them opens a graph,
// asks for items by label, and writes what it gets as lines through here, asserting nothing
// itself; the two tests then compare the whole listing, the graph's own messages included, with an
// expected text. The order of calls is therefore part of the result: connector numbers run on as
// items are made, so a lookup added or moved changes the numbers, and the place of the messages,
// for what follows.
void model_line(const std::string& line) { check_output_line(line); }

// Gives a printable form to any identifier pair. A negative first number belongs to a connector or
// link rather than to a database element, so it is printed as numbers, such as (-1,4), and must be
// caught before DDECOD is asked for a name.
std::string model_name(const std::array<int32_t, 2>& element) {
    if (element[0] < 0) return "(" + std::to_string(element[0]) + "," + std::to_string(element[1]) + ")";
    if (element == std::array<int32_t, 2>{}) return "null";
    // DDECOD fills a counted text: entry 0 holds the length and the characters start at entry 1,
    // hence 121 entries for at most 120 characters and a loop that begins at 1.
    std::array<int32_t, 121> counted{};
    DDECOD(element, counted, 120);
    std::string name;
    for (int32_t i = 1; i <= counted[0]; ++i) name += static_cast<char>(counted[static_cast<std::size_t>(i)]);
    // An element without a name is an accepted result here, so whatever error the decoding left is
    // cleared before it can colour the next database call.
    db_clear_error();
    return name.empty() ? "unnamed" : name;
}

// A failed read is put into the text as its status instead of stopping the run, so it shows up as
// a difference in the listing.
std::string model_id_of(int32_t object) {
    std::array<int32_t, 2> id{};
    int32_t status = -1;
    GHOBID(object, id, status);
    return status == 0 ? model_name(id) : "status " + std::to_string(status);
}

// The value and its value type, or the status of the read.
std::string model_text(int32_t handle, int32_t name_set, std::string_view key) {
    std::array<char, 120> value{};
    int32_t type = 0;
    int32_t status = -1;
    GHGETA(handle, name_set, key, value, type, status);
    // The type in brackets sets a real value apart from a failed read, which is a bare "-". In the
    // expected text a bore comes out as 50(2) and a name or word as P1(3).
    return status == 0 ? std::string(trim_right(std::string_view(value.data(), value.size()))) + "(" +
                             std::to_string(type) + ")"
                       : "-";
}

// Besides counting, this asks for every label's item, which makes the items in label order and
// brings out the messages for those that cannot be made. Numbers seen later depend on this walk
// having been done.
std::string model_counts(int32_t graph) {
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    int32_t labels = 0;
    int32_t status = -1;
    GHNOBJ(graph, items, connectors, links, status);
    GHNLAB(graph, labels, status);
    std::string text = "items " + std::to_string(items) + " connectors " + std::to_string(connectors) + " links " +
                       std::to_string(links) + ", labels " + std::to_string(labels) + ":";
    // The loop runs one step past both ends on purpose. With 38 labels it asks for 0 to 39, and
    // both 0 and 39 must answer 201, while the label of an item that cannot be made answers 8 in
    // its place in the row.
    for (int32_t n = 0; n <= labels + 1; ++n) {
        std::array<char, 120> label{};
        int32_t object = 0;
        GHNTHL(graph, n, label, object, status);
        text += status == 0 ? " " + std::string(trim_right(std::string_view(label.data(), label.size())))
                            : " (" + std::to_string(status) + ")";
        // The label is already copied into the text, so the item's handle can go at once; the item
        // can still be found by label afterwards.
        GHOBFR(object, status);
    }
    return text;
}

// The item's connectors by identifier, each with its attributes.
std::string connectors_of(int32_t item) {
    int32_t count = 0;
    int32_t status = -1;
    GHNCON(item, count, status);
    std::string text = std::to_string(count) + ":";
    // Connectors are counted from 1. Each handle is given back inside the loop, after its
    // identifier and attributes have been read through it.
    for (int32_t n = 1; n <= count; ++n) {
        int32_t connector = 0;
        GHNTHC(item, n, connector, status);
        // One connector gives four fields, for example "(-1,4) P2(3) OUT(3) 50(2)": identifier,
        // CONPOINT, FLOW and SIZE. Fields that cannot be read stay in place as "-", so the columns
        // keep their meaning.
        text += " " + model_id_of(connector) + " " + model_text(connector, kComparisonSet, "CONPOINT") + " " +
                model_text(connector, kComparisonSet, "FLOW") + " " + model_text(connector, kComparisonSet, "SIZE");
        GHOBFR(connector, status);
    }
    return text;
}

// The chain from the item's n-th connector: the objects by identifier, the
// link's LINKISREAL and LINE.
std::string follow_model(int32_t item, int32_t n) {
    // Four places hold the longest chain: own connector, link, far connector, far item. /V1's
    // second connector gives all four, ending at /R1; a run with nothing at its far end, as from
    // /T1's first, stops after connector and link.
    std::array<int32_t, 4> chain{};
    int32_t length = 0;
    int32_t status = -1;
    GHFOLO(item, n, chain, length, status);
    // The status of GHFOLO has to go into the text here, because the loop below uses the same
    // variable for its own calls.
    std::string text = std::to_string(status) + ":";
    for (int32_t i = 0; i < length; ++i) {
        const int32_t object = chain[static_cast<std::size_t>(i)];
        int32_t kind = 0;
        GHTYPE(object, kind, status);
        text += " " + model_id_of(object);
        // Objects of kind -100 are the links of the chain, and LINKISREAL and LINE are read from
        // these alone.
        if (kind == -100) {
            text += "[" + model_text(object, kComparisonSet, "LINKISREAL") + " " +
                    model_text(object, kComparisonSet, "LINE") + "]";
        }
        GHOBFR(chain[static_cast<std::size_t>(i)], status);
    }
    return text;
}

// Returns 0 when the label makes no item, with the reason left in status. An item returned is a
// handle that the caller gives back with GHOBFR.
int32_t find(int32_t graph, std::string_view label, int32_t& status) {
    int32_t item = 0;
    GHFLAB(graph, label, item, status);
    return item;
}

// The module's start: the pseudo-attribute families the catalogue reads
// need, the comparison's area; the sample's flanges have no catalogue
// parameters, whose messages are kept out.
void start_module() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    int32_t status = -1;
    CMPINI(status);
    // A good start prints nothing; only a failing CMPINI adds a line with its status.
    if (status != 0) model_line("start " + std::to_string(status));
}

// Runs the checks on the unchanged sample and prints what it finds. Its return value tells only
// that it came to the end; wrong answers show in the printed text.
int model_checks() {
    start_module();
    int32_t status = -1;
    model_line("--- checks");
    // Sets a known current element before the graph is opened, so that the line printed near the
    // end can show that the graph calls left it at /EL2.
    go_to_reference(sample_element("/EL2"));
    int32_t graph = 0;
    GHDESO(1, graph, status);
    // model_counts runs while this line is still being put together, so the messages about /P3-V1
    // and /N1 are printed ahead of "open 0". Its walk also hands out the connector numbers: /T1,
    // the first label, gets 1 and 2, and /V1 comes next.
    model_line("open " + std::to_string(status) + ", error flag " + std::to_string(GHDERR()) + ", " + model_counts(graph));
    std::array<char, 120> gtype{};
    int32_t type = 0;
    // GTYPE is an attribute of the graph itself, so the graph's handle is passed with its own name
    // set, where the reads below pass an item or connector.
    GHGETA(graph, kGraphInfoSet, "GTYPE", gtype, type, status);
    model_line("GTYPE " + std::string(trim_right(std::string_view(gtype.data(), gtype.size()))));

    // Making /V1 first: its downstream run to /R1 is recorded once, and
    // /R1 reads it back through a back reference.
    int32_t valve = find(graph, "/V1", status);
    // /V1 shows how numbers are shared. Its P1 lies on the run already recorded from /T1's second
    // connector, (-1,2), so it appears as (-3,2), the other end of run 2. Its P2 starts a new run
    // and gets (-1,4); 3 does not appear.
    model_line("/V1 " + std::to_string(status) + " connectors " + connectors_of(valve));
    // The link between (-1,4) and (-3,4) carries the same number as its ends, (-2,4), so the three
    // objects of one run can be recognised by their second number.
    model_line("follow /V1 2 " + follow_model(valve, 2));
    model_line("/V1 TYPE " + model_text(valve, kComparisonSet, "TYPE") + " PBOR " + model_text(valve, kComparisonSet, "PBOR") +
               " SPEC " + model_text(valve, kComparisonSet, "SPEC") + " SPCONAME " +
               model_text(valve, kComparisonSet, "SPCONAME") + " CMPSIZE " + model_text(valve, kComparisonSet, "CMPSIZE") +
               " LINE " + model_text(valve, kComparisonSet, "LINE") + " TOPO " + model_text(valve, kExportSystemSet, "TOPO"));
    // The reducer is entered by its P2: the first connector listed is P2 at 50 and the second P1
    // at 80. PBORQUALIA and PBORQUALIB give 80 and 50, the bores of P1 and P2, so the pair does
    // not follow the flow.
    int32_t reducer = find(graph, "/R1", status);
    model_line("/R1 " + std::to_string(status) + " connectors " + connectors_of(reducer));
    model_line("/R1 PBORQUALIA " + model_text(reducer, kComparisonSet, "PBORQUALIA") + " PBORQUALIB " +
               model_text(reducer, kComparisonSet, "PBORQUALIB") + " TYPE " + model_text(reducer, kComparisonSet, "TYPE"));
    // A second handle on the same item must list the same connectors with the same numbers, which
    // shows that a repeated lookup reads the recorded connections back instead of making new ones.
    int32_t again = find(graph, "/V1", status);
    model_line("/V1 again " + connectors_of(again));
    // This tee lists two connectors, not three, yet TOPO still marks it as JUNCTION, where /V1 has
    // no TOPO value at all.
    int32_t tee = find(graph, "/T1", status);
    model_line("/T1 " + std::to_string(status) + " connectors " + connectors_of(tee) + " TOPO " +
               model_text(tee, kExportSystemSet, "TOPO"));
    model_line("follow /T1 1 " + follow_model(tee, 1));

    // A tee whose third port joins a branch, and the nozzle at the vessel.
    int32_t joined = find(graph, "/P2-T1", status);
    model_line("/P2-T1 " + std::to_string(status) + " connectors " + connectors_of(joined));
    // The third connector leads into another branch: the chain goes on over the joint and ends at
    // /P2-V2, with /P2 as the link's LINE.
    model_line("follow /P2-T1 3 " + follow_model(joined, 3));
    // The nozzle has one connector into the piping, (-1,26), and one to its equipment, (-2,25).
    // The second has no SIZE, and the item itself has no LINE although the link followed below
    // carries /P100.
    int32_t nozzle = find(graph, "/N1", status);
    model_line("/N1 " + std::to_string(status) + " connectors " + connectors_of(nozzle) + " OWNER " +
               model_text(nozzle, kComparisonSet, "OWNER") + " CMPSIZE " + model_text(nozzle, kComparisonSet, "CMPSIZE") +
               " LINE " + model_text(nozzle, kComparisonSet, "LINE"));
    model_line("follow /N1 1 " + follow_model(nozzle, 1));
    // The vessel holds the other end of the nozzle's equipment connection: (-1,25) here against
    // (-2,25) there, with the same second number and FLOW reading <US> where the nozzle has <DS>.
    int32_t vessel = find(graph, "/VESSEL", status);
    model_line("/VESSEL " + std::to_string(status) + " connectors " + connectors_of(vessel));

    // Marks are kept on items only.
    bool set = false;
    // The mark is read back through GHGETM, whose status replaces that of GHSETM; the line printed
    // shows the status of the read and the mark as 1.
    GHSETM(valve, 4, true, status);
    GHGETM(valve, 4, set, status);
    model_line("mark on /V1 " + std::to_string(status) + " " + std::to_string(set));
    int32_t connector = 0;
    GHNTHC(valve, 1, connector, status);
    // The same mark number on a connector is refused with status 1, while the item's mark stays
    // set.
    GHSETM(connector, 4, true, status);
    model_line("mark on a connector " + std::to_string(status));
    // Clearing is asked of the graph, not of the item, and the valve is then read again to see
    // that its mark has gone.
    GHCALM(graph, 4, status);
    // The variable still holds true from the earlier read, so the 0 printed next comes from this
    // call and not from a starting value.
    GHGETM(valve, 4, set, status);
    model_line("cleared " + std::to_string(status) + " " + std::to_string(set));
    // One free for each handle taken, /V1's two handles included, and all before the graph itself
    // is freed.
    for (int32_t* object : {&valve, &reducer, &again, &tee, &joined, &nozzle, &vessel, &connector}) {
        GHOBFR(*object, status);
    }

    // Names that make no item, and the current element left as it was.
    for (const std::string_view name : {"/FL1", "/NOSUCH", "/P1"}) {
        int32_t none = find(graph, name, status);
        model_line("find " + std::string(name) + " " + std::to_string(status) + " " + std::to_string(none));
    }
    model_line("current " + model_name(current_reference()));
    GHFREE(graph, status);
    model_line("freed " + std::to_string(status));
    // These are the elements named in angle brackets in the expected messages. The numbers printed
    // for them let the test put names in place of reference numbers, so a message about a further
    // element needs its name in this list too.
    name_numbers({"/PDC-F1", "/P3-V1", "/P3/B2", "/N1", "/P1", "/FL1"});
    model_line("--- end");
    return 0;
}

// Adds nothing to the fixture, so the checks run on the sample as it stands; ModelGraphFaults is
// the one that edits it.
class ModelGraph : public ProjectCommands {};

// Compares the listing as one text, so the order and number of messages count as much as the
// values.
TEST_F(ModelGraph, OpensTheModelAndMakesItemsWithTheirConnectionsAndAttributes) {
    const Outcome outcome = check_on_design(model_checks);
    // A run that did not finish would give a cut-off listing, so the test stops here and shows
    // both outputs instead of comparing.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(with_names(checks_of(outcome.out), named_numbers(outcome.out)),
              "--- checks\n"
              // The sample's planted faults: /PDC-F1 and /P3-V1 have no
              // specification, and /P3/B2 ends on the nozzle /N1, which
              // names another branch: /P3-V1 makes no item (status 8).
              "ERROR - Unable to access ARRIVE ppoint of </PDC-F1>. Item ignored in comparison.\n"
              "ERROR - Unable to access ARRIVE ppoint of </P3-V1>. Tube ignored in comparison.\n"
              "ERROR - Unable to access LEAVE ppoint of </P3-V1>. Tube ignored in comparison.\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ERROR - CREF on </N1> does not point back to branch </P3/B2>\n"
              "G> **\n"
              "open 0, error flag -1, items 39 connectors -1 links -1, labels 38: (201) /T1 /V1 /R1 /P2-T1 /P2-V1 /P2-V2 (8) /ISO-T1 /ISO-V1 /ISO-R1 /E1 /E2 /REQUI /RACKS /AEQ1 /AN1 /VESSEL /N1 /PUMP /TANK3 /N3 /PUMPA /EQC1 /EQC2 /EQC3 /PLATE /BIG /EQC4 /EQC5 /EQC6 /RFRAME /RPLANES /RVOLS /ROBST /EQUIP /ISO-TANK /ISO-N1 /RACKE (201)\n"
              "GTYPE KORVAL\n"
              // /T1 was made first (by its label): /V1's upstream run is its
              // back reference; /V1's downstream run is /R1's.
              "/V1 0 connectors 2: (-3,2) P1(3) IN(3) 50(2) (-1,4) P2(3) OUT(3) 50(2)\n"
              "follow /V1 2 0: (-1,4) (-2,4)[TRUE(3) /P1(3)] (-3,4) /R1\n"
              "/V1 TYPE VALV(3) PBOR 50(2) SPEC /A1(3) SPCONAME /A1-VALV-50(3) CMPSIZE 50(2) LINE /P1(3) TOPO -\n"
              "/R1 0 connectors 2: (-3,4) P2(3) IN(3) 50(2) (-1,6) P1(3) OUT(3) 80(2)\n"
              "/R1 PBORQUALIA 80(2) PBORQUALIB 50(2) TYPE REDU(3)\n"
              "/V1 again 2: (-3,2) P1(3) IN(3) 50(2) (-1,4) P2(3) OUT(3) 50(2)\n"
              "/T1 0 connectors 2: (-1,1) P1(3) IN(3) 50(2) (-1,2) P2(3) OUT(3) 50(2) TOPO JUNCTION(3)\n"
              "follow /T1 1 0: (-1,1) (-2,1)[TRUE(3) /P1(3)]\n"
              "/P2-T1 0 connectors 3: (-1,7) P1(3) IN(3) 50(2) (-1,8) P2(3) OUT(3) 50(2) (-1,9) P3(3) OUT(3) 50(2)\n"
              "follow /P2-T1 3 0: (-1,9) (-2,9)[TRUE(3) /P2(3)] (-3,9) /P2-V2\n"
              // A nozzle's run into its branch, and its connector to the
              // equipment, the same connection as the vessel's.
              "/N1 0 connectors 2: (-1,26) P1(3) OUT(3) 100(2) (-2,25) P0(3) <DS>(3) - OWNER /VESSEL(3) CMPSIZE 100(2) LINE -\n"
              "follow /N1 1 0: (-1,26) (-2,26)[TRUE(3) /P100(3)]\n"
              "/VESSEL 0 connectors 1: (-1,25) P0(3) <US>(3) -\n"
              "mark on /V1 0 1\n"
              "mark on a connector 1\n"
              "cleared 0 0\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - named Morbeck element </FL1> is not comparable\n"
              "G> **\n"
              "find /FL1 -200 0\n"
              "find /NOSUCH -200 0\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Unrecognisable piping component type  PIPE for </P1>\n"
              "G> **\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - named Morbeck element </P1> is not comparable\n"
              "G> **\n"
              "find /P1 -200 0\n"
              "current /EL2\n"
              "freed 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace model_graph_checks

namespace model_fault_checks {

using namespace model_graph_checks;

// A site of faults: the valve /KV on /K3, whose tail joins /K1, which runs
// into /K2, whose tail joins /K1 again (no comparable member on either, so
// the search would go round); a branch whose comparison options and
// backwards flow change what its components are; and a branch whose head
// and tail name the same element.
std::string fault_site(const std::string& text) {
    // The site is added behind the sample's own text, so the catalogue names it uses, such as
    // /A1-VALV-50, are still there, and so is the sample's fault at /PDC-F1, whose message the
    // second listing expects as well.
    return text +
           "    SITE /SITEK\n"
           "        ZONE /ZK\n"
           "            PIPE /PK  PSPE /A1\n"
           "                BRAN /K3  HPOS (0 9000 0)  HDIR (1 0 0)  HBOR 50  TPOS (1000 9000 0)  TDIR (1 0 0)  TBOR 50  TREF /K1\n"
           "                    VALV /KV  POS (500 9000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /K1  HPOS (1000 9000 0)  HDIR (1 0 0)  HBOR 50  HREF /K3  TPOS (2000 9000 0)  TDIR (1 0 0)  TBOR 50  TREF /K2\n"
           "                    ELBO /KE1  POS (1500 9000 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "                BRAN /K2  HPOS (2000 9000 0)  HDIR (1 0 0)  HBOR 50  HREF /K1  TPOS (2000 9500 0)  TDIR (1 0 0)  TBOR 50  TREF /K1\n"
           "                    ELBO /KE2  POS (2000 9200 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "            PIPE /PK2  PSPE /A1\n"
           "                BRAN /K4  HPOS (0 8000 0)  HDIR (1 0 0)  HBOR 50  TPOS (3000 8000 0)  TDIR (1 0 0)  TBOR 50  FLOW \"BACK\"\n"
           "                    FLAN /KF1  POS (500 8000 0)  SPRE /A1-FLAN-50  LSTU /A1-TUBE-50  CMPOPT \"EXCLUDE_CON\"\n"
           "                    VALV /KV2  POS (1000 8000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50  CMPOPT \"exclude\"\n"
           "                    VALV /KV3  POS (1500 8000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50  CMPOPT \"EXCLUDE_ATT\"\n"
           "                    TEE /KT1  POS (2000 8000 0)  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CMPOPT \"Exclude_Att\"\n"
           "                BRAN /K5  HPOS (0 7000 0)  HDIR (1 0 0)  HBOR 50  HREF /K4  TPOS (1000 7000 0)  TDIR (1 0 0)  TBOR 50  TREF /K4\n"
           "                    VALV /KV5  POS (500 7000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

// The element MORB and CON name.
std::string identity_of(int32_t object) {
    int32_t morb = 0;
    int32_t con = 0;
    int32_t status = -1;
    GHGETI(object, kInternalSet, "MORB", morb, status);
    GHGETI(object, kInternalSet, "CON", con, status);
    // The two numbers make up one element reference, turned back into a name. For an item it must
    // be the name it was looked up by: "/KV ... identity /KV".
    return model_name({morb, con});
}

// Puts one item on one line. The connectors are fetched while the line is being built, so warnings
// about the item's branch stand directly above its line in the listing.
std::string item_line(int32_t graph, std::string_view name) {
    int32_t status = -1;
    int32_t item = find(graph, name, status);
    std::string text = std::string(name) + " " + std::to_string(status);
    // A lookup that makes no item ends the line after the status, as in "/KV2 -200"; there is
    // nothing to read attributes from.
    if (item != 0) {
        // Reading identity along with the attributes shows how far an exclusion reaches: for /KV3
        // LINE, SPEC and TOPO are "-" and the identity remains, while /KT1 keeps its JUNCTION as
        // well.
        text += " connectors " + connectors_of(item) + " LINE " + model_text(item, kComparisonSet, "LINE") + " SPEC " +
                model_text(item, kComparisonSet, "SPEC") + " TOPO " +
                model_text(item, kExportSystemSet, "TOPO") + " identity " + identity_of(item);
        std::array<char, 120> label{};
        GHGETL(item, label, status);
        // The status tested here is that of GHGETL, the latest call to set it; a label that cannot
        // be read becomes "-".
        text += " label " + (status == 0 ? std::string(trim_right(std::string_view(label.data(), label.size()))) : "-");
    }
    GHOBFR(item, status);
    return text;
}

// Looks up the items of the added site one by one. The order matters, since an item's connectors
// may refer back to runs recorded for the one before it.
int fault_checks() {
    start_module();
    model_line("--- checks");
    int32_t graph = 0;
    int32_t status = -1;
    GHDESO(1, graph, status);
    // The labels are not walked here as in model_checks, so no connector has been numbered yet and
    // /KV starts at (-1,1).
    model_line("open " + std::to_string(status));
    // Following /KV's tail leads from /K3 into /K1, on to /K2 and back to /K1. The search must
    // stop there with one warning and leave P2 as a free end: it keeps its size 50 but has no
    // FLOW.
    model_line(item_line(graph, "/KV"));
    // Options: an excluded connection still makes the flange an item, an
    // exclusion in any letter case takes the valve out, excluded attributes
    // keep the identity and the junction mark only.
    for (const std::string_view name : {"/KF1", "/KV2", "/KV3", "/KT1", "/KV5"}) model_line(item_line(graph, name));
    GHFREE(graph, status);
    // Again the elements named in the expected messages, this time the branches in the loop,
    // backwards and equal-ends warnings and the excluded valve.
    name_numbers({"/PDC-F1", "/K1", "/K4", "/KV2", "/K5"});
    model_line("--- end");
    return 0;
}

// Kept apart from ModelGraph because its added site would add items and labels to the counts
// expected there.
class ModelGraphFaults : public ProjectCommands {
protected:
    // Takes the place of the plain set-up: the text of abc001.txt goes through fault_site, so the
    // faults are part of the project the checks run on.
    void SetUp() override { set_up_with_edits({{"abc001.txt", fault_site}}); }
};

// Exact comparison also counts the warnings: one for the loop at /K1, but two for each item made
// on /K4 and /K5, one per connector. On /K5 both ends name /K4, so no direction can be told and
// both of /KV5's FLOW fields are "-".
TEST_F(ModelGraphFaults, LoopsOptionsAndBackwardsFlowGiveTheirBlocksAndNeverHang) {
    const Outcome outcome = check_on_design(fault_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(with_names(checks_of(outcome.out), named_numbers(outcome.out)),
              "--- checks\n"
              "ERROR - Unable to access ARRIVE ppoint of </PDC-F1>. Item ignored in comparison.\n"
              "open 0\n"
              // The loop is met again at /K1: a warning, and a free end.
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Branches joined in a loop at branch </K1>\n"
              "G> **\n"
              "/KV 0 connectors 2: (-1,1) P1(3) IN(3) 50(2) (-1,2) P2(3) - 50(2) LINE /PK(3) SPEC /A1(3) TOPO - identity /KV label /KV\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Flow direction is backwards on branch </K4>\n"
              "G> **\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Flow direction is backwards on branch </K4>\n"
              "G> **\n"
              // The flange's connectors keep only their identity; the
              // branch's flow is backwards: each connector made says so.
              "/KF1 0 connectors 2: (-1,3) - - - (-1,4) - - - LINE /PK2(3) SPEC /A1(3) TOPO - identity /KF1 label /KF1\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - named Morbeck element </KV2> is not comparable\n"
              "G> **\n"
              "/KV2 -200\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Flow direction is backwards on branch </K4>\n"
              "G> **\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Flow direction is backwards on branch </K4>\n"
              "G> **\n"
              // Backwards: IN and OUT change places.
              "/KV3 0 connectors 2: (-3,4) P1(3) OUT(3) 50(2) (-1,6) P2(3) IN(3) 50(2) LINE - SPEC - TOPO - identity /KV3 label /KV3\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Flow direction is backwards on branch </K4>\n"
              "G> **\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - Flow direction is backwards on branch </K4>\n"
              "G> **\n"
              "/KT1 0 connectors 2: (-3,6) P1(3) OUT(3) 50(2) (-1,8) P2(3) IN(3) 50(2) LINE - SPEC - TOPO JUNCTION(3) identity /KT1 label /KT1\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - HREF and TREF are equal on branch </K5>\n"
              "G> **\n"
              "G> \n"
              "G> ********************************************************************************\n"
              "G> ********************************************************************************\n"
              "G> \n"
              "G> **\n"
              "G> ****** 3D design database inconsistent ******\n"
              "G> ** Warning - HREF and TREF are equal on branch </K5>\n"
              "G> **\n"
              "/KV5 0 connectors 2: (-1,9) P1(3) - 50(2) (-1,10) P2(3) - 50(2) LINE /PK2(3) SPEC /A1(3) TOPO - identity /KV5 label /KV5\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace model_fault_checks
}  // namespace krv::testing
