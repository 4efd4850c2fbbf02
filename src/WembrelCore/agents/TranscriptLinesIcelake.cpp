// The transcript line readers for x86-64 processors with the AVX-512 of Ice Lake.
// Compiled with those instructions (sources.cmake); only run when the processor has them.
#define QUENDLE_TRANSCRIPT_KERNEL icelake
#define SIMDJSON_BUILTIN_IMPLEMENTATION icelake
#include "WembrelCore/agents/TranscriptLinesKernel.h"
