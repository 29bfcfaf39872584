#include "host_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "support/child_process.h"

namespace krv::testing {
namespace {

bool redirect(const std::string& file, int stream, int flags) {
    const int descriptor = ::open(file.c_str(), flags, 0600);
    return descriptor >= 0 && ::dup2(descriptor, stream) >= 0;
}

// Runs the program with the arguments, its streams on the files; the
// environment is set in the child alone.
int run_program(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::pair<std::string, std::string>>& environment, const std::string& in,
                const std::string& out, const std::string& err) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return run_in_child([&] {
        for (const auto& [name, value] : environment) {
            if (::setenv(name.c_str(), value.c_str(), 1) != 0) return 124;
        }
        if (!redirect(in, 0, O_RDONLY) || !redirect(out, 1, O_WRONLY | O_CREAT | O_TRUNC) ||
            !redirect(err, 2, O_WRONLY | O_CREAT | O_TRUNC)) {
            return 126;
        }
        ::execv(program.c_str(), argv.data());
        return 127;
    });
}

}  // namespace

std::string SampleProject::password() {
    std::string text = read_whole_file(KRV_SAMPLE_PASSWORD_FILE);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

SampleProject::SampleProject() : SampleProject(password()) {}

SampleProject::SampleProject(const std::string& password,
                             const std::vector<std::pair<std::string, std::string>>& edits) {
    std::filesystem::create_directories(dir_.path() / "mkwork");
    std::string source = KRV_SAMPLE_DATA_DIR;
    if (!edits.empty()) {
        source = dir_.file("source");
        std::filesystem::copy(KRV_SAMPLE_DATA_DIR, source);
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            std::string text = read_whole_file(entry.path());
            for (const auto& [from, to] : edits) {
                for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
                    text.replace(at, from.size(), to);
                }
            }
            write_whole_file(entry.path(), text);
        }
    }
    const std::string out = dir_.file("mkproject.out");
    const std::string err = dir_.file("mkproject.err");
    write_whole_file(dir_.file("empty"), "");
    const int status = run_program(KRV_MKPROJECT, {source, dir_.file("ABC")},
                                   {{"MUVOEXE", KRV_SAMPLE_EXE_DIR},
                                    {"MUVOWK", dir_.file("mkwork")},
                                    {"MKPROJECT_PASSWORD", password}},
                                   dir_.file("empty"), out, err);
    built_ = status == 0;
    errors_ = read_whole_file(err);
}

void SampleProject::add_environment(const std::string& name, const std::string& value) {
    added_.emplace_back(name, value);
}

std::string SampleProject::file_with(const std::string& name, const std::string& text) const {
    const std::string path = dir_.file(name);
    write_whole_file(path, text);
    ::chmod(path.c_str(), 0600);
    return path;
}

std::vector<std::pair<std::string, std::string>> SampleProject::environment(const std::string& work_folder_name) const {
    const std::filesystem::path work = dir_.path() / work_folder_name;
    std::filesystem::create_directories(work);
    std::vector<std::pair<std::string, std::string>> variables{{"MUVOEXE", KRV_SAMPLE_EXE_DIR},
                                                               {"MUVOWK", work.string()},
                                                               {"MUVOLOG", dir_.file("muvo.log")},
                                                               {"ABC000", dir_.file("ABC") + "/abc000"},
                                                               {"ABCMAC", dir_.file("ABC") + "/abcmac"},
                                                               {"SYUNIQ", "krvhost-test"}};
    variables.insert(variables.end(), added_.begin(), added_.end());
    return variables;
}

HostRun SampleProject::run(const std::vector<std::string>& arguments, const std::string& input,
                           const std::string& work_folder_name) const {
    const std::string in = file_with("host.in", input);
    HostRun run;
    run.status = run_program(KRV_KRVHOST, arguments, environment(work_folder_name), in, dir_.file("host.out"),
                             dir_.file("host.err"));
    run.out = read_whole_file(dir_.file("host.out"));
    run.err = read_whole_file(dir_.file("host.err"));
    run.log = read_whole_file(dir_.file("muvo.log"));
    return run;
}

}  // namespace krv::testing
