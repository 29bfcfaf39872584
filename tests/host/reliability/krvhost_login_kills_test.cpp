// A login killed at each of its database writes in turn, on a fresh copy of
// the sample and on one whose model is multiwrite: after every kill, eight
// users logging in at once are each given a session, and find the model. The
// kill comes from strace, which ends krvhost as its write begins.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/host_run.h"

namespace krv::testing {
namespace {

using namespace std::chrono_literals;

// A guard against a session that does not end, not a speed check.
constexpr auto kSessionGuard = 120s;
constexpr int kUsers = 8;
constexpr int kKilledStatus = 1000 + SIGKILL;  // strace ends as its program did

std::string quoted(const std::string& text) { return "'" + text + "'"; }

class LoginKills : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(project.built()) << project.build_errors();
        const HostRun probe = run_traced(0, project.dir().file("probe.trace"), {"--help"});
        if (probe.status != 0 && has(probe.err, "strace")) GTEST_SKIP() << "strace cannot trace here: " << probe.err;
        std::filesystem::copy(project.dir().file("ABC"), pristine, std::filesystem::copy_options::recursive);
    }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }

    // krvhost under strace, the writes it makes traced into trace; killed as
    // its write number kill_at begins, when that is above 0. It runs with
    // the process-unique text of a user's own session, as its slot is then
    // known for a dead one's, and without the leak check, which cannot run
    // under a tracer.
    HostRun run_traced(int kill_at, const std::string& trace, const std::vector<std::string>& arguments) {
        std::string script = "#!/bin/sh\nunset SYUNIQ\nexport ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
                             "exec strace -qq -o " + quoted(trace) +
                             " -e trace=pwrite64,pwritev,pwritev2";
        if (kill_at > 0) script += " -e inject=pwrite64:signal=SIGKILL:when=" + std::to_string(kill_at);
        script += " " + quoted(KRV_KRVHOST) + " \"$@\"\n";
        const std::string wrapper = project.file_with("traced-krvhost", script);
        std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);
        project.run_krvhost_as(wrapper);
        HostRun run = project.run(arguments, "");
        project.run_krvhost_as(KRV_KRVHOST);
        return run;
    }

    void restore_the_project() {
        std::filesystem::remove_all(project.dir().file("ABC"));
        std::filesystem::copy(pristine, project.dir().file("ABC"), std::filesystem::copy_options::recursive);
    }

    // Eight users at once, each on a host of their own: every one is given a
    // session. Where the model is multiwrite each opens it and reaches an
    // element of it; the sample's model takes one writer, who comes next.
    void expect_eight_logins() {
        const bool multiwrite = GetParam();
        std::vector<std::string> arguments = login();
        if (!multiwrite) arguments.resize(arguments.size() - 2);
        std::vector<std::unique_ptr<PipedHost>> hosts;
        for (int user = 1; user <= kUsers; ++user) {
            project.add_environment("SYUNIQ", "user-" + std::to_string(user));
            hosts.push_back(std::make_unique<PipedHost>(project, arguments));
            ASSERT_TRUE(hosts.back()->started());
        }
        for (const std::unique_ptr<PipedHost>& host : hosts) {
            ASSERT_TRUE(host->type(multiwrite ? "/E1\nQ NAME\nFINISH\n" : "STATUS\nFINISH\n"));
            host->close_input();
        }
        for (const std::unique_ptr<PipedHost>& host : hosts) {
            EXPECT_EQ(host->end(kSessionGuard), 0) << host->out() << host->err();
            EXPECT_TRUE(has(host->out(), multiwrite ? "NAME /E1" : "User: SYSTEM")) << host->out();
            EXPECT_FALSE(has(host->out(), "(43,")) << host->out();
            EXPECT_FALSE(has(host->out(), "INTERNAL CONSISTENCY ERROR")) << host->out();
        }
        if (multiwrite) return;
        const HostRun writer = project.run(login(), "/E1\nQ NAME\nFINISH\n");
        EXPECT_EQ(writer.status, 0) << writer.out << writer.err;
        EXPECT_TRUE(has(writer.out, "NAME /E1")) << writer.out;
    }

    SampleProject project{SampleProject::password(), GetParam() ? multiwrite_model()
                                                                : std::vector<std::pair<std::string, std::string>>{}};
    std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    std::string pristine = project.dir().file("pristine");
};

TEST_P(LoginKills, EveryLoginAfterAKillAtAnyWriteOfALoginIsGivenASession) {
    const std::string trace = project.dir().file("login.trace");
    const HostRun whole = run_traced(0, trace, login());
    ASSERT_EQ(whole.status, 0) << whole.out << whole.err;
    const std::string calls = read_whole_file(trace);
    // The kills go by pwrite64 alone: a login writes nothing in runs.
    EXPECT_FALSE(has(calls, "pwritev")) << calls;
    const int writes = static_cast<int>(count_of(calls, "pwrite64("));
    ASSERT_GE(writes, 10) << calls;
    for (int kill_at = 1; kill_at <= writes; ++kill_at) {
        SCOPED_TRACE("killed at write " + std::to_string(kill_at) + " of " + std::to_string(writes));
        restore_the_project();
        const HostRun killed = run_traced(kill_at, project.dir().file("killed.trace"), login());
        ASSERT_EQ(killed.status, kKilledStatus) << killed.out << killed.err;
        expect_eight_logins();
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleAndMultiwrite, LoginKills, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Multiwrite") : std::string("Sample");
                         });

}  // namespace
}  // namespace krv::testing
