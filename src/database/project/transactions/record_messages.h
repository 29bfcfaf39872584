#pragma once
// The messages of the transaction records and of the object layer's
// pluggers: (143, n) for the records, (2, 201) for a value that cannot be
// read.
namespace krv::record_messages {

inline constexpr int kTransactionModule = 143;
inline constexpr int kUnknownState = 51;
inline constexpr int kSettingRefused = 52;
inline constexpr int kStateChangeRefused = 53;
inline constexpr int kUnknownModule = 54;
inline constexpr int kUnknownOperation = 55;
inline constexpr int kUnknownCommand = 56;
inline constexpr int kAttributeModule = 2;
inline constexpr int kCannotBeRead = 201;

}  // namespace krv::record_messages
