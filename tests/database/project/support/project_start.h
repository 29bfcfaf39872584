#pragma once
// The start-up that a module makes on a project already built: the project's
// folders in the environment, the kernel configured on a junk work file, the
// message file (and the attribute library where asked), the schemas, the
// administration databases opened as the project object opens them, and the
// session begun for a module. Failures come back as text so that a test can
// assert on them and a benchmark can give up quietly.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "database/project/files/db_db.h"

namespace krv::testing {

// Points ABC000 (and ABCMAC where a macro folder is given) at the built
// project ABC, MUVOEXE at the sample's installation folder, and makes ABC
// the current project.
void use_project(const std::string& project_folder, const std::string& macro_folder = {});

struct KernelSettings {
    // Resets the file tokens before the files are initialised.
    bool reset_file_tokens = true;
    bool attribute_library = false;
    int32_t incore_words = 256'000;
    int32_t max_databases = 10;
};

// The kernel of one test: started on a junk work file in the given folder,
// stopped by stop() or at destruction, each step undone only if it was made.
class ProjectKernel {
public:
    ProjectKernel() = default;
    ProjectKernel(const ProjectKernel&) = delete;
    ProjectKernel& operator=(const ProjectKernel&) = delete;
    ~ProjectKernel() { stop(); }

    // Empty when the kernel runs; otherwise what failed.
    std::string start(const std::filesystem::path& work_folder, const KernelSettings& settings = {});
    void stop();
    bool started() const { return started_; }

private:
    bool messages_open_ = false;
    bool attributes_open_ = false;
    int32_t junk_ = 0;
    bool started_ = false;
};

// The administration databases as the project object opens them: the system
// and comms databases for reading and, where asked, the miscellaneous one
// constructed. Empty when both opened; otherwise what failed.
std::string open_administration(std::unique_ptr<DB_DB>& system, std::unique_ptr<DB_DB>& comms,
                                 std::unique_ptr<DB_DB>* misc = nullptr);
void close_administration(std::unique_ptr<DB_DB>& system, std::unique_ptr<DB_DB>& comms,
                          std::unique_ptr<DB_DB>* misc = nullptr);

// A fresh session of that module: its values cleared, then SYSINE and SYSINI.
void begin_session(int32_t module);

}  // namespace krv::testing
