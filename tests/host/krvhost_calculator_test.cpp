// The geometric calculator typed into krvhost on a fresh sample project:
// each question recorded while its line is parsed, evaluated in the world
// and printed on the query output; questions without an answer print
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

using CalculatorOnTheSample = ExchangeOnTheSample;

TEST_F(CalculatorOnTheSample, AnswersTheQuestionsOfEachKind) {
    expect_answers({
        {"CALC ANGLE BETWEEN LINE E 0 TO E 100 AND LINE E 0 TO E 100 N 100", "\nAngle 45\n"},
        // A line against a plane: the angle to the plane, not to its normal.
        {"CALC ANGLE BETWEEN LINE E 0 TO E 100 AND PLANE E 0 NORMAL U", "\nAngle 0\n"},
        {"CALC ANGLE BETWEEN LINE U 0 TO U 100 AND PLANE U 0 NORMAL U", "\nAngle 90\n"},
        {"CALC ANGLE E 100 AT E 0 TO N 100", "\nAngle 90\n"},
        // Two directions: the cosine of one direction with itself, rounded
        // past 1, is clamped; opposite directions are 180 apart.
        {"CALC ANGLE BETWEEN N 33 E AND N 33 E", "\nAngle 0\n"},
        {"CALC ANGLE BETWEEN E AND W", "\nAngle 180\n"},
        {"CALC DISTANCE BETWEEN LINE E 0 TO E 100 AND LINE N 30 U 40 TO E 100 N 30 U 40", "\nDistance 50mm\n"},
        {"CALC DISTANCE FROM U 50 TO PLANE E 0 NORMAL U", "\nDistance 50mm\n"},
        {"CALC DISTANCE FROM E 0 TO E 30 N 40 ALONG N", "\nDistance 40mm\n"},
        // The normal is (P2 - P1) x (P2 - P3), through the second position.
        {"CALC PLANE THROUGH E 0 N 0 U 0 E 100 N 0 U 0 E 0 N 100 U 0",
         "\nPlane normal D Through E 100mm N 0mm U 0mm\n"},
        {"CALC PLANE NORMAL U THROUGH E 5 OFFSET 10", "\nPlane normal U Through E 5mm N 0mm U 10mm\n"},
        {"CALC POSITION INTERSECTION LINE E 0 TO E 100 N 100 AND PLANE E 30 NORMAL E",
         "\nPosition E 30mm N 30mm U 0mm\n"},
        // Skew lines: the point of the first nearest the second.
        {"CALC POSITION INTERSECTION LINE E 0 TO E 100 AND LINE U 10 TO N 100 U 10",
         "\nPosition E 0mm N 0mm U 0mm\n"},
        {"CALC POSITION NEAREST E 20 N 20 U 20 ON PLANE U 0 NORMAL U", "\nPosition E 20mm N 20mm U 0mm\n"},
        {"CALC LINE INTERSECTION PLANE E 0 NORMAL U AND PLANE E 0 NORMAL N",
         "\nLine direction W Through E 0mm N 0mm U 0mm\n"},
        {"CALC DIRECTION NORMAL E AND N", "\nDirection U\n"},
        // /EL1's p-points lie at E 51 and N 51 of its owner.
        {"CALC DIRECTION FROM PP 1 OF /EL1 TO PP 2 OF /EL1", "\nDirection W 45 N\n"},
        {"CALC", "\nDirection W 45 N\n"},
    });
}

// Lines through two positions given in full, each of three coordinates and
// a frame, as the grammar takes them.
TEST_F(CalculatorOnTheSample, LinesThroughTwoFullPositions) {
    expect_answers({
        {"CALC DISTANCE FROM N 30 TO LINE E 0 N 0 U 0 TO E 100 N 0 U 0", "\nDistance 30mm\n"},
        {"CALC ANGLE BETWEEN LINE E 0 N 0 U 0 WRT /* TO E 100 N 0 U 0 WRT /* AND LINE E 0 N 0 U 0 WRT /* TO E 100 N 100 U 0 WRT /*",
         "\nAngle 45\n"},
        {"CALC STORE LINE E 0 N 0 U 0 WRT /* TO E 0 N 100 U 0 WRT /*", "\n"},
        {"CALC DISTANCE FROM E 40 TO USE LINE", "\nDistance 40mm\n"},
    });
}

TEST_F(CalculatorOnTheSample, AStoredLineServesTheQuestionsAfterIt) {
    expect_answers({
        {"CALC STORE LINE E 0 TO E 100", "\n"},
        {"CALC DISTANCE FROM N 20 TO USE LINE", "\nDistance 20mm\n"},
        {"CALC POSITION NEAREST E 30 N 20 ON USE LINE", "\nPosition E 30mm N 0mm U 0mm\n"},
        {"CALC ANGLE BETWEEN USE LINE AND LINE E 0 TO N 100", "\nAngle 90\n"},
    });
}

