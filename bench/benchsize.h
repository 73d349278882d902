// The size of a benchmark run: BENCH_DIVISOR divides the data, for a quick
// run (CI runs every benchmark with 100).
#pragma once

#include <cstdlib>

// BENCH_DIVISOR as a whole number from 1; 1 when it is unset or not one.
inline int BenchDivisor() {
  static const int divisor = [] {
    const char* text = std::getenv("BENCH_DIVISOR");
    const int d = text ? std::atoi(text) : 1;
    return d >= 1 ? d : 1;
  }();
  return divisor;
}

// The count divided by BENCH_DIVISOR, at least 1.
inline int Scaled(int count) { return count / BenchDivisor() > 0 ? count / BenchDivisor() : 1; }
