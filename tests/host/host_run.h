#pragma once
// A fresh sample project made by the real mkproject, and krvhost run on it
// as a user runs it: arguments, piped standard input, and the environment of
// the project and installation.
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace krv::testing {

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
    std::string log;  // the file MUVOLOG names
};

class SampleProject {
public:
    // Builds the project ABC in a fresh folder with the build's password.
    SampleProject();
    // ... with this password, from a copy of the sample's text in which each
    // first text of a pair is replaced by the second.
    explicit SampleProject(const std::string& password,
                           const std::vector<std::pair<std::string, std::string>>& edits = {});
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
    // a work folder of that name and the log file.
    std::vector<std::pair<std::string, std::string>> environment(const std::string& work_folder_name = "work") const;

    // An environment variable for the runs that follow, beside the ones above.
    void add_environment(const std::string& name, const std::string& value);

    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    bool built_ = false;
    std::string errors_;
    std::vector<std::pair<std::string, std::string>> added_;
};

}  // namespace krv::testing
