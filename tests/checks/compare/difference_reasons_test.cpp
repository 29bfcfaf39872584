// The texts of difference reports: an object's heading, its attribute lines
// with their unedited names and values and exclusions, the reporting level,
// and the label and count lines of a chunk.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/difference_reasons.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using object_kind::kConnector;
using object_kind::kItem;
using object_kind::kLink;

// One attribute for object() to set. The same key may occur in several name sets with different
// meanings, so the set is part of each entry. The views own no text; the tests fill them from
// literals.
struct ReasonAttribute {
    int32_t name_set;
    std::string_view key;
    std::string_view value;
};

// Gives each test its own graph and report, built on routines started in the shared area. Tests
// build objects with object(), let the CD routines write to the report and read the text back with
// entry_lines() or own_lines().
class DifferenceReasons : public ::testing::Test {
protected:
    void SetUp() override {
        ALINIT(CMSPAR());
        register_comparison_name_sets();
        GHINIT(CMSPAR());
        CAINIT(CMSPAR());
        int32_t status = -1;
        MGINIT(CMSPAR(), status);
        MUINIT(CMSPAR(), status);
        CCINIT(status);
        // Paired with CCRSTX in TearDown; a test that adds an exclusion does so between the two.
        CCSTEX(status);
        // The level lives in shared settings, not in the fixture, and a test may lower it. It is
        // therefore set here and put back in TearDown.
        MGWORK().reporting = reporting_level::kLongErrors;
        GHMEMO(graph_, status);
        ASSERT_EQ(status, 0);
        CRCREA(report_, status);
    }
    void TearDown() override {
        int32_t status = 0;
        CRFREE(report_, status);
        GHFREE(graph_, status);
        CCRSTX(status);
        MGWORK().reporting = reporting_level::kLongErrors;
    }
    // Builds the object's attributes in a temporary list, hands them over with GHSATL and only
    // then frees the list. An empty label sets none, which makes the heading fall back on the
    // database reference.
    int32_t object(int32_t kind, std::string_view label, const std::vector<ReasonAttribute>& attributes) const {
        int32_t o = 0;
        int32_t status = -1;
        GHADOB(graph_, kind, o, status);
        int32_t list = 0;
        ALCREA(list, status);
        if (!label.empty()) ALSETL(list, label, status);
        // Every object gets the same reference, which an unlabelled one shows as "=8193/24".
        ALSETI(list, kInternalSet, "MORB", 8193, status);
        ALSETI(list, kInternalSet, "CON", 24, status);
        for (const ReasonAttribute& a : attributes) ALSETA(list, a.name_set, a.key, a.value, 1, status);
        GHSATL(o, list, status);
        ALFREE(list, status);
        return o;
    }
    // The lines of the side's last entry.
    std::vector<std::string> entry_lines(std::string_view side) const {
        int32_t n = 0;
        int32_t entry = 0;
        int32_t status = -1;
        // Entries count from 1 on each side, so the number of entries is also the index of the
        // last.
        CRNENT(report_, side, n, status);
        CRNTHE(report_, side, n, entry, status);
        std::vector<std::string> lines;
        for (int32_t j = 1; j <= HQLNSA(entry); ++j) {
            std::string text(600, ' ');
            int32_t length = 0;
            HGETS1(entry, j, text, length);
            // Cutting at the returned length drops the buffer's padding but keeps blanks that
            // belong to the line, such as the one after "80MM)".
            lines.push_back(text.substr(0, static_cast<std::size_t>(length)));
        }
        return lines;
    }
    // Reads the lines held by the report itself, where the label and count lines go, not those in
    // a side's entry.
    std::vector<std::string> own_lines() const {
        std::vector<std::string> lines;
        for (int32_t j = 1; j <= HQLNSA(report_); ++j) {
            std::string text(600, ' ');
            int32_t length = 0;
            HGETS1(report_, j, text, length);
            lines.push_back(text.substr(0, static_cast<std::size_t>(length)));
        }
        return lines;
    }

    int32_t graph_ = 0;
    int32_t report_ = 0;
};

TEST_F(DifferenceReasons, AnObjectIsNamedWithItsAttributesTheirOriginsAndItsExports) {
    int32_t status = -1;
    CCADEX("SPEC", status);
    // SIZE is traced through three sets: its value 80 is compared, the name map leads from SIZE to
    // BORE, and the unedited set gives BORE as 80MM. SPEC has no such mapping, so its line shows
    // no origin, only the exclusion added above.
    const int32_t item = object(kItem, "", {{kComparisonSet, "SIZE", "80"},
                                           {kComparisonSet, "SPEC", "/A1"},
                                           {kNameMapSet, "SIZE", "BORE"},
                                           {kUneditedSet, "BORE", "80MM"},
                                           {kExportSystemSet, "TOPO", "JUNCTION"}});
    CDREAS(item, report_, "REF", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(entry_lines("REF"),
              (std::vector<std::string>{"item with db. ref. =8193/24", "Attribute           Value",
                                        "SIZE                80 (from att BORE, value 80MM) ",
                                        "SPEC                /A1 {excluded}", "Export attribute TOPO JUNCTION"}));
    const int32_t link = object(kLink, "/L1", {{kComparisonSet, "LINE", "/P1"}});
    // At this level the heading stands alone: the link's LINE attribute is not listed.
    MGWORK().reporting = reporting_level::kShortErrors;
    CDREAS(link, report_, "TARGET", status);
    EXPECT_EQ(entry_lines("TARGET"), (std::vector<std::string>{"link named /L1"}));
    for (int32_t o : {item, link}) {
        int32_t handle = o;
        GHOBFR(handle, status);
    }
}

TEST_F(DifferenceReasons, ChunkLinesCountItemsAndLinksAndCutLongLabels) {
    // The label has 41 characters; the report keeps the first 32, the slash and 31 X, after "
    // ...".
    const std::string long_label = "/" + std::string(40, 'X');
    const int32_t a = object(kItem, long_label, {});
    const int32_t c = object(kConnector, "", {});
    const int32_t l = object(kLink, "", {});
    int32_t status = -1;
    // The connector joins item and link but is not counted itself: three objects give "1 item and
    // 1 piping connection".
    GHGLUE(a, c, status);
    GHGLUE(c, l, status);
    GHFINI(graph_, status);
    CDLABL(graph_, report_, status);
    CDCNTS("with ", graph_, report_, status);
    EXPECT_EQ(own_lines(), (std::vector<std::string>{" ..." + long_label.substr(0, 32), "with 1 item and 1 piping connection"}));
    // These two are glued to nothing and still raise both counts to 2, which also brings the
    // plural forms.
    const int32_t b = object(kItem, "B", {});
    const int32_t l2 = object(kLink, "", {});
    static_cast<void>(b);
    static_cast<void>(l2);
    CDCNTS("with ", graph_, report_, status);
    // The report still holds the earlier label and count lines, so only the last one is compared.
    EXPECT_EQ(own_lines().back(), "with 2 items and 2 piping connections");
}

}  // namespace
}  // namespace krv::testing
