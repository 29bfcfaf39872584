#pragma once
// Runs the real compiler in a child process, with what it writes on standard
// error, and lists the dictionary sources of the build in the order the build
// gives them.
#include <string>
#include <vector>

namespace krv::testing {

struct DictcRun {
    int status = -1;
    std::string errors;
};

DictcRun run_dictc(const std::vector<std::string>& arguments);

// data/dictionary's sources, sorted by path.
std::vector<std::string> dictionary_sources();

}  // namespace krv::testing
