// The auto-router's routing order typed into krvhost on a fresh sample: a
// pipe /AR is made whose second branch hangs on the tail of its first and
// is listed before it, beside a third branch with its head given. ROUTE
// ORDER puts the first before the second.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class AutorouterOrderOnTheSample : public ErrorsOnTheSample {};

TEST_F(AutorouterOrderOnTheSample, ABranchHangingOnAnotherIsOrderedAfterIt) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"/PZ", "/PZ\n"},
        {"NEW EQUI /AEQ1", "/AEQ1\n"},
        {"NEW NOZZ /AN1", "/AN1\n"},
        {"/PZ", "/PZ\n"},
        {"NEW PIPE /AR", "/AR\n"},
        {"PSPE /A1", ""},
        {"NEW BRAN /AR/B1", "/AR/B1\n"},
        {"PSPE /A1", ""},
        {"HREF /AN1", ""},
        {"/AR", "/AR\n"},
        {"NEW BRAN /AR/B2 BEFORE /AR/B1", "/AR/B2\n"},
        {"PSPE /A1", ""},
        {"HREF /AR/B1", ""},
        {"/AR/B1", "/AR/B1\n"},
        {"TREF /AR/B2", ""},
        {"/AR", "/AR\n"},
        {"NEW BRAN /AR/B3 AFTER /AR/B1", "/AR/B3\n"},
        {"PSPE /A1", ""},
        {"HPOS E 0 N 2000 U 0", ""},
        {"LHEA TRUE", ""},
        {"/AR", "/AR\n"},
        {"Q MEMB", "MEMB \n 1 BRAN 1  /AR/B2\n 2 BRAN 2  /AR/B1\n 3 BRAN 3  /AR/B3\n \n"},
        {"ROUTER", ""},
        {"ROUTE ORDER /AR", ""},
        {"QUERY ORDER !ORD", ""},
        // /AR/B3 needs no other branch and goes in the first pass, beside
        // /AR/B1; /AR/B2 waits for /AR/B1. Each listed reference leads to
        // its branch.
        {"Q VAR !ORD",
         "<ARRAY>\n   [1]  <STRING> '=8193/211'\n   [2]  <STRING> '=8193/213'\n   [3]  <STRING> '=8193/212'\n"},
        {"$!ORD[1]", "/AR/B1\n"},
        {"$!ORD[2]", "/AR/B3\n"},
        {"$!ORD[3]", "/AR/B2\n"},
        // A branch's work points in branch order: its own head and tail,
        // with no member or stored constraint between.
        {"QUERY ORDER /AR/B3 !WP", ""},
        {"Q VAR !WP",
         "<ARRAY>\n   [1]  <STRING> 'Head Constraint'\n   [2]  <STRING> 'head work point'\n"
         "   [3]  <STRING> 'tail work point'\n   [4]  <STRING> 'Tail Constraint'\n"},
        {"EXIT", ""},
    });
}

}  // namespace
}  // namespace krv::testing
