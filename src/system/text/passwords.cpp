// Passwords kept as libsodium password hashes (Argon2id, with a random salt
// and the cost settings inside the stored text), so that the system database
// never holds anything from which a password can be read back.
#include "system/text/passwords.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "system/text/fixed_text.h"

namespace krv {

static_assert(password_stored_length == crypto_pwhash_STRBYTES);

namespace {

bool sodium_ready() {
    // sodium_init is safe to repeat; it answers 1 once already done.
    return sodium_init() >= 0;
}

// The cost settings of every form that store writes.
constexpr unsigned long long kOperations = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool store(std::string_view password, std::span<char> stored) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), kOperations, kMemory) != 0) {
        return false;
    }
    const std::string_view text(hash.data());
    if (text.size() > stored.size()) return false;
    put_padded(stored, text);
    return true;
}

// The stored text with the terminator libsodium needs; false when it cannot
// be a stored form. The stored form comes from the system database and
// carries its own cost settings: a damaged or planted one could ask for
// hours of work or gigabytes per try. Only the settings store writes are
// worth hashing for.
bool stored_hash(std::span<const char> stored, std::array<char, crypto_pwhash_STRBYTES>& hash) {
    const std::string_view text = trim_right(view_of(stored));
    if (text.empty() || text.size() >= hash.size()) return false;
    std::copy(text.begin(), text.end(), hash.begin());
    return crypto_pwhash_str_needs_rehash(hash.data(), kOperations, kMemory) == 0;
}

bool verify(std::string_view password, std::span<const char> stored) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const bool matches =
        stored_hash(stored, hash) && crypto_pwhash_str_verify(hash.data(), password.data(), password.size()) == 0;
    sodium_memzero(hash.data(), hash.size());
    return matches;
}

}  // namespace

bool password_stored_form_sound(std::span<const char> stored) {
    if (!sodium_ready()) return false;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const bool sound = stored_hash(stored, hash);
    sodium_memzero(hash.data(), hash.size());
    return sound;
}

std::string_view password_fault(std::string_view password) {
    if (trim_right(password).empty()) return "is empty or blank";
    if (password.find_first_of("\r\n") != std::string_view::npos) return "holds a line end";
    return {};
}

void wipe_secret(std::span<char> text) { sodium_memzero(text.data(), text.size()); }

void wipe_secret(std::string& text) { sodium_memzero(text.data(), text.size()); }

void wipe_secret(std::span<int32_t> words) { sodium_memzero(words.data(), words.size_bytes()); }

bool PWCODE(PasswordAction action, std::string_view password, std::span<char> stored) {
    if (!sodium_ready()) return false;
    // Passwords arrive in blank-padded fields: the padding is not part of them.
    const std::string_view plain = trim_right(password);
    switch (action) {
        case PasswordAction::store: return store(plain, stored);
        case PasswordAction::verify: return verify(plain, stored);
    }
    return false;
}

}  // namespace krv
