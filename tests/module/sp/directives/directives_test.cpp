// The input directives run from macro lines: prints, command files with
// arguments, comments over lines, the input width, trace flags, the macro
// trace and the limits listing, and the errors that end their lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "language/macro/scopes/macro_run.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_records.h"
#include "runtime/trace/trace_environment.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/debug_output.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

class Directives : public MacroRunTest {
protected:
    void TearDown() override {
        for (const std::string& name : files_) std::remove(name.c_str());
        ci_limits().input_width = width_;
        int32_t status = 0;
        CITRAC(0, status, false);
        MacroRunTest::TearDown();
    }

    // A command file in the working folder, by a short name of its own.
    std::string file(const std::string& stem, const Lines& lines) {
        const std::string name = stem + "_" + std::to_string(getpid()) + ".mac";
        std::ofstream out(name);
        for (const std::string& line : lines) out << line << "\n";
        files_.push_back(name);
        return name;
    }

    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

private:
    std::vector<std::string> files_;
    int32_t width_ = ci_limits().input_width;
};

TEST_F(Directives, PrintShowsTheRestOfTheLineOnly) {
    const std::string reported = run_macro({"!A = 'HELLO'", "$P $!A and $$ sign", "!!AFTER = 1 $P dropped"});
    EXPECT_TRUE(has(reported, "HELLO and $ sign\n")) << reported;
    EXPECT_TRUE(has(reported, "dropped\n")) << reported;
    // The tokens before $P on its line are not parsed.
    EXPECT_EQ(global("AFTER"), "absent");
}

TEST_F(Directives, CommandFilesTakeTheirArgumentsAndNest) {
    const std::string args = file("args", {"$P $2$1", "!!ARG3 = '$3'", "$D 3 =new", "!!NEW3 = '$3'"});
    EXPECT_TRUE(has(run_macro({"$M " + args + " A B"}), "BA\n"));
    EXPECT_EQ(global("ARG3"), "''");
    EXPECT_EQ(global("NEW3"), "'new'");
    EXPECT_TRUE(has(run_macro({"$M " + args + " $<two words$> C"}), "Ctwo words\n"));
    EXPECT_TRUE(has(run_macro({"$M " + args + "$,a b$,c$."}), "ca b\n"));
    EXPECT_EQ(ci_input_stack().depth, 0);
    // A file that starts itself: the 17th level is refused, the others end.
    const std::string self = file("self", {"!!DEPTH = !!DEPTH + 1", "$M " + std::string("self_") +
                                                                       std::to_string(getpid()) + ".mac"});
    const std::string reported = run_macro({"!!DEPTH = 0", "$M " + self});
    EXPECT_TRUE(has(reported, "(47,34)")) << reported;
    EXPECT_EQ(global("DEPTH"), "16");
    EXPECT_EQ(ci_input_stack().depth, 0);
}

TEST_F(Directives, MKEndsEveryLevel) {
    const std::string inner = file("inner", {"!!IN = 1", "$MK", "!!AFTER = 1"});
    const std::string outer = file("outer", {"$M " + inner, "!!OUTER = 1"});
    run_macro({"$M " + outer});
    EXPECT_EQ(global("IN"), "1");
    EXPECT_EQ(global("AFTER"), "absent");
    EXPECT_EQ(global("OUTER"), "absent");
    EXPECT_EQ(ci_input_stack().depth, 0);
}

// A checkout or project as deep as users have them: a command file named by
// its full path of 200 characters and more runs, up to what the file layer
// takes.
TEST_F(Directives, ACommandFileInADeepFolderRunsByItsFullPath) {
    const TempDir deep_root;
    std::filesystem::path folder = deep_root.path();
    while (folder.string().size() < 200) folder /= "a-folder-with-a-long-name";
    const std::filesystem::path macro = folder / "deep.mac";
    if (macro.string().size() > kDirectiveFileName) GTEST_SKIP() << "the temporary folder alone is too deep";
    std::filesystem::create_directories(folder);
    std::ofstream(macro) << "!!DEEP = 1\n";
    EXPECT_EQ(run_macro({"$M " + macro.string()}), "");
    EXPECT_EQ(global("DEEP"), "1");
    EXPECT_EQ(ci_input_stack().depth, 0);
}

