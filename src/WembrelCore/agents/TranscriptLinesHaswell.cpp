// The transcript line readers for x86-64 processors with AVX2 and BMI.
// Compiled with those instructions (sources.cmake); only run when the processor has them.
#define QUENDLE_TRANSCRIPT_KERNEL haswell
#define SIMDJSON_BUILTIN_IMPLEMENTATION haswell
#include "WembrelCore/agents/TranscriptLinesKernel.h"
