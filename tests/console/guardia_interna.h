#pragma once
// What the harness itself uses of the watchdog: its start by the tests' main, and the waits on a
// session or a child that carry a bound of their own.
#include <chrono>

// Starts watching every test of the program; the tests' main calls it once before running them.
void installa_guardia();

// While it lives, the running test counts as making progress up to fine on the steady clock, the bound
// of a wait that ends it by itself, however much processor time it takes; its end is progress. Waits
// may nest.
class attesa_limitata {
  public:
    explicit attesa_limitata(std::chrono::steady_clock::time_point fine);
    ~attesa_limitata();
    attesa_limitata(const attesa_limitata&) = delete;
    attesa_limitata& operator=(const attesa_limitata&) = delete;

  private:
    long long prima_;
};
