// The MDB benchmark's project data is built by the sample builder without an
// error: the benchmark is not part of the suite, so a change of the
// dictionary or of the data files' form that breaks its data shows here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "bench/database/project/mdb/mdb_bench_data.h"
#include "project_builder.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(MdbBenchData, TheSampleBuilderMakesItsProject) {
    krv::testing::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    write_mdb_bench_data(data.string(), 3);
    ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
    ::setenv("MUVOWK", dir.path().c_str(), 1);
    const mkproject::BuildResult built = mkproject::build_project(data.string(), dir.file("ABC"));
    EXPECT_TRUE(built.built);
    EXPECT_TRUE(built.errors.empty()) << ::testing::PrintToString(built.errors);
}

}  // namespace
