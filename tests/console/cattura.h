#pragma once
// The one way tests take what the code under test prints. Standard output is taken at file
// descriptor 1, so printf, puts and std::cout all land in it, and whatever is pending is flushed
// before the output is redirected, restored or forked, so nothing of the test's own leaks in.
#include <functional>
#include <string>

// Everything printed from construction until testo() (or the end of the object).
class cattura_uscita {
  public:
    cattura_uscita();
    ~cattura_uscita();
    cattura_uscita(const cattura_uscita&) = delete;
    cattura_uscita& operator=(const cattura_uscita&) = delete;
    std::string testo(); // ends the capture

  private:
    int salvato_ = -1;
    int file_ = -1;
    void ripristina();
};

// Output thrown away while it lives, for long runs.
class silenzio {
  public:
    silenzio();
    ~silenzio();
    silenzio(const silenzio&) = delete;
    silenzio& operator=(const silenzio&) = delete;

  private:
    int salvato_ = -1;
};

// Runs f and returns what it printed.
template <class F> std::string uscita_di(F&& f) {
    cattura_uscita c;
    f();
    return c.testo();
}

// A capture that spans statements: from inizia_cattura to fine_cattura, one at a time.
void inizia_cattura();
std::string fine_cattura();

// Runs f in a child process and returns what it printed, for code that never returns: the child ends
// when f returns or exits. A child still running after secondi_massimi is killed, which fails the test;
// until then the watchdog counts the wait as progress.
std::string uscita_in_figlio(const std::function<void()>& f, int secondi_massimi = 5);
