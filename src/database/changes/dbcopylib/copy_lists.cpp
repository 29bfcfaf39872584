#include "database/changes/dbcopylib/copy_lists.h"

#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attribute_lists.h"

namespace krv {
namespace {

constexpr int32_t kMostAttributes = 1000;

void cut(std::vector<int32_t>& list, int32_t count) {
    list.resize(static_cast<std::size_t>(std::clamp(count, 0, kMostAttributes)));
}

}  // namespace

std::vector<int32_t> defined_attributes(int32_t type) {
    std::vector<int32_t> list(kMostAttributes);
    int32_t count = kMostAttributes;
    int32_t status = 0;
    QATTLD(type, list, count, status);
    cut(list, count);
    return list;
}

std::vector<int32_t> visible_attributes(int32_t type) {
    std::vector<int32_t> list(kMostAttributes);
    int32_t count = kMostAttributes;
    int32_t status = 0;
    QATTLS(type, false, list, count, status);
    cut(list, count);
    return list;
}

RuleList rule_list(int32_t& status) {
    RuleList rules{std::vector<int32_t>(kMostAttributes), std::vector<int32_t>(kMostAttributes)};
    int32_t count = kMostAttributes;
    QATTRU(true, rules.attributes, rules.on, count, status);
    cut(rules.attributes, count);
    cut(rules.on, count);
    return rules;
}

bool contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int32_t creation_type() {
    const int32_t word = current_type_word();
    return word != 0 ? word : current_element_type();
}

}  // namespace krv
