#pragma once

// Instruction counts where the processor's counters are not available (a virtual machine):
// under `valgrind --tool=callgrind --instr-atstart=no` only the code between these marks is
// run instrumented and counted, so the set-up of a large book costs no simulated time.
// Outside valgrind they do nothing.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_START_COUNTING() CALLGRIND_START_INSTRUMENTATION
#define BENCH_STOP_COUNTING() CALLGRIND_STOP_INSTRUMENTATION
// Writes what was counted so far to a file of its own, named by text, and counts from zero.
#define BENCH_DUMP_COUNT(text) CALLGRIND_DUMP_STATS_AT(text)
#else
#define BENCH_START_COUNTING() ((void)0)
#define BENCH_STOP_COUNTING() ((void)0)
#define BENCH_DUMP_COUNT(text) ((void)(text))
#endif
