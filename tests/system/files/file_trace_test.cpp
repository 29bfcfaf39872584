// The trace lines of the file routines on the debug output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_layer_fixture.h"
#include "platform/os/environment.h"
#include "support/texts.h"
#include "system/files/debug_output.h"

namespace krv {
namespace {

using testing::FileLayerTest;
using testing::lines_of;

using FileTrace = FileLayerTest;

// The test turns tracing on for four routines, runs an open, two mode switches, a close and a
// failing open, then compares the log with the lines expected from them. The token isn't known in
// advance, so its number is put into the expected text at run time.
TEST_F(FileTrace, RoutinesAndLockStepsWriteTheirLines) {
    // The debug file's name has a field of 120 characters: relative to the
    // test's folder it fits wherever the folder lies.
    const testing::WorkingFolder here(dir.path());
    ASSERT_TRUE(os::set_environment("MNDEBUGF", "debug.log"));
    // The names are six letters each and run together without a separator. FHUNLK isn't among
    // them, yet its lines are expected below, so the FHLOCK entry covers unlocking as well.
    MNDSET("FHFINDFHSWITFHLOSEFHLOCK");
    int32_t debug_token = mn_debug_token();
    ASSERT_GT(debug_token, 0);

    std::string name = path("f");
    int32_t token = open(name, "NEW,LOCKED,WRITE", "ST");
    ASSERT_NE(token, 0);
    std::string t = std::to_string(token);
    EXPECT_TRUE(FHSWIT(token, "READ"));
    EXPECT_FALSE(FHSWIT(token, "MODIFY"));
    EXPECT_TRUE(FHLOSE(token, "KEEP"));
    EXPECT_EQ(open(path("absent"), "OLD", "ST"), 0);
    MNDSET("");
    os::unset_environment("MNDEBUGF");

    // Lines that name a long path continue on the next line.
    const std::string log = testing::unwrapped(testing::read_whole_file(path("debug.log")), kDebugLineLength);
    std::vector<std::string> lines = lines_of(log);
    // A switch gives up the old lock before it takes the new one. The refused switch to MODIFY has
    // already unlocked and takes no lock back, which is why no FHUNLK line stands between the two
    // FHLOSE lines.
    std::vector<std::string> expected = {
        "FHFIND Name " + name + "; Status NEW,LOCKED,WRITE; Type ST",
        "FHLOCK (LOCK R/W, SHAR W), Write, token " + t + ", Start 2147483636, Length 1",
        "FHFIND OK; Token is " + t,
        "FHSWIT Token " + t + " to READ",
        "FHUNLK (LOCK R/W, SHAR W), Write, token " + t + ", Start 2147483636, Length 1",
        "FHLOCK (LOCK R/W, SHAR W), Read, token " + t + ", Start 2147483636, Length 1",
        "FHSWIT OK",
        "FHSWIT Token " + t + " to MODIFY",
        "FHUNLK (LOCK R/W, SHAR W), Read, token " + t + ", Start 2147483636, Length 1",
        "FHSWIT Failed: AMI:Access mode illegal",
        "FHLOSE Token " + t + "; Status KEEP",
        "FHLOSE OK",
        "FHFIND Name " + path("absent") + "; Status OLD; Type ST",
        "FHFIND Failed: FNF:File not found",
    };
    // The comparison starts at the first FHFIND line for this name, so whatever was traced earlier
    // doesn't matter.
    auto first = std::find(lines.begin(), lines.end(), expected.front());
    ASSERT_NE(first, lines.end()) << log;
    std::vector<std::string> traced(first, std::min(first + static_cast<std::ptrdiff_t>(expected.size()), lines.end()));
    EXPECT_EQ(traced, expected);
}

}  // namespace
}  // namespace krv
