#pragma once
// A depth-first, pre-order walk of the item tree below a root, one item per
// step. The iterator holds its root by id and each level by index, and checks
// both against the registry and the current member counts at every use: when
// the tree changed under it so that its path no longer exists, it becomes
// invalid (state -20) instead of reading items that are gone.
#include <cstdint>
#include <vector>

#include "geometry/modeller/gm_user_object.h"
#include "geometry/values/d3_transform.h"

class GM_Item;

struct GM_IteratorLevel {
    uint32_t count;
    uint32_t index;
};

class GM_Iterator final : public GM_UserObject {
public:
    static constexpr int32_t kPastTheEnd = -20;

    explicit GM_Iterator(GM_Item& root);
    ~GM_Iterator() override;

    // The state and validity with the path checked first; callers holding an
    // iterator ask these rather than the unchecked forms of every object.
    int32_t state();
    bool isValid();

    // True while it stands on an item.
    bool next();
    // None when the iterator is not valid.
    GM_Item* currentItem();
    int32_t level();
    void noDescend() { noDescend_ = true; }
    void reset();
    // False for an item subtracted an odd number of times.
    bool sense();
    // The current item's placement relative to the root.
    D3_Transform relativeTransform();

    int32_t typeCode() const override { return 49; }
    bool isOfType(int32_t code) const override { return code == 49 || GM_UserObject::isOfType(code); }
    std::string_view shortName() const override { return "itr"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    // Also checks that the path still exists.
    void validate() override;

    // The library-wide number of iterators.
    static int32_t count();

private:
    GM_Item* root() const;
    // The item the path leads to, or none when the path is broken.
    GM_Item* walk() const;
    void checkPath();

    int32_t rootId_;
    std::vector<GM_IteratorLevel> path_;
    bool noDescend_ = false;
};
