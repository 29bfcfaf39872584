// Assignments to element attributes through DBATT handles, typed into
// krvhost on the sample: each becomes a command of the command language run
// on the handle's element, whose texts cannot end their quotes, and after
// which the element current before is current again.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

using AttributeAssignmentsOnTheSample = ErrorsOnTheSample;

TEST_F(AttributeAssignmentsOnTheSample, TextsWordsAndNamesBecomeCommandsThatKeepTheirValueWhole) {
    expect_answers({
        {"/Z1", "/Z1\n"},
        {"!E = OBJECT DBREF('/E1')", ""},
        // Typed here, "$$" is one "$" of the value; the command doubles it
        // again, and the quote, so that the text arrives as it was.
        {"!E.ATTRIBUTE('DESC') = 'it''s $$1'", ""},
        {"Q DESC OF /E1", "DESC it's $1\n"},
        {"!E.ATTRIBUTE('DESC') = 'x'' NAME /HACK'", ""},
        {"Q DESC OF /E1", "DESC x' NAME /HACK\n"},
        {"Q NAME OF /E1", "NAME /E1\n"},
        // Words are cut to four characters and upper-cased; none is unset.
        {"!E.ATTRIBUTE('PURP') = 'pumping'", ""},
        {"Q PURP OF /E1", "PURP PUMP\n"},
        {"!E.ATTRIBUTE('PURP') = 'a b'", "(2,792)   A name or a word cannot hold a blank\n"},
        {"!E.ATTRIBUTE('PURP') = '#!'", "(2,793)   The text is not a valid word\n"},
        {"!E.ATTRIBUTE('PURP') = ''", ""},
        {"Q PURP OF /E1", "PURP unset\n"},
        // A name goes unquoted, and so may hold no blank.
        {"!E.ATTRIBUTE('NAME') = '/PUMP-A'", ""},
        {"Q NAME OF /PUMP-A", "NAME /PUMP-A\n"},
        {"!E.ATTRIBUTE('NAME') = '/P A'", "(2,792)   A name or a word cannot hold a blank\n"},
        {"!E.ATTRIBUTE('DESC') = 5", "(2,794)   The value is not of the type the attribute takes: <STRING>\n"},
        // The command's own failure is the assignment's error.
        {"!E.ATTRIBUTE('NAME') = '/E2'",
         "(41,12)   The name /E2 is already used\n In line 1 of Internal Command Internal Command\nNAME /E2\n"},
        {"Q NAME OF /PUMP-A", "NAME /PUMP-A\n"},
        {"Q REF", "REF /Z1\n"},
    });
}

TEST_F(AttributeAssignmentsOnTheSample, ArraysIndexedElementsAndTheLock) {
    expect_answers({
        {"/Z1", "/Z1\n"},
        {"!B = OBJECT DBREF('/BOXA')", ""},
        {"!a[1] = 1", ""},
        {"!a[2] = 2.5", ""},
        {"!a[3] = 3", ""},
        {"!B.ATTRIBUTE('DESP') = !a", ""},
        {"Q DESP OF /BOXA", "DESP 1 2.5 3\n"},
        {"!B.ATTRIBUTE('DESP')[2] = 7", ""},
        {"Q DESP OF /BOXA", "DESP 1 7 3\n"},
        // Integers without decimals; values past the attribute's size are left.
        {"!B.ATTRIBUTE('LEVE') = !a", ""},
        {"Q LEVE OF /BOXA", "LEVE 1 3\n"},
        {"!g[1] = 1", ""},
        {"!g[3] = 3", ""},
        {"!B.ATTRIBUTE('DESP') = !g", "(2,799)   The array is empty or has gaps in its indices\n"},
        {"!e = ARRAY()", ""},
        {"!B.ATTRIBUTE('DESP') = !e", "(2,799)   The array is empty or has gaps in its indices\n"},
        {"!s[1] = 'one'", ""},
        {"!B.ATTRIBUTE('DESP') = !s",
         "(2,797)   An element of the array is not of the type the attribute takes: <REAL>\n"},
        {"!B.ATTRIBUTE('DESP') = 5", "(2,794)   The value is not of the type the attribute takes: <ARRAY>\n"},
        {"!B.ATTRIBUTE('XLEN') = !a", "(2,794)   The value is not of the type the attribute takes: <REAL>\n"},
        {"Q DESP OF /BOXA", "DESP 1 7 3\n"},
        {"!B.ATTRIBUTE('LOCK') = TRUE", ""},
        {"Q LOCK OF /BOXA", "LOCK true\n"},
        {"!B.ATTRIBUTE('LOCK') = 'yes'", "(2,794)   The value is not of the type the attribute takes: <BOOLEAN>\n"},
        {"!B.ATTRIBUTE('LOCK') = FALSE", ""},
        {"Q LOCK OF /BOXA", "LOCK false\n"},
        {"!B.ATTRIBUTE('POS') = OBJECT POSITION('E 5 N 6 U 7 WRT /*')", ""},
        {"Q POS OF /BOXA WRT /*", "POS E 5mm N 6mm U 7mm\n"},
        {"Q REF", "REF /Z1\n"},
    });
}

}  // namespace
}  // namespace krv::testing
