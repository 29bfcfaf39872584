// ciphra: DES, triple DES (EDE, three keys) and DESX, one 8-byte block at a
// time or over a buffer in ECB or CBC mode.
//
// Three families of functions and a dispatcher:
// - the per-call-key family (names ending in _HSM) takes every key and vector as
//   arguments and keeps nothing between calls; it may run on many threads;
// - the byte-buffer family (B_) and the hex-text family use keys and a CBC
//   initialisation vector set once and held for the whole process, their round
//   keys derived when they are set; CC_Calculate sets the same values. That
//   state has no lock: callers serialise these three.
//
// Bytes: a block or key byte 0 holds bits 1 to 8 of the standard's numbering,
// bit 1 the most significant; key parity bits are ignored. Lengths and
// capacities are byte counts. Direction: 1 encrypts, 0 decrypts.
// A rejected call writes nothing. In-place calls (output == input) are allowed
// everywhere; otherwise output and input must not overlap.
// Implemented in byte_buffer_functions.cpp, calculator.cpp,
// hex_text_functions.cpp, hsm_functions.cpp.
#pragma once

#include <stdint.h>

#if defined(__GNUC__)
#define CIPHRA_API __attribute__((visibility("default")))
#else
#define CIPHRA_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- Per-call-key family -------------------------------------------------
// Single blocks. Results differ by function, as listed.

// Decrypts for every direction other than 1. Result 8 (0 only for a null pointer).
CIPHRA_API uint8_t CalDES_HSM(int16_t direction, const uint8_t* key, const uint8_t* input,
                              uint8_t* output);
// Whitening key of 8 bytes (same bytes before and after DES) or 16 (bytes 0-7
// before, 8-15 after). Result 8; 0 when rejected.
CIPHRA_API uint8_t CalDESX_HSM(int16_t direction, const uint8_t* key, const uint8_t* whitening,
                               uint32_t whitening_length, const uint8_t* input, uint8_t* output);
// Rejected (0) when the input length is not 8, the direction not 0 or 1, the
// output capacity under 8 or any key length not 8. Result 8.
CIPHRA_API uint8_t CalTripleDES_HSM(int16_t direction, const uint8_t* k1, uint32_t k1_length,
                                    const uint8_t* k2, uint32_t k2_length, const uint8_t* k3,
                                    uint32_t k3_length, const uint8_t* input, uint32_t input_length,
                                    uint8_t* output, uint32_t output_capacity);
// Result 8; 1 when a length is not 8.
CIPHRA_API uint8_t EncDES_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* input,
                              uint32_t input_length, uint8_t* output, uint32_t output_length);
CIPHRA_API uint8_t DecDES_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* input,
                              uint32_t input_length, uint8_t* output, uint32_t output_length);
// As CalTripleDES_HSM.
CIPHRA_API uint8_t EncTripleDES_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                                    uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                                    const uint8_t* input, uint32_t input_length, uint8_t* output,
                                    uint32_t output_capacity);
CIPHRA_API uint8_t DecTripleDES_HSM(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                                    uint32_t k2_length, const uint8_t* k3, uint32_t k3_length,
                                    const uint8_t* input, uint32_t input_length, uint8_t* output,
                                    uint32_t output_capacity);
// Result 0; 1 when a length is not 8 or the whitening-key length not 8 or 16.
CIPHRA_API uint8_t EncDESX_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* whitening,
                               uint32_t whitening_length, const uint8_t* input,
                               uint32_t input_length, uint8_t* output, uint32_t output_length);
CIPHRA_API uint8_t DecDESX_HSM(const uint8_t* key, uint32_t key_length, const uint8_t* whitening,
                               uint32_t whitening_length, const uint8_t* input,
                               uint32_t input_length, uint8_t* output, uint32_t output_length);

// Buffers. Rejected (result 0) when the length is not a multiple of 8, (DESX) the
// whitening-key length is not 8 or 16, the output capacity is under the length,
// or (triple DES) a key length is not 8. Accepted calls write `length` bytes and
// return 8, also for a length of 0, which writes nothing. The initialisation
// vector (8 bytes) is only read: every call starts a new chain.
CIPHRA_API uint8_t ECB_Encryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                                      uint8_t* output, uint32_t output_capacity);
CIPHRA_API uint8_t ECB_Decryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                                      uint8_t* output, uint32_t output_capacity);
CIPHRA_API uint8_t CBC_Encryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                                      uint8_t* output, uint32_t output_capacity, const uint8_t* iv);
CIPHRA_API uint8_t CBC_Decryption_HSM(const uint8_t* key, const uint8_t* input, uint32_t length,
                                      uint8_t* output, uint32_t output_capacity, const uint8_t* iv);
