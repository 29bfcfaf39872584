// Spool detection on the sample's /P2 and its spool drawing /P2-SD: the
// branch that enters the shop spool, leaves it and enters the field piece
// is marked to be walked twice; a walk draws only the spool's components,
// with the spool header where it starts and the connection text where it
// ends; a walk that begins outside the spool starts it after the skipped
// components; the welds of the drawing lie on the spool's ends while those
// of another drawing are left out; a joint without a number is reported;
// a drawing without its part maximum fails the pipe; a connected element
// that cannot be reached is left out; the spool state is kept with a saved
// walk state.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/start_branch.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "model/catalogue/catalogue_access.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The pipe section as one line: a fixed record as its kind (kind 120 with
// its key's characters), a text record as kind=text.
std::string spool_pipe_records() {
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::string line;
    std::size_t at = 0;
    while (at < words.size()) {
        if (!line.empty()) line += ' ';
        if (words[at] >= 0) {
            line += std::to_string(words[at]);
            if (words[at] == 120) {
                // The weld's key and number.
                const auto key = static_cast<uint32_t>(words[at + 11]);
                line += ":";
                for (int shift = 0; shift <= 24; shift += 8) line.push_back(static_cast<char>((key >> shift) & 0xff));
                line += ":" + std::to_string(words[at + 12]);
            }
            at += kIsoRecordWords;
            continue;
        }
        const auto n = static_cast<std::size_t>(words[at + 1]);
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[at + 2 + i]));
        line += std::to_string(words[at]) + "=" + text;
        at += 2 + n;
    }
    return line;
}

void start_spool_checks() {
    KRVPPG();
    CATPPG();
    ISOPPG();
    ISSARE();
    TALVEF();
    // The sheet texts' defaults, as the sub-mode's entry sets them.
    DATINI();
    ISOOPT().optionTrace[0] = -1;
    check_output_line("--- checks");
}

// The spool add list holding the one element, which is drawn.
void draw_spool_entry(std::string_view element) {
    IsoSharedRecord& shared = iso_shared();
    recreate_detail_list(kSpoolAddListIndex);
    const std::array<int32_t, 2> reference = sample_element(element);
    go_to_reference(reference);
    const std::array<int32_t, 3> entry{reference[0], reference[1], current_element_type()};
    HADDIA(shared.detailList[kSpoolAddListIndex], 0, entry, 3);
    shared.currentDetail = 1;
    shared.spoolRun = entry[2] == name_code("SPLDRG") ? 1 : 2;
    shared.systemMode = 0;
}

// The walk of /P2 from its start branch with spool detection on, as a spool
// run walks it, with the walk's debug lines and the records it wrote.
void spool_walk(std::string_view title, bool backward) {
    IsoSharedRecord& shared = iso_shared();
    reset_transfer_section(kPipeSection);
    reset_transfer_section(kMaterialTextSection);
    shared.pipeFailed = 0;
    shared.pipeSkipped = 0;
    MR_Message::ResetErrorOccurred();
    go_to_reference(sample_element("/P2"));
    PINIT();
    if (backward) {
        shared.walkBackward = -1;
        shared.walkForward = 0;
    }
    check_output_line("=== walk " + std::string(title));
    shared.debugLevel = 1;
    int32_t interrupt = 0;
    PBRAN(interrupt);
    shared.debugLevel = 0;
    check_output_line("=== records " + spool_pipe_records());
    check_output_line(std::string("=== ") + (shared.pipeFailed != 0 ? "failed" : "kept"));
}

struct SpoolWalk {
    std::vector<std::string> skipped;
    std::vector<std::string> messages;
    std::string records;
    std::string outcome;
};

SpoolWalk spool_walk_of(const std::string& out, std::string_view title) {
    SpoolWalk walk;
    std::istringstream in(out);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("=== walk ", 0) == 0) {
            inside = line.substr(9) == title;
            continue;
        }
        if (!inside) continue;
        if (line.rfind("Skip component ", 0) == 0) {
            std::string name = line.substr(15);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            walk.skipped.push_back(name);
        } else if (line.rfind("(33:753)", 0) == 0) {
            walk.messages.push_back(line);
        } else if (line.rfind("=== records ", 0) == 0) {
            walk.records = line.substr(12);
        } else if (line.rfind("=== ", 0) == 0) {
            walk.outcome = line.substr(4);
            break;
        }
    }
    return walk;
}

