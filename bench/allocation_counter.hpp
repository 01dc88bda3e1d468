// SPDX-License-Identifier: MIT
#pragma once
// Heap allocations made by the calling thread. allocation_counter.cpp replaces the global
// allocation functions of the benchmark executable so that every operator new (of any form)
// is counted; the benchmarks read the count before and after the code they measure.

#include <cstdint>

namespace bench {

std::uint64_t allocations() noexcept;

}  // namespace bench
