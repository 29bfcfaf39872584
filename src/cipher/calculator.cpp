// CC_Calculate: runs a DES or triple-DES operation named by a host, reading its
// parameters with the Harnvell parameter reader and answering through the
// hex-text family.
#include <array>
#include <cstring>
#include <string_view>

#include "cipher/ciphra.h"
#include "platform/harnvell/harnvell.h"

namespace {

constexpr std::string_view error_answer =
    "!ERROR ! => ciphra_CryptographicalCalculator [Function not supported]";
static_assert(error_answer.size() == 69);

constexpr int key_limit = 16;
constexpr int block_limit = 16;
constexpr int buffer_limit = 4096;

enum class Keys { des, triple_des };
enum class Chaining { single_block, ecb, cbc };

using Transform = void (*)(const char* data, char* answer);

struct Operation {
    std::string_view name;
    Keys keys;
    Chaining chaining;
    Transform transform;
};

constexpr std::array<Operation, 12> operations{{
    {"DES-Encryption", Keys::des, Chaining::single_block, EncDES},
    {"DES-Decryption", Keys::des, Chaining::single_block, DecDES},
    {"DES-ECB-Encryption", Keys::des, Chaining::ecb, ECB_Encryption},
    {"DES-ECB-Decryption", Keys::des, Chaining::ecb, ECB_Decryption},
    {"DES-CBC-Encryption", Keys::des, Chaining::cbc, CBC_Encryption},
    {"DES-CBC-Decryption", Keys::des, Chaining::cbc, CBC_Decryption},
    {"3DES-Encryption", Keys::triple_des, Chaining::single_block, EncTripleDES},
    {"3DES-Decryption", Keys::triple_des, Chaining::single_block, DecTripleDES},
    {"3DES-ECB-Encryption", Keys::triple_des, Chaining::ecb, ECB_TripleDesEncryption},
    {"3DES-ECB-Decryption", Keys::triple_des, Chaining::ecb, ECB_TripleDesDecryption},
    {"3DES-CBC-Encryption", Keys::triple_des, Chaining::cbc, CBC_TripleDesEncryption},
    {"3DES-CBC-Decryption", Keys::triple_des, Chaining::cbc, CBC_TripleDesDecryption},
}};

const Operation* find_operation(const char* name) {
    if (name == nullptr) return nullptr;
    for (const Operation& operation : operations) {
        if (operation.name == name) return &operation;
    }
    return nullptr;
}

// A parameter field: its limit in characters and the terminating zero.
template <int Limit>
using Field = std::array<char, Limit + 1>;

// Reads the next parameter into `field`, at most `limit` characters and never
// more than the field holds.
template <std::size_t Size>
bool read_parameter(std::array<char, Size>& field, const char* parameters,
                    int limit = static_cast<int>(Size) - 1) {
    return limit < static_cast<int>(Size) &&
           CC_GetNextSearchParam(field.data(), limit, parameters) == 0;
}

bool accepted(const char* status) { return std::string_view(status) == "01"; }

// Reads the parameters and sets the keys (and the vector); false when the
// operation must answer the error text.
bool prepare(const Operation& operation, const char* parameters, Field<buffer_limit>& data) {
    CC_SetSearchParam();
    std::array<Field<key_limit>, 3> keys{};
    Field<key_limit> iv{};
    if (operation.keys == Keys::des) {
        if (!read_parameter(keys[0], parameters)) return false;
    } else {
        // The three key reads are all made before any of them is judged.
        bool keys_read = read_parameter(keys[0], parameters);
        keys_read = read_parameter(keys[1], parameters) && keys_read;
        keys_read = read_parameter(keys[2], parameters) && keys_read;
        if (!keys_read) return false;
    }
    if (operation.chaining == Chaining::cbc && !read_parameter(iv, parameters)) return false;
    const int data_limit =
        operation.chaining == Chaining::single_block ? block_limit : buffer_limit;
    if (!read_parameter(data, parameters, data_limit)) return false;

    char status[3] = "00";
    if (operation.keys == Keys::des) {
        InitDES(keys[0].data(), status);
    } else {
        InitTripleDES(keys[0].data(), keys[1].data(), keys[2].data(), status);
    }
    if (!accepted(status)) return false;
    if (operation.chaining == Chaining::cbc) {
        CBC_Init(iv.data(), status);
        if (!accepted(status)) return false;
    }
    return true;
}

void write_error(char* answer) {
    std::memcpy(answer, error_answer.data(), error_answer.size());
    answer[error_answer.size()] = '\0';
}

}  // namespace

extern "C" void CC_Calculate(const char* operation_name, const char* parameters, char* answer) {
    if (answer == nullptr) return;
    const Operation* operation = find_operation(operation_name);
    Field<buffer_limit> data{};
    if (operation == nullptr || !prepare(*operation, parameters, data)) {
        write_error(answer);
        return;
    }
    operation->transform(data.data(), answer);
}
