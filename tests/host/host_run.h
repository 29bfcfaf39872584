#pragma once
// A fresh sample project made by the real mkproject, and krvhost run on it
// as a user runs it: arguments, piped standard input, and the environment of
// the project and installation.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {

// How often the piece occurs in the text, and whether it does.
std::size_t count_of(std::string_view text, std::string_view piece);
inline bool has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
    std::string log;  // the file MUVOLOG names
};

// The environment of a run: variables set, and variables taken away whatever
// the test's own environment holds.
struct HostEnvironment {
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
    // In the child about to start krvhost; false when a variable cannot be set.
    bool apply() const;
};

// The sample's model as mkproject builds it: in full, or its design
// databases with their worlds alone.
enum class SampleModel { full, empty };

class SampleProject {
public:
    // Builds the project ABC in a fresh folder with the build's password.
    SampleProject();
    explicit SampleProject(SampleModel model);
    // ... with this password, from a copy of the sample's text in which each
    // first text of a pair is replaced by the second.
    explicit SampleProject(const std::string& password,
                           const std::vector<std::pair<std::string, std::string>>& edits = {},
                           SampleModel model = SampleModel::full);
    // Another project of the sample's text, made the same way: the data
    // folder, the project's code (its folders named by it) and the edits.
    SampleProject(const std::string& data_folder, const std::string& code,
                  const std::vector<std::pair<std::string, std::string>>& edits);
    bool built() const { return built_; }
    const std::string& build_errors() const { return errors_; }

    // The password the build keeps for the user SYSTEM.
    static std::string password();
    // A file of the project's folder holding the text.
    std::string file_with(const std::string& name, const std::string& text) const;

    // Runs krvhost with the arguments and the input on its standard input.
    HostRun run(const std::vector<std::string>& arguments, const std::string& input,
                const std::string& work_folder_name = "work") const;

    // The environment krvhost runs in: the installation, the project's folders,
    // a work folder of that name (made here) and the log file.
    HostEnvironment environment(const std::string& work_folder_name = "work") const;

    // The folder krvhost runs in from now on (a folder of the project's, made
    // here); by default the test's own working folder. Its path.
    std::string run_in_folder(const std::string& name);
    // That folder; empty for the test's own.
    const std::string& working_folder() const { return working_folder_; }

    // The runs that follow start krvhost by this path (a link to it, say, in
    // a folder as deep as an installation may be).
    void run_krvhost_as(const std::string& path) { program_ = path; }

    // An environment variable for the runs that follow, beside the ones above.
    void add_environment(const std::string& name, const std::string& value);
    // A variable that the runs that follow go without.
    void drop_environment(const std::string& name);

    // Damages the model database as one changed word would: the record of
    // the element of that name (one of four characters or fewer, such as
    // "/E2") carries another sequence number than the reference it is found
    // by. False when the name or its record is not found.
    bool damage_element_record(std::string_view name) const;

    const TempDir& dir() const { return dir_; }

private:
    void build(const std::string& data_folder, const std::string& password,
               const std::vector<std::pair<std::string, std::string>>& edits, SampleModel model);
    // mkproject run on the text into folder: whether it made the project, and
    // what it wrote to its standard error.
    std::pair<bool, std::string> make_project(const std::string& data_folder, const std::string& password,
                                              const std::vector<std::pair<std::string, std::string>>& edits,
                                              SampleModel model, const std::filesystem::path& folder) const;

    TempDir dir_;
    std::string code_ = "ABC";
    bool built_ = false;
    std::string errors_;
    std::vector<std::pair<std::string, std::string>> added_;
    std::vector<std::string> dropped_;
    std::string working_folder_;
    std::string program_ = KRV_KRVHOST;
};

