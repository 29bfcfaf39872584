// The engine's containers: the text hash, the name tables, the element
// tables of arrays (checked against a plain model of their order), the name
// tree and the record pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "language/macro/engine_data.h"
#include "language/macro/tables/block_pool.h"
#include "language/macro/tables/int_to_ptr_hash.h"
#include "language/macro/tables/name_tree.h"
#include "language/macro/tables/string_hash.h"
#include "language/macro/tables/string_to_ptr_hash.h"

namespace krv {
namespace {

// The rule as it is written: one step per character.
uint32_t hash_step_by_step(std::string_view text) {
    uint32_t h = static_cast<uint32_t>(text.size());
    for (const char c : text) {
        const auto widened = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
        h = (widened ^ (h & 31u)) | (h << 5);
    }
    return h;
}

TEST(StringHash, TheShortcutGivesTheValueOfTheRule) {
    std::mt19937 random(11);
    for (int n = 0; n < 20000; ++n) {
        std::string text(random() % 40, ' ');
        for (char& c : text) c = static_cast<char>(random() % 256);
        ASSERT_EQ(string_hash(text), hash_step_by_step(text)) << text.size();
    }
}

TEST(StringHash, TheTextHashAndItsBuckets) {
    EXPECT_EQ(string_hash(""), 0u);
    EXPECT_EQ(string_hash("abc"), 101475u);
    EXPECT_EQ(string_hash("abc") % 1024, 99u);
    EXPECT_EQ(string_hash("abc") % 16, 3u);
    // A byte from 128 up is negative when widened: every bit from the sixth up is set.
    EXPECT_EQ(string_hash("\xe9") & 0xffffffe0u, 0xffffffe0u);
    EXPECT_NE(string_hash("ab"), string_hash("AB"));
}

std::vector<std::string> keys_in_order(const StringToPtrHash& table) {
    std::vector<std::string> keys;
    StringToPtrHashIterator walk(table);
    std::string_view key;
    void* value = nullptr;
    while (walk.next(key, value)) keys.emplace_back(key);
    return keys;
}

TEST(StringToPtrHash, KeysAreExactBytesWithTheirLength) {
    StringTable<int> table(1024);
    int a = 1, b = 2, c = 3, d = 4, e = 5;
    const std::string long_key(1000, 'x');
    const std::string with_nul("ab\0cd", 5);
    EXPECT_TRUE(table.add("NAME", &a));
    EXPECT_TRUE(table.add("name", &b)) << "case matters";
    EXPECT_TRUE(table.add(long_key, &c));
    EXPECT_TRUE(table.add(with_nul, &d));
    EXPECT_TRUE(table.add("\xe9t\xe9", &e));
    EXPECT_FALSE(table.add("NAME", &e)) << "a present key is refused";
    EXPECT_EQ(table.count(), 5);
    EXPECT_EQ(table.find("NAME"), &a);
    EXPECT_EQ(table.find("name"), &b);
    EXPECT_EQ(table.find(long_key), &c);
    EXPECT_EQ(table.find(with_nul), &d);
    EXPECT_EQ(table.find("ab"), nullptr) << "a key with a NUL is not its first part";
    EXPECT_EQ(table.find("\xe9t\xe9"), &e);
    EXPECT_EQ(table.find(""), nullptr);
    std::string key;
    EXPECT_TRUE(table.keyOfValue(&c, key));
    EXPECT_EQ(key, long_key);
    EXPECT_EQ(table.removeKey(long_key), &c);
    EXPECT_EQ(table.removeKey(long_key), nullptr);
    EXPECT_EQ(table.count(), 4);
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.find("NAME"), nullptr);
}

TEST(StringToPtrHash, WalksBucketsInOrderAndEachChainNewestFirst) {
    // With one bucket every key shares the chain.
    StringToPtrHash one(1);
    int value = 0;
    for (const char* key : {"A", "B", "C"}) one.add(key, &value);
    EXPECT_EQ(keys_in_order(one), (std::vector<std::string>{"C", "B", "A"}));

    // Members A, B and C of an object type: 16 buckets.
    StringToPtrHash members(16);
    for (const char* key : {"A", "B", "C"}) members.add(key, &value);
    EXPECT_EQ(keys_in_order(members), (std::vector<std::string>{"A", "C", "B"}));
}

// Enough entries for the key index beside the chains: the answers and the
// order stay those of the chains.
TEST(StringToPtrHash, ALargeTableAnswersAsTheChainsDo) {
    StringTable<int> table(1024);
    std::vector<int> values(3000);
    for (int i = 0; i < 3000; ++i) ASSERT_TRUE(table.add("NAME" + std::to_string(i), &values[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(table.add("NAME17", &values[0]));
    for (int i = 0; i < 3000; i += 2) ASSERT_EQ(table.removeKey("NAME" + std::to_string(i)), &values[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(table.find("NAME" + std::to_string(i)), i % 2 == 1 ? &values[static_cast<std::size_t>(i)] : nullptr) << i;
    }
    std::vector<std::pair<uint32_t, int>> expected;  // bucket, then newest first
    for (int i = 2999; i >= 1; i -= 2) expected.emplace_back(string_hash("NAME" + std::to_string(i)) % 1024, i);
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> order;
    for (const auto& [bucket, i] : expected) order.push_back("NAME" + std::to_string(i));
    EXPECT_EQ(keys_in_order(table), order);
    table.clear();
    EXPECT_EQ(table.find("NAME1"), nullptr);
    EXPECT_TRUE(table.add("NAME1", &values[1]));
    EXPECT_EQ(table.find("NAME1"), &values[1]);
}

// The key of a value through the index by value, against the first entry in
// the table's walk that holds it, through random adds and removals; values
// are shared by several keys, and the table passes the size that indexes it.
TEST(StringToPtrHash, TheKeyOfAValueIsTheFirstInTheWalkThatHoldsIt) {
    std::mt19937 random(5);
    std::vector<int> values(40);
    for (const int32_t buckets : {1, 16, 1024}) {
        StringToPtrHash indexed(buckets);
        StringToPtrHash walked(buckets);
        walked.useValueIndex(false);
        // The chains as lists, newest first: entries leave them from anywhere.
        std::map<uint32_t, std::vector<std::string>> chains;
        const auto bucket_of = [buckets](const std::string& key) { return string_hash(key) & static_cast<uint32_t>(buckets - 1); };
        for (int step = 0; step < 6000; ++step) {
            const std::string key = "K" + std::to_string(random() % 400);
            void* value = &values[random() % values.size()];
            std::vector<std::string>& chain = chains[bucket_of(key)];
            const auto held = std::find(chain.begin(), chain.end(), key);
            if (random() % 3 != 0) {
                ASSERT_EQ(indexed.add(key, value), walked.add(key, value));
                if (held == chain.end()) chain.insert(chain.begin(), key);
            } else {
                ASSERT_EQ(indexed.removeKey(key), walked.removeKey(key));
                if (held != chain.end()) chain.erase(held);
            }
            if (step == 3000) {
                indexed.clear();
                walked.clear();
                chains.clear();
            }
            if (step % 50 != 0) continue;
            std::vector<std::string> order;
            for (const auto& [bucket, keys] : chains) order.insert(order.end(), keys.begin(), keys.end());
            ASSERT_EQ(keys_in_order(indexed), order) << step;
            for (int& held : values) {
                std::string first;
                StringToPtrHashIterator walk(walked);
                std::string_view walked_key;
                void* walked_value = nullptr;
                while (walk.next(walked_key, walked_value)) {
                    if (walked_value != &held) continue;
                    first = walked_key;
                    break;
                }
                std::string by_index;
                std::string by_walk;
                ASSERT_EQ(indexed.keyOfValue(&held, by_index), !first.empty()) << step;
                ASSERT_TRUE(!walked.keyOfValue(&held, by_walk) || by_walk == first);
                ASSERT_EQ(by_index, first) << "buckets " << buckets << " step " << step;
            }
        }
    }
}

TEST(StringToPtrHash, RemovingTheEntryJustGivenGoesOnWithTheNextOfItsChain) {
    StringToPtrHash table(1);
    int value = 0;
    for (const char* key : {"A", "B", "C", "D"}) table.add(key, &value);
    StringToPtrHashIterator walk(table);
    std::string_view key;
    void* found = nullptr;
    std::vector<std::string> seen;
    while (walk.next(key, found)) {
        seen.emplace_back(key);
        table.removeKey(std::string(key));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"D", "C", "B", "A"}));
    EXPECT_EQ(table.count(), 0);

    // When the remembered next entry is gone, the rest of its chain is passed
    // over, even when its key comes back meanwhile.
    for (const char* key : {"A", "B", "C"}) table.add(key, &value);
    StringToPtrHashIterator skipping(table);
    ASSERT_TRUE(skipping.next(key, found));
    EXPECT_EQ(key, "C");
    table.removeKey("B");
    EXPECT_FALSE(skipping.next(key, found));
    StringToPtrHashIterator again(table);
    ASSERT_TRUE(again.next(key, found));
    table.removeKey("A");
    table.add("A", &value);
    EXPECT_FALSE(again.next(key, found));
}

// ---- Element tables against a plain model ------------------------------------------

struct ModelTable {
    struct Entry {
        ZEKVariable* value;
        int64_t age;  // larger is newer
    };
    std::map<int32_t, Entry> entries;
    int64_t clock = 0;

    std::vector<int32_t> order() const {
        std::vector<std::pair<int32_t, Entry>> all(entries.begin(), entries.end());
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            const uint32_t ba = IntToPtrHash::bucketOf(a.first), bb = IntToPtrHash::bucketOf(b.first);
            return ba != bb ? ba < bb : a.second.age > b.second.age;
        });
        std::vector<int32_t> keys;
        for (const auto& [key, entry] : all) keys.push_back(key);
        return keys;
    }
    bool next_above(int32_t after, int32_t& key) const {
        bool found = false;
        for (const auto& [k, entry] : entries) {
            if (k <= after) continue;
            if (!found || static_cast<uint32_t>(k) < static_cast<uint32_t>(key)) key = k;
            found = true;
        }
        return found;
    }
};

std::vector<int32_t> table_order(const IntToPtrHash& table) {
    std::vector<int32_t> keys;
    IntToPtrHashIterator walk(table);
    int32_t key = 0;
    ZEKVariable* value = nullptr;
    while (walk.next(key, value)) keys.push_back(key);
    return keys;
}

ZEKVariable* tag(int64_t n) { return reinterpret_cast<ZEKVariable*>(static_cast<intptr_t>(16 * (n + 1))); }

TEST(IntToPtrHash, KeyMinusOneLivesInTheLastBucket) {
    IntToPtrHash table;
    table.init();
    EXPECT_EQ(IntToPtrHash::bucketOf(-1), 1023u);
    EXPECT_TRUE(table.insert(-1, tag(1)));
    EXPECT_EQ(table.find(-1), tag(1));
    EXPECT_EQ(table.replace(-1, tag(2)), tag(1));
    EXPECT_EQ(table.highestKey(), -1);
    EXPECT_EQ(table.remove(-1), tag(2));
    EXPECT_EQ(table.find(-1), nullptr);
    EXPECT_EQ(table.highestKey(), -1) << "empty";
    table.clear();
}

// Small and large tables, dense and sparse keys, negative ones and bucket
// neighbours: every answer and the table order match the model.
TEST(IntToPtrHash, AgreesWithTheModelThroughRandomChanges) {
    std::mt19937 random(20240611);
    for (const int32_t spread : {8, 40, 3000, 2'000'000}) {
        IntToPtrHash table;
        table.init();
        ModelTable model;
        const auto pick_key = [&] {
            const int32_t choice = static_cast<int32_t>(random() % 10);
            if (choice == 0) return static_cast<int32_t>(random() % 5) - 3;
            if (choice == 1) return static_cast<int32_t>(random() % 4) * 1024 + 7;
            if (choice == 2) return std::numeric_limits<int32_t>::max() - static_cast<int32_t>(random() % 3);
            return static_cast<int32_t>(random() % static_cast<uint32_t>(spread));
        };
        for (int step = 0; step < 6000; ++step) {
            const int32_t key = pick_key();
            const bool present = model.entries.count(key) != 0;
            switch (random() % 6) {
                case 0:
                case 1:
                    ASSERT_EQ(table.insert(key, tag(step)), !present);
                    if (!present) model.entries[key] = {tag(step), ++model.clock};
                    break;
                case 2:
                    ASSERT_EQ(table.remove(key), present ? model.entries[key].value : nullptr);
                    model.entries.erase(key);
                    break;
                case 3: {
                    ZEKVariable* old = table.replace(key, tag(step));
                    ASSERT_EQ(old, present ? model.entries[key].value : nullptr);
                    if (present) {
                        model.entries[key].value = tag(step);
                    } else {
                        model.entries[key] = {tag(step), ++model.clock};
                    }
                    break;
                }
                case 4: {
                    int32_t expected = 0, found = 0;
                    ZEKVariable* value = nullptr;
                    const bool has = model.next_above(key, expected);
                    ASSERT_EQ(table.nextKeyAbove(key, found, value), has) << key;
                    if (has) {
                        ASSERT_EQ(found, expected) << "after " << key;
                    }
                    break;
                }
                default:
                    ASSERT_EQ(table.highestKey(), model.entries.empty() ? -1 : model.entries.rbegin()->first);
                    break;
            }
            ASSERT_EQ(table.count(), static_cast<int32_t>(model.entries.size()));
            if (step % 500 == 0) {
                ASSERT_EQ(table_order(table), model.order()) << "step " << step;
            }
        }
        EXPECT_EQ(table_order(table), model.order());
        table.clear();
        EXPECT_EQ(table.count(), 0);
    }
}

// A range of keys at their homes, and keys a whole index further on that
// land inside it, each pushing the run along: the index spreads its keys
// once a placement walks far, and every entry and the table order stay.
TEST(IntToPtrHash, KeysLandingInALongRunAreAllKept) {
    IntToPtrHash table;
    table.init();
    ModelTable model;
    const auto enter = [&](int32_t key) {
        ASSERT_TRUE(table.insert(key, tag(key)));
        model.entries[key] = {tag(key), ++model.clock};
    };
    for (int32_t key = 1; key <= 40000; ++key) enter(key);
    for (int32_t key = 65537; key <= 66536; ++key) enter(key);
    for (int32_t key = 1; key <= 40000; key += 7) {
        ASSERT_EQ(table.remove(key), tag(key));
        model.entries.erase(key);
    }
    for (int32_t key = 131073; key <= 131572; ++key) enter(key);
    for (const auto& [key, entry] : model.entries) ASSERT_EQ(table.find(key), entry.value) << key;
    EXPECT_EQ(table.find(8), nullptr);
    EXPECT_EQ(table.count(), static_cast<int32_t>(model.entries.size()));
    EXPECT_EQ(table_order(table), model.order());
    table.clear();
}

TEST(IntToPtrHash, AWalkSurvivesTheRemovalOfTheEntryJustGiven) {
    IntToPtrHash table;
    table.init();
    for (int32_t key = 0; key < 5000; ++key) table.insert(key, tag(key));
    IntToPtrHashIterator walk(table);
    int32_t key = 0;
    ZEKVariable* value = nullptr;
    int32_t seen = 0;
    while (walk.next(key, value)) {
        ASSERT_EQ(table.remove(key), value);
        ++seen;
    }
    EXPECT_EQ(seen, 5000);
    EXPECT_EQ(table.count(), 0);
    table.clear();
}

// The walk in table order as the chains give it: each step remembers the
// key of the next entry of the chain; when that key is gone the rest of the
// chain is passed over, and when it came back it is the chain's newest.
struct ModelWalk {
    // (bucket, minus the age): table order.
    using Order = std::map<std::pair<uint32_t, int64_t>, int32_t>;
    const ModelTable* model;
    const Order* order;
    uint32_t bucket = 0;
    bool pending = false;
    int32_t pending_key = 0;

