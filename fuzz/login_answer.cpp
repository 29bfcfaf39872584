// Answers to the login prompt, any bytes: split at the first "/" into a user
// name and a password that together give back the answer (the name's letters
// upper-cased), or refused with both parts empty.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/adminlib/administration_routines.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    std::string user;
    std::string password;
    if (!krv::split_login_answer(answer, user, password)) {
        require(user.empty() && password.empty(), "a refused answer gives nothing");
        return 0;
    }
    require(!user.empty() && !password.empty(), "both parts are given");
    require(user.find('/') == std::string::npos, "the name ends at the first slash");
    require(user.size() + 1 + password.size() == answer.size(), "nothing is lost");
    require(answer.substr(user.size() + 1) == password, "the password is kept as typed");
    for (const char c : user) require(c < 'a' || c > 'z', "the name is upper case");
    return 0;
}
