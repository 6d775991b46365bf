/*
 * Points file descriptor 1 somewhere else for a while, or runs a function in a forked child and
 * reads its output through a pipe. devia and torna are the pair beneath both classes: one hands
 * out a duplicate of the old descriptor, the other puts it back. inizia_cattura and fine_cattura
 * keep one heap-held capture between calls and abort when called out of order.
 */
#include "cattura.h"
#include "guardia_interna.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Pending output goes where it was meant to before file descriptor 1 changes hands.
void svuota() {
    std::cout.flush();
    std::fflush(nullptr);
}

// The descriptor returned is the only way back to the old output, so the caller must hand it to
// torna.
int devia(int destinazione) {
    svuota();
    int salvato = dup(1);
    if (salvato < 0 || dup2(destinazione, 1) < 0) std::abort();
    return salvato;
}

// Setting salvato to -1 makes a second call do nothing, so testo() followed by the destructor
// restores only once.
void torna(int& salvato) {
    if (salvato < 0) return;
    svuota();
    dup2(salvato, 1);
    close(salvato);
    salvato = -1;
}

std::string leggi_tutto(int fd) {
    std::string s;
    char buf[1 << 16];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        s.append(buf, static_cast<std::size_t>(n));
    return s;
}

std::unique_ptr<cattura_uscita>& in_corso() {
    static std::unique_ptr<cattura_uscita> c;
    return c;
}
} // namespace

cattura_uscita::cattura_uscita() {
    std::FILE* f = std::tmpfile(); // unlinked at once: nothing is left behind
    if (f == nullptr) std::abort();
    // fclose closes the stream's own descriptor; this duplicate keeps the unlinked file alive.
    file_ = dup(fileno(f));
    std::fclose(f);
    salvato_ = devia(file_);
}

cattura_uscita::~cattura_uscita() {
    ripristina();
    if (file_ >= 0) close(file_);
}

void cattura_uscita::ripristina() {
    torna(salvato_);
}

std::string cattura_uscita::testo() {
    ripristina();
    // Descriptor 1 shared this file's offset, which the output left at its end; without the seek
    // nothing would be read.
    lseek(file_, 0, SEEK_SET);
    return leggi_tutto(file_);
}

silenzio::silenzio() {
    int nulla = open("/dev/null", O_WRONLY);
    salvato_ = devia(nulla);
    close(nulla);
}

silenzio::~silenzio() {
    torna(salvato_);
}

void inizia_cattura() {
    if (in_corso()) std::abort(); // one at a time
    in_corso() = std::make_unique<cattura_uscita>();
}

std::string fine_cattura() {
    if (!in_corso()) std::abort();
    std::string s = in_corso()->testo();
    in_corso().reset();
    return s;
}

std::string uscita_in_figlio(const std::function<void()>& f, int secondi_massimi) {
    int tubo[2];
    if (pipe(tubo) != 0) std::abort();
    svuota(); // or the child would print the test's pending output again
    pid_t figlio = fork();
    if (figlio == 0) {
        close(tubo[0]);
        dup2(tubo[1], 1);
        f();
        svuota();
        _exit(0);
    }
    // While this copy of the write end is open, read would never report end of file.
    close(tubo[1]);
    std::string testo;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(secondi_massimi);
    attesa_limitata limitata(fine);
    for (;;) {
        auto resto =
            std::chrono::duration_cast<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
        pollfd p{tubo[0], POLLIN, 0};
        // With no time left poll is skipped, as a negative timeout would wait for ever.
        int pronti = resto.count() > 0 ? poll(&p, 1, static_cast<int>(resto.count())) : 0;
        if (pronti < 0 && errno == EINTR) continue;
        if (pronti == 0) { // a child that never ends fails its test, it does not stall the suite
            kill(figlio, SIGKILL);
            ADD_FAILURE() << "child killed after " << secondi_massimi << " s";
            break;
        }
        char buf[4096];
        ssize_t n = read(tubo[0], buf, sizeof buf);
        if (n <= 0) break;
        testo.append(buf, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    return testo;
}
