#pragma once
// Where the locations of a multi-location project are on this machine: each
// location element of the multi-location database names its project folder
// (LOCFLD) relative to the folder of the location that reads it, which is
// the folder holding the project's database area. The driver is told these
// folders, never a network address.
// Implemented in location_folders.cpp.
#include <string>
#include <vector>

namespace krv {

struct LocationFolder {
    std::string id;      // the three-character LOCID
    std::string folder;  // absolute, or empty when the element names none
    bool hub = false;
};

// Every location of "/*GL" in element order; empty in a single-location
// project or when the area variable of the project's databases is unset.
// The current element stays.
std::vector<LocationFolder> location_folders();

}  // namespace krv
