// The transcript line readers for x86-64 processors with SSE 4.2 and carry-less multiply.
// Compiled with those instructions (sources.cmake); only run when the processor has them.
#define QUENDLE_TRANSCRIPT_KERNEL westmere
#define SIMDJSON_BUILTIN_IMPLEMENTATION westmere
#include "WembrelCore/agents/TranscriptLinesKernel.h"
