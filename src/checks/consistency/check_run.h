#pragma once
// The DATACHECK command's action: the elements named, the variables that
// take the result, and the run over them.
// Implemented in check_run.cpp and run_variables.cpp.
#include <array>
#include <cstdint>
#include <vector>

#include "checks/consistency/error_list.h"

namespace krv {

inline constexpr int32_t kCheckRunElements = 11;

// What the action keeps between the steps of one command. A variable is
// named as the command scanner identifies it: kind (1 a plain name, 2 with
// an index), index, name length, then the name a character a word.
struct DataCheckRun {
    std::array<CheckReference, kCheckRunElements> elements{};
    int32_t count = 0;
    bool referenceVariable = false;
    bool codeVariable = false;
    std::vector<int32_t> references;
    std::vector<int32_t> codes;
    // The index typed after the variable's name, for the step that takes it.
    bool indexGiven = false;
    int32_t index = 0;
};

DataCheckRun& data_check_run();

// Steps 1 to 5 of the graph, and 6 for the index of the variable named
// next; any other step is taken as 1.
void DATAC(int32_t& step);

// The variable texts of an element: "=" and the two reference words, and
// its message numbers each followed by a blank.
std::vector<int32_t> reference_text(const CheckReference& reference);
std::vector<int32_t> code_text(std::span<const int32_t> codes);

// Raises (46, n) for an engine status of a variable, its name as insert 1;
// statuses without a message raise nothing.
void variable_error(std::span<const int32_t> variable, int32_t status);

}  // namespace krv
