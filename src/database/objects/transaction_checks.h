#pragma once
// The transaction layer's checks of a user's put on a transaction record:
// false refuses it, the reason then kept as the routine layer's shared
// message. Attributes the checks do not govern are allowed. The transaction
// layer of the project installs the checks when the library loads; until
// then every put is allowed.
// Implemented in transaction_checks.cpp.
#include <cstdint>
#include <span>
#include <string_view>

class DB_Element;
class MR_Message;

namespace krv {

// A logical put of the settlement attribute TRSETL.
bool LGTRL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t value);
// A text put (one character a word) of the state attributes OPSTAT and OUTSTA.
bool LGTRTX(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> text,
            int32_t length);

}  // namespace krv

// What the checks ask of the transaction layer: false refuses, the reason
// copied into error.
struct DB_TransactionCheckEntries {
    bool (*stateChange)(const DB_Element& element, int32_t attribute, std::string_view text, MR_Message& error);
    bool (*settingChange)(const DB_Element& element, int32_t attribute, bool value, MR_Message& error);

    static const DB_TransactionCheckEntries& entries();
    static void install(const DB_TransactionCheckEntries& entries);
};
