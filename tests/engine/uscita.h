#pragma once
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// Standard output of the code under test, taken at the file descriptor so that printf, puts
// and streams all land in it.
class deviazione_uscita {
  public:
    explicit deviazione_uscita(int destinazione) {
        std::fflush(stdout);
        salvato_ = dup(1);
        dup2(destinazione, 1);
    }
    ~deviazione_uscita() { ripristina(); }
    void ripristina() {
        if (salvato_ < 0) return;
        std::fflush(stdout);
        dup2(salvato_, 1);
        close(salvato_);
        salvato_ = -1;
    }
    deviazione_uscita(const deviazione_uscita&) = delete;
    deviazione_uscita& operator=(const deviazione_uscita&) = delete;

  private:
    int salvato_ = -1;
};

// Everything printed while it lives, as text.
class cattura_uscita {
  public:
    cattura_uscita() : file_(std::tmpfile()), deviazione_(fileno(file_)) {}
    ~cattura_uscita() {
        deviazione_.ripristina();
        std::fclose(file_);
    }
    std::string testo() {
        deviazione_.ripristina();
        std::string s;
        std::rewind(file_);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;)
            s.append(buf, n);
        return s;
    }

  private:
    std::FILE* file_;
    deviazione_uscita deviazione_;
};

// Output thrown away, for long runs.
class silenzio {
  public:
    silenzio() : fd_(open("/dev/null", O_WRONLY)), deviazione_(fd_) {}
    ~silenzio() {
        deviazione_.ripristina();
        close(fd_);
    }

  private:
    int fd_;
    deviazione_uscita deviazione_;
};

// Runs f and returns what it printed.
template <class F> std::string uscita_di(F&& f) {
    cattura_uscita c;
    f();
    return c.testo();
}
