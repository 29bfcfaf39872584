// The router's choice from the specification on the sample's /P2/B1: two
// elbows alike share one selection within a run, a new run selects afresh,
// a derived bore comes from the neighbour or the branch, and a full cache
// still chooses.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "parameter_notes.h"
#include "piping/router/router/specification_choice.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

std::string chosen_of(std::string_view component, int32_t attribute = name_code("SPRE")) {
    DGOTO(sample_element(component));
    std::array<int32_t, 2> reference{};
    DGETF(attribute, reference);
    db_clear_error();
    std::array<char, 60> text{};
    int32_t length = 0;
    UTNAME(reference, text, length);
    db_clear_error();
    return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

void choose(std::string_view component, float bore, bool direction = true) {
    int32_t status = 0;
    ROMSEL(sample_element(component), name_code("SPRE"), bore, direction, status);
    check_output_line(std::string(component) + " status " + std::to_string(status) + " bore " +
                      std::to_string(static_cast<int>(bore)) + " " + chosen_of(component) + " selections " +
                      std::to_string(choice_cache().selections) + " cached " +
                      std::to_string(choice_cache().entries.size()));
}

int choice_checks() {
    check_output_line("--- checks");
    ROMSLI();
    choose("/P2-E1", 50.0F);
    choose("/P2-E2", 50.0F);
    ROMSLI();
    choose("/P2-E2", 50.0F);
    // The first member has no component before it: the branch's head bore.
    ROMSLI();
    choose("/P2-E1", -1.0F);
    // The last elbow, with nothing after it, takes the branch's tail bore:
    // the same choice as the first's, from the cache.
    choose("/P2-E2", -1.0F, false);
    ROMSLI();
    for (int i = 0; i < 100; ++i) {
        ChoiceCacheEntry filler;
        filler.bore = static_cast<float>(1000 + i);
        choice_cache().entries.push_back(filler);
    }
    choose("/P2-E1", 50.0F);
    choose("/P2-E1", 50.0F);
    check_output_line("--- end");
    return 0;
}

class SpecificationChoiceOnAbc : public ProjectCommands {};

TEST_F(SpecificationChoiceOnAbc, AChoiceMadeOnceInARunIsAnsweredFromTheCache) {
    const Outcome outcome = check_on_design(choice_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The sample's flanges have no catalogue parameters for their p-points:
    // the default answers of a selection say so; an answer from the cache
    // reads none.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2-E1 status 0 bore 50 /A1-ELBO-50-LR selections 1 cached 1\n"
              "/P2-E2 status 0 bore 50 /A1-ELBO-50-LR selections 1 cached 1\n"
              "PARAM 1 is missing for FLAN /P2-FL2 in catalogue element PTAX =8194/50\n"
              "/P2-E2 status 0 bore 50 /A1-ELBO-50-LR selections 2 cached 1\n"
              "/P2-E1 status 0 bore 50 /A1-ELBO-50-LR selections 3 cached 1\n"
              "/P2-E2 status 0 bore 50 /A1-ELBO-50-LR selections 3 cached 1\n"
              "/P2-E1 status 0 bore 50 /A1-ELBO-50-LR selections 4 cached 100\n"
              "/P2-E1 status 0 bore 50 /A1-ELBO-50-LR selections 5 cached 100\n"
              "--- end\n");
}

// Tube choices answer the type as a tube: an elbow's leave tube by the
// elbow's bore, with no word of its angle, and the head tube of a branch
// that names none by the branch's head bore.
int tube_choice_checks() {
    check_output_line("--- checks");
    ROMSLI();
    struct Choice {
        std::string_view element;
        std::string_view name;
        int32_t attribute;
        float bore;
    };
    // The sample's elbows give no catalogue parameters for their leave
    // bore, so the elbow's choice is given its bore.
    for (const Choice& choice : {Choice{"/P100/EL1", "LSTU", name_code("LSTU"), 100.0F},
                                 Choice{"/AR/B3", "HSTU", name_code("HSTU"), -1.0F}}) {
        // Nothing chosen before: the choice is seen to fill it.
        DGOTO(sample_element(choice.element));
        DPUTF(choice.attribute, std::array<int32_t, 2>{});
        db_clear_error();
        int32_t status = 0;
        float bore = choice.bore;
        ROMSEL(sample_element(choice.element), choice.attribute, bore, true, status);
        check_output_line(std::string(choice.element) + " " + std::string(choice.name) + " status " +
                          std::to_string(status) + " bore " + std::to_string(static_cast<int>(bore)) + " " +
                          chosen_of(choice.element, choice.attribute));
    }
    check_output_line("--- end");
    return 0;
}

TEST_F(SpecificationChoiceOnAbc, TubeChoicesFindTheTubeOfTheBore) {
    const Outcome outcome = check_on_design(tube_choice_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "/P100/EL1 LSTU status 0 bore 100 /A1-TUBE-100\n"
              "/AR/B3 HSTU status 0 bore 100 /A1-TUBE-100\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
