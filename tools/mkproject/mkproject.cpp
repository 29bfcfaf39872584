// mkproject: builds the database files of a sample project from its authored
// text.
//
//     mkproject [--empty-model] <data folder> <project folder>
//     mkproject --locations <data folder> <folder>
//
// With --locations the data folder's locations.txt (its format at its head)
// names the locations of a multi-location project, and each gets a project
// folder of its own inside <folder>.
// With --empty-model every design database, and the spooling and schematic
// databases that list or name design elements, holds its world alone.
// The data folder holds databases.txt (its format at its head) and the
// content files it names; the environment gives MUVOEXE (schema files,
// attlib.dat, message.dat) and MUVOWK (work files), and MKPROJECT_PASSWORD the
// password of the user /SYSTEM, of which only the one-way form is stored (a
// password is never taken from the command line). The answer is 0 with a
// one-line summary on the standard output, or 1 with the reasons on the
// standard error and no project folder made; 2 for a wrong command line.
#include <iostream>
#include <string_view>

#include "project_builder.h"

int main(int argc, char** argv) {
    mkproject::BuildOptions options;
    int first = 1;
    bool locations = false;
    if (argc == 4 && std::string_view(argv[1]) == "--empty-model") {
        options.empty_model = true;
        first = 2;
    } else if (argc == 4 && std::string_view(argv[1]) == "--locations") {
        locations = true;
        first = 2;
    }
    if (argc - first != 2) {
        std::cerr << "usage: mkproject [--empty-model] <data folder> <project folder>\n"
                     "       mkproject --locations <data folder> <folder>\n";
        return 2;
    }
    const mkproject::BuildResult result = locations ? mkproject::build_locations(argv[first], argv[first + 1], options)
                                                    : mkproject::build_project(argv[first], argv[first + 1], options);
    if (!result.built) {
        for (const std::string& error : result.errors) std::cerr << "mkproject: " << error << '\n';
        return 1;
    }
    std::cout << "mkproject: " << result.summary << '\n';
    return 0;
}
