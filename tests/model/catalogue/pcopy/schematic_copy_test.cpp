// Choose and copy from the schematic, on a copy of ABC whose schematic
// database gains the flanges these checks copy: the items' pairs are read
// by the schematic readers, the component (SPREF) from a user attribute.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/comparison_items.h"
#include "checks/compare/comparison_start.h"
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
#include "support/packed_user_attributes.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

class SchematicCopy : public ProjectCommands {
protected:
    void SetUp() override {
        // The sample's schematic database, its object folder led by the
        // items these checks copy. An element made takes the item's name,
        // which the MDB holds already: the items copied whole and chosen
        // have none.
        set_up_with_edits({{"abc004.txt", [](const std::string& text) {
                                std::string edited = text;
                                const std::string folder = "SCOBJF /SCH-OBJECTS\n";
                                edited.insert(edited.find(folder) + folder.size(), copied_items());
                                return edited;
                            }}});
    }

    static std::string item(std::string_view name, std::string_view type, std::string_view spec,
                            std::string_view size, std::string_view spec_reference) {
        std::string line = "        SCITEM " + std::string(name) + "  ITTYPE \"" + std::string(type) + "\"  ITSPEC \"" +
                           std::string(spec) + "\"  ITSIZE \"" + std::string(size) + "\"\n";
        if (!spec_reference.empty())
            line += attribute_record_lines(packed_user_attributes({{"SPREF", std::string(spec_reference)}}),
                                           "            ");
        return line;
    }
    static std::string copied_items() {
        return item("", "FLAN", "", "", "A1-FLAN-50") + item("/F-NEW", "FLAN", "", "", "") +
               item("/F-BOX", "BOX", "", "", "A1-FLAN-50") + item("/F-UNKNOWN", "FLAN", "", "", "NOSUCH") +
               item("/F-BADSIZE", "FLAN", "", "2x", "A1-FLAN-50") + item("", "FLAN", "A1", "50", "") +
               item("", "FLAN", "STEEL", "50", "");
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

// The n-th item of the schematic's object folder.
Reference folder_item(int32_t n) {
    DGOTO(sample_element("/SCH-OBJECTS"));
    DBEFOR();
    DFIND(kDbDirectionForward, n);
    const Reference first = reference_here();
    DRETUR();
    db_clear_error();
    return first;
}

void copy_item(const char* label, const Reference& item) {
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
    copy_item("copy", folder_item(1));
    copy_item("no SPREF", sample_element("/F-NEW"));
    copy_item("no component", sample_element("/F-BOX"));
    copy_item("unknown SPREF", sample_element("/F-UNKNOWN"));
    copy_item("bad SIZE", sample_element("/F-BADSIZE"));
    // No schematic item: /FL1 itself.
    at_flange();
    PCOPY(sample_element("/FL1"), status);
    print("not an item: " + std::to_string(status));
    // Chosen from /A1 by the item's bore; with a bore no flange has, the
    // choice fails and the element made for it goes again.
    for (const char* specification : {"A1", "STEEL"}) {
        const Reference third = folder_item(specification == std::string("A1") ? 6 : 7);
        at_flange();
        PCHOOS(third, status);
        const Reference made = reference_here();
        const bool new_element = made != sample_element("/FL1");
        Reference spec{};
        if (new_element) {
            DGETF(name_code("SPRE"), spec);
            db_clear_error();
        }
        print(std::string("choose from ") + specification + ": " + std::to_string(status) + ", current " +
              (new_element ? "an element made with " + name_of(spec) : "/FL1") + "; " + branch_members());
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
              "(77,205)  SCITEM /F-NEW gives no SPRE\n"
              "no component: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "(41,19)   The element given cannot be used here\n"
              "unknown SPREF: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "(77,204)  SPRE /NOSUCH cannot be found\n"
              "bad SIZE: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) /G1 /V1 /R1\n"
              "(77,203)  The element is no SCITEM, or its SIZE is no number\n"
              "not an item: 1\n"
              // Chosen by the answers from /A1; /STEEL has no flanges, and
              // the element made for the choice goes again.
              "FLAN 2 of BRAN /B1\n"
              "choose from A1: 0, current an element made with /A1-FLAN-50; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) "
              "(new /A1-FLAN-50) /G1 /V1 /R1\n"
              "/FL1\n"
              "FLAN 2 of BRAN /B1\n"
              "(77,203)  The element is no SCITEM, or its SIZE is no number\n"
              "/FL1\n"
              "choose from STEEL: 1, current /FL1; /EL1 /EL2 /T1 /FL1 (new /A1-FLAN-50) (new /A1-FLAN-50) /G1 /V1 "
              "/R1\n"
              "(61,162)  The specification has no selector for the type FLAN\n"
              "step 5 done\n"
              "(77,19)   The schematic comparison is not enabled\n"
              "step 1 done\n"
              "--- end\n"
              "--- end\n") << outcome.err;
}

}  // namespace
}  // namespace krv::testing
