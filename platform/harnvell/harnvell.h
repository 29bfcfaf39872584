// Parameter reader and hexadecimal conversions that ciphra imports.
//
// Parameters inside a parameter text are separated by blanks, tabs, line ends,
// commas or semicolons; a run of separators counts as one, so a text has no
// empty parameters. A parameter longer than the reader's limit is refused, not
// cut, so that a too-long key or data text never passes as a shorter one.
//
// Hexadecimal text is read in either letter case and written in upper case.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Starts reading a parameter text again from its first parameter.
void CC_SetSearchParam(void);

// Copies the next parameter of `text` into `destination` as a zero-terminated
// text of at most `limit` characters (the field holds limit + 1 bytes).
// Returns 0 when a parameter was copied; non-zero when the text has no further
// parameter or the parameter is longer than `limit`, leaving `destination` as it
// was. Each call moves on to the next parameter, even one that was refused.
unsigned char CC_GetNextSearchParam(char* destination, int limit, const char* text);

// Converts up to *count bytes (two hexadecimal digits each) from `text` into
// `destination` and leaves in *count the number of bytes converted: fewer than
// asked when the text ends or holds a character that is not a hexadecimal digit
// before that. Never writes more than the count it is given.
void TwoAsciiInOneByte(unsigned char* destination, const char* text, unsigned int* count);

// Writes `count` bytes as 2 * count hexadecimal characters and a terminating
// zero: `destination` must hold 2 * count + 1 bytes.
void TwoBytesInOneAscii(char* destination, const unsigned char* bytes, unsigned int count);

#ifdef __cplusplus
}
#endif