// /EL2's arrive p-point lies at E 1021 in the world, facing east; /BEAM1's
// top runs east at U 3000 from E 0; /PUMP's box ends at E 5300.
TEST_F(CalculatorOnTheSample, PpointOperandsGiveTheirPositionAndAxis) {
    expect_answers({
        {"CALC POSITION OF AXIS PA OF /EL2", "\nPosition E 1021mm N 0mm U 0mm\n"},
        {"CALC DIRECTION OF AXIS PA OF /EL2", "\nDirection E\n"},
        {"CALC LINE AXIS PA OF /EL2", "\nLine direction E Through E 1021mm N 0mm U 0mm\n"},
        {"CALC PLANE AXIS PA OF /EL2", "\nPlane normal E Through E 1021mm N 0mm U 0mm\n"},
        {"CALC ANGLE BETWEEN AXIS PA OF /EL2 AND LINE E 0 TO N 100", "\nAngle 90\n"},
        {"CALC DISTANCE FROM E 0 N 50 TO LINE AXIS PA OF /EL2", "\nDistance 50mm\n"},
        {"CALC DISTANCE BETWEEN LINE N 30 TO E 100 N 30 AND AXIS PA OF /EL2", "\nDistance 30mm\n"},
        // Planes set by a p-point's plane: through a position, on a side of
        // an element's box (and an offset beyond it), turned round.
        {"CALC PLANE AXIS PA OF /EL2 THROUGH E 0", "\nPlane normal E Through E 0mm N 0mm U 0mm\n"},
        {"CALC PLANE AXIS PA OF /EL2 ABOVE /PUMP", "\nPlane normal E Through E 5300mm N 0mm U 0mm\n"},
        {"CALC PLANE AXIS PA OF /EL2 OFFSET 10 ABOVE /PUMP", "\nPlane normal E Through E 5310mm N 0mm U 0mm\n"},
        {"CALC PLANE AXIS PA OF /EL2 BELOW THROUGH E 0", "\nPlane normal W Through E 0mm N 0mm U 0mm\n"},
        {"CALC POSITION OF AXIS PPLINE TOS OF /BEAM1", "\nPosition E 0mm N 0mm U 3000mm\n"},
        {"CALC POSITION OF AXIS PPLINE TOS OF /BEAM1 PROPORTION 0.5", "\nPosition E 2000mm N 0mm U 3000mm\n"},
        {"CALC DIRECTION OF AXIS PPLINE TOS OF /BEAM1", "\nDirection E\n"},
        // No pin is placed: a pin has no direction to give.
        {"CALC DIRECTION OF AXIS PIN 1", "\n"},
    });
}

TEST_F(CalculatorOnTheSample, AnOffsetWithoutUnitsIsTakenInTheDistanceUnit) {
    expect_answers({
        {"UNITS INCH", ""},
        {"CALC PLANE NORMAL U THROUGH E 0 OFFSET 10", "\nPlane normal U Through E 0in N 0in U 10in\n"},
        {"CALC PLANE NORMAL U THROUGH E 0 OFFSET 254MM", "\nPlane normal U Through E 0in N 0in U 10in\n"},
        {"CALC DISTANCE FROM U 0 TO U 254MM", "\nDistance 10in\n"},
    });
}

using CalculatorRefusalsOnTheSample = ErrorsOnTheSample;

TEST_F(CalculatorRefusalsOnTheSample, AQuestionWithoutAnAnswerPrintsNothing) {
    expect_answers({
        {"CALC", "\n"},  // nothing asked yet
        // Two positions on top of each other point nowhere, span no line.
        {"CALC DIRECTION FROM E 10 TO E 10", "\n"},
        {"CALC LINE JOINING E 0 AND E 0", "\n"},
        {"CALC ANGLE E 0 AT E 0 TO N 100", "\n"},
        // Parallel lines do not meet; a line along a plane does not meet it.
        {"CALC POSITION INTERSECTION LINE E 0 TO E 100 AND LINE N 10 TO E 100 N 10", "\n"},
        {"CALC POSITION INTERSECTION LINE E 0 TO E 100 AND PLANE U 5 NORMAL U", "\n"},
        {"CALC PLANE THROUGH E 0 N 0 U 0 E 100 N 0 U 0 E 200 N 0 U 0", "\n"},
        {"CALC DIRECTION FROM Y IS N TO E 10",
         "\n(62,339)  An orientation cannot be used here: a position or a direction is needed\n"
         " In line 11 of Command/Form Input\nCALC DIRECTION FROM Y IS N TO E 10\n"},
        // A wrong operand of a line refuses the question, not only the line.
        {"CALC POSITION NEAREST N 10 ON LINE E 0 ALONG E 100",
         "\n(62,338)  A direction is needed here\n In line 12 of Command/Form Input\n"
         "CALC POSITION NEAREST N 10 ON LINE E 0 ALONG E 100\n"},
        // An offset that cannot be read refuses the plane, not only the offset.
        {"CALC PLANE NORMAL U THROUGH E 0 OFFSET 10 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'",
         "\n(2,305)   The unit name is too long\n In line 13 of Command/Form Input\n"
         "CALC PLANE NORMAL U THROUGH E 0 OFFSET 10 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'\n"},
        // After a refused question there is nothing to print again.
        {"CALC", "\n"},
    });
}

}  // namespace
}  // namespace krv::testing
