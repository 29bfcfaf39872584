// The bore and bolt tables of ABC's catalogue (a bore table of six rows, a
// bolt-diameter table of three), loaded by the module's plug of an entered
// MDB: they replace the built-in bores, and convert bolt diameters between
// inches and millimetres. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "database/changes/dbscroutines/work_notifications.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "module/module_plugs.h"
#include "project_commands_fixture.h"
#include "support/temp_dir.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

void print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

void show_nominal(float bore) {
    float nominal = 0.0F;
    CNOMBO(bore, nominal, kMillimetreUnit);
    print("nominal " + number(bore) + ": " + number(nominal));
}

void show_pair(float bore) {
    float millimetres = 0.0F;
    float inches = 0.0F;
    bool found = true;
    CNOMB2(kMillimetreUnit, bore, millimetres, inches, found);
    print("pair " + number(bore) + ": " + number(millimetres) + " " + number(inches) + (found ? " found" : ""));
}

void show_bolt(int32_t table, int32_t unit, float value) {
    float converted = 0.0F;
    bool found = true;
    NBRBOL(table, unit, value, converted, found);
    print("bolt " + number(value) + (unit == kInchUnit ? " inch" : " mm") + ": " + number(converted) +
          (found ? " found" : ""));
}

int table_checks() {
    print("--- checks");
    int32_t rows = -1;
    NBRCNT(kBoreTable, rows);
    print("bore rows before the plug " + std::to_string(rows));
    // The module's database-event plugs, as its start-up installs them; the
    // kernel tells of the MDB entered.
    DEMPGI();
    SMDBIN();
    NBRCNT(kBoreTable, rows);
    print("bore rows " + std::to_string(rows));
    NBRCNT(kBoltDiameterTable, rows);
    print("bolt rows " + std::to_string(rows));
    NBRCNT(name_code("NONE"), rows);
    print("other rows " + std::to_string(rows));
    // Row 4 of the bore table and the element it was read from.
    float inches = 0.0F;
    float millimetres = 0.0F;
    NBRPAI(kBoreTable, 4, inches, millimetres);
    std::array<int32_t, 2> row{};
    NBRREF(kBoreTable, 4, row);
    if (row[0] == 0 && row[1] == 0) return 1;
    DGOTO(row);
    float stored = 0.0F;
    DGETR(name_code("MMBOR"), stored);
    print("row 4: " + number(inches) + " " + number(millimetres) + ", element holds " + number(stored) +
          (db_last_error() == 0 ? "" : " error"));
    db_clear_error();
    NBRPAI(name_code("NONE"), 1, inches, millimetres);
    NBRREF(name_code("NONE"), 1, row);
    print("other row: " + number(inches) + " " + number(millimetres) + " " + std::to_string(row[0]));
    // The loaded table replaces the built-in one, also for bores it lacks.
    show_nominal(88.9F);
    show_nominal(50.8F);
    show_pair(90.0F);
    show_pair(80.0F);
    show_bolt(kBoltDiameterTable, kMillimetreUnit, 12.7F);
    show_bolt(kBoltDiameterTable, kInchUnit, 16.0F);
    show_bolt(kBoltDiameterTable, kMillimetreUnit, 13.0F);
    show_bolt(kBoreTable, kMillimetreUnit, 50.8F);
    // A second load gives the same tables, not twice the rows.
    NBORIN();
    NBRCNT(kBoreTable, rows);
    print("bore rows again " + std::to_string(rows));
    print("--- end");
    return 0;
}

class LoadedTablesOnAbc : public ProjectCommands {};

TEST_F(LoadedTablesOnAbc, TheMdbPlugLoadsTheCatalogueTables) {
    const Outcome outcome = check_on_design(table_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "bore rows before the plug 0\n"
              "bore rows 6\nbolt rows 3\nother rows 0\n"
              "row 4: 4 100, element holds 100\n"
              "other row: 0 0 0\n"
              "nominal 88.9: 88.9\n"
              "nominal 50.8: 50\n"
              "pair 90: 90 3.54331\n"
              "pair 80: 80 3 found\n"
              "bolt 12.7 mm: 12 found\n"
              "bolt 16 inch: 15.875 found\n"
              "bolt 13 mm: 13\n"
              "bolt 50.8 mm: 50.8\n"
              "bore rows again 6\n"
              "--- end\n")
        << outcome.err;
}

// A bolt-length table whose rows of 0 or below are left out, and a second
// bore table, whose rows follow the first's.
int faulty_row_checks() {
    print("--- checks");
    NBORIN();
    int32_t rows = -1;
    NBRCNT(kBoltLengthTable, rows);
    print("length rows " + std::to_string(rows));
    float inches = 0.0F;
    float millimetres = 0.0F;
    NBRPAI(kBoltLengthTable, 1, inches, millimetres);
    print("length row 1: " + number(inches) + " " + number(millimetres));
    NBRPAI(kBoltLengthTable, 2, inches, millimetres);
    print("length row 2: " + number(inches) + " " + number(millimetres));
    NBRCNT(kBoreTable, rows);
    print("bore rows " + std::to_string(rows));
    NBRPAI(kBoreTable, rows, inches, millimetres);
    print("last bore row: " + number(inches) + " " + number(millimetres));
    print("--- end");
    return 0;
}

class LoadedTablesWithFaultyRows : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_catalogue_ending("    NBRWLD /BOLTLEN  PURP \"BLEN\"\n"
                                     "        NOMINB  INCBOR 0  MMBOR 10\n"
                                     "        NOMINB  INCBOR 2  MMBOR -50\n"
                                     "        NOMINB  INCBOR 2.5  MMBOR 65\n"
                                     "        NOMINB  MMBOR 70\n"
                                     "        NOMINB  INCBOR 3  MMBOR 75\n"
                                     "    NBRWLD /MOREBORES  PURP \"BORE\"\n"
                                     "        NOMINB  INCBOR 10  MMBOR 250\n");
    }
};

TEST_F(LoadedTablesWithFaultyRows, RowsOfZeroOrBelowAreLeftOut) {
    const Outcome outcome = check_on_design(faulty_row_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "length rows 2\n"
              "length row 1: 2.5 65\n"
              "length row 2: 3 75\n"
              "bore rows 7\n"
              "last bore row: 10 250\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
