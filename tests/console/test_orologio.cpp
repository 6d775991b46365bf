// The sessions' fixed clock depends on no file that another program may leave, and leaves none: a
// session under it runs, with the fixed time, where /dev/shm is empty and read-only, and where killed
// sessions left there the files that the faketime wrapper, or libfaketime left to itself, would make
// next for this session's pid and refuse to start on.
#include "cattura.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {
const std::string non_eseguita = "not run on this machine: ";

struct caso {
    const char* nome;
    bool sola_lettura;
    std::vector<std::string> lasciati; // in /dev/shm before the session
};

void PrintTo(const caso& c, std::ostream* o) {
    *o << c.nome;
}

std::string elenco_shm() {
    std::vector<std::string> nomi;
    for (const auto& f : std::filesystem::directory_iterator("/dev/shm"))
        nomi.push_back(f.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    std::string s;
    for (const std::string& n : nomi)
        s += n + "\n";
    return s;
}

// In a child with mount and pid namespaces of its own, so that the session is pid 1 and /dev/shm a
// fresh tmpfs: option 9 under the fixed clock, then its exit status, its output and what /dev/shm
// holds after it; or why the machine cannot.
void sessione_in_disparte(const caso& c) {
    const char* passo = nullptr;
    errno = 0;
    if (getuid() != 0)
        passo = "not root";
    else if (unshare(CLONE_NEWNS | CLONE_NEWPID) != 0)
        passo = "unshare(CLONE_NEWNS | CLONE_NEWPID)";
    else if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        passo = "mount / private";
    else if (mount("karvo-shm", "/dev/shm", "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        passo = "mount a tmpfs on /dev/shm";
    if (passo != nullptr) {
        std::printf("%s%s: %s\n", non_eseguita.c_str(), passo, errno != 0 ? std::strerror(errno) : "");
        return;
    }
    for (const std::string& f : c.lasciati)
        std::ofstream("/dev/shm/" + f) << std::string(8, '\0');
    if (c.sola_lettura && mount(nullptr, "/dev/shm", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        std::printf("%sremount /dev/shm read-only: %s\n", non_eseguita.c_str(), std::strerror(errno));
        return;
    }
    opzioni_sessione o;
    o.ingresso = "9\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    esito_sessione e = esegui_karvo(o);
    std::printf("exit status %d\n%s\n/dev/shm:\n%s/dev/shm ends\nstandard error:\n%s", e.stato,
                e.uscita.c_str(), elenco_shm().c_str(), e.errori.c_str());
}

class OrologioFisso : public testing::TestWithParam<caso> {};

TEST_P(OrologioFisso, RunsOnWhatIsInDevShmAndLeavesNothingThere) {
    const caso c = GetParam();
    const std::string esito = uscita_in_figlio([&] { sessione_in_disparte(c); }, 10);
    if (inizia_con(esito, non_eseguita)) {
        std::fprintf(stderr, "%s", esito.c_str());
        return;
    }
    EXPECT_TRUE(inizia_con(esito, "exit status 0\n")) << esito;
    EXPECT_NE(esito.find("Current local time and date: Mon Dec 21 12:00:00 2026\n"), std::string::npos)
        << esito;
    std::string lasciati;
    for (const std::string& f : c.lasciati)
        lasciati += f + "\n";
    EXPECT_NE(esito.find("\n/dev/shm:\n" + lasciati + "/dev/shm ends\n"), std::string::npos) << esito;
}

INSTANTIATE_TEST_SUITE_P(DevShm, OrologioFisso,
                         testing::Values(caso{"EmptyAndReadOnly", true, {}},
                                         caso{"WithWhatKilledSessionsLeft",
                                              false,
                                              {"faketime_shm_1", "faketime_shm_2", "faketime_shm_3"}}),
                         [](const testing::TestParamInfo<caso>& i) { return std::string(i.param.nome); });
} // namespace
