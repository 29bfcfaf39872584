#pragma once
// The element fixture's tree (current_element/element_files.h) in an update
// database opened for writing, over this folder's schema, with the helpers
// the attribute tests share: values read and written as vectors, texts
// packed four characters a word, and the current element's da list.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/current_element/element_files.h"
#include "database/kernel/pages/page_frames.h"

namespace krv::testing {

// A user-defined attribute name (above the six-letter codes).
inline constexpr int32_t kUda1 = 400000001;
inline constexpr int32_t kUda2 = 400000002;

// The letters of a name code.
inline std::string name_text(int32_t name) {
    DbNameText text;
    return db1_dehash(name, text);
}

inline std::vector<int32_t> text_words(std::string_view text) {
    std::vector<int32_t> words((text.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(text[i]));
        words[i / 4] = static_cast<int32_t>(static_cast<uint32_t>(words[i / 4]) | (byte << (24 - 8 * (i % 4))));
    }
    return words;
}

// A value as read: the words given back and the count.
struct Read {
    std::vector<int32_t> words;
    int32_t count = -1;
    bool operator==(const Read&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Read& read) {
    out << "count " << read.count << " words";
    for (const int32_t word : read.words) out << ' ' << word;
    return out;
}

class AttributeFiles : public ElementFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_database(kDbAccessUpdate);
        ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error() << " " << db_error_detail();
    }

    static void go(const Ref& reference) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, kDb4GoTo)) << db_last_error() << " " << db_error_detail();
    }

    // The value, with size words offered; the words given are those the count
    // stands for, as far as the read filled them.
    static Read get(std::string_view name, int32_t type, int32_t size = 64) {
        return get(pack_name(name), type, size);
    }
    static Read get(int32_t name, int32_t type, int32_t size = 64) {
        std::vector<int32_t> values(static_cast<std::size_t>(std::max(size, 0)), 12345);
        Read read;
        if (!db4_get_ce_att(name, type, size, values, read.count)) return {{}, -take_error()};
        const int32_t words = read.count == 0 ? 0 : db4_words_for_values(type, read.count);
        read.words.assign(values.begin(), values.begin() + std::min<std::size_t>(values.size(), words));
        return read;
    }
    // True, or false with the error code taken into code.
    static bool set(int32_t name, int32_t type, const std::vector<int32_t>& values, int32_t count, int32_t& code) {
        const bool ok = db4_set_ce_att(name, type, values, count);
        code = ok ? 0 : take_error();
        return ok;
    }
    static void set_ok(std::string_view name, int32_t type, const std::vector<int32_t>& values, int32_t count) {
        set_ok(pack_name(name), type, values, count);
    }
    static void set_ok(int32_t name, int32_t type, const std::vector<int32_t>& values, int32_t count) {
        ASSERT_TRUE(db4_set_ce_att(name, type, values, count)) << db_last_error() << " " << db_error_detail();
    }
    static void set_text(std::string_view name, std::string_view text) {
        set_ok(name, kDbTypeText, text_words(text), static_cast<int32_t>(text.size()));
    }

    static Db4StackEntry& top() { return db4_stacks().current->top_entry(); }
    // The current element's da list words, empty when it has none in core.
    static std::vector<int32_t> da_words() {
        EXPECT_TRUE(db4_get_ce_da_list(false)) << db_last_error();
        const Db4List* list = top().da;
        if (list == nullptr) return {};
        return {list->data().begin(), list->data().end()};
    }
    // The names of the da list's entries in order.
    static std::vector<int32_t> da_names() {
        const std::vector<int32_t> words = da_words();
        std::vector<int32_t> names;
        for (std::size_t at = 0; at + 1 < words.size(); at += 2 + (static_cast<uint32_t>(words[at + 1]) & 0x3FFFFFFu)) {
            names.push_back(words[at]);
        }
        return names;
    }
};

}  // namespace krv::testing
