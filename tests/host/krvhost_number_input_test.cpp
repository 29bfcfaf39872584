// Numbers typed into krvhost on a fresh sample project: the command line
// reads digit strings, so a letter that touches one (no blank) is a unit, a
// coordinate word or the exponent marker EX the module prints, or else a
// syntax error at that letter, and a command refused there changes nothing.
// A pin number out of range is refused alone.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(NumberInputOnTheSample, AnExponentIsRefusedAtItsLetterAndChangesNothing) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/BOXA", "/BOXA\n"},
        {"XLEN 2.5E2", "(47,15)   Command not recognised here\n In line 5 of Command/Form Input\nXLEN 2.5^^E2\n"},
        {"XLEN 1E3", "(47,15)   Command not recognised here\n In line 6 of Command/Form Input\nXLEN 1^^E3\n"},
        {"XLEN 7 YLEN 1E3",
         "(47,15)   Command not recognised here\n In line 7 of Command/Form Input\nXLEN 7 YLEN 1^^E3\n"},
        {"Q XLEN YLEN", "XLEN 400mm\nYLEN 200mm\n"},
        {"MOVE N DISTANCE 1E3",
         "(47,15)   Command not recognised here\n In line 9 of Command/Form Input\nMOVE N DISTANCE 1^^E3\n"},
        {"Q POS", "POS E 0mm N 0mm U 250mm\n"},
        {"!A = 1E3", "(47,15)   Command not recognised here\n In line 11 of Command/Form Input\n!A = 1^^E3\n"},
        {"!X = 3E38", "(47,15)   Command not recognised here\n In line 12 of Command/Form Input\n!X = 3^^E38\n"},
        {"$P $!A", "(46,28)   The variable does not exist\n In line 13 of Command/Form Input\n$P $!A\n"},
        // A text converted to a number reads the marker back.
        {"!Y = REAL(|0.25EX+03|) + 1", ""},
        {"$P $!Y", "251\n"},
        // Unit and coordinate words touching their numbers stay.
        {"XLEN 100MM YLEN 1M", ""},
        {"Q XLEN YLEN", "XLEN 100mm\nYLEN 1000mm\n"},
        {"AT E100N200U300", ""},
        {"Q POS", "POS E 100mm N 200mm U 300mm\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

// A real the module prints with its exponent marker EX reads back as the
// value's decimal exponent, typed or substituted; one beyond the largest
// decimal exponent is refused with the range message, and so is a digit
// string beyond what a real holds. Within the range a value is held, as
// every real is, in single precision.
TEST(NumberInputOnTheSample, ANumberAsTheModulePrintsItReadsBackAndOneOutOfRangeIsRefused) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string too_many_digits = "1" + std::string(39, '0');
    const Exchange exchange{
        {"/BOXA", "/BOXA\n"},
        {"!B = 2147483647 + 1", ""},
        {"$P $!B", "0.214748EX+10\n"},
        {"XLEN $!B", ""},
        {"Q XLEN", "XLEN 2147480064mm\n"},
        {"YLEN 0.214748EX+10", ""},
        {"Q YLEN", "YLEN 2147480064mm\n"},
        {"ZLEN 1.5 EX -1 M", ""},
        {"Q ZLEN", "ZLEN 150mm\n"},
        {"!C = 0.25EX2 + 1", ""},
        {"$P $!C", "26\n"},
        {"XLEN 1EX38",
         "(2,303)   The number is too large or too small\n In line 15 of Command/Form Input\nXLEN 1EX38\n"},
        {"XLEN " + too_many_digits,
         "(47,41)   Not a number\n In line 16 of Command/Form Input\nXLEN " + too_many_digits + "\n"},
        {"Q XLEN", "XLEN 2147480064mm\n"},
        {"XLEN 99999999999999999999", ""},
        {"Q XLEN", "XLEN 100000002004087734272mm\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

TEST(NumberInputOnTheSample, ABarePinNumberOutOfRangeIsRefusedAsOutOfRange) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/BOXA", "/BOXA\n"},
        {"PIN 3 AT E 100 N 200 U 300", ""},
        {"PIN 11", "(61,50)   Pin 11 is not a pin: pins are numbered 1 to 10\n In line 6 of Command/Form Input\nPIN 11\n"},
        {"Q PIN NUMBER", "Pin 3\n"},
        {"PIN 0", "(61,50)   Pin 0 is not a pin: pins are numbered 1 to 10\n In line 8 of Command/Form Input\nPIN 0\n"},
        {"PIN 4", ""},
        {"Q PIN NUMBER", "Pin 4\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