CIPHRA_API uint8_t ECB_TripleDesEncryption_HSM(const uint8_t* k1, uint32_t k1_length,
                                               const uint8_t* k2, uint32_t k2_length,
                                               const uint8_t* k3, uint32_t k3_length,
                                               const uint8_t* input, uint32_t length,
                                               uint8_t* output, uint32_t output_capacity);
CIPHRA_API uint8_t ECB_TripleDesDecryption_HSM(const uint8_t* k1, uint32_t k1_length,
                                               const uint8_t* k2, uint32_t k2_length,
                                               const uint8_t* k3, uint32_t k3_length,
                                               const uint8_t* input, uint32_t length,
                                               uint8_t* output, uint32_t output_capacity);
CIPHRA_API uint8_t CBC_TripleDesEncryption_HSM(const uint8_t* k1, uint32_t k1_length,
                                               const uint8_t* k2, uint32_t k2_length,
                                               const uint8_t* k3, uint32_t k3_length,
                                               const uint8_t* input, uint32_t length,
                                               uint8_t* output, uint32_t output_capacity,
                                               const uint8_t* iv);
CIPHRA_API uint8_t CBC_TripleDesDecryption_HSM(const uint8_t* k1, uint32_t k1_length,
                                               const uint8_t* k2, uint32_t k2_length,
                                               const uint8_t* k3, uint32_t k3_length,
                                               const uint8_t* input, uint32_t length,
                                               uint8_t* output, uint32_t output_capacity,
                                               const uint8_t* iv);
CIPHRA_API uint8_t ECB_DESX_Encryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                           uint32_t whitening_length, const uint8_t* input,
                                           uint32_t length, uint8_t* output,
                                           uint32_t output_capacity);
CIPHRA_API uint8_t ECB_DESX_Decryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                           uint32_t whitening_length, const uint8_t* input,
                                           uint32_t length, uint8_t* output,
                                           uint32_t output_capacity);
CIPHRA_API uint8_t CBC_DESX_Encryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                           uint32_t whitening_length, const uint8_t* input,
                                           uint32_t length, uint8_t* output,
                                           uint32_t output_capacity, const uint8_t* iv);
CIPHRA_API uint8_t CBC_DESX_Decryption_HSM(const uint8_t* key, const uint8_t* whitening,
                                           uint32_t whitening_length, const uint8_t* input,
                                           uint32_t length, uint8_t* output,
                                           uint32_t output_capacity, const uint8_t* iv);

// ---- Byte-buffer family --------------------------------------------------
// Keys and the vector are all-zero bytes until set; the DESX functions use the
// DES key as their inner key and are rejected until a whitening key is set.
// Initialisation: result 1 when accepted, 0 when rejected (previous value kept).
CIPHRA_API int32_t B_InitDES(const uint8_t* key, uint32_t key_length);
CIPHRA_API int32_t B_InitTripleDES(const uint8_t* k1, uint32_t k1_length, const uint8_t* k2,
                                   uint32_t k2_length, const uint8_t* k3, uint32_t k3_length);
CIPHRA_API int32_t B_InitDESX_KEY(const uint8_t* whitening, uint32_t whitening_length);
CIPHRA_API int32_t B_CBC_Init(const uint8_t* iv, uint32_t iv_length);

// Single blocks: input length 8, output capacity at least 8, direction 0 or 1.
// Result 8 (DES, triple DES) or 1 (DESX) when accepted, 0 when rejected.
CIPHRA_API int32_t B_CalDES(int16_t direction, const uint8_t* input, uint32_t input_length,
                            uint8_t* output, uint32_t output_capacity);
CIPHRA_API int32_t B_EncDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                            uint32_t output_capacity);
CIPHRA_API int32_t B_DecDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                            uint32_t output_capacity);
CIPHRA_API int32_t B_CalTripleDES(int16_t direction, const uint8_t* input, uint32_t input_length,
                                  uint8_t* output, uint32_t output_capacity);
CIPHRA_API int32_t B_EncTripleDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                                  uint32_t output_capacity);
CIPHRA_API int32_t B_DecTripleDES(const uint8_t* input, uint32_t input_length, uint8_t* output,
                                  uint32_t output_capacity);
CIPHRA_API int32_t B_CalDESX(int16_t direction, const uint8_t* input, uint32_t input_length,
                             uint8_t* output, uint32_t output_capacity);
CIPHRA_API int32_t B_EncDESX(const uint8_t* input, uint32_t input_length, uint8_t* output,
                             uint32_t output_capacity);
CIPHRA_API int32_t B_DecDESX(const uint8_t* input, uint32_t input_length, uint8_t* output,
                             uint32_t output_capacity);

