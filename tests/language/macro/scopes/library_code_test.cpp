// Code from the macro library run from macros: functions with their
// arguments and results, object types with constructors and methods in their
// object files, the on-error modes and the errors a macro raises. The library
// is a folder each test writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "macro_run.h"
#include "language/macro/calls/code_starts.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/macro_trace.h"
#include "language/macro/current_store.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

namespace fs = std::filesystem;

class LibraryCode : public MacroRunTest {
protected:
    void SetUp() override {
        MacroRunTest::SetUp();
        lib_ = dir.path() / "lib";
        fs::create_directories(lib_);
        setenv("ZEKLIB", lib_.c_str(), 1);
    }
    void TearDown() override {
        MacroRunTest::TearDown();
        unsetenv("ZEKLIB");
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        ::testing::internal::GetCapturedStderr();
    }

    // Writes the files, then loads the library afresh.
    void files(const std::vector<std::pair<std::string, Lines>>& contents) {
        for (const auto& [name, lines] : contents) {
            std::string text;
            for (const std::string& line : lines) text += line + "\n";
            write_whole_file(lib_ / name, text);
        }
        fs::remove(lib_ / "zek.index");
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }

    fs::path lib_;
};

const Lines kTwo = {"DEFINE FUNCTION !!Two(!a IS REAL, !b IS REAL) IS REAL", "!s = !a + !b", "RETURN !s",
                    "ENDFUNCTION"};

TEST_F(LibraryCode, AFunctionIsFoundByItsNameInLowerCaseAndHandsBackACopy) {
    files({{"mixedcase.zekfnc", {"DEFINE FUNCTION !!MixedCase() IS REAL", "RETURN 7", "ENDFUNCTION"}},
           {"two.zekfnc", kTwo}});
    EXPECT_EQ(run_macro({"!!R = !!MixedCase()", "!!G = 5", "!!S = !!two(!!G, 2)", "!!S = !!S + 1"}), "");
    EXPECT_EQ(global("R"), "7");
    // The sum was the function's local: the caller holds a copy of its own.
    EXPECT_EQ(global("S"), "8");
    EXPECT_EQ(global("G"), "5");
}

// An argument stands for the caller's value: its text is substituted into a
// line and its own conversion answers it, whether the caller passed a
// literal or a variable of its own.
TEST_F(LibraryCode, ArgumentsAreSubstitutedAndConvertedAsTheirCallersValues) {
    files({{"fe.zekfnc",
            {"DEFINE FUNCTION !!Fe(!action IS STRING, !n IS REAL, !b IS BOOLEAN)", "!!T = '$!action $!n $!b'",
             "!!U = !action.string()", "!!V = !n.real()", "!!W = !b.boolean()", "ENDFUNCTION"}}});
    EXPECT_EQ(run_macro({"!!Fe('x1', 2.5, TRUE)"}), "");
    EXPECT_EQ(global("T"), "'x1 2.5 TRUE'");
    EXPECT_EQ(global("U"), "'x1'");
    EXPECT_EQ(global("V"), "2.5");
    EXPECT_EQ(global("W"), "TRUE");
    EXPECT_EQ(run_macro({"!s = 'held'", "!!Fe(!s, 1, FALSE)"}), "");
    EXPECT_EQ(global("T"), "'held 1 FALSE'");
    EXPECT_EQ(global("U"), "'held'");
}

TEST_F(LibraryCode, ArgumentsAndNamesThatDoNotFitTheHeader) {
    files({{"two.zekfnc", kTwo},
           {"other.zekfnc", {"DEFINE FUNCTION !!another()", "!!T = 'ran'", "ENDFUNCTION"}},
           {"twice.zekfnc", {"DEFINE FUNCTION !!twice(!a IS REAL, !a IS REAL)", "ENDFUNCTION"}}});
    struct Case {
        std::string call;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"!!X = !!two(1, 2, 3)", "(46,70)"},
        {"!!X = !!two(1)", "(46,69)"},
        {"!!X = !!two('a', 2)", "(46,68)"},
        {"!!X = !!other()", "(46,85)"},
        {"!!X = !!twice(1, 2)", "(46,86)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string shown = run_macro({c.call});
        EXPECT_NE(shown.find(c.error), std::string::npos) << shown;
        EXPECT_EQ(global("X"), "absent");
    }
    EXPECT_EQ(global("T"), "absent") << "a function called by another name does not run";
    EXPECT_NE(run_macro({"!!X = !!other()"}).find("other"), std::string::npos) << "the called name is shown";
}

