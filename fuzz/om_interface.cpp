// The object-model C interface on a fresh engine: random sequences of its
// calls with tokens old, new and made up, random names, types, indices and
// argument lists, and buffers of every size, a negative one and none. No call
// may end the process or write past the size it was given; a refused call is
// told through OMGetErrorInfo of token 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/om_interface.h"

using krv::fuzzing::require;

namespace {

constexpr std::array<const char*, 8> kNames = {"A", "B", "OMFUZZ", "", " ", "a b", "POSITION", "!!A"};
constexpr std::array<const char*, 10> kTypes = {"REAL",   "STRING",  "BOOLEAN",    "ARRAY", "POSITION",
                                                "DBREF", "FORMAT", "NOSUCHTYPE", "",      "ERROR"};
constexpr std::array<const char*, 6> kMembers = {"EAST", "NORTH", "UP", "REF1", "", "NOSUCH"};
constexpr std::array<const char*, 6> kMethods = {"STRING", "REAL", "EMPTY", "SIZE", "NOSUCHMETHOD", ""};
constexpr std::array<int, 6> kIndices = {0, 1, 2, -1, 99'999, 2'147'483'647};
constexpr std::size_t kGuard = 8;

class Session {
public:
    explicit Session(krv::fuzzing::FuzzInput& input) : input_(input) {}

    void run() {
        for (int step = 0; step < 200 && !input_.empty(); ++step) call(input_.small(0, 17));
    }

private:
    int token() {
        if (tokens_.empty() || input_.small(0, 7) == 0) return input_.small(0, 3) == 3 ? input_.word() : 0;
        return tokens_[static_cast<std::size_t>(input_.byte()) % tokens_.size()];
    }
    void keep(int made) {
        if (made != 0) tokens_.push_back(made);
    }
    template <std::size_t N>
    const char* pick(const std::array<const char*, N>& texts) {
        return input_.small(0, 15) == 0 ? nullptr : texts[static_cast<std::size_t>(input_.byte()) % N];
    }
    int index() { return kIndices[static_cast<std::size_t>(input_.byte()) % kIndices.size()]; }

    // A buffer of a random size (or a negative size, or none) with guard
    // bytes after it; the call must leave the guards as they were, and one
    // it did not refuse (it answers false when refused) leaves a text there.
    // A refused call writes nothing at all.
    template <typename Call>
    void into_buffer(Call&& call) {
        const int size = input_.small(-2, 40);
        std::vector<char> buffer(static_cast<std::size_t>(size < 0 ? 0 : size) + kGuard, '#');
        char* start = input_.small(0, 15) == 0 ? nullptr : buffer.data();
        const bool answered = call(start, size);
        const std::size_t room = static_cast<std::size_t>(size < 0 ? 0 : size);
        for (std::size_t i = room; i < buffer.size(); ++i) require(buffer[i] == '#', "nothing beyond the size");
        if (answered && start != nullptr && size > 0) require(std::memchr(buffer.data(), '\0', room) != nullptr, "NUL within");
    }

    std::vector<int> arguments() {
        std::vector<int> list(static_cast<std::size_t>(input_.small(0, 4)));
        for (int& argument : list) argument = token();
        return list;
    }

    void call(int operation) {
        int out = 0;
        double real = 0;
        switch (operation) {
            case 0: keep(OMCreateObject(pick(kNames), pick(kTypes), input_.small(0, 1))); break;
            case 1: {
                const std::vector<int> list = arguments();
                const int count = input_.small(0, 7) == 0 ? -1 : static_cast<int>(list.size());
                OMCreateInitialisedObject(pick(kNames), pick(kTypes), input_.small(0, 1),
                                          list.empty() ? nullptr : list.data(), count, &out);
                keep(out);
                break;
            }
            case 2:
                into_buffer([&](char* b, int s) {
                    const char* name = pick(kNames);
                    keep(OMGetObject(name, input_.small(0, 1), b, s));
                    return name != nullptr;
                });
                break;
            case 3:
                into_buffer([&](char* b, int s) {
                    OMGetType(token(), b, s);
                    return true;
                });
                break;
            case 4: OMSetReal(token(), static_cast<double>(input_.word()) / 7.0); break;
            case 5: OMGetReal(token(), input_.small(0, 7) == 0 ? nullptr : &real); break;
            case 6: {
                const std::string text(static_cast<std::size_t>(input_.small(0, 3)) * 100, 'q');
                OMSetString(token(), input_.small(0, 15) == 0 ? nullptr : text.c_str());
                break;
            }
            case 7:
                into_buffer([&](char* b, int s) {
                    int length = -1;
                    const int of = token();
                    const bool with_length = input_.small(0, 7) != 0;
                    OMGetString(of, b, s, with_length ? &length : nullptr);
                    require(length < 0 || length <= (s > 0 ? s - 1 : 0), "the length fits the size");
                    return with_length;
                });
                break;
            case 8: OMSetBool(token(), input_.small(0, 1)); break;
            case 9: OMGetBool(token(), input_.small(0, 7) == 0 ? nullptr : &out); break;
            case 10: keep(OMGetArrayElement(token(), index())); break;
            case 11: OMSetArrayElement(token(), index(), token(), input_.small(0, 7) == 0 ? nullptr : &out); break;
            case 12: OMMaxIndex(token()); break;
            case 13: keep(OMGetMember(token(), pick(kMembers))); break;
            case 14: {
                std::vector<int> list = arguments();
                list.insert(list.begin(), token());
                OMInvokeMethod(pick(kMethods), list.data(), static_cast<int>(list.size()), &out);
                keep(out);
                break;
            }
            case 15:
                into_buffer([&](char* b, int s) {
                    int module = 0;
                    int number = 0;
                    OMGetErrorInfo(input_.small(0, 1) == 0 ? 0 : token(), &module, &number, b, s);
                    return true;
                });
                break;
            case 16: OMCopyObject(token(), token()); break;
            default: OMDeleteObject(token()); break;
        }
    }

    krv::fuzzing::FuzzInput& input_;
    std::vector<int> tokens_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::discard_stream_output();
    krv::zek_current_store().defineBuiltInTypes(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    {
        krv::fuzzing::FuzzInput input(data, size);
        Session session(input);
        session.run();
    }
    // The next input starts on an engine without this one's variables.
    krv::zek_current_store().clearTemporaries();
    std::array<char, 2> type{};
    for (const char* name : kNames) {
        for (int global = 0; global <= 1; ++global) {
            // A held variable stays; a few tries are enough for the rest.
            for (int tries = 0; tries < 4; ++tries) {
                const int token = OMGetObject(name, global, type.data(), 2);
                if (token == 0 || OMDeleteObject(token) == 0) break;
            }
        }
    }
    return 0;
}
