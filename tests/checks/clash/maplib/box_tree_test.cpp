// The tree of boxes against a plain loop over the same boxes: every box that
// meets a question is found once, whatever the boxes' sizes and places, the
// question's shape (an empty one included) and the number of boxes.
#include "checks/clash/maplib/box_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace krv {
namespace {

using TreeBox = BoxTree::Box;

TreeBox box_at(std::mt19937& random, int32_t spread, int32_t size) {
    std::uniform_int_distribution<int32_t> place(-spread, spread);
    std::uniform_int_distribution<int32_t> extent(0, size);
    const int32_t x = place(random);
    const int32_t y = place(random);
    const int32_t z = place(random) / 50;
    return {x, y, z, x + extent(random), y + extent(random), z + extent(random)};
}

TEST(BoxTree, FindsEveryBoxThatMeetsTheQuestionOnce) {
    std::mt19937 random(20270102);
    for (const int count : {0, 1, 16, 17, 300, 5000}) {
        std::vector<std::pair<TreeBox, int32_t>> boxes;
        for (int n = 0; n < count; ++n) {
            // Mostly small boxes, some long ones, a few that span the lot, and
            // boxes that share their minimum on Z.
            const int32_t size = n % 50 == 0 ? 2000000 : n % 7 == 0 ? 60000 : 600;
            TreeBox box = box_at(random, 1000000, size);
            if (n % 3 == 0) {
                box[2] = -500;
                box[5] = 500;
            }
            boxes.push_back({box, n});
        }
        BoxTree tree;
        tree.build(boxes);
        EXPECT_EQ(tree.empty(), count == 0);
        for (int q = 0; q < 200; ++q) {
            TreeBox asked = box_at(random, 1000000, q % 4 == 0 ? 100000 : 2000);
            // A question narrower than nothing meets no box.
            if (q % 10 == 0) std::swap(asked[0], asked[3]);
            std::vector<int32_t> expected;
            for (const auto& [box, number] : boxes) {
                if (BoxTree::meets(box, asked)) expected.push_back(number);
            }
            std::vector<int32_t> found;
            tree.meeting(asked, [&found](int32_t number) { found.push_back(number); });
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, expected) << count << " boxes, question " << q;
        }
    }
}

TEST(BoxTree, FacesThatTouchMeet) {
    BoxTree tree;
    tree.build({{{0, 0, 0, 10, 10, 10}, 1}, {{11, 0, 0, 20, 10, 10}, 2}});
    std::vector<int32_t> found;
    tree.meeting({10, 10, 10, 10, 10, 10}, [&found](int32_t number) { found.push_back(number); });
    EXPECT_EQ(found, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace krv
