#pragma once
// What the comparison's actions share: the kernel's error word as the
// actions see it, the checks that refuse a command, the current element
// kept across a step, and the element-name token.
// Implemented in command_frame.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace krv::comparison_commands {

// The message modules the commands refuse with, and the room of their texts.
inline constexpr int32_t kComparisonModule = 77;
inline constexpr int32_t kKernelModule = 41;
inline constexpr std::size_t kTextCharacters = 120;
// (77, 10): no reference database of that name, or a kernel error pending.
inline constexpr int32_t kNoSuchReference = 10;

// The kernel's pending error (either word), 0 when none; left pending.
int32_t pending_kernel_error();
// The same, then cleared.
int32_t take_pending_error();

// The reference check: false, the command abandoned, when no reference
// database is selected (77, 201) or a kernel error is pending (77, 10);
// else the selected database.
bool reference_checked(int32_t& database);
// The enable check: false, the command abandoned, when the comparison is
// not enabled (77, 19).
bool comparison_enabled();
// Refuses when no reference database is selected (77, 201).
bool reference_selected();

// The element-name token as a counted text: count, then one character per
// word, "/" first.
std::vector<int32_t> counted_name_token();
// Its characters without the "/".
std::string name_without_slash();

// Keeps the kernel's current element across a step.
class KeptCurrent {
public:
    KeptCurrent();
    ~KeptCurrent();
    KeptCurrent(const KeptCurrent&) = delete;
    KeptCurrent& operator=(const KeptCurrent&) = delete;

private:
    int32_t number_ = 0;
    bool kept_ = false;
};

// Goes to the world of the selected reference database and resolves the
// counted name there; false, with the kernel error cleared, when either
// fails.
bool resolved_in_reference(const std::vector<int32_t>& counted, std::array<int32_t, 2>& element);

// The picture the comparison view gives the sheet of the counted name in
// the reference database; false, the command refused with (77, 160) and
// the name without its "/", when there is none.
bool sheet_picture(const std::vector<int32_t>& counted, int32_t& picture);

// The decimal digits of the current token's integer value.
std::string value_digits();

}  // namespace krv::comparison_commands