TEST_F(Directives, RefusedCommandFilesOpenNoLevel) {
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"$M no_such_file.mac", "FNF"},
        {"$M " + std::string(kDirectiveFileName + 1, 'a'), "FTL"},
        {"$M", "(47,29)"},
        {"$M x.mac 1 2 3 4 5 6 7 8 9 10", "(47,28)"},
        {"$M x.mac $<open", "(47,32)"},
        {"$D 1 = x", "(47,12)"},
    };
    // Each error ends its line, and the macro with it.
    for (const auto& c : cases) {
        const std::string reported = run_macro({c.line, "!!RAN = 1"});
        EXPECT_TRUE(has(reported, c.error)) << c.line << ": " << reported;
        EXPECT_EQ(ci_input_stack().depth, 0) << c.line;
        EXPECT_EQ(global("RAN"), "absent") << c.line;
    }
    // Outside a command file "$." ends the running macro, no error.
    EXPECT_EQ(run_macro({"!!BEFORE = 1", "$.", "!!RAN = 1"}), "");
    EXPECT_EQ(global("BEFORE"), "1");
    EXPECT_EQ(global("RAN"), "absent");
}

TEST_F(Directives, ACommentRunsOverLinesAndNests) {
    EXPECT_EQ(run_macro({"$( !!IN1 = 1 $( nested $)", "!!IN2 = 2 $) !!AFTER = 3", "!!NEXT = 4"}), "");
    EXPECT_EQ(global("IN1"), "absent");
    EXPECT_EQ(global("IN2"), "absent");
    EXPECT_EQ(global("AFTER"), "3");
    EXPECT_EQ(global("NEXT"), "4");
}

TEST_F(Directives, WidthAndTraceFlags) {
    EXPECT_EQ(run_macro({"$W5"}), "");
    EXPECT_EQ(ci_limits().input_width, 10);
    EXPECT_TRUE(has(run_macro({"$QW"}), "Maximum input width is 10\n"));
    const int32_t flag3 = trace_flag(3);
    const int32_t flag11 = trace_flag(11);
    EXPECT_TRUE(has(run_macro({"$T51+"}), "(47,11)"));
    EXPECT_TRUE(has(run_macro({"$T0+"}), "(47,11)"));
    EXPECT_EQ(run_macro({"$T3/+32"}), "");
    EXPECT_EQ(trace_flag(3), flag3);
    EXPECT_EQ(run_macro({"$T3/+31"}), "");
    EXPECT_EQ(static_cast<uint32_t>(trace_flag(3)), static_cast<uint32_t>(flag3) | 0x80000000U);
    EXPECT_EQ(run_macro({"$T3/-31"}), "");
    EXPECT_EQ(trace_flag(3), flag3);
    EXPECT_EQ(run_macro({"$T11/100"}), "");
    EXPECT_EQ(trace_flag(11), flag11);
    // One-time reports keep the flag's old value; a kernel mask is kept.
    const int32_t flag8 = trace_flag(8);
    EXPECT_EQ(run_macro({"$T8/8"}), "");
    EXPECT_EQ(trace_flag(8), flag8);
    const int32_t flag2 = trace_flag(2);
    EXPECT_EQ(run_macro({"$T2/12"}), "");
    EXPECT_EQ(trace_flag(2), flag2);
    EXPECT_EQ(run_macro({"$T2/4"}), "");
    EXPECT_EQ(trace_flag(2), 4);
    EXPECT_EQ(run_macro({"$T2/" + std::to_string(flag2)}), "");
}

