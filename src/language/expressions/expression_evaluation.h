#pragma once
// Evaluation of a compiled expression's code stream for the kernel's current
// element, one entry per kind of result, and the code stream turned back into
// command-language text. The first word of a code stream holds its length in
// words, itself included; a stream may come from anywhere (a stored rule or
// condition, another program): nothing is read beyond that length or the
// span, and a damaged stream answers 425.
//
// Each entry runs the interpreter and pops the one result of its kind; its
// status is the interpreter's when that failed, else the status of the value
// (0, or 223 for an unset value, or an operator's error). tube says that the
// current element is an implied tube. An entry that finds nothing of its
// kind answers 425 and leaves the stacks empty; a result that does not fit
// the caller's span writes nothing and answers 428.
// Implemented in exprlib/.
#include <cstdint>
#include <span>

namespace krv {

// Runs the stream, leaving its result on the evaluation stacks; status 0 or
// the evaluation error word (the stacks then emptied). context bit 0: the
// current element is an implied tube.
void EXEVSK(std::span<const int32_t> code, int32_t context, int32_t& status);

// A real and its dimension (unit) code.
void EXEVRE(std::span<const int32_t> code, bool tube, float& value, int32_t& dimension,
            int32_t& status);
// A logical word; written only on success.
void EXEVLG(std::span<const int32_t> code, bool tube, int32_t& logical, int32_t& status);
// A text, one character (code) per word, and its length.
void EXEVTX(std::span<const int32_t> code, bool tube, std::span<int32_t> text, int32_t& length, int32_t& status);
// A text as bytes, the rest of the field blanked, and its length.
void EXEVST(std::span<const int32_t> code, bool tube, std::span<char> text, int32_t& length, int32_t& status);
// An element reference and the type word stored with it.
void EXEVF(std::span<const int32_t> code, bool tube, std::span<int32_t, 2> reference, int32_t& type, int32_t& status);
// A position (three reals).
void EXEVPE(std::span<const int32_t> code, bool tube, std::span<float, 3> position, int32_t& status);
// Arrays of reals (with the unit code stored with them), integers and
// logicals, and their counts.
void EXEVRA(std::span<const int32_t> code, bool tube, std::span<float> reals, int32_t& count, int32_t& dimension,
            int32_t& status);
void EXEVIA(std::span<const int32_t> code, bool tube, std::span<int32_t> integers, int32_t& count, int32_t& status);
void EXEVLA(std::span<const int32_t> code, bool tube, std::span<int32_t> logicals, int32_t& count, int32_t& status);
// An array of element references: the scratch element that holds them
// (three words an entry: the reference and a type word), which the caller
// deletes, and their number.
void EXEVFA(std::span<const int32_t> code, bool tube, int32_t& list, int32_t& count, int32_t& status);

// Writes the expression's source text into the blank-padded field and its used
// length; status 0 on success.
void EXRTXT(std::span<const int32_t> code, std::span<char> text, int32_t& used, int32_t& status);

// Writes "The expression evaluated is:" and the stream's text on the trace
// when expressions are traced (trace flag 38).
void trace_expression_text(std::span<const int32_t> code);

// Prepares the expression language for a new command line.
void MLAINI();
// Whether the reset shows in a trace. While it does not, a reset that nothing
// has touched since it was made leaves the same when made again.
bool compile_reset_traced();

}  // namespace krv
