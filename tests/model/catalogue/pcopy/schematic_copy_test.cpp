// Choose and copy from the schematic, on a copy of ABC whose MDB holds a
// schematic database of three items: the items' pairs come from the
// schematic readers' stand-in, as a test sets them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/comparison_items.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/reference_readers.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/schematic_copy.h"
#include "model/catalogue/unit_settings.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

class SchematicCopy : public ProjectCommands {
protected:
    void SetUp() override {
        // The sample's schematic database, its content replaced by the
        // items these checks copy.
        set_up_with_edits(
            {{"abc004.txt", [](const std::string&) {
                  return std::string("WORL /*\n    SCITEM /S-ITEM1\n    SCITEM /S-ITEM2\n    SCITEM /S-ITEM3\n");
              }}});
    }
};

void print(const std::string& line) { check_output_line(line); }

std::string name_of(const Reference& reference) {
    for (const char* name : {"/EL1", "/EL2", "/T1", "/FL1", "/G1", "/V1", "/R1", "/A1-FLAN-50", "/B1"}) {
        if (sample_element(name) == reference) return name;
    }
    return reference == Reference{} ? "none" : "an element";
}

Reference reference_here() {
    Reference own{};
    DGETF(name_code("REF"), own);
    db_clear_error();
    return own;
}

// The members of /B1 by name, the unnamed ones as their type's first letter.
std::string branch_members() {
    DGOTO(sample_element("/B1"));
    std::string members;
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            break;
        }
        const std::string name = name_of(reference_here());
        int32_t type = 0;
        DGETI(name_code("TYPE"), type);
        Reference spec{};
        DGETF(name_code("SPRE"), spec);
        db_clear_error();
        members += (members.empty() ? "" : " ") + (name == "an element" ? "(new " + name_of(spec) + ")" : name);
        DRETUR();
        db_clear_error();
    }
    return members;
}

void at_flange() {
    DGOTO(sample_element("/FL1"));
    NEWCE();
}

void copy_item(const char* label, std::string_view item_name, ReferencePairs pairs) {
    const Reference item = sample_element(item_name);
    set_reference_pairs(item, std::move(pairs));
    at_flange();
    int32_t status = -1;
    PCOPY(item, status);
    const std::string current = name_of(reference_here());
    print(std::string(label) + ": " + std::to_string(status) + ", current " + current + "; " + branch_members());
}

