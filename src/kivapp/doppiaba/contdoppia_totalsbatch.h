#pragma once

#include "cdecimal.h"
#include "contdoppia.h"

// The Totals amounts summed during a recheck: per Totals row, the opening (0) and the
// balance (1). Lives on the recheck's stack.
struct ContDoppia::TotalsBatch
{
    static constexpr int Rows = 12;
    CDecimal sums[Rows][2];
};
