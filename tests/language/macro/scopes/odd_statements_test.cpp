// Statements whose condition, loop value or assignment target is malformed:
// a target's shape ("=", "[" or a member) where a value belongs, or a value
// where a target belongs, must give an error and run nothing on a value left
// from an earlier line.
#include <gtest/gtest.h>

#include "macro_run.h"

namespace krv::testing {
namespace {

class OddStatements : public MacroRunTest {};

TEST_F(OddStatements, AMisplacedObjectGivesAnErrorAndRunsNoBranch) {
    struct Case {
        Lines lines;  // after lines that leave a TRUE variable as the last result
        std::string error;
    };
    // A target's shape where a value belongs fails the parse at its word; a
    // global's value where a target belongs is a statement of its own.
    const std::string refused = "(47,15)   Command not recognised here\n";
    const std::vector<Case> cases = {
        {{"IF = THEN", "!!T = 'ran'", "ENDIF"}, refused + " In line 4 of Macro MAC\nIF ^^= THEN\n"},
        {{"IF [1] THEN", "!!T = 'ran'", "ENDIF"}, refused + " In line 4 of Macro MAC\nIF ^^[1] THEN\n"},
        {{"IF .A = THEN", "!!T = 'ran'", "ENDIF"}, refused + " In line 4 of Macro MAC\nIF ^^.A = THEN\n"},
        {{"IF (FALSE) THEN", "ELSEIF = THEN", "!!T = 'ran'", "ENDIF"},
         refused + " In line 5 of Macro MAC\nELSEIF ^^= THEN\n"},
        {{"DO FROM = 1", "!!T = 'ran'", "BREAK", "ENDDO"}, refused + " In line 4 of Macro MAC\nDO FROM ^^= 1\n"},
        {{"DO !i FROM 1 TO =", "!!T = 'ran'", "BREAK", "ENDDO"},
         refused + " In line 4 of Macro MAC\nDO !i FROM 1 TO ^^=\n"},
        {{"!!T + 1"}, "(2,751)   Variable !!T is not defined\n In line 4 of Macro MAC\n!!T + 1\n"},
        {{"DO !i FROM 1 TO 2", "BREAK IF .A", "!!T = 'ran'", "ENDDO"},
         refused + " In line 5 of Macro MAC\nBREAK IF ^^.A\n"},
        {{"DO !i FROM 1 TO 2", "SKIP IF =", "!!T = 'ran'", "ENDDO"},
         refused + " In line 5 of Macro MAC\nSKIP IF ^^=\n"},
        {{"GOLABEL /L IF =", "!!T = 'ran'", "LABEL /L"}, refused + " In line 4 of Macro MAC\nGOLABEL /L IF ^^=\n"},
        // An abandoned statement leaves none of its operands for the next.
        {{"!x = 'abc' & !!NOSUCH(!UNSET)", "HANDLE ANY", "ENDHANDLE", "IF = THEN", "!!T = 'ran'", "ENDIF"},
         refused + " In line 7 of Macro MAC\nIF ^^= THEN\n"},
        {{"GOLABEL /L IF [2]", "!!T = 'ran'", "LABEL /L"}, refused + " In line 4 of Macro MAC\nGOLABEL /L IF ^^[2]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        if (const int32_t token = ZEKGTK("T", 1, true)) ZEKDVT(token);
        // The condition's value is a variable, which outlives its line.
        Lines lines = {"!c = TRUE", "IF (!c) THEN", "ENDIF"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const std::string shown = run_macro(lines);
        EXPECT_EQ(shown.substr(0, c.error.size()), c.error) << shown;
        EXPECT_EQ(global("T"), "absent");
    }
}

}  // namespace
}  // namespace krv::testing
