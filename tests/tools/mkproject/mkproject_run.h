#pragma once
// Runs the real mkproject in a child process with MUVOEXE (the build's
// installation folder of the sample) and MUVOWK (a folder of the caller's)
// set, unless the caller leaves one out, and MKPROJECT_PASSWORD only when
// given, and gives back its answer and what it wrote on its standard output
// and standard error.
#include <optional>
#include <string>

namespace mkproject::testing {

struct MkprojectRun {
    int status = -1;
    std::string output;
    std::string errors;
};

struct RunEnvironment {
    std::optional<std::string> muvoexe = std::string(KRV_SAMPLE_EXE_DIR);
    std::optional<std::string> muvowk;
    std::optional<std::string> password;  // MKPROJECT_PASSWORD
    bool empty_model = false;             // --empty-model
    bool locations = false;               // --locations
};

MkprojectRun run_mkproject(const std::string& data_folder, const std::string& project_folder,
                           const RunEnvironment& environment);

}  // namespace mkproject::testing