    bool next(int32_t& key, ZEKVariable*& value) {
        Order::const_iterator at = order->end();
        if (pending) {
            pending = false;
            const auto entry = model->entries.find(pending_key);
            if (entry != model->entries.end()) {
                at = order->find({bucket, -entry->second.age});
            } else {
                ++bucket;
            }
        }
        if (at == order->end()) {
            at = order->lower_bound({bucket, std::numeric_limits<int64_t>::min()});
            if (at == order->end()) return false;
            bucket = at->first.first;
        }
        key = at->second;
        value = model->entries.at(key).value;
        const auto following = std::next(at);
        pending = following != order->end() && following->first.first == bucket;
        if (pending) {
            pending_key = following->second;
        } else {
            ++bucket;
        }
        return true;
    }
};

// Entries come and go between the steps of a walk (the one just given, the
// one the walk will give next, others), in small and large tables: each step
// gives what the chains would.
TEST(IntToPtrHash, AWalkFollowsChangesBetweenItsStepsAsTheChainsWould) {
    std::mt19937 random(77);
    for (const int32_t size : {10, 300, 2000}) {
        for (int round = 0; round < 3; ++round) {
            IntToPtrHash table;
            table.init();
            ModelTable model;
            ModelWalk::Order order;
            int64_t made = 0;
            const auto enter = [&](int32_t key) {
                if (!table.insert(key, tag(++made))) return;
                model.entries[key] = {tag(made), ++model.clock};
                order[{IntToPtrHash::bucketOf(key), -model.clock}] = key;
            };
            const auto take_out = [&](int32_t key) {
                table.remove(key);
                const auto entry = model.entries.find(key);
                if (entry == model.entries.end()) return;
                order.erase({IntToPtrHash::bucketOf(key), -entry->second.age});
                model.entries.erase(entry);
            };
            const auto spread = static_cast<uint32_t>(size) * 3;
            for (int32_t i = 0; i < size; ++i) enter(static_cast<int32_t>(random() % spread));
            IntToPtrHashIterator walk(table);
            ModelWalk expected{&model, &order};
            int32_t key = 0, model_key = 0;
            ZEKVariable* value = nullptr;
            ZEKVariable* model_value = nullptr;
            for (int step = 0;; ++step) {
                const bool more = expected.next(model_key, model_value);
                ASSERT_EQ(walk.next(key, value), more) << "step " << step;
                if (!more) break;
                ASSERT_EQ(key, model_key) << "step " << step;
                ASSERT_EQ(value, model_value);
                switch (random() % 8) {
                    case 0: take_out(key); break;
                    case 1:
                        if (expected.pending) take_out(expected.pending_key);
                        break;
                    case 2:
                        if (expected.pending) {
                            const int32_t again = expected.pending_key;
                            take_out(again);
                            enter(again);
                        }
                        break;
                    case 3: enter(static_cast<int32_t>(random() % spread)); break;
                    case 4: take_out(static_cast<int32_t>(random() % spread)); break;
                    default: break;
                }
            }
            table.clear();
        }
    }
}

TEST(NameTree, KeysComeInAscendingUnsignedByteOrder) {
    NameTree tree;
    int value = 0;
    for (const char* key : {"B", "A", "\xe9", "C", "a"}) EXPECT_TRUE(tree.insert(key, &value));
    EXPECT_FALSE(tree.insert("A", &value));
    std::vector<std::string> keys;
    for (auto at = tree.first(); !tree.atEnd(at); ++at) keys.push_back(at->first);
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "C", "a", "\xe9"}));
}

TEST(BlockPool, BlocksOf200GiveOut199RecordsEach) {
    struct Record {
        int32_t word = 7;
    };
    BlockPool<Record> pool;
    std::vector<Record*> taken;
    for (int i = 0; i < 200; ++i) taken.push_back(pool.take());
    EXPECT_EQ(pool.blocks(), 2);
    EXPECT_EQ(pool.usable(), 398);
    EXPECT_EQ(pool.free(), 198);
    EXPECT_EQ(taken.front()->word, 7) << "records are made when their block is";
    for (Record* record : taken) pool.give(record);
    EXPECT_EQ(pool.free(), 398);
    for (int i = 0; i < 398; ++i) pool.take();
    EXPECT_EQ(pool.blocks(), 2) << "given-back records are used again first";
}

}  // namespace
}  // namespace krv
