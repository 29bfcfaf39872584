// The texts of bolting components (BPPATT) answered again from what was read
// while their databases stay as they were, against the same texts read
// every time: in a copy of the sample whose stud names a catalogue
// component with a detail text and a material text, the texts, the bolt
// catalogue reference and the joints' lines alike both ways, and with the
// libraries' trace on.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "bolting_fixture.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/bolting.h"
#include "project_commands_fixture.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

std::string texts_line(std::string_view name) {
    BoltTexts texts;
    texts.fill("junk");
    Reference catref{7, 7};
    BPPATT(sample_element(name), texts, catref);
    std::string line = std::string(name) + ":";
    for (const std::string& text : texts) line += " [" + text + "]";
    return line + " " + bolting_name(catref) + " error " + std::to_string(db_last_error());
}

// The texts of the bolting components, the joints that list them, and a
// component asked for twice in a row.
std::string text_round() {
    std::string shown;
    for (const std::string_view name : {"/A1-STUD-16", "/A1-WASH-16", "/A1-STUD-16", "/A1-GASK-100"}) {
        shown += texts_line(name) + "\n";
    }
    shown += joint_line("/FL1", 2) + "\n" + joint_line("/P2-V1", 2) + "\n";
    return shown;
}

int text_checks() {
    start_bolting();
    know_names({"/FL1", "/V1", "/P2-V1", "/P2-FL2", "/A1-STUD-16", "/A1-WASH-16", "/C-FLAN-50-BS", "/C-VALV-50-BS",
                "/C-BOLT-M16", "/A1-GASK-100"});
    check_output_line("--- checks");
    keep_bolt_component_texts(false);
    const std::string read = text_round();
    keep_bolt_component_texts(true);
    const std::string kept = text_round();
    const std::string again = text_round();
    check_output_line(kept == read && again == read ? "kept alike" : "kept differ");
    check_output_line(read);
    // With the libraries' trace on, the texts are read as they stand, and
    // the trace shows each read.
    MTRSFL(kLibrariesFlag, 1);
    const std::string traced = texts_line("/A1-STUD-16");
    MTRSFL(kLibrariesFlag, 0);
    check_output_line(traced == texts_line("/A1-STUD-16") ? "traced alike" : "traced differ");
    return 0;
}

class BoltComponentTexts : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_catalogue([](const std::string& text) {
            std::string edited = text;
            const std::string_view from = "SPCO /A1-STUD-16  TANS \"STUD\"  BLCR /C-BOLT-M16";
            const std::size_t at = edited.find(from);
            EXPECT_NE(at, std::string::npos);
            if (at != std::string::npos) {
                edited.replace(at, from.size(),
                               "SPCO /A1-STUD-16  TANS \"STUD\"  BLCR /C-BOLT-M16  CATR /C-FLAN-100  DETA /C-GASK-100");
            }
            return edited;
        });
    }
};

TEST_F(BoltComponentTexts, KeptTextsAnswerAsReadTextsBothWaysAndUnderATrace) {
    const Outcome outcome = check_on_design(text_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string out = without_debug_lines(checks_of(outcome.out));
    // The stud's detail text comes from the flange component its catalogue
    // reference names; the washer has none, the gasket its own.
    EXPECT_EQ(out,
              "--- checks\n"
              "kept alike\n"
              "/A1-STUD-16: [FLANGE WN] [] [] [] [] [] /C-BOLT-M16 error 0\n"
              "/A1-WASH-16: [] [] [] [] [] [] =0/0 error 0\n"
              "/A1-STUD-16: [FLANGE WN] [] [] [] [] [] /C-BOLT-M16 error 0\n"
              "/A1-GASK-100: [GASKET] [] [] [] [] [] =0/0 error 0\n"
              "/FL1 2: 0 start /FL1 /C-FLAN-50-BS to /V1 /C-VALV-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 kind 1; "
              "/A1-STUD-16 16 x 45 off 4 kind 0\n"
              "/P2-V1 2: 0 start /P2-V1 /C-VALV-50-BS to /P2-FL2 /C-FLAN-50-BS, gaskets 1 3; /A1-WASH-16 16 x 3 off 4 "
              "kind 1; /A1-STUD-16 16 x 45 off 4 kind 0\n"
              "\n"
              "traced alike\n");
}

}  // namespace
}  // namespace krv::testing
