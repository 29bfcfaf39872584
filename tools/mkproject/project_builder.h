#pragma once
// Builds the database files of a sample project from its authored text: reads
// the whole text first, then configures the kernel as the module's start-up
// does, makes each database through its database object (the administration
// kinds, or the object of its DB element), writes its elements in one session
// and saves it once. The files go into "<project folder>.partial", which is
// renamed into place only when everything succeeded and removed otherwise.
// Implemented in project_builder.cpp.
#include <string>
#include <vector>

namespace mkproject {

struct BuildResult {
    bool built = false;
    std::string summary;              // one line, when built
    std::vector<std::string> errors;  // the reasons, when not
};

// The data folder holds databases.txt and the content files it names. The
// environment gives MUVOEXE (schema files, attlib.dat, message.dat) and
// MUVOWK (the kernel's junk file), and MKPROJECT_PASSWORD, when set, the
// password whose one-way form goes into the PASS of /SYSTEM (an empty one is
// refused); the project's area variables are set to
// folders inside the project folder. An existing project folder, or a
// leftover "<project folder>.partial", is refused and left alone.
// With empty_model, every design database, and the spooling and schematic
// databases that list or name design elements, holds its world "/*" alone:
// its content file is not read.
struct BuildOptions {
    bool empty_model = false;
};
BuildResult build_project(const std::string& data_folder, const std::string& project_folder,
                          const BuildOptions& options = {});

// The multi-location form: the data folder's locations.txt names the
// locations, and each gets a project folder of its own, by the name it gives,
// inside folder (made when missing): the sample's databases with the
// multi-location database, a transaction database per location and the
// extracts listed. Both folders are made or neither.
BuildResult build_locations(const std::string& data_folder, const std::string& folder,
                            const BuildOptions& options = {});

}  // namespace mkproject
