// The catalogue checks run by DATACHECK over a copy of the sample whose bore
// table gains a repeated row, a row that contradicts another and a row of
// zeros, beside a table of no known purpose: model components against their
// catalogue components, a specification component with the answers that
// select it, a catalogue component on its own, and the bore tables.
#include <gtest/gtest.h>

#include <string>

#include "database/access/family_registration.h"
#include "project_commands_fixture.h"
#include "tests/checks/consistency/check_run_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

int run_catalogue_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    check_run_line("DATACHECK /P2-V1 /P2-V2 /N1 /PDC-F1");
    check_run_line("DATACHECK /A1-TUBE-50 /C-ELBO-25-SR /C-ZERO-1 /A1-FLAN-50");
    check_run_line("DATACHECK /BORES /ODDTABLE");
    check_run_line("DATACHECK /BORES /ODDTABLE REFERENCES !R CODES !C");
    check_run_line("Q VAR !C");
    put_line("--- end");
    return 0;
}

std::string with_bad_rows(const std::string& catalogue) {
    const std::string table = "        NOMINB  INCBOR 8  MMBOR 200\n";
    const std::size_t at = catalogue.find(table);
    if (at == std::string::npos) return catalogue;
    std::string edited = catalogue;
    for (const std::string inches : {"2", "3"}) {
        const std::string row = "        NOMINB  INCBOR " + inches + "  MMBOR ";
        const std::size_t found = edited.find(row);
        if (found != std::string::npos) edited.insert(found + 14, " /ROW-" + inches + "IN");
    }
    const std::size_t end = edited.find(table);
    edited.insert(end + table.size(),
                  "        NOMINB /ROW-TWICE  INCBOR 2  MMBOR 50\n"
                  "        NOMINB /ROW-70  INCBOR 3  MMBOR 70\n"
                  "        NOMINB /ROW-ZERO  INCBOR 0  MMBOR 0\n"
                  "    NBRWLD /ODDTABLE  PURP \"ODD\"\n"
                  "        NOMINB /ODD-254  INCBOR 1  MMBOR 25.4\n"
                  "        NOMINB /ODD-24  INCBOR 1  MMBOR 24\n"
                  "        NOMINB /ODD-27  INCBOR 1  MMBOR 27\n"
                  "        NOMINB /ODD-239  INCBOR 1  MMBOR 23.9\n"
                  "        NOMINB /ODD-271  INCBOR 1  MMBOR 27.1\n");
    const std::string bolts = "BTSE /C-FLAN-50-BS  NOFF 4";
    const std::size_t bolt_set = edited.find(bolts);
    if (bolt_set != std::string::npos) edited.replace(bolt_set, bolts.size(), "BTSE /C-FLAN-50-BS  NOFF -1");
    const std::string elbows = "            CATE /C-ELBO\n";
    const std::size_t before = edited.find(elbows);
    if (before == std::string::npos) return edited;
    edited.insert(before,
                  "            CATE /C-ZERO\n"
                  "                PTSE /C-ZERO-PTS\n"
                  "                    PTAX /ZERO-P1  NUMB 1  PAXI (2 1)  PDIS (0 0 0 0)  PBOR (40 1 1 0)  PCON (40 7 534 980)\n"
                  "                    PTAX /ZERO-P2  NUMB 1  PAXI (1 1)  PDIS (0 0 0 0)  PBOR (40 1 1 0)  PCON (40 7 534 980)\n"
                  "                    PTAX /ZERO-CLOSED  NUMB 3  PAXI (1 1)  PDIS (0 0 0 0)  PBOR (0 0 0 0)  PCON (40 7 916 680)\n"
                  "                    PTAX /ZERO-WELDED  NUMB 4  PAXI (1 1)  PDIS (0 0 0 0)  PBOR (0 0 0 0)  PCON (40 7 534 980)\n"
                  "                GMSE /C-ZERO-GMS\n"
                  "                    SBOX /ZERO-BOX  PXLE (0 0 0 0)  PYLE (0 0 0 0)  PZLE (0 0 0 0)\n"
                  "                    SBOX  PXLE (0 0 0 0)  PYLE (0 0 0 0)  PZLE (40 1 1 0)\n"
                  "                SCOM /C-ZERO-1  GTYP \"VALV\"  PARA (5)  PTRE /C-ZERO-PTS  GMRE /C-ZERO-GMS\n");
    return edited;
}

std::string with_arrive_off_the_list(const std::string& design) {
    const std::string valve = "VALV /P2-V2  POS (500 2500 300)  ORI (0 0 90)  SPRE /A1-VALV-50";
    std::string edited = design;
    const std::size_t at = edited.find(valve);
    if (at != std::string::npos) edited.insert(at + valve.size(), "  ARRI 7");
    return edited;
}

class CatalogueChecksOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc002.txt", with_bad_rows}, {"abc001.txt", with_arrive_off_the_list}});
    }
};

TEST_F(CatalogueChecksOnAbc, ComponentsCatalogueDataAndBoreTables) {
    const Outcome outcome = check_on_design(run_catalogue_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Model components: the valve and nozzle meet their catalogue, the valve
    // whose arrive number the catalogue lacks does not, the flange names no
    // specification. The specification components name no detail or
    // material; the flange's bolt set has a negative flag. The elbow checked
    // without a design element lacks its angle; the made-up component gives
    // a bore outside the list, a p-point twice and a box of no size (the
    // other box, with a height, passes). The bore table's rows: the row given
    // twice (each reports the other), the row sharing its inches with
    // another, the row of zeros, and a table of no known purpose.
    EXPECT_EQ(date_masked(checks_of(outcome.out)),
              "--- checks\n"
              "DATACHECK /P2-V1 /P2-V2 /N1 /PDC-F1:\n"
              "Date <date> Time <time>\n"
              "VALV /P2-V1\n"
              "VALV /P2-V2\n"
              "        D200 The arrive p-point is missing \n"
              "NOZZ /N1\n"
              "FLAN /PDC-F1\n"
              "        D100 The component has no specification \n"
              "End of the data consistency report \n"
              "DATACHECK /A1-TUBE-50 /C-ELBO-25-SR /C-ZERO-1 /A1-FLAN-50:\n"
              "Date <date> Time <time>\n"
              "SPCO 2 /A1-TUBE-50\n"
              "        C 30 The component names no DETA \n"
              "        C 50 The component names no MATX \n"
              "DDANGLE is missing for SCOM /C-ELBO-25-SR in catalogue element SCOM /C-ELBO-25-SR\n"
              "SCOM 1 /C-ELBO-25-SR\n"
              "        C260 The angle between p-points 1 and 2 is 180 degrees:\n"
              "              90 degrees are expected \n"
              "        C220 A catalogue parameter is missing \n"
              "SCOM 1 /C-ZERO-1\n"
              "        C210 PTAX /ZERO-P1 has the bore 5, which is not in the list of bores \n"
              "        C210 PTAX /ZERO-P2 has the bore 5, which is not in the list of bores \n"
              "        C190 PTAX /ZERO-CLOSED has the connection type CLOS, which the compatibility table does not know \n"
              "        C210 PTAX /ZERO-WELDED has the bore 0, which is not in the list of bores \n"
              "        C170 P-point 1 is given twice \n"
              "        C280 SBOX /ZERO-BOX has no dimension other than zero \n"
              "SPCO 2 /A1-FLAN-50\n"
              "        C 30 The component names no DETA \n"
              "        C 50 The component names no MATX \n"
              "        C110 The bolting flag of the point is negative \n"
              "End of the data consistency report \n"
              "DATACHECK /BORES /ODDTABLE:\n"
              "Date <date> Time <time>\n"
              "NOMINB 2 /ROW-2IN\n"
              "        N 40 The row repeats NOMINB /ROW-TWICE \n"
              "NOMINB 3 /ROW-3IN\n"
              "        N 50 The row has the INCBOR of NOMINB /ROW-70 with another MMBOR \n"
              "NOMINB 7 /ROW-TWICE\n"
              "        N 40 The row repeats NOMINB /ROW-2IN \n"
              "NOMINB 8 /ROW-70\n"
              "        N 30 The row's bores are not an inch and its millimetres \n"
              "        N 50 The row has the INCBOR of NOMINB /ROW-3IN with another MMBOR \n"
              "NOMINB 9 /ROW-ZERO\n"
              "        N 20 The INCBOR of the row is zero \n"
              "        N 20 The MMBOR of the row is zero \n"
              "NBRWLD 2 /ODDTABLE\n"
              "        N 10 The table is for none of the purposes ROD, BLEN, BORE or BDIA \n"
              "NOMINB 4 /ODD-239\n"
              "        N 30 The row's bores are not an inch and its millimetres \n"
              "NOMINB 5 /ODD-271\n"
              "        N 30 The row's bores are not an inch and its millimetres \n"
              "End of the data consistency report \n"
              "DATACHECK /BORES /ODDTABLE REFERENCES !R CODES !C:\n"
              "Q VAR !C:\n"
              "<ARRAY>\n"
              "   [1]  <STRING> '284 '\n"
              "   [2]  <STRING> '285 '\n"
              "   [3]  <STRING> '284 '\n"
              "   [4]  <STRING> '283 285 '\n"
              "   [5]  <STRING> '282 282 '\n"
              "   [6]  <STRING> '281 '\n"
              "   [7]  <STRING> '283 '\n"
              "   [8]  <STRING> '283 '\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