TEST_F(LibraryCode, AMissingFunctionIsTheCallsResultAndNothingIsPending) {
    files({});
    ASSERT_TRUE(zek_need_scope());
    zek_call_function("NoSuch", {});
    EXPECT_EQ(zek_run_state().pending_error, 0);
    std::array<char, 32> type{};
    const int32_t result = ZEKFRS(type);
    EXPECT_EQ(std::string(type.data(), 5), "ERROR");
    std::string module;
    std::string message;
    zek_error_numbers(result, module, message);
    EXPECT_EQ(module + "," + message, "46,58");
    const std::string shown = run_macro({"!!X = !!nosuch()"});
    EXPECT_NE(shown.find("ZEK: Function not found"), std::string::npos) << shown;
    // A second call before the first one's result is taken.
    zek_call_function("NoSuch", {});
    zek_call_function("NoSuch", {});
    EXPECT_NE(reported_lines().find("Unhandleable ZEK Internal Error: ZEK FUNCTION: RESULT NOT POPPED"),
              std::string::npos);
    zek_take_pending_error();
}

TEST_F(LibraryCode, AFunctionCallingItselfWithoutEndStopsAtTheScopeBound) {
    files({{"deep.zekfnc", {"DEFINE FUNCTION !!deep(!n IS REAL) IS REAL", "!m = !!deep(!n + 1)", "RETURN !m",
                            "ENDFUNCTION"}}});
    const std::string shown = run_macro({"!!X = !!deep(1)", "!!Y = 'after'"});
    EXPECT_NE(shown.find("(46,101)"), std::string::npos) << shown.substr(0, 400);
    EXPECT_EQ(global("X"), "absent");
    EXPECT_EQ(zek_depth(), 1);
}

const Lines kPoint = {"DEFINE OBJECT POINT", "  MEMBER .X IS REAL", "ENDOBJECT",
                      "-- the constructor", "DEFINE METHOD .Point(!x IS REAL)", "  !This.X = !x", "ENDMETHOD",
                      "DEFINE METHOD .Scaled(!by IS REAL) IS REAL", "  !r = !This.X * !by", "  RETURN !r",
                      "ENDMETHOD"};

TEST_F(LibraryCode, AnObjectTypeIsLoadedOnFirstUseAndItsMethodsRunFromItsFile) {
    files({{"point.zekobj", kPoint}});
    EXPECT_EQ(run_macro({"!!P = OBJECT POINT(3)", "!!A = !!P.X", "!!B = !!P.Scaled(2)", "!!C = !!P.Scaled(5)"}), "");
    EXPECT_EQ(global("A"), "3");
    EXPECT_EQ(global("B"), "6");
    EXPECT_EQ(global("C"), "15");
    // The file edited: a method whose body is no longer there fails the call.
    write_whole_file(lib_ / "point.zekobj", "DEFINE OBJECT POINT\nMEMBER .X IS REAL\nENDOBJECT\n");
    const std::string missing = run_macro({"!!D = !!P.Scaled(2)"});
    EXPECT_NE(missing.find("(2,779)"), std::string::npos) << missing;
    EXPECT_EQ(global("D"), "absent");
    global("P");
    // A constructor of other arguments than those given does not fit.
    EXPECT_NE(run_macro({"!!Q = OBJECT POINT('a')"}).find("(46,58)"), std::string::npos);
    EXPECT_EQ(global("Q"), "absent");
}

TEST_F(LibraryCode, AMethodOfAMixedCaseTypeRunsInTheScopeNamedByTypeAndMethod) {
    files({{"mytype.zekobj", {"DEFINE OBJECT MyType", "MEMBER .N IS REAL", "ENDOBJECT", "DEFINE METHOD .Where() IS STRING",
                              "  RETURN 'ran'", "ENDMETHOD"}}});
    // A type without constructor: made without arguments, refused with them.
    EXPECT_EQ(run_macro({"!!O = OBJECT MYTYPE()"}), "");
    EXPECT_NE(run_macro({"!!Z = OBJECT MYTYPE(1)"}).find("(46,58)"), std::string::npos);
    EXPECT_EQ(global("Z"), "absent");
    ZEKTSO(true);
    ZEKTEE(true);
    ::testing::internal::CaptureStdout();
    const std::string shown = run_macro({"!!W = !!O.wHeRe()"});
    const std::string traced = ::testing::internal::GetCapturedStdout();
    ZEKTOF();
    EXPECT_EQ(shown, "");
    EXPECT_NE(traced.find(" -> ENTER [2] mytype.WHERE"), std::string::npos) << traced;
    EXPECT_EQ(global("W"), "'ran'");
    global("O");
}

