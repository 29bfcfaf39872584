#pragma once
// ABC with the panels and sections of data/links appended, opened as the
// host opens it; each check runs in a child with the structure plugs in
// place, as the module start leaves them.
#include <filesystem>

#include "appended_sample.h"
#include "project_commands_fixture.h"
#include "support/temp_dir.h"

namespace krv::testing {

class LinksOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        sample_data = append_to_sample(data_, KRV_SAMPLE_DATA_DIR,
                                       std::filesystem::path(KRV_MODELLING_DATA_DIR) / "links");
        ProjectCommands::SetUp();
    }

    // The check's output from its "--- checks" line on.
    std::string run_checks(int (*check)()) {
        const Outcome outcome = check_on_design(check);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        return checks_of(outcome.out);
    }

    TempDir data_;
};

}  // namespace krv::testing
