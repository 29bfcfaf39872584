#pragma once
// The driver library loaded as the module loads it, with a host clock that a
// test can move on.
#include <string>

#include "platform/os/shared_library.h"
#include "platform/plurion/plzdri.h"

namespace plurion::testing {

struct TestClock {
    float seconds = 0;    // what every timer reads
    bool real = true;     // or the wall clock's seconds since the timer began
};

class DriverLibrary {
public:
    // Loads the library at the path; driver() is null with error() set on failure.
    explicit DriverLibrary(const std::string& path);
    plz_driver* driver() const { return driver_; }
    const std::string& error() const { return library_.error(); }
    TestClock clock;

private:
    os::SharedLibrary library_;
    plz_driver* driver_ = nullptr;
    plz_host host_{};
};

}  // namespace plurion::testing
