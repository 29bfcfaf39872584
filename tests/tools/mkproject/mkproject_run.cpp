/*
 * Starts the tool with a chosen environment and collects its answer. The argument list is made
 * before the child starts; the child then sets its variables, sends its two output streams to
 * files and becomes the tool. The files are read once the child has answered, and vanish with the
 * temporary folder on return.
 */
#include "mkproject_run.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mkproject::testing {
namespace {

bool set_or_unset(const char* name, const std::optional<std::string>& value) {
    return value ? ::setenv(name, value->c_str(), 1) == 0 : ::unsetenv(name) == 0;
}

bool redirect(const std::string& file, int stream) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    return descriptor >= 0 && ::dup2(descriptor, stream) >= 0;
}

}  // namespace

MkprojectRun run_mkproject(const std::string& data_folder, const std::string& project_folder,
                           const RunEnvironment& environment) {
    const krv::testing::TempDir streams;
    const std::string output_file = streams.file("output");
    const std::string errors_file = streams.file("errors");
    std::vector<std::string> arguments{KRV_MKPROJECT, data_folder, project_folder};
    if (environment.empty_model) arguments.insert(arguments.begin() + 1, "--empty-model");
    if (environment.locations) arguments.insert(arguments.begin() + 1, "--locations");
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, so they are taken after the last insert,
    // which could move them.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    MkprojectRun run;
    run.status = krv::testing::run_in_child([&] {
        // 125, 126 and 127 tell a child that failed before the tool ran from the tool's own
        // refusals, which answer 1.
        if (!set_or_unset("MUVOEXE", environment.muvoexe) || !set_or_unset("MUVOWK", environment.muvowk) ||
            !set_or_unset("MKPROJECT_PASSWORD", environment.password)) {
            return 125;
        }
        if (!redirect(output_file, 1) || !redirect(errors_file, 2)) return 126;
        ::execv(KRV_MKPROJECT, argv.data());
        return 127;
    });
    run.output = krv::testing::read_whole_file(output_file);
    run.errors = krv::testing::read_whole_file(errors_file);
    return run;
}

}  // namespace mkproject::testing
