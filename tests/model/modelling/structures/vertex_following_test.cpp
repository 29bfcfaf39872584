// Reconnection of linked panel vertices on ABC with the panels of
// data/links: a follower takes its leader's place in its own panel's frame,
// a leader moves its followers, and a panel reconnects every vertex below
// it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "links_fixture.h"
#include "model/modelling/structures/vertex_links.h"
#include "section_commands_fixture.h"

namespace krv::testing {
namespace {

int following_checks() {
    std::fputs("--- checks\n", stdout);
    int32_t status = 0;
    MKLINK(element("/PA2"), element("/PB1"), status);
    MKLINK(element("/PA3"), element("/PB4"), status);
    std::fputs(("linked " + std::to_string(status) + "\n").c_str(), stdout);
    // /PB stands 1000 east: /PB1 follows /PA2 to (1000 0 50) as (0 0 50).
    typed({"/PA2", "POS E 1000 N 0 U 50", "/PB1", "RECONNECT", "Q POS",
           // The leader moves every follower it has.
           "/PA3", "POS E 1000 N 1200 U 0", "RECONNECT", "Q POS OF /PB4",
           // Below a panel every vertex is reached.
           "/PA2", "POS E 1000 N 0 U 80", "/PA", "RECONNECT", "Q POS OF /PB1"});
    std::fputs("--- end\n", stdout);
    return 0;
}

TEST_F(LinksOnAbc, LinkedVerticesFollowTheirLeaders) {
    EXPECT_EQ(run_checks(following_checks),
              "--- checks\n"
              "linked 0\n"
              "> /PA2\n"
              "/PA2\n"
              "> POS E 1000 N 0 U 50\n"
              "> /PB1\n"
              "/PB1\n"
              "> RECONNECT\n"
              "> Q POS\n"
              "POS E 0mm N 0mm U 50mm\n"
              "> /PA3\n"
              "/PA3\n"
              "> POS E 1000 N 1200 U 0\n"
              "> RECONNECT\n"
              "> Q POS OF /PB4\n"
              "POS E 0mm N 1200mm U 0mm\n"
              "> /PA2\n"
              "/PA2\n"
              "> POS E 1000 N 0 U 80\n"
              "> /PA\n"
              "/PA\n"
              "> RECONNECT\n"
              "> Q POS OF /PB1\n"
              "POS E 0mm N 0mm U 80mm\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
