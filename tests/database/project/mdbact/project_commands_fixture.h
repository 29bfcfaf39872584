#pragma once
// The project commands run as a user runs them: the sample project ABC built
// by mkproject's builder into the test's folder with the test's password,
// then each script run in a child process through the module's own syntax
// entry and dispatcher, with the standard streams in files of the test.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {

// A line typed into the module's command entry, as the host types it, and
// the error it left written out at once; for the checks run in a child.
void type_command_line(std::string_view line);

// A line of a child's checks on standard output, flushed at once so that
// it stands before whatever the module writes next.
void check_output_line(const std::string& line);

// The element of that name in the open project (the null reference when it
// has none), with no kernel error left behind.
std::array<int32_t, 2> sample_element(std::string_view name);

// A child's output from its line "--- checks" on (the whole output when it
// has none), without the lines that tell where the command entry stood when
// an error was written out.
std::string checks_of(const std::string& out);

// The text between the first "from" and the next "to" after it, or
// "(missing from)" when either is not there, so that a comparison of two
// parts fails by naming the one it lacked.
std::string between(const std::string& text, std::string_view from, std::string_view to);

class ProjectCommands : public CommandLineTest {
protected:
    static constexpr std::string_view kPassword = "Zq7-kettle-Lamp";

    void SetUp() override;
    void TearDown() override;

    struct Outcome {
        int status = -1;   // the child's exit status
        std::string out;   // standard output
        std::string err;   // standard error
    };
    // The sample's data folder the project is built from; a fixture of a
    // variant sets its own before SetUp.
    std::string sample_data = KRV_SAMPLE_DATA_DIR;

    // SetUp on a copy of the sample's data whose catalogue file is the text
    // the edit makes of the sample's: a fixture of a catalogue variant calls
    // one of these from its own SetUp.
    void set_up_with_catalogue(const std::function<std::string(const std::string&)>& edit);
    // The same for any of the sample's data files (abc001.txt the model,
    // abc002.txt the catalogue), each edit made to its own file.
    struct FileEdit {
        std::string file;
        std::function<std::string(const std::string&)> edit;
    };
    void set_up_with_edits(const std::vector<FileEdit>& edits);
    void set_up_with_catalogue_ending(std::string_view added_lines);

    struct RunOptions {
        bool batch = true;
        bool trace_everything = false;  // every trace flag at its highest level, every log category
        // The session's unique name (SYUNIQ): sessions that run at once take
        // names of their own.
        std::string unique = "krv-test-session";
        // Runs in the child after the script when the script has not ended
        // the program; it answers the child's status.
        int (*check)() = nullptr;
    };
    // Runs the script in a child with the input text as its standard input;
    // an empty script is read from the standard input itself.
    Outcome run_script(std::string_view script, std::string_view input, const RunOptions& options);
    Outcome run_script(std::string_view script, std::string_view input) { return run_script(script, input, {}); }

    // The check run in a child once ABC is open as the host opens it: the
    // system user's login, the model database /DESIGN writable.
    Outcome check_on_design(int (*check)());

    // A script run in a child that goes on beside the test; its outcome once
    // it ended.
    struct Running {
        std::unique_ptr<Child> child;
        std::string out;
        std::string err;
        Outcome end();
    };
    Running start_script(std::string_view script, const RunOptions& options);

    // "/%KRV_CMDS_DIR%/" and the name: a file of the test's folder.
    static std::string file_token(std::string_view name) { return "/%KRV_CMDS_DIR%/" + std::string(name); }
    std::string log_file() const { return dir.file("muvo.log"); }

private:
    // The session of one child: the streams on the run's files, the kernel,
    // the module, the script and the check.
    std::function<int()> session(std::string_view script, std::string_view input, const RunOptions& options,
                                 std::string& out, std::string& err);

    int runs_ = 0;
    std::optional<TempDir> variant_data_;  // the edited copy of the sample's data, when there is one
};

}  // namespace krv::testing
