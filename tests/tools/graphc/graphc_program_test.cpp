// The compiler as the build runs it: refusals as "file:line: text" with
// status 1 and nothing written, and the main grammar's tables.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "grammar_compiler.h"
#include "grammar_fixture.h"
#include "grammar_reader.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

struct GraphcRun {
    int status = -1;
    std::string errors;
};

GraphcRun run_graphc(std::vector<std::string> arguments, const char* epoch = nullptr) {
    const TempDir errors_folder;
    const std::string errors_file = errors_folder.file("errors");
    std::string program = KRV_GRAPHC;
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    GraphcRun run;
    run.status = run_in_child([&] {
        const int errors = ::open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errors < 0 || ::dup2(errors, 2) < 0) return 126;
        if (epoch != nullptr) ::setenv("SOURCE_DATE_EPOCH", epoch, 1);
        ::execv(KRV_GRAPHC, argv.data());
        return 127;
    });
    run.errors = read_whole_file(errors_file);
    return run;
}

TEST(GraphcProgram, RefusesMalformedSourcesWithTheirLineAndWritesNothing) {
    const TempDir folder;
    const std::string body = "graph MAIN\n top: ( <1> | ACT ) goto top\nend\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fixture_grammar(body + "graph ACT\n <2> @999\nend\n"), ":71: step 999 is outside 1 to 175"},
        {fixture_grammar(body + "graph ACT\n ( 'ABC' | 'AB/CD' )\nend\n"), ":71: keyword tests 'ABC' and 'AB/CD'"},
        {fixture_grammar(body + "graph ACT\n 'ABC\nend\n"), ":71: unclosed keyword"},
        {fixture_grammar("graph MAIN\n ACT\nend\ngraph ACT\n <2>\nend\n"), ":68: the root graph MAIN can return"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        const std::string source = folder.file("bad.grm");
        write_whole_file(source, text);
        const std::string tables = folder.file("tables.cpp");
        const GraphcRun run = run_graphc({source, "--tables", tables, "--function", "fixture_tables"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors.rfind(source + message, 0), 0u) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(tables));
        EXPECT_FALSE(std::filesystem::exists(tables + ".partial"));
    }
    EXPECT_EQ(run_graphc({folder.file("missing.grm"), "--tables", folder.file("t.cpp"), "--function", "f"}).status, 1);
    EXPECT_EQ(run_graphc({folder.file("missing.grm")}).status, 2);
}

TEST(GraphcProgram, WritesTheTablesAndStandInsWithTheStampOfSourceDateEpoch) {
    const TempDir folder;
    const std::string tables = folder.file("tables.cpp");
    const std::string stand_ins = folder.file("stand_ins.cpp");
    const GraphcRun run = run_graphc(
        {KRV_MAIN_GRAMMAR, "--tables", tables, "--function", "main_command_tables", "--stand-ins", stand_ins}, "1100789040");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string text = read_whole_file(tables);
    EXPECT_NE(text.find("\"(Linux AMD64)  (18 Nov 2004 : 14:44)   \""), std::string::npos);
    EXPECT_NE(text.find("const CommandTables& main_command_tables()"), std::string::npos);
    const std::string routines = read_whole_file(stand_ins);
    EXPECT_NE(routines.find("void DUMZEK(int32_t& /*step*/) { action_not_available(\"DUMZEK\"); }"), std::string::npos);
}

TEST(MainGrammar, HoldsTheModulesGraphTable) {
    const std::string text = read_whole_file(KRV_MAIN_GRAMMAR);
    const krv_tools::graphc::CompiledTables t =
        krv_tools::graphc::compile_grammar(krv_tools::graphc::read_grammar(text));
    ASSERT_EQ(t.headers.size(), 596u);
    int actions = 0;
    std::vector<int> classes(17, 0);
    for (std::size_t g = 1; g <= 591; ++g) {
        if (!t.actions[g].empty()) ++actions;
        ++classes[static_cast<std::size_t>(t.classes[g])];
    }
    EXPECT_EQ(actions, 533);
    EXPECT_EQ(t.routines.size(), 428u);
    EXPECT_EQ(classes[0], 504);
    EXPECT_EQ(classes[1], 3);
    EXPECT_EQ(classes[2], 45);
    EXPECT_EQ(classes[3], 33);
    EXPECT_EQ(classes[4], 6);
    const auto name = [&](std::size_t g) { return t.names.substr((g - 1) * 6, 6); };
    EXPECT_EQ(name(1), "INTMAN");
    EXPECT_EQ(name(556), "UTILS ");
    EXPECT_EQ(name(584), "EXTRES");
    EXPECT_EQ(name(585), "ORITO ");
    EXPECT_EQ(name(587), "CXPPID");
    EXPECT_EQ(name(590), "PXCVPW");
    EXPECT_EQ(name(591), "PXCVRL");
    EXPECT_EQ(name(592), "CURMRK");
    EXPECT_EQ(name(593), "NXSOBJ");
    EXPECT_EQ(name(594), "NXOMEM");
    EXPECT_EQ(name(595), "VARIDE");
    EXPECT_EQ(t.actions[595], "VARID");
    EXPECT_EQ(t.actions[591], "");
    EXPECT_EQ(t.actions[589], "PXCNVS");  // PXCNVD
    EXPECT_EQ(t.actions[206], "STID");  // QUID
    EXPECT_EQ(t.actions[205], "");      // STID
    EXPECT_EQ(t.actions[333], "COPY");  // CCOPY
    EXPECT_EQ(t.actions[2], "ZEKACT");
    EXPECT_EQ(t.actions[140], "MTRACT");
    EXPECT_EQ(t.words[1], 173);
    EXPECT_EQ(t.headers[1], 173);
    EXPECT_EQ(t.words[173], 1);
}

}  // namespace
}  // namespace krv::testing