// Buffers: result length / 8 when accepted (0 also for a length of 0), 0 when
// the length is not a multiple of 8, the capacity is under the length or (DESX)
// no whitening key is set.
CIPHRA_API int32_t B_ECB_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity);
CIPHRA_API int32_t B_ECB_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity);
CIPHRA_API int32_t B_CBC_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity);
CIPHRA_API int32_t B_CBC_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                    uint32_t output_capacity);
CIPHRA_API int32_t B_ECB_TripleDesEncryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                             uint32_t output_capacity);
CIPHRA_API int32_t B_ECB_TripleDesDecryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                             uint32_t output_capacity);
CIPHRA_API int32_t B_CBC_TripleDesEncryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                             uint32_t output_capacity);
CIPHRA_API int32_t B_CBC_TripleDesDecryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                             uint32_t output_capacity);
CIPHRA_API int32_t B_ECB_DESX_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                         uint32_t output_capacity);
CIPHRA_API int32_t B_ECB_DESX_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                         uint32_t output_capacity);
CIPHRA_API int32_t B_CBC_DESX_Encryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                         uint32_t output_capacity);
CIPHRA_API int32_t B_CBC_DESX_Decryption(const uint8_t* input, uint32_t length, uint8_t* output,
                                         uint32_t output_capacity);

// ---- Hex-text family -----------------------------------------------------
// Texts are zero-terminated hexadecimal digits, two a byte; a trailing odd digit
// is ignored. A text holding a non-digit inside its bytes is rejected. Answers
// go into `answer`, whose size the interface does not pass; it must hold:
// - initialisation functions: 3 bytes ("01" accepted, "00" rejected);
// - single blocks: 17 bytes (16 digits, or "00" when rejected);
// - buffers: 2 * (strlen(data) / 2) + 1 bytes, and at least 3 ("00" when
//   rejected; an empty data text answers an empty text). strlen(data) + 3 is
//   always enough;
// - Info_Version_ciphra: 4 bytes.
// Nothing is written past the answer and its terminating zero.
CIPHRA_API void InitDES(const char* key, char* answer);
CIPHRA_API void InitTripleDES(const char* k1, const char* k2, const char* k3, char* answer);
CIPHRA_API void InitDESX_KEY(const char* whitening, char* answer);
CIPHRA_API void CBC_Init(const char* iv, char* answer);
// Direction text "01" encrypts, "00" decrypts; only its first byte is read.
CIPHRA_API void CalDES(const char* direction, const char* data, char* answer);
CIPHRA_API void EncDES(const char* data, char* answer);
CIPHRA_API void DecDES(const char* data, char* answer);
CIPHRA_API void CalTripleDES(const char* direction, const char* data, char* answer);
CIPHRA_API void EncTripleDES(const char* data, char* answer);
CIPHRA_API void DecTripleDES(const char* data, char* answer);
CIPHRA_API void CalDESX(const char* direction, const char* data, char* answer);
CIPHRA_API void EncDESX(const char* data, char* answer);
CIPHRA_API void DecDESX(const char* data, char* answer);
CIPHRA_API void ECB_Encryption(const char* data, char* answer);
CIPHRA_API void ECB_Decryption(const char* data, char* answer);
CIPHRA_API void CBC_Encryption(const char* data, char* answer);
CIPHRA_API void CBC_Decryption(const char* data, char* answer);
CIPHRA_API void ECB_TripleDesEncryption(const char* data, char* answer);
CIPHRA_API void ECB_TripleDesDecryption(const char* data, char* answer);
CIPHRA_API void CBC_TripleDesEncryption(const char* data, char* answer);
CIPHRA_API void CBC_TripleDesDecryption(const char* data, char* answer);
CIPHRA_API void ECB_DESX_Encryption(const char* data, char* answer);
CIPHRA_API void ECB_DESX_Decryption(const char* data, char* answer);
CIPHRA_API void CBC_DESX_Encryption(const char* data, char* answer);
CIPHRA_API void CBC_DESX_Decryption(const char* data, char* answer);
CIPHRA_API void Info_Version_ciphra(char* answer);

// ---- Operation-name dispatcher --------------------------------------------
// Operations "DES-Encryption", "DES-Decryption", "DES-ECB-Encryption",
// "DES-ECB-Decryption", "DES-CBC-Encryption", "DES-CBC-Decryption" and the same
// six with "3DES" in place of "DES". Parameters, separated by blanks, commas or
// semicolons: the key (or K1 K2 K3), for CBC the initialisation vector, then the
// data; keys and vector 16 hexadecimal digits, data 16 digits for a single block
// and at most 4096 for ECB and CBC. The answer is that of the hex-text transform,
// or "!ERROR ! => ciphra_CryptographicalCalculator [Function not supported]" for
// an unknown name, a missing or too-long parameter or a bad key or vector.
// `answer` must hold 70 bytes and at least strlen(data) + 1: 4097 always do.
CIPHRA_API void CC_Calculate(const char* operation, const char* parameters, char* answer);

#ifdef __cplusplus
}
#endif
