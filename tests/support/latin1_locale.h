#pragma once
// A single-byte locale in which bytes such as 0xC4 are upper-case letters
// (ISO 8859-1), built into a temporary directory with localedef and current
// for LC_CTYPE while the object lives. Machines usually install only C and
// C.UTF-8, where no byte above 127 is a letter, so a host's setlocale call
// could not be imitated otherwise. active() is false when none can be built.
#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/os/environment.h"
#include "support/temp_dir.h"

namespace krv::testing {

class Latin1Locale {
public:
    Latin1Locale() {
        const std::string command =
            "localedef -c -i de_DE -f ISO-8859-1 '" + dir_.file("latin1") + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        os::set_environment("LOCPATH", dir_.path().string());
        active_ = std::setlocale(LC_CTYPE, "latin1") != nullptr;
    }
    ~Latin1Locale() {
        std::setlocale(LC_CTYPE, "C");
        os::unset_environment("LOCPATH");
    }
    Latin1Locale(const Latin1Locale&) = delete;
    Latin1Locale& operator=(const Latin1Locale&) = delete;

    bool active() const { return active_; }

private:
    TempDir dir_;
    bool active_ = false;
};

}  // namespace krv::testing