int copy_checks() {
    KRVPPG();
    CATPPG();
    print("--- checks");
    std::array<int32_t, 20> questions{};
    int32_t count = 20;
    int32_t status = -1;
    SPLIST(sample_element("/A1"), name_code("ELBO"), questions, count, status);
    std::string asked;
    for (int32_t i = 0; i < count; ++i) asked += " " + std::to_string(questions[static_cast<std::size_t>(i)] == name_code("PBOR") ? 1 : questions[static_cast<std::size_t>(i)] == name_code("STYP") ? 2 : questions[static_cast<std::size_t>(i)] == name_code("ANGL") ? 3 : 0);
    print("SPLIST ELBO " + std::to_string(status) + ":" + asked);
    count = 2;
    SPLIST(sample_element("/A1"), name_code("ELBO"), questions, count, status);
    print("SPLIST ELBO of at most 2 " + std::to_string(status) + " " + std::to_string(count));
    float bore = 0.0F;
    int32_t inches = name_code("INCH");
    SBORUN(inches);
    print(std::string("SIZE 2 in inches: ") + (schematic_bore("2", bore) ? std::to_string(bore).substr(0, 5) : "no"));
    int32_t millimetres = name_code("MM");
    SBORUN(millimetres);
    print(std::string("SIZE x: ") + (schematic_bore("x", bore) ? "a number" : "no number"));
    copy_item("copy", "/S-ITEM1", {{"NAME", "=12/4"}, {"TYPE", "FLAN"}, {"SPREF", "A1-FLAN-50"}});
    copy_item("no SPREF", "/S-ITEM2", {{"NAME", "F-NEW"}, {"TYPE", "FLAN"}});
    copy_item("no component", "/S-ITEM2", {{"NAME", "F-NEW"}, {"TYPE", "BOX"}, {"SPREF", "A1-FLAN-50"}});
    copy_item("unknown SPREF", "/S-ITEM2", {{"NAME", "F-NEW"}, {"TYPE", "FLAN"}, {"SPREF", "NOSUCH"}});
    copy_item("bad SIZE", "/S-ITEM2", {{"NAME", "F-NEW"}, {"TYPE", "FLAN"}, {"SPREF", "A1-FLAN-50"}, {"SIZE", "2x"}});
    // No schematic item: /FL1 itself.
    at_flange();
    PCOPY(sample_element("/FL1"), status);
    print("not an item: " + std::to_string(status));
    // Chosen from /A1 by the item's bore; with a bore no flange has, the
    // choice fails and the element made for it goes again.
    for (const char* specification : {"A1", "STEEL"}) {
        const Reference third = sample_element("/S-ITEM3");
        const std::string name = std::string("F-CHOSEN-") + specification;
        const std::string size = "50";
        set_reference_pairs(third, {{"NAME", name}, {"TYPE", "FLAN"}, {"SPEC", specification}, {"SIZE", size}});
        at_flange();
        PCHOOS(third, status);
        const std::string current = name_of(reference_here());
        const Reference made = sample_element("/" + name);
        Reference spec{};
        if (made != Reference{}) {
            DGOTO(made);
            DGETF(name_code("SPRE"), spec);
            db_clear_error();
        }
        print(std::string("choose from ") + specification + ": " + std::to_string(status) + ", current " + current + ", " +
              (made == Reference{} ? "nothing made" : "made with " + name_of(spec)));
    }
    // The action: the comparison disabled, no item, terminal mode.
    for (const int32_t step : {5, 1}) {
        if (step == 1) CMSENA(true);
        int32_t reached = step;
        PCPY(reached);
        print("step " + std::to_string(step) + " done");
    }
    print("--- end");
    print("--- end");
    return 0;
}

TEST_F(SchematicCopy, AnItemBecomesAComponentAfterTheCurrentElement) {
    const Outcome outcome = check_on_design(copy_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Errors are written out as the next line is: each stands after the
    // line of the check that raised it.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "SPLIST ELBO 0: 1 2 3\n"
              "SPLIST ELBO of at most 2 1 2\n"
              "SIZE 2 in inches: 50.79\n"
              "SIZE x: no number\n"
              "/FL1\n"
              "FLAN 2 of BRAN /B1\n"
              // An unnamed flange after /FL1 with the item's component,
              // current (the module echoes the moves).
              "copy: 0, current an element; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "/FL1\n"
              "no SPREF: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "(77,205)  SCITEM /S-ITEM2 gives no SPRE\n"
              "no component: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "(41,19)   The item identified is not one this kind of highlight takes\n"
              "unknown SPREF: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "(77,204)  SPRE /NOSUCH cannot be found\n"
              "bad SIZE: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "(77,203)  The element is no SCITEM, or its SIZE is no number\n"
              "not an item: 1\n"
              "/F-CHOSEN-A1\n"
              // Chosen by the answers from /A1; /STEEL has no flanges, and
              // the element made for the choice goes again.
              "choose from A1: 0, current an element, made with /A1-FLAN-50\n"
              "/FL1\n"
              "/F-CHOSEN-STEEL\n"
              "(77,203)  The element is no SCITEM, or its SIZE is no number\n"
              "/FL1\n"
              "choose from STEEL: 1, current /FL1, nothing made\n"
              "(61,162)  The specification has no selector for the type FLAN\n"
              "step 5 done\n"
              "(77,19)   The schematic comparison is not enabled\n"
              "step 1 done\n"
              "--- end\n"
              "--- end\n") << outcome.err;
}

}  // namespace
}  // namespace krv::testing