std::string joined(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) line += (line.empty() ? "" : ", ") + item;
    return line;
}

int spool_walk_checks() {
    start_spool_checks();
    IsoOptions& options = ISOOPT();
    // The spool part of the connection texts on, the pipe part off.
    options.continuationBits = 2;
    draw_spool_entry("/P2-SD");

    // The branch list of /P2-SD's branch, marked as a spool run marks it.
    IsoSharedRecord& shared = iso_shared();
    recreate_detail_list(kBranchListIndex);
    const std::array<int32_t, 2> branch = sample_element("/P2/B1");
    const std::array<int32_t, 3> entry{branch[0], branch[1], 1};
    HADDIA(shared.detailList[kBranchListIndex], 0, entry, 3);
    SPLBYP();
    check_output_line("=== visits " + std::to_string(HGETI1(shared.detailList[kBranchListIndex], 3)));

    shared.weldNumbersOn = -1;
    options.jointNumbering = -1;
    spool_walk("forward", false);
    shared.weldNumbersOn = 0;
    options.jointNumbering = 0;
    // Pieces drawn on their own: the shop spool, and the field piece that
    // begins after skipped components.
    draw_spool_entry("/P2-SP1");
    spool_walk("shop piece", false);
    draw_spool_entry("/P2-FW1");
    spool_walk("field piece", false);
    // The spool state goes with a saved walk state, its legs after it.
    {
        IsoWalkWords& walk = iso_walk();
        go_to_reference(sample_element("/P2-T1"));
        walk.spoolState = 2;
        SAVEST();
        SAVLEG(17, 3);
        walk.spoolState = 3;
        int32_t leg = 0;
        int32_t ppoint = 0;
        IsoReference reference{};
        bool more = false;
        RESTST(leg, ppoint, reference, more);
        check_output_line("=== saved state " + std::to_string(walk.spoolState) + " leg " + std::to_string(leg) + " " +
                          std::to_string(ppoint));
    }
    check_output_line("=== joint");
    IMJREC(sample_element("/P2-J3"));
    // A connected element that another session deleted is left out.
    reset_transfer_section(kPipeSection);
    go_to_reference(sample_element("/P2-FL2"));
    const bool written = CONSPL(false, {8193, 99999}, sample_element("/P2-FL2"));
    check_output_line("=== gone " + std::string(written ? "written" : "left out") + " error " +
                      std::to_string(db_last_error()) + " records " + spool_pipe_records());
    // A drawing whose part maximum is unset.
    draw_spool_entry("/P2-SD");
    options.IOPT[iso_opt::kMaterialListStyle] = 10;
    spool_walk("no part maximum", false);
    options.IOPT[iso_opt::kMaterialListStyle] = 0;
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

class SpoolDetection : public ProjectCommands {
protected:
    void SetUp() override {
        // /P2-SD made of /P2's first branch; its implied weld welds the
        // shop spool's flange to the gasket after it, and a second drawing
        // holds a weld on the tee's leave end.
        set_up_with_edits({{"abc003.txt", [](const std::string& text) {
                                std::string edited = text;
                                const std::string weld = "IWELD /P2-W2";
                                edited.replace(edited.find(weld), weld.size(),
                                               weld + "  WLDP (8193 34 808062 2 8193 35 761839 1)  IWDTBL {/P2-FL1 0 2 | 99}  "
                                                      "IWDTBL {/P2-G1 0 1 | 99}");
                                const std::string joint = "                IJOINT /P2-J1\n";
                                edited.replace(edited.find(joint), joint.size(),
                                               "                IJOINT /P2-J1  IMPNUM 7  WLDP (8193 33 535241 1 0 0 0 0)  "
                                               "JNTTBL {/P2-T1 0 1 | 99}\n"
                                               "                IJOINT /P2-J2  IMPNUM 1234  WLDP (8193 32 828473 1 0 0 0 0)  "
                                               "JNTTBL {/P2-E1 0 1 | 99}\n"
                                               "                IJOINT /P2-J3\n");
                                edited += "        SPLDRG /P2-SD2\n"
                                          "            IWELD /P2-W9  WLDP (8193 33 535241 2 8193 34 808062 1)  "
                                          "IWDTBL {/P2-T1 0 2 | 99}  IWDTBL {/P2-FL1 0 1 | 99}\n";
                                return edited;
                            }}});
    }
};

TEST_F(SpoolDetection, TheSpoolOfTheDrawingIsDrawnAndTheRestLeftOut) {
    const Outcome outcome = check_on_design(spool_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = checks_of(outcome.out);
    // In the shop spool, out at the valve, in again at the field flange.
    EXPECT_NE(out.find("=== visits 2"), std::string::npos) << out;

    // The walk draws the shop spool from its start and leaves the rest of
    // the branch out: its header names the drawing, and where it ends the
    // weld of the drawing on the flange's leave end comes before the text
    // naming the gasket outside. The tee's arrive end holds a weld of
    // another drawing: no second weld record is written.
    // (The weld has no number of its own: the weld numbering reports it.)
    const SpoolWalk forward = spool_walk_of(out, "forward");
    EXPECT_EQ(joined(forward.skipped), "GASK P2-G1, VALV P2-V1, GASK P2-G2, FLAN P2-FL2, ELBO P2-E2") << out;
    EXPECT_NE(forward.records.find("-6=P2-SD -10=P2-ISO -11=A1 "), std::string::npos) << forward.records;
    EXPECT_NE(forward.records.find("120:WS  :0 -30=P2-G1 "), std::string::npos) << forward.records;
    EXPECT_EQ(forward.records.find("120:WS"), forward.records.rfind("120:WS")) << forward.records;
    // The joints on the elbow's and the tee's arrive ends: a dimension point,
    // then the text of the default prefix and the number, short or long.
    EXPECT_NE(forward.records.find(" 149 -71=X1234 "), std::string::npos) << forward.records;
    EXPECT_NE(forward.records.find(" 149 -74=X7 "), std::string::npos) << forward.records;
    // Weld and joint maxima of 0 are reported but keep the pipe.
    ASSERT_EQ(forward.messages.size(), 2U) << out;
    EXPECT_NE(forward.messages[0].find("WMAX 0"), std::string::npos) << out;
    EXPECT_NE(forward.messages[1].find("JMAX 0"), std::string::npos) << out;

    // A piece drawn on its own names the piece in its header.
    const SpoolWalk shop = spool_walk_of(out, "shop piece");
    EXPECT_EQ(shop.outcome, "kept") << out;
    EXPECT_NE(shop.records.find("-6=P2-SP1 "), std::string::npos) << shop.records;
    EXPECT_EQ(joined(shop.skipped), joined(forward.skipped)) << out;

    // The field piece begins after skipped components: its header and the
    // text naming the last skipped component, then the origin, with no open
    // end at the chain's start; it ends at the elbow after it.
    const SpoolWalk field = spool_walk_of(out, "field piece");
    EXPECT_EQ(joined(field.skipped),
              "ELBO P2-E1, TEE P2-T1, FLAN P2-FL1, GASK P2-G1, VALV P2-V1, GASK P2-G2, ELBO P2-E2")
        << out;
    const std::size_t header = field.records.find("-6=P2-FW1 ");
    const std::size_t start = field.records.find("-30=P2-G2 300 ");
    ASSERT_NE(header, std::string::npos) << field.records;
    ASSERT_NE(start, std::string::npos) << field.records;
    EXPECT_LT(header, start) << field.records;
    EXPECT_EQ(field.records.find("-36="), std::string::npos) << field.records;
    EXPECT_EQ(field.records.substr(field.records.size() - 10), " -30=P2-E2") << field.records;

    EXPECT_NE(out.find("=== joint\n(33:756) The joint "), std::string::npos) << out;
    EXPECT_NE(out.find("=== saved state 2 leg 17 3\n"), std::string::npos) << out;
    EXPECT_NE(out.find("=== gone left out error 0 records \n"), std::string::npos) << out;

    // A drawing without its part maximum fails the pipe.
    const SpoolWalk unnumbered = spool_walk_of(out, "no part maximum");
    EXPECT_EQ(unnumbered.outcome, "failed") << out;
    ASSERT_EQ(unnumbered.messages.size(), 1U) << out;
    EXPECT_NE(unnumbered.messages[0].find("PMAX 0"), std::string::npos) << out;
}

}  // namespace
}  // namespace krv::testing
