// The auto-router's routing order typed into krvhost on a fresh sample: the
// sample's pipe /AR lists its second branch, which hangs on the tail of its
// first, before it, beside a third branch free of both. ROUTE ORDER puts the
// first before the second, and the third names its work points.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class AutorouterOrderOnTheSample : public ErrorsOnTheSample {};

TEST_F(AutorouterOrderOnTheSample, ABranchHangingOnAnotherIsOrderedAfterIt) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"/AR", "/AR\n"},
        {"Q MEMB", "MEMB \n 1 BRAN 1  /AR/B2\n 2 BRAN 2  /AR/B1\n 3 BRAN 3  /AR/B3\n \n"},
        {"ROUTER", ""},
        {"ROUTE ORDER /AR", ""},
        {"QUERY ORDER !ORD", ""},
        // /AR/B3 needs no other branch and goes in the first pass, beside
        // /AR/B1; /AR/B2 waits for /AR/B1. Each listed reference leads to
        // its branch.
        {"Q VAR !ORD",
         "<ARRAY>\n   [1]  <STRING> '=8193/65'\n   [2]  <STRING> '=8193/66'\n   [3]  <STRING> '=8193/64'\n"},
        {"$!ORD[1]", "/AR/B1\n"},
        {"$!ORD[2]", "/AR/B3\n"},
        {"$!ORD[3]", "/AR/B2\n"},
        // A branch's work points in branch order: its members by reference,
        // the head's work point after the member /AWP1 that HWPT names, the
        // tail's after the last member.
        {"QUERY ORDER /AR/B3 !WP", ""},
        {"Q VAR !WP",
         "<ARRAY>\n   [1]  <STRING> 'Head Constraint'\n   [2]  <STRING> '=8193/67'\n"
         "   [3]  <STRING> 'head work point'\n   [4]  <STRING> 'tail work point'\n"
         "   [5]  <STRING> 'Tail Constraint'\n"},
        {"$!WP[2]", "/AWP1\n"},
        {"EXIT", ""},
    });
}

}  // namespace
}  // namespace krv::testing
