#pragma once
// The core system commands run through the real command path: the main
// grammar, the action gate and the actions bound to their graphs, with the
// shared records of the actions back at their start for every test. Files
// are named through the variable KRV_CORE_DIR, so that a name token stays
// short whatever the temporary directory's path.
#include <cstdint>
#include <string>
#include <string_view>

#include "command_trace.h"

namespace krv::testing {

class CoreCommands : public CommandTraceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the lines; the error lines raised.
    std::string errors_of(std::string_view text);
    // Runs the lines and expects no error.
    void run_clean(std::string_view text);
    // The lines written to the request channel since the last call, each
    // ended by "\n".
    std::string printed();
    // "/%KRV_CORE_DIR%/" and the name: a file of the test's directory.
    static std::string file_token(std::string_view name) { return "/%KRV_CORE_DIR%/" + std::string(name); }

    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
};

}  // namespace krv::testing