// MUVO_TRACE's flags bring what $T's bring: flag 11 switches the file layer's
// debug output; a listing value stays in the flag, as the variable names it.
TEST_F(Directives, TraceFlagsFromTheEnvironmentActAsTheDirectiveDoes) {
    const auto flags = trace_flags().value;
    set_trace_flag_change(CIFLAG);
    const auto start_with = [](const char* value) {
        ::setenv("MUVO_TRACE", value, 1);
        TRCENV();
    };
    start_with("11 5");
    EXPECT_TRUE(mn_debug_selected("FHEXST"));
    start_with("11 100");
    EXPECT_TRUE(mn_debug_selected("FHEXST"));
    EXPECT_EQ(trace_flag(11), 100);
    start_with("11 0");
    EXPECT_FALSE(mn_debug_selected("FHEXST"));
    ::unsetenv("MUVO_TRACE");
    set_trace_flag_change(nullptr);
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, flags[static_cast<std::size_t>(flag - 1)]);
}

TEST_F(Directives, MacroTraceOptions) {
    EXPECT_TRUE(has(run_macro({"$R3"}), "(47,43)"));
    EXPECT_TRUE(has(run_macro({"$R5"}), "(47,46)"));
    EXPECT_TRUE(has(run_macro({"$R200"}), "(47,43)"));
    EXPECT_TRUE(has(run_macro({"$R65 /tmp/" + std::string(kDirectiveFileName, 'a')}), "FTL"));
    EXPECT_TRUE(has(run_macro({"$QR"}), " No Tracing options currently in force \n"));
    // An absolute name is kept as typed.
    char folder_template[] = "/tmp/krv_trace_XXXXXX";
    ASSERT_NE(mkdtemp(folder_template), nullptr);
    const std::string trace = std::string(folder_template) + "/t.txt";
    EXPECT_EQ(run_macro({"$R65 " + trace}), "");
    EXPECT_EQ(ci_trace_options(), 65);
    EXPECT_TRUE(has(run_macro({"$QR"}), "   [1] Tracing sent to file " + trace + "\n"));
    EXPECT_EQ(run_macro({"$R0"}), "");
    EXPECT_EQ(ci_trace_options(), 0);
    std::ifstream written(trace);
    EXPECT_TRUE(written.good()) << trace;
    std::remove(trace.c_str());
    rmdir(folder_template);
}

TEST_F(Directives, ListingsOfLimitsHelpAndSynonyms) {
    EXPECT_EQ(run_macro({"$QL"}), "Max. macro depth 16\nSynonym space 0/10000\nSETSTA *\n");
    EXPECT_EQ(run_macro({"$QLD"}), "Max. graph stack depth 200\n");
    const CiLimits kept = ci_limits();
    EXPECT_EQ(run_macro({"$QF 20,60"}), "");
    EXPECT_EQ(ci_limits().listing_column, 20);
    EXPECT_EQ(ci_limits().listing_width, 60);
    CISTLW(kept.listing_column, kept.listing_width);
    EXPECT_TRUE(has(run_macro({"$QF 20"}), "(47,20)"));
    const std::string help = run_macro({"$HR"});
    EXPECT_TRUE(has(help, " $Rn or $Rn filename switches on tracing\n")) << help;
    EXPECT_TRUE(has(help, "$R100 full trace of executed lines to Shell window\n")) << help;
    for (const auto& [line, message] : {std::pair{"$QS", "There are no synonyms"},
                                        std::pair{"$QG", "There are no global synonyms"}}) {
        requests.lines.clear();
        std::string shown = run_macro({line, "!!RAN = 1"});
        for (const std::string& text : requests.lines) shown += text + "\n";
        EXPECT_TRUE(has(shown, message)) << line << ": " << shown;
        EXPECT_EQ(global("RAN"), "1") << "an informational message ends nothing but its line";
    }
    EXPECT_TRUE(has(run_macro({"$Z"}), "(47,15)"));
}

}  // namespace
}  // namespace krv::testing
