// The file layer's own cases that a whole-program session cannot stage: a read error in mid-file, and
// what a rewrite keeps of the file it replaces.
#include "accesso_file.h"
#include "cattura.h"
#include "file_record.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A stream that yields its text and then fails, as a disk that stops answering does.
struct sorgente {
    std::string testo;
    std::size_t letti = 0;
};

ssize_t leggi_poi_errore(void* c, char* buf, std::size_t n) {
    auto* s = static_cast<sorgente*>(c);
    if (s->letti == s->testo.size()) {
        errno = EIO;
        return -1;
    }
    std::size_t k = std::min(n, s->testo.size() - s->letti);
    std::memcpy(buf, s->testo.data() + s->letti, k);
    s->letti += k;
    return static_cast<ssize_t>(k);
}

std::FILE* apri_guasto(sorgente& s) {
    cookie_io_functions_t f{};
    f.read = leggi_poi_errore;
    return fopencookie(&s, "r", f);
}

std::string chiudi(std::FILE* f) {
    inizia_cattura();
    karvo::chiudi_lettura(f);
    return fine_cattura();
}
} // namespace

TEST(AccessoFile, AReadErrorIsReportedAfterWhatWasReadBeforeIt) {
    sorgente s{"1|2|3|Luca|1|\n4|5|6|Paolo|2|\n"};
    std::FILE* f = apri_guasto(s);
    ASSERT_NE(f, nullptr);
    riga_record riga;
    ASSERT_TRUE(leggi_riga_record(f, 50, riga));
    EXPECT_STREQ(riga.campo(3), "Luca");
    ASSERT_TRUE(leggi_riga_record(f, 50, riga));
    EXPECT_STREQ(riga.campo(3), "Paolo");
    EXPECT_FALSE(leggi_riga_record(f, 50, riga));
    EXPECT_EQ(chiudi(f), "impossibile aprire il file.\n");

    sorgente conta{"a\nb\nc"};
    f = apri_guasto(conta);
    EXPECT_EQ(karvo::conta_righe(f), 3);
    EXPECT_EQ(chiudi(f), "impossibile aprire il file.\n");

    // The end of a sound file is no error.
    cartella_di_lavoro cartella("karvo-accesso");
    std::FILE* sano = std::fopen("sano.txt", "w+");
    ASSERT_NE(sano, nullptr);
    std::fputs("x|\n", sano);
    std::rewind(sano);
    EXPECT_EQ(karvo::conta_righe(sano), 1);
    EXPECT_EQ(chiudi(sano), "");
}

