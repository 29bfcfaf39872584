/*
 * Builds the sample project afresh for each test and runs command scripts on it, each in a child
 * process. SetUp copies the data, builds the project and takes the password out of the environment
 * again. session() then prepares the files of one run and returns the function the child executes:
 * it redirects the streams, starts the kernel and the module, feeds the script line by line and
 * ends with the optional check. run_script waits for that child at once, while start_script hands
 * it back running, to be waited for by end(). The remaining functions serve the checks inside the
 * child or cut the output apart afterwards.
 */
#include "project_commands_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_module_table.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/support/project_start.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "module/krvact/command_dispatch.h"
#include "module/krvmain/module_startup.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "project_builder.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/project_id.h"
#include "system/process/log_file.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"
#include "tests/system/files/files_resets.h"

namespace krv::testing {
namespace {

constexpr int32_t kModule = 78;

// Reads to the end of the input, so with an empty script no line is left over for a command that
// prompts.
std::string whole_input() {
    std::ostringstream text;
    text << std::cin.rdbuf();
    return text.str();
}

}  // namespace

void ProjectCommands::SetUp() {
    CommandLineTest::SetUp();
    const std::filesystem::path data = dir.path() / "data";
    // The project is built from a copy in the test's own folder. A variant must have set
    // sample_data before this line, or the plain sample is built.
    std::filesystem::copy(sample_data, data);
    std::filesystem::create_directories(dir.path() / "mac");
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::setenv("MUVOWK", dir.path().c_str(), 1);
    ::setenv("MKPROJECT_PASSWORD", std::string(kPassword).c_str(), 1);
    // The password is in the environment only while the builder runs. It is removed before the
    // assertion, so a failed build does not leave it there for later children either.
    const mkproject::BuildResult built = mkproject::build_project(data.string(), dir.file("ABC"));
    ::unsetenv("MKPROJECT_PASSWORD");
    ASSERT_TRUE(built.built) << ::testing::PrintToString(built.errors);
}

void ProjectCommands::set_up_with_edits(const std::vector<FileEdit>& edits) {
    // The folder is kept in a member because SetUp still copies from it after this block of edits.
    const std::filesystem::path copy = variant_data_.emplace().path() / "ABC";
    std::filesystem::copy(KRV_SAMPLE_DATA_DIR, copy);
    for (const FileEdit& edit : edits) {
        const std::filesystem::path file = copy / edit.file;
        // The file is read in full and edited before it is written again, so two edits that name
        // the same file build on each other.
        write_whole_file(file, edit.edit(read_whole_file(file)));
    }
    sample_data = copy.string();
    // The qualified call matters: a fixture calls this from its own SetUp, and a virtual call
    // would come back to that one without end.
    ProjectCommands::SetUp();
}

void ProjectCommands::set_up_with_catalogue(const std::function<std::string(const std::string&)>& edit) {
    set_up_with_edits({{"abc002.txt", edit}});
}

void ProjectCommands::set_up_with_catalogue_ending(std::string_view added_lines) {
    // The lambda keeps only a view of the added lines. That is enough, since the edits have been
    // made by the time this call returns.
    set_up_with_catalogue([added_lines](const std::string& text) { return text + std::string(added_lines); });
}

void ProjectCommands::TearDown() { CommandLineTest::TearDown(); }

// Nothing runs here yet. The input file is written, out and err receive the names of the output
// files, and the returned function does the rest in the child. It uses the fixture's members, so
// the fixture must outlive the child.
std::function<int()> ProjectCommands::session(std::string_view script_text, std::string_view input,
                                              const RunOptions& options, std::string& out, std::string& err) {
    // Each child works in a folder of its own: one that ended the program
    // leaves its work file behind.
    const int run = ++runs_;
    const std::filesystem::path work = dir.path() / ("run" + std::to_string(run));
    std::filesystem::create_directories(work);
    const std::string in = dir.file("in" + std::to_string(run) + ".txt");
    out = dir.file("out" + std::to_string(run) + ".txt");
    err = dir.file("err" + std::to_string(run) + ".txt");
    {
        // The braces close the file, so the input is on disk before a child opens it.
        std::ofstream file(in, std::ios::trunc);
        file << input;
    }
    // A copy, since the returned function may run after the caller's text is gone.
    const std::string script(script_text);
    return [this, script, options, work, in, out, err] {
        // 90 to 93 are the statuses of a session that could not be set up, apart from the lower
        // numbers the checks return.
        if (std::freopen(in.c_str(), "r", stdin) == nullptr) return 90;
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 91;
        if (std::freopen(err.c_str(), "w", stderr) == nullptr) return 92;
        ::setenv("KRV_CMDS_DIR", dir.path().c_str(), 1);
        ::setenv("MUVOWK", work.c_str(), 1);
        ::setenv("SYUNIQ", options.unique.c_str(), 1);
        ::setenv("COMPUTERNAME", "TESTHOST", 1);
        use_project(dir.file("ABC"), dir.file("mac"));
        reset_project_id();  // no project until PROJECT opens one
        ProjectKernel kernel;
        KernelSettings settings;
        settings.attribute_library = true;
        const std::string started = kernel.start(work, settings);
        if (!started.empty()) return child_failure(93, started);
        RIOSET();
        RIOTTY();
        OCSEL("RQUEST");
        reset_session_values();
        set_current_module(kModule);
        SYSINE();
        USBATC(options.batch);
        if (options.trace_everything) {
            ::setenv("MUVOLOG", log_file().c_str(), 1);
            ::setenv("MUVOLOGOPT", "ALL", 1);
            // The test process may have asked for the log before it was
            // named (a release of claims asks whether it is logged).
            log_record().option_state = -1;
            log_record().log_state = -1;
            MTRSEN(true);
            MTRSTB(true);
            MTRSOU(true);
            // The trace flags count from 1, so the last one is kTraceFlagCount itself.
            for (int flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, 9);
        }
        CISMOD(KRVSYN, KRVACT);
        // As the module's start-up does: the change commands read the
        // elements of a compiled selection through it, and the external
        // requests write variables through the engine.
        install_selection_reader();
        install_external_request_variables();
        // One command a line, as the terminal loop gives them: an error ends
        // its own command only.
        const std::string text = script.empty() ? whole_input() : script;
        // The end of the text also ends a line, so a last line without a newline still runs. For
        // "STATUS\n" the first pass gives the 6 characters without the newline, and the next
        // start, 7, is the size and ends the loop.
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ZEKDO1(std::string_view(text).substr(start, end - start), static_cast<int32_t>(end - start));
            start = end + 1;
        }
        std::fflush(stdout);
        return options.check == nullptr ? 0 : options.check();
    };
}

