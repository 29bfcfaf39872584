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

TEST_F(CalculatorOnTheSample, AStoredLineServesTheQuestionsAfterIt) {
    expect_answers({
        {"CALC STORE LINE E 0 TO E 100", "\n"},
        {"CALC DISTANCE FROM N 20 TO USE LINE", "\nDistance 20mm\n"},
        {"CALC POSITION NEAREST E 30 N 20 ON USE LINE", "\nPosition E 30mm N 0mm U 0mm\n"},
        {"CALC ANGLE BETWEEN USE LINE AND LINE E 0 TO N 100", "\nAngle 90\n"},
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
        // After a refused question there is nothing to print again.
        {"CALC", "\n"},
    });
}

}  // namespace
}  // namespace krv::testing