TEST(AccessoFile, ARewriteKeepsTheModeOfTheFileItReplaces) {
    cartella_di_lavoro cartella("karvo-accesso");
    const mode_t maschera = umask(022);
    struct caso {
        const char* descrizione;
        int prima; // mode of the old file, -1 for none
        mode_t dopo;
    } casi[] = {{"a new file", -1, 0644}, {"a private file", 0600, 0600}, {"a shared one", 0664, 0664}};
    for (const caso& c : casi) {
        fs::remove("salva.txt");
        if (c.prima >= 0) {
            std::FILE* f = std::fopen("salva.txt", "w");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
            ASSERT_EQ(chmod("salva.txt", static_cast<mode_t>(c.prima)), 0);
        }
        ASSERT_TRUE(karvo::sostituisci_file("salva.txt", "1|2|3|Luca|1|\n"));
        struct stat st;
        ASSERT_EQ(stat("salva.txt", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.dopo) << c.descrizione;
        EXPECT_EQ(leggi_file("salva.txt"), "1|2|3|Luca|1|\n") << c.descrizione;
    }
    umask(maschera);
}

// What a rewrite and an append keep of the file they write: its inode where it has other names, its
// owner, group and mode, the link that names it, a file the user may not write, and every byte it held
// when the write fails. The cases that need an ordinary user run in a child; under root that child
// takes ids no account has, so that being root grants nothing.
namespace {
struct utente {
    uid_t uid;
    gid_t gid;
};

utente utente_comune() {
    if (geteuid() != 0) return {geteuid(), getegid()};
    for (uid_t u = 61000;; ++u)
        if (getpwuid(u) == nullptr && getgrgid(static_cast<gid_t>(u)) == nullptr)
            return {u, static_cast<gid_t>(u)};
}

// Runs f in a child, as utente unless come_root, in cartella, with a file size limit when limite >= 0;
// returns what it printed.
std::string in_figlio(const fs::path& cartella, bool come_root, long limite, const std::function<void()>& f) {
    const utente u = utente_comune();
    return uscita_in_figlio(
        [&] {
            bool pronto = chdir(cartella.c_str()) == 0;
            if (pronto && !come_root && geteuid() == 0)
                pronto = setgroups(0, nullptr) == 0 && setgid(u.gid) == 0 && setuid(u.uid) == 0;
            if (pronto && limite >= 0) {
                std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the child
                rlimit r{static_cast<rlim_t>(limite), static_cast<rlim_t>(limite)};
                pronto = setrlimit(RLIMIT_FSIZE, &r) == 0;
            }
            if (!pronto) {
                std::puts("child set-up failed");
                return;
            }
            f();
        },
        20);
}

void scrivi_file(const char* nome, const std::string& testo, mode_t permessi = 0644) {
    std::FILE* f = std::fopen(nome, "w");
    if (f == nullptr) std::abort();
    std::fputs(testo.c_str(), f);
    std::fclose(f);
    if (chmod(nome, permessi) != 0) std::abort();
}

// A file's content whatever its mode: the tests' user owns it and may lend itself read access.
std::string contenuto(const fs::path& nome) {
    struct stat st;
    if (stat(nome.c_str(), &st) != 0) return "(missing)";
    bool presta = access(nome.c_str(), R_OK) != 0;
    if (presta) chmod(nome.c_str(), st.st_mode | S_IRUSR);
    std::string testo = leggi_file(nome);
    if (presta) chmod(nome.c_str(), st.st_mode & 07777);
    return testo;
}

struct impronta {
    bool collegamento;
    std::string punta_a;
    struct stat st;
};

impronta prendi(const fs::path& nome) {
    impronta i{};
    struct stat l;
    if (lstat(nome.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) {
        i.collegamento = true;
        i.punta_a = fs::read_symlink(nome).string();
    }
    if (stat(nome.c_str(), &i.st) != 0) i.st = {};
    return i;
}

// Names left in a folder by a write: anything that is not one of the case's own files.
std::vector<std::string> avanzi(const fs::path& cartella, const std::vector<std::string>& propri) {
    std::vector<std::string> altri;
    for (const auto& voce : fs::recursive_directory_iterator(cartella)) {
        std::string nome = fs::relative(voce.path(), cartella).string();
        if (std::find(propri.begin(), propri.end(), nome) == propri.end()) altri.push_back(nome);
    }
    return altri;
}

const std::string vecchio = "1|2|3|Luca|1|\n";
const std::string nuovo = [] {
    std::string t;
    for (int i = 1; i <= 300; ++i) // more than the page the old save takes on a full disk
        t += "40|50|27|Paolo|" + std::to_string(i) + "|\n";
    return t;
}();
constexpr long stretto = 1000; // room for the old save, not for the new one
constexpr long pieno = -2;     // in place of a limit: the write meets a full disk

// A small file system of its own for a case's folder, filled up once the case has laid its files; left
// when the case ends, however it ends.
class disco_pieno {
  public:
    explicit disco_pieno(const fs::path& cartella) : cartella_(cartella) {
        montato_ = mount("tmpfs", cartella.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~disco_pieno() {
        if (montato_) umount2(cartella_.c_str(), MNT_DETACH);
    }
    disco_pieno(const disco_pieno&) = delete;
    disco_pieno& operator=(const disco_pieno&) = delete;
    bool montato() const { return montato_; }
    void riempi(uid_t uid, gid_t gid) const {
        const fs::path riempi = cartella_ / "riempi";
        int fd = open(riempi.c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) std::abort();
        const std::string blocco(4096, 'r');
        while (write(fd, blocco.data(), blocco.size()) > 0) {
        }
        while (write(fd, blocco.data(), 1) > 0) {
        }
        close(fd);
        if (chown(riempi.c_str(), uid, gid) != 0) std::abort();
    }

  private:
    fs::path cartella_;
    bool montato_ = false;
};

enum class scrittura { salva, aggiungi };

// Another session appending meanwhile: it holds the lock, adds its record after a moment and lets go;
// or, per_sempre, holds the lock and never lets go while the case runs.
const std::string record_altro = "77|77|77|Sessione_altra_b|2|\n";
void altra_sessione(const fs::path& cartella, bool per_sempre, pid_t& figlio) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    figlio = fork();
    if (figlio == 0) {
        int fd = open((cartella / "C:lista.txt").c_str(), O_WRONLY | O_APPEND);
        char c = 'x';
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(tubo[1], &c, 1) != 1) _exit(1);
        if (per_sempre) pause();
        usleep(300000);
        if (write(fd, record_altro.data(), record_altro.size()) != static_cast<ssize_t>(record_altro.size()))
            _exit(1);
        _exit(0);
    }
    close(tubo[1]);
    char c;
    ASSERT_EQ(read(tubo[0], &c, 1), 1); // the other session holds the lock
    close(tubo[0]);
}
} // namespace

TEST(AccessoFile, AWriteKeepsTheFileItWritesAndAllItHeldWhenItFails) {
    cartella_di_lavoro lavoro("karvo-scritture");
    fs::permissions(lavoro.percorso(),
                    fs::perms::owner_all | fs::perms::others_exec); // the user passes through
    const utente u = utente_comune();
    const bool root = geteuid() == 0;
    const std::string messaggio = "impossibile aprire il file.\n";
    // The files a case lays out, as the ordinary user: every name of the file written (the one written
    // first), and further files of the case that must stay as they are.
    struct disposizione {
        std::function<void()> prepara;
        std::vector<std::string> nomi;
        std::vector<std::string> altri;
    };
    const disposizione salva{[] { scrivi_file("C:salva.txt", vecchio); }, {"C:salva.txt"}, {}};
    // An old save as large as the new one, whose room a full disk lets the new one take.
    const disposizione grande{
        [] { scrivi_file("C:salva.txt", std::string(8000, 'v')); }, {"C:salva.txt"}, {}};
    const disposizione sola_lettura{[] { scrivi_file("C:salva.txt", vecchio, 0444); }, {"C:salva.txt"}, {}};
    const disposizione cartella_chiusa{[] {
                                           scrivi_file("C:salva.txt", vecchio);
                                           if (chmod(".", 0555) != 0) std::abort();
                                       },
                                       {"C:salva.txt"},
                                       {}};
    const disposizione due_nomi{[] {
                                    scrivi_file("C:salva.txt", vecchio);
                                    if (link("C:salva.txt", "copia.txt") != 0) std::abort();
                                },
                                {"C:salva.txt", "copia.txt"},
                                {}};
    const disposizione collegamento{[] {
                                        fs::create_directory("altrove");
                                        scrivi_file("altrove/vero.txt", vecchio);
                                        fs::create_symlink("altrove/vero.txt", "C:salva.txt");
                                    },
                                    {"C:salva.txt", "altrove/vero.txt"},
                                    {"altrove"}};
    const disposizione privato{[] { scrivi_file("C:salva.txt", vecchio, 0600); }, {"C:salva.txt"}, {}};
    const disposizione lista{[] { scrivi_file("C:lista.txt", "x|\n"); }, {"C:lista.txt"}, {}};
    const disposizione solo_scrittura{[] { scrivi_file("C:lista.txt", "x|\n", 0200); }, {"C:lista.txt"}, {}};
    const std::string mio = "40|50|27|Questa_sessione|3|\n"; // fits the limit alone, not after the other's

    struct caso {
        const char* prova;
        scrittura come;
        bool come_root;
        long limite;
        const disposizione& file;
        bool riesce;
        std::string dopo;      // what every name holds afterwards
        bool altra = false;    // another session appends meanwhile
        bool bloccato = false; // and never lets go of its lock
    };
    const auto salva_ = scrittura::salva;
    const auto aggiungi = scrittura::aggiungi;
    // clang-format off
    const caso casi[] = {
        {"a save the user may not write",            salva_, false, -1, sola_lettura, false, vecchio},
        {"a folder the user may not write",          salva_, false, -1, cartella_chiusa, true, nuovo},
        {"a save with a second name",                salva_, false, -1, due_nomi, true, nuovo},
        {"a save that is a link",                    salva_, false, -1, collegamento, true, nuovo},
        {"root saving another user's private save",  salva_, true, -1, privato, true, nuovo},
        {"a plain save, over the limit",             salva_, false, stretto, salva, false, vecchio},
        {"the closed folder, over the limit",        salva_, false, stretto, cartella_chiusa, false, vecchio},
        {"the second name, over the limit",          salva_, false, stretto, due_nomi, false, vecchio},
        {"the link, over the limit",                 salva_, false, stretto, collegamento, false, vecchio},
        {"root on the private save, over the limit", salva_, true, stretto, privato, false, vecchio},
        {"a plain save on a full disk",              salva_, false, pieno, salva, false, vecchio},
        {"a save in the old one's room, disk full",  salva_, false, pieno, grande, true, nuovo},
        {"the second name on a full disk",           salva_, false, pieno, due_nomi, false, vecchio},
        {"records the user may write but not read",  aggiungi, false, -1, solo_scrittura, true, "x|\n" + mio},
        {"another session appends while this fails", aggiungi, false, 50, lista, false, "x|\n" + record_altro, true},
        {"another program keeps the lock",           aggiungi, false, -1, lista, false, "x|\n", true, true},
    };
    // clang-format on
    int n = 0;
    for (const caso& c : casi) {
        SCOPED_TRACE(c.prova);
        if (c.come_root && !root) {
            std::fprintf(stderr, "not run without root: %s\n", c.prova);
            continue;
        }
        const fs::path cartella = lavoro.percorso() / std::to_string(++n);
        fs::create_directory(cartella);
        std::optional<disco_pieno> disco;
        if (c.limite == pieno) {
            if (root) disco.emplace(cartella);
            if (!disco || !disco->montato()) {
                std::fprintf(stderr, "not run without a file system of its own: %s\n", c.prova);
                continue;
            }
        }
        if (root) {
            ASSERT_EQ(chown(cartella.c_str(), u.uid, u.gid), 0);
        }
        ASSERT_EQ(in_figlio(cartella, false, -1, c.file.prepara), "");
        if (disco) disco->riempi(u.uid, u.gid);
        std::vector<impronta> prima;
        for (const std::string& nome : c.file.nomi)
            prima.push_back(prendi(cartella / nome));

        pid_t altra = -1;
        if (c.altra) altra_sessione(cartella, c.bloccato, altra);
        std::string uscita = in_figlio(cartella, c.come_root, c.limite, [&] {
            bool fatto = c.come == scrittura::salva ? karvo::sostituisci_file("C:salva.txt", nuovo)
                                                    : karvo::aggiungi_al_file("C:lista.txt", mio);
            std::puts(fatto ? "done" : "not done");
        });
        if (altra > 0) {
            kill(altra, SIGKILL);
            waitpid(altra, nullptr, 0);
        }
        chmod(cartella.c_str(), 0755);

        EXPECT_EQ(uscita, c.riesce ? "done\n" : messaggio + "not done\n");
        for (std::size_t i = 0; i < c.file.nomi.size(); ++i) {
            SCOPED_TRACE(c.file.nomi[i]);
            EXPECT_EQ(contenuto(cartella / c.file.nomi[i]), c.dopo);
            impronta dopo = prendi(cartella / c.file.nomi[i]);
            EXPECT_EQ(dopo.collegamento, prima[i].collegamento);
            EXPECT_EQ(dopo.punta_a, prima[i].punta_a);
            EXPECT_EQ(dopo.st.st_uid, prima[i].st.st_uid);
            EXPECT_EQ(dopo.st.st_gid, prima[i].st.st_gid);
            EXPECT_EQ(dopo.st.st_mode, prima[i].st.st_mode);
            EXPECT_EQ(dopo.st.st_nlink, prima[i].st.st_nlink);
            // Only a file with one name may become a new one, and only when the write is done.
            if (!c.riesce || prima[i].st.st_nlink > 1) {
                EXPECT_EQ(dopo.st.st_ino, prima[i].st.st_ino);
            }
        }
        std::vector<std::string> propri = c.file.nomi;
        propri.insert(propri.end(), c.file.altri.begin(), c.file.altri.end());
        if (disco) propri.push_back("riempi");
        EXPECT_EQ(avanzi(cartella, propri), std::vector<std::string>{});
    }
}
