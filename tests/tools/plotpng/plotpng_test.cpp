#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "ui/gadgets/plplot/plot_writer.h"

namespace krv::testing {
namespace {

struct PlotpngRun {
    int status = 0;
    std::string errors;
};

PlotpngRun plotpng(const TempDir& folder, std::vector<std::string> arguments) {
    const std::string errors_file = folder.file("errors");
    std::string program = KRV_PLOTPNG;
    std::vector<char*> argv{program.data()};
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    PlotpngRun run;
    run.status = run_in_child([&] {
        const int errors = ::open(errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errors < 0 || ::dup2(errors, 2) < 0) return 126;
        ::execv(KRV_PLOTPNG, argv.data());
        return 127;
    });
    run.errors = read_whole_file(errors_file);
    return run;
}

TEST(Plotpng, APlotIsDrawnIntoAViewAndWrittenAsPng) {
    const TempDir folder;
    PlotWriter plot;
    plot.header(1000, 2000).move(0, 0).draw(2000, 0).end();
    write_whole_file(folder.file("line.plt"), plot.bytes());
    const PlotpngRun run = plotpng(folder, {folder.file("line.plt"), "400x300", folder.file("line.png")});
    ASSERT_EQ(run.status, 0) << run.errors;
    gdi::Raster image;
    ASSERT_TRUE(kandor::kandor_read_png(folder.file("line.png"), image));
    ASSERT_EQ(image.width, 400);
    ASSERT_EQ(image.height, 300);
    for (int32_t x = 0; x < 400; ++x) EXPECT_EQ(image.pixel(x, 249), x <= 398 ? 0xFFFFFFu : 0u) << x;
    EXPECT_EQ(image.pixel(200, 248), 0u);
    EXPECT_EQ(image.pixel(200, 250), 0u);
}

TEST(Plotpng, RefusedPlotsAndArgumentsAnswerOne) {
    const TempDir folder;
    PlotWriter no_header;
    no_header.move(0, 0).draw(10, 0).end();
    write_whole_file(folder.file("bad.plt"), no_header.bytes());
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases{
        {{folder.file("bad.plt"), "400x300", folder.file("bad.png")}, "status -997"},
        {{folder.file("missing.plt"), "400x300", folder.file("m.png")}, "cannot be read"},
        {{folder.file("bad.plt"), "400-300", folder.file("x.png")}, "usage"},
        {{folder.file("bad.plt"), "0x300", folder.file("x.png")}, "usage"},
    };
    for (const Case& c : cases) {
        const PlotpngRun run = plotpng(folder, c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments[1];
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
    gdi::Raster image;
    EXPECT_FALSE(kandor::kandor_read_png(folder.file("bad.png"), image));
}

}  // namespace
}  // namespace krv::testing
