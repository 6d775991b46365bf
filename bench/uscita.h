#pragma once
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Standard output at fd while it lives, the buffer emptied on both sides of each switch: the traces
// of the code under test land there and the benchmark's report still reaches the terminal.
class uscita_su {
  public:
    explicit uscita_su(int fd) {
        std::fflush(stdout);
        salvata_ = dup(1);
        dup2(fd, 1);
    }
    ~uscita_su() {
        std::fflush(stdout);
        dup2(salvata_, 1);
        close(salvata_);
    }
    uscita_su(const uscita_su&) = delete;
    uscita_su& operator=(const uscita_su&) = delete;

  private:
    int salvata_;
};

// Standard output to /dev/null while it lives.
class uscita_nulla {
  public:
    uscita_nulla() : nulla_(open("/dev/null", O_WRONLY)), su_(nulla_) { close(nulla_); }

  private:
    int nulla_;
    uscita_su su_;
};
