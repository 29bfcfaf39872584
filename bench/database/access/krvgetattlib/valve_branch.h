#pragma once
// The branch the implied-tube and connected-element benchmarks walk: 1,000
// DN50 valves in line along +X with 300 mm tubes between them, at the head
// and at the tail, generated under /P1 of the sample project ABC, which is
// built once for the benchmark process. The tube after each valve is read
// once through the getters.
#include <string_view>

#include "bench/database/access/krvgetattlib/valve_branch_generation.h"
#include "bench/module/sample_session.h"

namespace krv::bench::valve_branch {

// The branch, made on the first call; the session's folder takes the prefix.
inline Branch& branch(const char* folder_prefix, std::string_view password) {
    static Branch made = [&] {
        Branch b;
        static krv::bench::SampleSession session(folder_prefix, password, false);
        b.ready = session.ready && generate(b);
        return b;
    }();
    return made;
}

}  // namespace krv::bench::valve_branch