TEST_F(LibraryCode, ObjectDefinitionsThatCannotBeMade) {
    files({{"bad.zekobj", {"DEFINE OBJECT BAD", "MEMBER .A IS REAL", "MEMBER .A IS REAL", "ENDOBJECT"}},
           {"array.zekobj", {"DEFINE OBJECT ARRAY", "ENDOBJECT"}},
           {"open.zekobj", {"DEFINE OBJECT OPEN", "MEMBER .A IS REAL"}}});
    struct Case {
        Lines lines;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"LOAD OBJECT BAD"}, "(46,78)"},
        // The definition left an error: the load names the type.
        {{"LOAD OBJECT BAD"}, "(46,87)"},
        {{"LOAD OBJECT ARRAY"}, "(46,92)"},
        {{"ENDOBJECT"}, "(46,93)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        const std::string shown = run_macro(c.lines);
        EXPECT_NE(shown.find(c.error), std::string::npos) << shown;
    }
    // A file that leaves its definition open does not take the caller's
    // next line as one of its members.
    run_macro({"LOAD OBJECT OPEN", "!!T = 'next'"});
    EXPECT_EQ(global("T"), "'next'");
}

TEST_F(LibraryCode, GetPathNameAnswersWhereTheLibraryHoldsAFile) {
    files({{"two.zekfnc", kTwo}});
    EXPECT_EQ(run_macro({"!!P = !!ZEK.GETPATHNAME('two.zekfnc')"}), "");
    EXPECT_EQ(global("P"), "'" + (lib_ / "two.zekfnc").string() + "'");
    EXPECT_NE(run_macro({"!!Q = !!ZEK.GETPATHNAME('none.zekfnc')"}).find("(44,33)"), std::string::npos);
}

TEST_F(LibraryCode, TheSampleLibraryRuns) {
    for (const auto& entry : fs::directory_iterator(KRV_SAMPLE_LIBRARY)) fs::copy_file(entry.path(), lib_ / entry.path().filename());
    files({});
    EXPECT_EQ(run_macro({"!!A = !!area(2, 3)", "!!P = OBJECT POINT(3)", "!!S = !!P.Scaled(2)"}), "");
    EXPECT_EQ(global("A"), "6");
    EXPECT_EQ(global("S"), "6");
    global("P");
}

TEST_F(LibraryCode, AMacroIsStartedByItsWholeNameAndAFormFileIsRead) {
    files({{"panel.zekfrm", {"!!FT = 'read'"}}});
    const auto codes = [](const std::string& name) { return std::vector<int32_t>(name.begin(), name.end()); };
    const std::string macro = path("start.mac");
    write_whole_file(macro, "!!M = 'started'\n");
    std::vector<int32_t> name = codes(macro);
    ASSERT_TRUE(zek_need_scope());
    EXPECT_EQ(ZEKMAC(name, static_cast<int32_t>(name.size())), 0);
    ZEKDRV();
    EXPECT_EQ(global("M"), "'started'");
    // A name longer than any the file layer opens is refused whole, never cut
    // to one that might name another file.
    const std::string cut = macro.substr(0, macro.size() - 4);
    write_whole_file(cut, "!!N = 'wrong file'\n");
    name = codes(macro + std::string(300, 'x'));
    const int32_t depth = zek_depth();
    EXPECT_EQ(ZEKMAC(name, static_cast<int32_t>(name.size())), 7);
    EXPECT_EQ(zek_depth(), depth);
    EXPECT_EQ(global("N"), "absent");
    // LOAD FORM reads the form's file; with no global of the form's name
    // nothing is constructed.
    EXPECT_EQ(run_macro({"LOAD FORM !!PANEL"}), "");
    EXPECT_EQ(global("FT"), "'read'");
    EXPECT_EQ(zek_show_form_file("nosuch"), 7);
}

