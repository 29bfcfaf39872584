#pragma once
// What the implied-tube routines share: the roles of element types, the end
// data of branch members carried into the branch's frame, and the steps
// along a member list with their statuses. Implemented in tube_walk.cpp.
#include <array>
#include <cstdint>

#include "database/access/getattlib/getter_statuses.h"
#include "system/text/name_codes.h"

namespace krv::tube_walk {

struct TubeRoles {
    int32_t tube_like = name_code("TULIKE");
    std::array<int32_t, 2> arcs{name_code("ELBO"), name_code("BEND")};
    std::array<int32_t, 7> run_breaking{name_code("ELBO"), name_code("BEND"), name_code("TEE"), name_code("CROS"),
                                        name_code("OLET"), name_code("CAP"),  name_code("CLOS")};
    // The catalogue of an element's implied tube is found through its
    // specification reference, read in the tube's context.
    int32_t tube_catalogue = name_code("SPRE");
    // The spatial map's table, whose entry 2 is the tube box it files.
    int32_t spatial_map = name_code("SPAMAP");
    int32_t map_tube_key = 2;
    // Selectors.
    int32_t plain_length = name_code("ITLEN");
    int32_t qualified_length = name_code("ITLE");
    int32_t all_components = name_code("CLLE");
    int32_t tube_like_components = name_code("TUCL");
    int32_t run_length = name_code("MTLEN");
};
inline constexpr TubeRoles kTubeRoles{};

namespace statuses {
inline constexpr int32_t kNoData = 201;     // not accepted, or its data missing
inline constexpr int32_t kMemberData = 232; // a member's data missing in a branch total
}  // namespace statuses

// Statuses of the walks.
inline constexpr int32_t kWalkKernelError = 150;
inline constexpr int32_t kWalkNoReturn = 151;
inline constexpr int32_t kKernelEndOfList = 6;

struct End {
    std::array<float, 3> point{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
};

bool is_head_tail(int32_t type);
// A member of the flagged type whose presence flag is off (or unreadable).
bool switched_off();
// The current element's tube-like flag; an unreadable flag reads false.
bool tube_like(bool& readable);
// Arrive or leave data of the current component, in its own frame or
// carried into its owner's; false when it has none.
bool arrive(End& end, bool in_branch);
bool leave(End& end, bool in_branch);
// The head or tail of the current branch or hanger as stored.
bool head(End& end);
bool tail(End& end);
// The current member's centre-line length from its own arrive and leave data.
int32_t centre_line(float& length);

enum class Step { member, list_end, failed };
// Moves to the next or previous member (the kernel's directions); at the
// list end the branch stays current. A failure sets status 150 with the
// kernel's code as insert.
Step step(int32_t direction, int32_t& status);
// Back from a member to its branch; 151 when that fails.
bool back_to_branch(int32_t& status);

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b);

}  // namespace krv::tube_walk
