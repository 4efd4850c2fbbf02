// The transcript line readers built for the baseline the whole program targets.
#define QUENDLE_TRANSCRIPT_KERNEL baseline
#include "WembrelCore/agents/TranscriptLinesKernel.h"
