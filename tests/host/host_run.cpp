/*
 * Makes sample projects with mkproject, runs krvhost on them in a child process and compares its
 * output with transcripts or typed exchanges. A SampleProject is built in its constructor and then
 * gathers environment changes and a working folder, which take effect in the child alone.
 * SampleProject::run gives the whole input as a file and returns when the program has ended, while
 * PipedHost holds pipes so that a test can type, wait for a text or send a signal in between.
 * Projects from the sample's own text are normally built once per key and copied, so a change to
 * one copy leaves the others as they were.
 */
#include "host_run.h"

#include <cctype>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "support/temporary_root.h"

namespace krv::testing {
namespace {

// The step through unsigned char is needed because tolower is undefined for negative values, and a
// plain char above 127 may be one.
std::string lower_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}


// Puts the file on the given stream number of the calling process, so it belongs in the child. The
// mode 0600 counts just when O_CREAT makes the file.
bool redirect(const std::string& file, int stream, int flags) {
    const int descriptor = ::open(file.c_str(), flags, 0600);
    return descriptor >= 0 && ::dup2(descriptor, stream) >= 0;
}

// The program and its arguments as execv takes them; argv points into words.
struct Command {
    std::vector<std::string> words;
    std::vector<char*> argv;

    Command(const std::string& program, const std::vector<std::string>& arguments) : words{program} {
        words.insert(words.end(), arguments.begin(), arguments.end());
        // The words must be complete before this loop, as a vector that grew later could move its
        // strings and leave argv pointing at the old places. For the same reason a copy of a
        // Command would still point into the original.
        for (std::string& word : words) argv.push_back(word.data());
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
    }
};

// Runs the program with the arguments, its streams on the files; the
// environment is set in the child alone.
int run_program(const std::string& program, const std::vector<std::string>& arguments,
                const HostEnvironment& environment, const std::string& in, const std::string& out,
                const std::string& err, const std::string& folder = {}) {
    Command command(program, arguments);
    return run_in_child([&] {
        // The status tells which step failed: 124 the environment, 123 the working folder, 126 a
        // stream and 127 execv, which returns only when it fails. The folder is entered before the
        // streams are opened, so a relative file name would be taken from there.
        if (!environment.apply()) return 124;
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) return 123;
        if (!redirect(in, 0, O_RDONLY) || !redirect(out, 1, O_WRONLY | O_CREAT | O_TRUNC) ||
            !redirect(err, 2, O_WRONLY | O_CREAT | O_TRUNC)) {
            return 126;
        }
        ::execv(program.c_str(), command.argv.data());
        return 127;
    });
}

// A database file as words, most significant byte first.
std::vector<uint32_t> words_of(const std::string& bytes) {
    // Counts whole words, so up to three bytes left over at the end are dropped. The bytes 0, 0,
    // 1, 2 make the word 258.
    std::vector<uint32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Without the cast a byte above 127 could be widened as a negative number and overwrite
        // the bits already shifted in.
        for (std::size_t b = 0; b < 4; ++b) words[i] = (words[i] << 8) | static_cast<unsigned char>(bytes[4 * i + b]);
    }
    return words;
}

// The reverse of words_of: 258 becomes the bytes 0, 0, 1, 2. Shifting makes the result the same
// whatever the byte order of the machine.
std::string bytes_of(const std::vector<uint32_t>& words) {
    std::string bytes;
    for (const uint32_t word : words) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
    }
    return bytes;
}

}  // namespace