TEST_F(LibraryCode, AFileAddedLaterIsFoundAfterARehash) {
    files({});
    write_whole_file(lib_ / "late.zekfnc", "DEFINE FUNCTION !!late() IS REAL\nRETURN 4\nENDFUNCTION\n");
    EXPECT_NE(run_macro({"!!X = !!late()"}).find("ZEK: Function not found"), std::string::npos);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run_macro({"REHASH ALL", "!!X = !!late()"}), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(global("X"), "4");
    // RELOAD INDEX reads the indexes again without rebuilding them.
    fs::remove(lib_ / "late.zekfnc");
    write_whole_file(lib_ / "later.zekfnc", "DEFINE FUNCTION !!later() IS REAL\nRETURN 5\nENDFUNCTION\n");
    EXPECT_NE(run_macro({"RELOAD INDEX", "!!Y = !!later()"}).find("ZEK: Function not found"), std::string::npos);
    EXPECT_EQ(global("Y"), "absent");
}

TEST_F(LibraryCode, ThisIsBoundToAVariableOfTheCurrentStoreAndAFormFileIsReadOnce) {
    files({{"panel.zekfrm", {"!!FT = 'read once'"}}});
    ASSERT_TRUE(zek_need_scope());
    ZEKVariable* object = zek_current_store().CreateVariable("OBJ", "REAL", false);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(ZEKSTH(object->token()), 1);
    EXPECT_NE(zek_current_store().variableOfName("THIS", false), nullptr);
    EXPECT_EQ(ZEKSTH(987'654), 0);
    reported_lines();
    EXPECT_EQ(zek_load_form_file("Panel"), 0);
    EXPECT_EQ(global("FT"), "'read once'");
    EXPECT_EQ(zek_depth(), 1);
    EXPECT_EQ(zek_load_form_file("nosuch"), -1);
}

TEST_F(LibraryCode, TheDebugHandleSwitchIsShownOnTheCurrentChannel) {
    files({});
    requests.lines.clear();
    EXPECT_EQ(run_macro({"DEBUG HANDLE ON", "DEBUG HANDLE", "DEBUG HANDLE OFF", "DEBUG HANDLE"}), "");
    EXPECT_EQ(requests.lines, (std::vector<std::string>{"ZEK DEBUG HANDLE ON", "ZEK DEBUG HANDLE OFF"}));
    EXPECT_FALSE(zek_run_state().debug_handle);
}

TEST_F(LibraryCode, TheOnErrorModes) {
    files({});
    // GOLABEL: the line after the failure jumps, and the mode is 0 again.
    // The error is still pending at the label: a HANDLE there takes it.
    const std::string jumped =
        run_macro({"ONERROR GOLABEL /L", "!x = !NOSUCH", "!!T = 'not run'", "LABEL /L", "HANDLE ANY",
                   "!!T = 'jumped'", "ENDHANDLE", "!y = !NOSUCH2", "!!U = 'not run'"});
    EXPECT_NE(jumped.find("NOSUCH2"), std::string::npos) << jumped;
    EXPECT_EQ(jumped.find("!NOSUCH is"), std::string::npos) << jumped;
    EXPECT_EQ(global("T"), "'jumped'");
    EXPECT_EQ(global("U"), "absent");
    // CONTINUE reports the error and goes on; RETURN (mode 0) ends the macro.
    const std::string shown = run_macro({"ONERROR CONTINUE", "!x = !NOSUCH", "!!V = 'went on'"});
    EXPECT_NE(shown.find("NOSUCH"), std::string::npos);
    EXPECT_EQ(global("V"), "'went on'");
    run_macro({"ONERROR CONTINUE", "ONERROR RETURN", "!x = !NOSUCH", "!!W = 'ran'"});
    EXPECT_EQ(global("W"), "absent");
}

TEST_F(LibraryCode, AUserErrorIsTakenByItsNumberAndByAny) {
    files({});
    EXPECT_EQ(run_macro({"RETURN ERROR 12", "HANDLE (12)", "!!T = 'number'", "ENDHANDLE"}), "");
    EXPECT_EQ(global("T"), "'number'");
    EXPECT_EQ(run_macro({"RETURN ERROR 12 'my text'", "HANDLE ANY", "!!U = !!ERROR.TEXT", "ENDHANDLE"}), "");
    EXPECT_EQ(global("U"), "'my text'");
    // RETURN ERROR alone brings back the error the handler set aside.
    EXPECT_EQ(run_macro({"RETURN ERROR 7", "HANDLE (7)", "ENDHANDLE", "RETURN ERROR", "HANDLE (7)",
                         "!!R = 'again'", "ENDHANDLE"}),
              "");
    EXPECT_EQ(global("R"), "'again'");
}

}  // namespace
}  // namespace krv::testing