// Lines typed into krvhost on a sample project, each followed by the answer
// expected up to the next prompt.
using Exchange = std::vector<std::pair<std::string, std::string>>;
// krvhost logged in as SYSTEM on the MDB /DESIGN of the project, the input
// on its standard input.
HostRun run_on_design(const SampleProject& project, const std::string& input);
// The same read through a pipe up to the text: after a module switch the
// next process goes on writing to the output once the first one has ended.
HostRun run_on_design_until(const SampleProject& project, const std::string& input, std::string_view last);
// The sample library's macros run on the full sample, then again after a
// SAVEWORK, in a fresh project; switched_off names an engine switch set to
// OFF for the session (none when empty).
HostRun run_sample_library_macros(std::string_view switched_off);
// The lines of the exchange as one input.
std::string typed_lines(const Exchange& exchange);
// An output with what the clock put in it made the same for every run: the
// milliseconds the engine's entry trace shows after a call, and the date and
// time of the banner. Two sessions run one after the other compare equal
// through it at any time of day.
std::string without_clock_readings(const std::string& output);
// What krvhost printed after the prompt and the line typed, up to the next
// prompt; the search starts at from, which moves past the answer.
// "<not asked>" when the line is not in the output.
std::string answer_to(const HostRun& run, const std::string& line, std::size_t& from);
// Each line's answer against the exchange, in order (a failure for each that
// differs).
void expect_answers(const HostRun& run, const Exchange& exchange);

// A fresh sample project on which a test types an exchange into krvhost and
// expects each answer, krvhost ending well.
class ExchangeOnTheSample : public ::testing::Test {
protected:
    void expect_answers(const Exchange& exchange);

    SampleProject project;
};

// The edits of the sample that give the module write access to the
// catalogue (a SampleProject's edits).
const std::vector<std::pair<std::string, std::string>>& catalogue_written();
// The edits that make the sample's model and isometric databases multiwrite
// with implicit claims, so that every design session may write them at once.
const std::vector<std::pair<std::string, std::string>>& multiwrite_model();
// The exchange with each answer given as "(m,n)   text" alone completed by
// the report of the line typed (the session's first three lines log in).
Exchange with_line_reports(Exchange exchange);

// The same, where an answer given as "(m,n)   text" alone is an error report:
// the line number and the line follow it (the session's first three lines
// log in).
class ErrorsOnTheSample : public ExchangeOnTheSample {
protected:
    void expect_answers(Exchange exchange);
};

// A golden transcript: its head up to the line "----" (comments and
// "pattern NAME REGEX" lines), then the lines; a line "@NAME" stands for one
// line that the whole pattern NAME matches.
std::vector<std::string> lines_of(std::string_view text);
struct Transcript {
    std::vector<std::pair<std::string, std::string>> patterns;
    std::vector<std::string> lines;
    std::string problem;  // what is wrong with the file, "" when nothing
};
Transcript read_transcript(const std::string& file);
// Each line of the output against the transcript's (a failure of the test
// for each that differs).
void expect_transcript(std::string_view output, const Transcript& expected);

// What a program writes to a descriptor of the test's (a pipe, a terminal's
// other side), read as it comes.
class OutputReader {
public:
    explicit OutputReader(int descriptor) : descriptor_(descriptor) {}
    // Waits that long for more: true when some came, false when none did,
    // nothing once the writing side is closed.
    std::optional<bool> read_some(int timeout_milliseconds);
    // Reads until the text appears after what earlier waits consumed; false
    // when the output ends or stays silent too long (a guard against a hang,
    // not a speed check).
    bool wait_for(std::string_view text);
    // What is left to read once the writer has ended.
    void read_rest();
    const std::string& text() const { return text_; }

private:
    int descriptor_;
    std::string text_;
    std::size_t consumed_ = 0;
};

// krvhost started on the project with its standard input and output on pipes
// of the test, which writes its input as it goes and reads its output; the
// standard error goes to a file. It runs in the project's working folder, as
// run does.
class PipedHost {
public:
    PipedHost(const SampleProject& project, const std::vector<std::string>& arguments);
    ~PipedHost();
    PipedHost(const PipedHost&) = delete;
    PipedHost& operator=(const PipedHost&) = delete;

    bool started() const { return child_.has_value(); }
    // Writes the text to krvhost's standard input; false when it cannot.
    bool type(std::string_view text);
    // Reads the standard output until the text appears (OutputReader).
    bool wait_for(std::string_view text) { return output_ >= 0 && shown_.wait_for(text); }
    // The end of the standard input, and of the test's reading of the output.
    void close_input();
    void close_output();
    void send(int signal);
    // The end of krvhost, as Child::wait_for answers it, the rest of its
    // output read.
    std::optional<int> end(std::chrono::milliseconds limit);

    const std::string& out() const { return shown_.text(); }
    std::string err() const;

private:
    std::string error_file_;
    int input_ = -1;
    int output_ = -1;
    OutputReader shown_{-1};
    std::optional<Child> child_;
};

}  // namespace krv::testing
