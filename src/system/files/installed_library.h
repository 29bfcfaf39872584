#pragma once
// A library the module loads while it runs, by its file name: the file in
// the installation folder MUVOEXE when it is there, else the plain name for
// the loader's own search (which never looks in the working folder by
// itself). Implemented in installed_library.cpp.
#include <string>
#include <string_view>

namespace krv {

std::string installed_library(std::string_view file);

}  // namespace krv