ProjectCommands::Outcome ProjectCommands::check_on_design(int (*check)()) {
    // Batch is switched off and the check runs after the last line, with the project, the login
    // and /DESIGN still in place.
    RunOptions options;
    options.check = check;
    options.batch = false;
    return run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "", options);
}

void check_output_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::array<int32_t, 2> sample_element(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

void type_command_line(std::string_view line) {
    // Unlike the script loop of session(), this passes the newline on with the line and counts it
    // in the length.
    const std::string text = std::string(line) + "\n";
    ZEKDO1(text, static_cast<int32_t>(text.size()));
    zek_report_pending_error();
    std::fflush(stdout);
    std::fflush(stderr);
}

std::string between(const std::string& text, std::string_view from, std::string_view to) {
    const std::size_t start = text.find(from);
    const std::size_t end = text.find(to, start == std::string::npos ? 0 : start);
    if (start == std::string::npos || end == std::string::npos) return "(missing " + std::string(from) + ")";
    // The length leaves out both marks: in "a[b]c" the marks stand at 1 and 3, so one character is
    // taken from position 2.
    return text.substr(start + from.size(), end - start - from.size());
}

std::string checks_of(const std::string& out) {
    const std::size_t at = out.find("--- checks\n");
    if (at == std::string::npos) return out;
    std::string kept;
    for (std::size_t start = at; start < out.size();) {
        const std::size_t end = std::min(out.find('\n', start), out.size());
        const std::string line = out.substr(start, end - start);
        // The echoed EXIT goes as well, but only when it is the whole line. Each kept line gets a
        // newline, even a last one that had none.
        if (!line.starts_with(" In line ") && line != "EXIT") kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

ProjectCommands::Outcome ProjectCommands::run_script(std::string_view script, std::string_view input,
                                                    const RunOptions& options) {
    std::string out;
    std::string err;
    Outcome outcome;
    // session() fills in the two file names while the argument is made, before the child starts;
    // they are read only after it has ended.
    outcome.status = run_in_child(session(script, input, options, out, err));
    outcome.out = read_whole_file(out);
    outcome.err = read_whole_file(err);
    return outcome;
}

ProjectCommands::Running ProjectCommands::start_script(std::string_view script, const RunOptions& options) {
    Running running;
    // The file names are stored in the result, so that end() can find them later. The run number
    // in them keeps sessions that run side by side apart.
    const std::function<int()> body = session(script, "", options, running.out, running.err);
    running.child = std::make_unique<Child>(body);
    return running;
}

ProjectCommands::Outcome ProjectCommands::Running::end() {
    Outcome outcome;
    // Waiting comes first, because until the child has ended its files may be incomplete.
    outcome.status = child->wait();
    outcome.out = read_whole_file(out);
    outcome.err = read_whole_file(err);
    return outcome;
}

}  // namespace krv::testing