// Makes an element's record disagree with the name table. The name leads to a reference in the
// table pages, the reference to a record in the element pages, and there its second word is raised
// by 100 while the table stays as it was. Returns false and writes nothing when the name does not
// have one to four characters or when the entry or the record is not found.
bool SampleProject::damage_element_record(std::string_view name) const {
    const std::string file = dir_.file("ABC") + "/abc000/abc001";
    std::vector<uint32_t> words = words_of(read_whole_file(file));
    constexpr std::size_t kPageSizeWord = 13;
    constexpr uint32_t kTablePage = 5;
    constexpr uint32_t kElementPage = 7;
    if (words.size() <= kPageSizeWord || name.empty() || name.size() > 4) return false;
    const std::size_t page_words = words[kPageSizeWord];
    uint32_t packed = 0;
    // Packs the name into one word, first character highest and zero bytes behind it: AB becomes
    // 0x41420000.
    for (std::size_t i = 0; i < 4; ++i) packed = (packed << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    // The name table's entry: a key of one word, the name, then the reference.
    std::optional<std::pair<uint32_t, uint32_t>> reference;
    for (std::size_t page = 0; page + page_words <= words.size() && !reference; page += page_words) {
        if (words[page] != kTablePage) continue;
        // Starting at word 1 keeps the look back at the word before inside the page, and the upper
        // bound does the same for the two words of the reference.
        for (std::size_t at = page + 1; at + 2 < page + page_words; ++at) {
            // The search of the page goes on after a match, and a later match in the same page
            // replaces the earlier one. Later pages are not looked at once a reference is found.
            if (words[at] == packed && words[at - 1] == 1) reference.emplace(words[at + 1], words[at + 2]);
        }
    }
    if (!reference) return false;
    // The element pages' chunks, from word 1: length in bits 0 to 15, kind
    // (0 for a record) in bits 16 to 19, the record's reference in words 1-2.
    for (std::size_t page = 0; page + page_words <= words.size(); page += page_words) {
        if (words[page] != kElementPage) continue;
        for (std::size_t at = page + 1; at + 2 < page + page_words;) {
            const uint32_t length = words[at] & 0xFFFFu;
            // A chunk of length 0 would hold the loop in place, so it ends the page.
            if (length == 0) break;
            if (((words[at] >> 16) & 0xFu) == 0 && words[at + 1] == reference->first &&
                words[at + 2] == reference->second) {
                words[at + 2] += 100;
                // The whole file is written back from the words, and the first matching record is
                // enough.
                write_whole_file(file, bytes_of(words));
                return true;
            }
            at += length;
        }
    }
    return false;
}

// Counts finds that do not overlap, as the search goes on behind each one: "aa" is found once in
// "aaa". The piece must not be empty, since the search would then stay where it is.
std::size_t count_of(std::string_view text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

// Changes the environment of the process that calls it, which is why it is called in the child. It
// stops at the first failure, with the earlier changes already made.
bool HostEnvironment::apply() const {
    for (const auto& [name, value] : set) {
        if (::setenv(name.c_str(), value.c_str(), 1) != 0) return false;
    }
    // Unsetting comes after setting, so a name in both lists ends up unset.
    for (const std::string& name : unset) {
        if (::unsetenv(name.c_str()) != 0) return false;
    }
    return true;
}

// Line ends behind the password are cut off, as they would otherwise count as part of it. The
// callers that write a password file add one newline back.
std::string SampleProject::password() {
    std::string text = read_whole_file(KRV_SAMPLE_PASSWORD_FILE);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

SampleProject::SampleProject() : SampleProject(password()) {}

SampleProject::SampleProject(SampleModel model) : SampleProject(password(), {}, model) {}

// A failed mkproject does not throw; it shows in built() and build_errors(), which a test has to
// look at before it runs anything on the project.
SampleProject::SampleProject(const std::string& password,
                             const std::vector<std::pair<std::string, std::string>>& edits, SampleModel model) {
    build(KRV_SAMPLE_DATA_DIR, password, edits, model);
}

SampleProject::SampleProject(const std::string& data_folder, const std::string& code,
                             const std::vector<std::pair<std::string, std::string>>& edits)
    : code_(code) {
    // code_ must be set before this call, as build names the project's folder by it.
    build(data_folder, password(), edits, SampleModel::full);
}

namespace {

// A project mkproject made from the sample's own text, kept for the rest of
// the test program: the next project of the same password, edits, model and
// code is a copy of it. mkproject under the sanitizers takes most of a
// second, about half of what a test of krvhost costs, and its output depends
// on nothing else (no path or clock reading of the folder it is made in).
struct BuiltProject {
    std::filesystem::path folder;  // of the project's code, in the keeper's folder
    bool built = false;
    std::string errors;
};

class BuiltProjects {
public:
    BuiltProjects() {
        // mkdtemp writes the final name over the X's in this string, so the string has to be
        // writable and is read again after the call.
        std::string pattern = temporary_root() + "/krv-projects-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + temporary_root());
        folder_ = pattern;
    }
    ~BuiltProjects() {
        // A child forked by a test and ending through exit() must not take
        // the parent's projects with it, hence no TempDir here.
        if (::getpid() != owner_) return;
        // The form with an error code is used because an exception leaving a destructor would end
        // the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would remove the same folder when it goes, while the other object may still hand out
    // projects from it.
    BuiltProjects(const BuiltProjects&) = delete;
    BuiltProjects& operator=(const BuiltProjects&) = delete;

    // The project of that key, made by make(folder) on first use; nullptr
    // when copying is switched off (KRV_TEST_EVERY_PROJECT_BUILT set).
    template <typename Make>
    const BuiltProject* find_or_make(const std::string& key, const std::string& code, Make make) {
        if (::getenv("KRV_TEST_EVERY_PROJECT_BUILT") != nullptr) return nullptr;
        auto found = projects_.find(key);
        if (found == projects_.end()) {
            // Nothing is erased from the map, so its size is a number not yet taken: the first
            // project lies in folder 0, the next in folder 1. The key itself could not name a
            // folder, as it contains zero bytes.
            const std::filesystem::path folder = folder_ / std::to_string(projects_.size());
            std::filesystem::create_directories(folder);
            BuiltProject project;
            project.folder = folder / code;
            // A failed build is kept as well, so a later project with the same key gets the same
            // errors without another run of mkproject.
            std::tie(project.built, project.errors) = make(folder);
            found = projects_.emplace(key, std::move(project)).first;
        }
        // A map does not move its entries when others are added, so the pointer stays good for as
        // long as the keeper lives.
        return &found->second;
    }

private:
    pid_t owner_ = ::getpid();
    std::filesystem::path folder_;
    std::map<std::string, BuiltProject> projects_;
};

// Being a static of the function, the keeper makes its folder when the first project asks for it
// and removes it at the normal end of the program.
BuiltProjects& built_projects() {
    static BuiltProjects projects;
    return projects;
}

std::string project_key(const std::string& password, const std::vector<std::pair<std::string, std::string>>& edits,
                        SampleModel model, const std::string& code) {
    std::string key = code + '\0' + password + '\0' + (model == SampleModel::empty ? "empty" : "full");
    // The length in front keeps different edits apart: "ab" to "c" gives 2:abc and "a" to "bc"
    // gives 1:abc, where the bare texts would be the same. The edits are applied in order, so
    // their order is part of the key too.
    for (const auto& [from, to] : edits) key += '\0' + std::to_string(from.size()) + ':' + from + to;
    return key;
}

}  // namespace

void SampleProject::build(const std::string& data_folder, const std::string& password,
                          const std::vector<std::pair<std::string, std::string>>& edits, SampleModel model) {
    std::filesystem::create_directories(dir_.path() / "mkwork");
    // A folder of another test's making may change between two projects;
    // the sample's own text does not while the tests run.
    if (data_folder == KRV_SAMPLE_DATA_DIR) {
        const BuiltProject* kept = built_projects().find_or_make(
            project_key(password, edits, model, code_), code_, [&](const std::filesystem::path& folder) {
                return make_project(data_folder, password, edits, model, folder);
            });
        if (kept != nullptr) {
            // A failed build may have left no folder to copy, so in that case just its errors are
            // passed on.
            if (kept->built) {
                std::filesystem::copy(kept->folder, dir_.file(code_), std::filesystem::copy_options::recursive);
            }
            built_ = kept->built;
            errors_ = kept->errors;
            return;
        }
    }
    // Reached for a data folder other than the sample's own, or when copying is switched off;
    // mkproject then writes straight into this project's folder.
    std::tie(built_, errors_) = make_project(data_folder, password, edits, model, dir_.path());
}

std::pair<bool, std::string> SampleProject::make_project(
    const std::string& data_folder, const std::string& password,
    const std::vector<std::pair<std::string, std::string>>& edits, SampleModel model,
    const std::filesystem::path& folder) const {
    // The sources, output files and work folder lie here and go when the function returns, so the
    // kept folder holds the project and nothing of its making.
    const TempDir scratch;
    std::filesystem::create_directories(scratch.path() / "mkwork");
    std::string source = data_folder;
    // Edits are made in a copy, because the data folder is shared with other projects.
    if (!edits.empty()) {
        source = scratch.file("source");
        // Without the recursive option this takes the files lying directly in the folder, so the
        // loop below can read each entry as a text.
        std::filesystem::copy(data_folder, source);
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            std::string text = read_whole_file(entry.path());
            for (const auto& [from, to] : edits) {
                // The search goes on behind the replacement, so a new text that contains the old
                // one is not replaced again. Later edits see the result of earlier ones, and one
                // that finds nothing is passed over without an error. The text to find must not be
                // empty.
                for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
                    text.replace(at, from.size(), to);
                }
            }
            write_whole_file(entry.path(), text);
        }
    }
    const std::string out = scratch.file("mkproject.out");
    const std::string err = scratch.file("mkproject.err");
    write_whole_file(scratch.file("empty"), "");
    std::vector<std::string> arguments{source, (folder / code_).string()};
    if (model == SampleModel::empty) arguments.insert(arguments.begin(), "--empty-model");
    // The password goes through the environment and not through the argument list. Standard input
    // is an empty file, so reading from it meets the end at once instead of waiting.
    const int status = run_program(KRV_MKPROJECT, arguments,
                                   HostEnvironment{{{"MUVOEXE", KRV_SAMPLE_EXE_DIR},
                                                    {"MUVOWK", scratch.file("mkwork")},
                                                    {"MKPROJECT_PASSWORD", password}},
                                                   {}},
                                   scratch.file("empty"), out, err);
    // The error text is read into the result before the scratch folder is removed, and it is
    // handed back after a success as well.
    return {status == 0, read_whole_file(err)};
}

// The folder stays in force for later runs of this project, PipedHost's included. Until this is
// called the child stays in the folder the test runs in.
std::string SampleProject::run_in_folder(const std::string& name) {
    working_folder_ = dir_.file(name);
    std::filesystem::create_directories(working_folder_);
    return working_folder_;
}

// Added variables come after the standard ones in the list and are set in that order, so one of
// the same name wins.
void SampleProject::add_environment(const std::string& name, const std::string& value) {
    added_.emplace_back(name, value);
}

// Dropping wins over adding, whichever was called first: the name is taken out of the list to set,
// and the child also unsets a value it has inherited.
void SampleProject::drop_environment(const std::string& name) { dropped_.push_back(name); }

// Writes the file into the project's folder, replacing one of the same name. The mode is set after
// the writing, so it is 0600 whatever mode the file was made with.
std::string SampleProject::file_with(const std::string& name, const std::string& text) const {
    const std::string path = dir_.file(name);
    write_whole_file(path, text);
    ::chmod(path.c_str(), 0600);
    return path;
}

// Also makes the work folder, so it exists before the program starts.
HostEnvironment SampleProject::environment(const std::string& work_folder_name) const {
    const std::filesystem::path work = dir_.path() / work_folder_name;
    std::filesystem::create_directories(work);
    // Two names are formed from the project's code: for ABC they are ABC000 and ABCMAC, which lead
    // to abc000 and abcmac inside the folder ABC.
    HostEnvironment environment{{{"MUVOEXE", KRV_SAMPLE_EXE_DIR},
                                 {"MUVOWK", work.string()},
                                 {"MUVOLOG", dir_.file("muvo.log")},
                                 {code_ + "000", dir_.file(code_) + "/" + lower_case(code_) + "000"},
                                 {code_ + "MAC", dir_.file(code_) + "/" + lower_case(code_) + "mac"},
                                 {"SYUNIQ", "krvhost-test"}},
                                dropped_};
    environment.set.insert(environment.set.end(), added_.begin(), added_.end());
    std::erase_if(environment.set, [&](const auto& variable) {
        return std::find(dropped_.begin(), dropped_.end(), variable.first) != dropped_.end();
    });
    return environment;
}

// The result holds the text of the output files and not their names, so a later run, which writes
// host.in, host.out and host.err anew, does not change an earlier result.
HostRun SampleProject::run(const std::vector<std::string>& arguments, const std::string& input,
                           const std::string& work_folder_name) const {
    const std::string in = file_with("host.in", input);
    HostRun run;
    run.status = run_program(program_, arguments, environment(work_folder_name), in, dir_.file("host.out"),
                             dir_.file("host.err"), working_folder_);
    run.out = read_whole_file(dir_.file("host.out"));
    run.err = read_whole_file(dir_.file("host.err"));
    run.log = read_whole_file(dir_.file("muvo.log"));
    return run;
}

// A newline ends a line and does not begin another: "a\nb\n" and "a\nb" both give two lines, "\n"
// gives one empty line and an empty text gives none.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The head of the file names patterns, the line "----" ends it, and the expected output follows
// line by line. Other lines of the head are passed over. An error is told in problem, so a test
// has to check that this is empty before it compares.
Transcript read_transcript(const std::string& file) {
    Transcript expected;
    const std::vector<std::string> lines = lines_of(read_whole_file(file));
    std::size_t at = 0;
    for (; at < lines.size() && lines[at] != "----"; ++at) {
        const std::string& line = lines[at];
        if (!line.starts_with("pattern ")) continue;
        // Position 8 is the first character behind "pattern ", so this finds the space after the
        // name. The expression may contain spaces itself: "pattern n [0-9 ]+" gives the name n and
        // the text "[0-9 ]+".
        const std::size_t space = line.find(' ', 8);
        if (space == std::string::npos) {
            expected.problem = "pattern without text: " + line;
            return expected;
        }
        expected.patterns.emplace_back(line.substr(8, space - 8), line.substr(space + 1));
    }
    if (at == lines.size()) expected.problem = "no line \"----\" ends the head of " + file;
    // When the mark is missing, the position is already at the end and this adds nothing.
    for (++at; at < lines.size(); ++at) expected.lines.push_back(lines[at]);
    return expected;
}

void expect_transcript(std::string_view output, const Transcript& expected) {
    // A wanted line of @ and a name stands for the pattern of that name. If there is no such
    // pattern the answer is null, and the line is compared as it stands.
    const auto pattern = [&](const std::string& line) -> const std::string* {
        if (!line.starts_with("@")) return nullptr;
        for (const auto& [name, text] : expected.patterns) {
            if (name == line.substr(1)) return &text;
        }
        return nullptr;
    };
    const std::vector<std::string> got = lines_of(output);
    // Runs to the length of the longer side, so that a missing line and one too many both fail.
    // The two ASSERTs leave the function there, as one of the indexes below would be past its end.
    for (std::size_t i = 0; i < std::max(got.size(), expected.lines.size()); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        ASSERT_LT(i, got.size()) << "the transcript ends early; expected: " << expected.lines[i];
        ASSERT_LT(i, expected.lines.size()) << "the transcript goes on: " << got[i];
        const std::string& want = expected.lines[i];
        if (const std::string* regex = pattern(want)) {
            // The expression has to match the whole line and not just a part of it.
            EXPECT_TRUE(std::regex_match(got[i], std::regex(*regex))) << got[i] << "\ndoes not match the pattern " << want;
        } else {
            EXPECT_EQ(got[i], want);
        }
    }
}

// Tells three outcomes apart: true when bytes were added, false when none came within the time,
// and an empty optional when the stream has ended or failed.
std::optional<bool> OutputReader::read_some(int timeout_milliseconds) {
    pollfd ready{descriptor_, POLLIN, 0};
    if (::poll(&ready, 1, timeout_milliseconds) < 0) return std::nullopt;
    // Readable bytes are looked for before a hang-up, because a writer that has ended may have
    // left output in the pipe.
    if ((ready.revents & POLLIN) == 0) {
        if ((ready.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return std::nullopt;
        return false;
    }
    char bytes[4096];
    const ssize_t count = ::read(descriptor_, bytes, sizeof bytes);
    // A count of 0 is the end of the stream, which poll can also report as readable.
    if (count <= 0) return std::nullopt;
    text_.append(bytes, static_cast<std::size_t>(count));
    return true;
}

// Looks from the end of the last find, so texts are met in the order they are waited for and the
// same output does not answer twice. A failed wait leaves that position where it was.
bool OutputReader::wait_for(std::string_view text) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (true) {
        // The unconsumed text is searched from its start in each round, so a text that came split
        // over two reads is still found.
        const std::size_t found = text_.find(text, consumed_);
        if (found != std::string::npos) {
            consumed_ = found + text.size();
            return true;
        }
        // This tests the optional and not the value in it: an empty one means the stream has
        // ended, while one that holds false means 200 quiet milliseconds, after which the wait
        // goes on.
        if (std::chrono::steady_clock::now() > give_up || !read_some(200)) return false;
    }
}

// Takes what is ready without waiting. Here a quiet stream ends the loop just as an ended one
// does.
void OutputReader::read_rest() {
    while (read_some(0).value_or(false)) {
    }
}

PipedHost::PipedHost(const SampleProject& project, const std::vector<std::string>& arguments)
    : error_file_(project.dir().file("piped.err")) {
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    // Close-on-exec keeps the test's ends of the pipes out of krvhost. If it held a copy of the
    // writing end of its own input, it would not meet the end of input when the test closes that
    // end. On a failure child_ stays empty, which send, end and the destructor check.
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    input_ = in[1];
    output_ = out[0];
    shown_ = OutputReader(output_);
    // A write to the input of a krvhost that has ended fails rather than
    // ending the test.
    ::signal(SIGPIPE, SIG_IGN);
    const HostEnvironment environment = project.environment();
    Command command(KRV_KRVHOST, arguments);
    const std::string& folder = project.working_folder();
    // The statuses are those of run_program, except that a folder that cannot be entered gives 125
    // here. Afterwards the parent closes its copies of the child's two ends; while out[1] stayed
    // open here, reading the output would not come to an end.
    child_.emplace([&] {
        if (!environment.apply()) return 124;
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) return 125;
        // dup2 clears the close-on-exec mark of the copies.
        if (::dup2(in[0], 0) < 0 || ::dup2(out[1], 1) < 0 || !redirect(error_file_, 2, O_WRONLY | O_CREAT | O_TRUNC)) {
            return 126;
        }
        // krvhost meets a broken pipe as a user's program does.
        ::signal(SIGPIPE, SIG_DFL);
        ::execv(KRV_KRVHOST, command.argv.data());
        return 127;
    });
    ::close(in[0]);
    ::close(out[1]);
}

// The child is killed before it is waited for, so a krvhost that is still busy or waiting for
// input does not hold up the test.
PipedHost::~PipedHost() {
    if (child_) {
        child_->kill();
        child_->wait();
    }
    close_input();
    close_output();
}

// A write may take part of the text, so the loop goes on with the rest, and it waits while the
// pipe is full. Once krvhost has ended the result is false, because the ignored SIGPIPE lets write
// return an error.
bool PipedHost::type(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(input_, text.data(), text.size());
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// This is how krvhost meets the end of its input. The -1 makes a second call, such as the
// destructor's, do nothing; otherwise it could close a descriptor that has since been given to
// another file.
void PipedHost::close_input() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
}

void PipedHost::close_output() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
}

void PipedHost::send(int signal) {
    if (child_) child_->send(signal);
}

// Gives an empty optional when no child was started or it has not ended within the limit. Nothing
// is read during the wait, so a krvhost with more to write than the pipe holds would be stuck
// until the limit; a test should first wait for the last text it expects.
std::optional<int> PipedHost::end(std::chrono::milliseconds limit) {
    if (!child_) return std::nullopt;
    const std::optional<int> status = child_->wait_for(limit);
    // What krvhost wrote just before its end is still in the pipe and is fetched here, unless the
    // output has been closed.
    if (status && output_ >= 0) shown_.read_rest();
    return status;
}

std::string PipedHost::err() const { return read_whole_file(error_file_); }

// The arguments name the project ABC, so the project passed in must have that code.
HostRun run_on_design(const SampleProject& project, const std::string& input) {
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    return project.run({"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"},
                       input);
}

// The same session as run_on_design but over pipes, with the output read as far as a given text.
// The status is -1 when krvhost does not end within two minutes, and the result is an untouched
// HostRun when it could not be started.
HostRun run_on_design_until(const SampleProject& project, const std::string& input, std::string_view last) {
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    PipedHost host(project, {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"});
    HostRun run;
    if (!host.started()) return run;
    host.type(input);
    host.close_input();
    // Reading up to the last text empties the pipe while krvhost is still writing, which the wait
    // in end does not do.
    EXPECT_TRUE(host.wait_for(last)) << host.out();
    run.status = host.end(std::chrono::seconds(120)).value_or(-1);
    run.out = host.out();
    run.err = host.err();
    run.log = read_whole_file(project.dir().file("muvo.log"));
    return run;
}

HostRun run_sample_library_macros(std::string_view switched_off) {
    SampleProject project;
    EXPECT_TRUE(project.built()) << project.build_errors();
    if (!switched_off.empty()) project.add_environment(std::string(switched_off), "OFF");
    const std::filesystem::path folder = project.run_in_folder("library");
    std::string session;
    for (const std::string_view macro : {KRV_REPORT_MACRO, KRV_VALUES_MACRO, KRV_GEOMETRY_MACRO, KRV_PROFILES_MACRO}) {
        const std::filesystem::path file(macro);
        std::filesystem::copy_file(file, folder / file.filename());
        // The bare file name is enough, because krvhost runs in the folder the macros are copied
        // to.
        session += "$M " + file.filename().string() + "\n";
    }
    // The same macros run twice in one session with a save in between, so the second round meets
    // what the first has saved.
    return run_on_design(project, session + "SAVEWORK\n" + session);
}

namespace {

// The length of a reading of the clock that starts the text: "[123msec]" or
// "(03 Jan 2027 : 14:05)"; 0 when it starts none. By hand, as a regular
// expression's search of a traced session's megabytes took most of the
// test that made it.
std::size_t clock_reading_at(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.starts_with('[')) {
        std::size_t end = 1;
        while (end < text.size() && digit(text[end])) ++end;
        // At least one digit is needed, so "[msec]" does not count. For "[123msec]" the digits end
        // at 4, and with the five characters behind them the length is 9.
        return end > 1 && text.substr(end).starts_with("msec]") ? end + 5 : 0;
    }
    // "(DD Mmm YYYY : HH:MM)", each character one of a kind.
    static constexpr std::string_view shape = "(00 Aaa 0000 : 00:00)";
    if (!text.starts_with('(') || text.size() < shape.size()) return 0;
    for (std::size_t i = 1; i < shape.size(); ++i) {
        const char c = text[i];
        // In the shape 0 stands for a digit, A for a capital and a for a small letter, and other
        // characters stand for themselves. The values are not checked, so "(99 Xyz 0000 : 99:99)"
        // counts as a reading too.
        const bool fits = shape[i] == '0'   ? digit(c)
                          : shape[i] == 'A' ? c >= 'A' && c <= 'Z'
                          : shape[i] == 'a' ? c >= 'a' && c <= 'z'
                                            : c == shape[i];
        if (!fits) return 0;
    }
    return shape.size();
}

}  // namespace

// Puts fixed words in place of the clock readings, so that outputs of different runs can be
// compared: "a [12msec] b" becomes "a [msec] b".
std::string without_clock_readings(const std::string& output) {
    std::string plain;
    plain.reserve(output.size());
    std::size_t copied = 0;
    for (std::size_t at = output.find_first_of("[(");; at = output.find_first_of("[(", at)) {
        if (at == std::string::npos) break;
        const std::size_t length = clock_reading_at(std::string_view(output).substr(at));
        if (length == 0) {
            // Moves on by one character and no further, as a reading may begin right behind a
            // bracket that is not part of one.
            ++at;
            continue;
        }
        // copied is the end of the last reading replaced, so the text between two readings is
        // taken over in one piece, including brackets that began none.
        plain.append(output, copied, at - copied);
        plain += output[at] == '[' ? "[msec]" : "(date : time)";
        at += length;
        copied = at;
    }
    plain.append(output, copied);
    return plain;
}

std::string typed_lines(const Exchange& exchange) {
    std::string lines;
    for (const auto& [line, answer] : exchange) lines += line + "\n";
    return lines;
}

// Returns the text between the typed line, shown behind its prompt "* ", and the next "* ". The
// position moves on to that next prompt, so a line typed twice gets its own answer each time. If
// the line is not found the position stays, and the text returned says so.
std::string answer_to(const HostRun& run, const std::string& line, std::size_t& from) {
    const std::string asked = "* " + line + "\n";
    const std::size_t at = run.out.find(asked, from);
    if (at == std::string::npos) return "<not asked>";
    const std::size_t start = at + asked.size();
    const std::size_t end = run.out.find("* ", start);
    // The last answer has no prompt after it and reaches to the end of the output.
    from = end == std::string::npos ? run.out.size() : end;
    return run.out.substr(start, from - start);
}

// One position is carried through the whole exchange, so its lines must stand in the order they
// were typed.
void expect_answers(const HostRun& run, const Exchange& exchange) {
    std::size_t from = 0;
    for (const auto& [line, expected] : exchange) EXPECT_EQ(answer_to(run, line, from), expected) << line << "\n" << run.out;
}

void ExchangeOnTheSample::expect_answers(const Exchange& exchange) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    // The namespace has to be written out: inside the class the plain name finds this member,
    // which hides the free function with two parameters.
    testing::expect_answers(run, exchange);
}

// Pairs of a text to find and its replacement, as SampleProject takes them for its edits. The
// spaces must agree with the sample's text, since an edit that finds nothing changes nothing and
// reports nothing.
const std::vector<std::pair<std::string, std::string>>& catalogue_written() {
    static const std::vector<std::pair<std::string, std::string>> edits{
        {"MODACC  TYNU 2  MACCV 1", "MODACC  TYNU 2  MACCV 3"},
        {"CMMO  TYNU 2  MODE \"R\"", "CMMO  TYNU 2  MODE \"Write\""},
    };
    return edits;
}

// Two edits turn the databases MODEL and ISO from update to multiwrite. The other two change CLAI
// and DBACC where ISTYP is 1 and 6, the same numbers that stand before update in the first two.
const std::vector<std::pair<std::string, std::string>>& multiwrite_model() {
    static const std::vector<std::pair<std::string, std::string>> edits{
        {"1    /*TEAM/MODEL    1 update", "1    /*TEAM/MODEL    1 multiwrite"},
        {"3    /*TEAM/ISO      6 update", "3    /*TEAM/ISO      6 multiwrite"},
        {"ISTYP 1  CRCY 2  CLAI 1  DBACC 0", "ISTYP 1  CRCY 2  CLAI 2  DBACC 1"},
        {"ISTYP 6  CRCY 2  CLAI 1  DBACC 0", "ISTYP 6  CRCY 2  CLAI 2  DBACC 1"},
    };
    return edits;
}

// Completes the expected answers that begin with "(" and have no newline at their end, adding the
// report of the input line and the line itself. An answer that ends with a newline is taken as
// written out in full and stays as it is.
Exchange with_line_reports(Exchange exchange) {
    for (std::size_t i = 0; i < exchange.size(); ++i) {
        auto& [line, answer] = exchange[i];
        if (answer.starts_with("(") && !answer.ends_with("\n")) {
            answer += "\n In line " + std::to_string(i + 4) + " of Command/Form Input\n" + line + "\n";
        }
    }
    return exchange;
}

// Takes the exchange by value, because the reports are written into it before it goes to the base
// class for the run and the comparison.
void ErrorsOnTheSample::expect_answers(Exchange exchange) {
    ExchangeOnTheSample::expect_answers(with_line_reports(std::move(exchange)));
}

}  // namespace krv::testing
