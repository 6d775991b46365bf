#pragma once
// The watchdog of every test program: a test that makes no progress for its bound, counted in the
// program's processor time (KARVO_LIMITE_GUARDIA of the build: 3 s, 20 s under the sanitizers), ends
// its program with its name on standard error and takes every process it started with it, so a loop
// that never ends fails in seconds instead of at ctest's timeout, and a test that a busy machine
// starves is never ended. Waits of the harness on a session or a child count as progress up to their
// own bound. KARVO_LIMITE_GUARDIA in the environment replaces the default bound: a whole number of
// seconds, 0 turning the watchdog off (under a debugger); anything else fails the program before its
// tests. Both calls are safe in a forked child of a test, where no watchdog runs: there they change
// nothing that is watched.

// Progress: the running test's bound starts again. A test that runs long calls it once per unit of
// work (a seed, a draw), so that one stuck unit still fails within the bound.
void rinnova_guardia();

// The running test's bound from now on, in seconds of processor time, for a test that works long on
// purpose; it starts at once.
void limite_guardia(int secondi);
