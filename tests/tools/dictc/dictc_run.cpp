/*
 * Carries the child's diagnostics back to the caller through a file in a temporary folder: the
 * child points descriptor 2 at it before it executes the compiler, and the parent reads it after
 * run_in_child returns.
 */
#include "dictc_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {

DictcRun run_dictc(const std::vector<std::string>& arguments) {
    const TempDir errors_folder;
    const std::string errors_file = errors_folder.file("errors");
    std::vector<char*> argv;
    std::string program = KRV_DICTC;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    // argv holds raw pointers into program and copies, so neither may be resized or changed before
    // execv has used them.
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    DictcRun run;
    run.status = run_in_child([&] {
        const int errors = ::open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 126 means the redirection failed, 127 that execv did.
        if (errors < 0 || ::dup2(errors, 2) < 0) return 126;
        ::execv(KRV_DICTC, argv.data());
        return 127;
    });
    run.errors = read_whole_file(errors_file);
    return run;
}

std::vector<std::string> dictionary_sources() {
    std::vector<std::string> sources;
    for (const auto& entry : std::filesystem::directory_iterator(KRV_DICTIONARY_DIR)) {
        const std::string path = entry.path().string();
        if (entry.path().extension() == ".txt" && entry.path().filename() != "CMakeLists.txt") sources.push_back(path);
    }
    std::sort(sources.begin(), sources.end());
    return sources;
}

}  // namespace krv::testing
