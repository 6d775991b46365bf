// The sessions' fixed clock depends on no file that another program may leave: a session under it
// runs, with the fixed time, where /dev/shm is empty and read-only, so that nothing could be found or
// made there (the faketime wrapper refuses to start so).
#include "cattura.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {
const std::string non_eseguita = "not run on this machine: ";

// In a child of its own mount namespace, with an empty read-only tmpfs on /dev/shm: option 9 under
// the fixed clock, then its exit status and output; or why the machine cannot.
void sessione_senza_shm() {
    const char* passo = nullptr;
    errno = 0;
    if (getuid() != 0)
        passo = "not root";
    else if (unshare(CLONE_NEWNS) != 0)
        passo = "unshare(CLONE_NEWNS)";
    else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        passo = "mount / private";
    else if (mount("karvo-shm", "/dev/shm", "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=4k") != 0)
        passo = "mount an empty read-only tmpfs on /dev/shm";
    if (passo != nullptr) {
        std::printf("%s%s: %s\n", non_eseguita.c_str(), passo, errno != 0 ? std::strerror(errno) : "");
        return;
    }
    opzioni_sessione o;
    o.ingresso = "9\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    esito_sessione e = esegui_karvo(o);
    std::printf("exit status %d\n%s\nstandard error:\n%s", e.stato, e.uscita.c_str(), e.errori.c_str());
}
} // namespace

TEST(OrologioFisso, NeedsNothingInDevShm) {
    const std::string esito = uscita_in_figlio(sessione_senza_shm, 10);
    if (inizia_con(esito, non_eseguita)) {
        std::fprintf(stderr, "%s", esito.c_str());
        return;
    }
    EXPECT_TRUE(inizia_con(esito, "exit status 0\n")) << esito;
    EXPECT_NE(esito.find("Current local time and date: Mon Dec 21 12:00:00 2026\n"), std::string::npos)
        << esito;
}
