// The file layer's own cases that a whole-program session cannot stage: a read error in mid-file, and
// what a rewrite keeps of the file it replaces.
#include "accesso_file.h"
#include "cattura.h"
#include "file_record.h"
#include "guardia.h"
#include "guardia_interna.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdarg>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <linux/fs.h>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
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
// owner, group and mode, its extended attributes and ACLs, its flags, the link that names it, a mount
// over it, a file the user may not write, and every byte it held when the write fails. The cases that
// need an ordinary user run in a child; under root that child takes ids no account has, so that being
// root grants nothing.
namespace {
struct utente {
    uid_t uid;
    gid_t gid;
};

utente utente_libero(uid_t da) {
    for (uid_t u = da;; ++u)
        if (getpwuid(u) == nullptr && getgrgid(static_cast<gid_t>(u)) == nullptr)
            return {u, static_cast<gid_t>(u)};
}

utente utente_comune() {
    if (geteuid() != 0) return {geteuid(), getegid()};
    return utente_libero(61000);
}

// Another user than the ordinary one, for a save that user may write but does not own.
utente altro_utente() {
    return utente_libero(utente_comune().uid + 1);
}

// Faults that the kernel reports late, or a refusal it would make, put into the file layer's own calls in
// a case's child: this test program takes over open, close and fsync, which do what the system does
// while no fault is set.
struct guasti {
    const char* negato = nullptr; // an open of exactly this name fails with EACCES
    const char* aperto = nullptr; // right after the first open of exactly this name, tra_due runs
    std::function<void()> tra_due;
    int sincronie = 0;            // fsyncs still to fail with EIO
    bool dopo_chiusura = false;   // once the file below is closed, another session appends to it
    bool chiusura_guasta = false; // and that close then fails with EIO, as a delayed write error does
    dev_t dev = 0;
    ino_t ino = 0;
} guasto;

const std::string record_altro = "77|77|77|Sessione_altra_b|2|\n";

// The other session, right after this one closed the records: the lock must be free by then.
void aggiunge_altra_sessione() {
    int fd = open("C:lista.txt", O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0)
        std::puts("the other session found the lock held");
    else if (write(fd, record_altro.data(), record_altro.size()) != static_cast<ssize_t>(record_altro.size()))
        std::puts("the other session could not append");
    if (fd >= 0) syscall(SYS_close, fd);
}
} // namespace

extern "C" int open(const char* nome, int modo, ...) {
    mode_t permessi = 0;
    if ((modo & O_CREAT) != 0 || (modo & O_TMPFILE) == O_TMPFILE) {
        va_list v;
        va_start(v, modo);
        permessi = static_cast<mode_t>(va_arg(v, int));
        va_end(v);
    }
    if (guasto.negato != nullptr && std::strcmp(nome, guasto.negato) == 0) {
        errno = EACCES;
        return -1;
    }
    const int fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, nome, modo, permessi));
    if (fd >= 0 && guasto.aperto != nullptr && std::strcmp(nome, guasto.aperto) == 0) {
        guasto.aperto = nullptr;
        guasto.tra_due();
    }
    return fd;
}

extern "C" int fsync(int fd) {
    if (guasto.sincronie > 0) {
        --guasto.sincronie;
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int close(int fd) {
    struct stat st;
    const bool suo =
        guasto.dopo_chiusura && fstat(fd, &st) == 0 && st.st_dev == guasto.dev && st.st_ino == guasto.ino;
    const int esito = static_cast<int>(syscall(SYS_close, fd));
    if (!suo) return esito;
    guasto.dopo_chiusura = false;
    aggiunge_altra_sessione();
    if (!guasto.chiusura_guasta) return esito;
    errno = EIO;
    return -1;
}

namespace {
// Runs f in a child, as the ordinary user unless come_root, in cartella, with a file size limit when
// limite >= 0; da_root runs first, as root. Returns what the child printed.
std::string in_figlio(const fs::path& cartella, bool come_root, long limite, const std::function<void()>& f,
                      const std::function<bool()>& da_root = {}) {
    const utente u = utente_comune();
    return uscita_in_figlio(
        [&] {
            bool pronto = chdir(cartella.c_str()) == 0;
            if (pronto && da_root) pronto = da_root();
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
        10); // the longest case waits 5 s for a lock
}

// Set-up steps run in a child: a step that fails says so, which fails the case.
void deve(bool riuscito, const char* passo) {
    if (!riuscito) std::printf("set-up failed: %s (%s)\n", passo, std::strerror(errno));
}

void scrivi_file(const char* nome, const std::string& testo, mode_t permessi = 0644) {
    std::FILE* f = std::fopen(nome, "w");
    deve(f != nullptr, nome);
    if (f == nullptr) return;
    std::fputs(testo.c_str(), f);
    std::fclose(f);
    deve(chmod(nome, permessi) == 0, nome);
}

// A file made as the program's first saves used to be: fopen's mode, under the umask or a default ACL.
void crea_come_fopen(const char* nome) {
    std::FILE* f = std::fopen(nome, "w");
    deve(f != nullptr, nome);
    if (f != nullptr) std::fclose(f);
}

// An ACL in the kernel's own form: the user, one named user, the group, the mask and the others.
std::string acl(int proprietario, int nominato, int gruppo, int maschera, int altri) {
    struct voce {
        std::uint16_t tag, permessi;
        std::uint32_t id;
    };
    const std::uint32_t nessuno = static_cast<std::uint32_t>(-1);
    const voce voci[] = {{0x01, static_cast<std::uint16_t>(proprietario), nessuno},
                         {0x02, static_cast<std::uint16_t>(nominato), 1234},
                         {0x04, static_cast<std::uint16_t>(gruppo), nessuno},
                         {0x10, static_cast<std::uint16_t>(maschera), nessuno},
                         {0x20, static_cast<std::uint16_t>(altri), nessuno}};
    const std::uint32_t versione = 2;
    std::string testo(reinterpret_cast<const char*>(&versione), sizeof versione);
    testo.append(reinterpret_cast<const char*>(voci), sizeof voci);
    return testo;
}

bool metti_attributo(const char* nome, const char* attributo, const std::string& valore) {
    return setxattr(nome, attributo, valore.data(), valore.size(), 0) == 0;
}

bool metti_segno(const char* nome, int segno) {
    int fd = open(nome, O_RDONLY | O_NONBLOCK);
    int segni = 0;
    bool fatto = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &segni) == 0;
    segni |= segno;
    fatto = fatto && ioctl(fd, FS_IOC_SETFLAGS, &segni) == 0;
    if (fd >= 0) close(fd);
    return fatto;
}

// Runs f on a file whatever its mode: the tests' user owns it and may lend itself read access.
template <class F> auto leggendo(const fs::path& nome, F f) {
    struct stat st;
    const bool presta = stat(nome.c_str(), &st) == 0 && access(nome.c_str(), R_OK) != 0;
    if (presta) chmod(nome.c_str(), st.st_mode | S_IRUSR);
    auto esito = f();
    if (presta) chmod(nome.c_str(), st.st_mode & 07777);
    return esito;
}

std::string contenuto(const fs::path& nome) {
    if (!fs::exists(nome)) return "(missing)";
    return leggendo(nome, [&] { return leggi_file(nome); });
}

// Every extended attribute, ACLs among them: what getfattr -d -m - and getfacl show.
std::vector<std::pair<std::string, std::string>> attributi(const fs::path& nome) {
    return leggendo(nome, [&] {
        std::vector<std::pair<std::string, std::string>> tutti;
        char nomi[4096];
        ssize_t n = listxattr(nome.c_str(), nomi, sizeof nomi);
        for (ssize_t p = 0; p < n; p += static_cast<ssize_t>(std::strlen(nomi + p)) + 1) {
            char valore[4096];
            ssize_t v = getxattr(nome.c_str(), nomi + p, valore, sizeof valore);
            tutti.emplace_back(nomi + p,
                               v < 0 ? "(unreadable)" : std::string(valore, static_cast<std::size_t>(v)));
        }
        std::sort(tutti.begin(), tutti.end());
        return tutti;
    });
}

int segni(const fs::path& nome) {
    return leggendo(nome, [&] {
        int fd = open(nome.c_str(), O_RDONLY | O_NONBLOCK);
        int s = -1;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &s) != 0) s = -1;
        if (fd >= 0) close(fd);
        return s;
    });
}

struct impronta {
    bool collegamento;
    std::string punta_a;
    struct stat st;
    std::vector<std::pair<std::string, std::string>> attributi;
    int segni;
};

impronta prendi(const fs::path& nome) {
    impronta i{};
    struct stat l;
    if (lstat(nome.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) {
        i.collegamento = true;
        i.punta_a = fs::read_symlink(nome).string();
    }
    if (stat(nome.c_str(), &i.st) != 0) i.st = {};
    i.attributi = attributi(nome);
    i.segni = segni(nome);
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
const std::string salva_altra = "88|88|88|Sessione_altra|1|\n";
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
const char* file_di(scrittura come) {
    return come == scrittura::salva ? "C:salva.txt" : "C:lista.txt";
}

// Another session that holds the lock on the file before this one writes: after a moment it does its own
// write (it appends its record to the records, or saves its save in place) and lets go; or, per_sempre,
// it keeps the lock while the case runs.
void altra_sessione(const fs::path& cartella, scrittura come, bool per_sempre, pid_t& figlio) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    figlio = fork();
    if (figlio == 0) {
        const bool aggiunge = come == scrittura::aggiungi;
        int fd = open((cartella / file_di(come)).c_str(), aggiunge ? O_WRONLY | O_APPEND : O_RDWR);
        char c = 'x';
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(tubo[1], &c, 1) != 1) _exit(1);
        if (per_sempre) pause();
        usleep(300000);
        const std::string& suo = aggiunge ? record_altro : salva_altra;
        if (pwrite(fd, suo.data(), suo.size(), 0) != static_cast<ssize_t>(suo.size())) _exit(1);
        if (!aggiunge && ftruncate(fd, static_cast<off_t>(suo.size())) != 0) _exit(1);
        _exit(0);
    }
    close(tubo[1]);
    char c;
    ASSERT_EQ(read(tubo[0], &c, 1), 1); // the other session holds the lock
    close(tubo[0]);
}

// What a case needs of the machine beyond an ordinary user: root, ACLs and user attributes, file
// flags, mount namespaces, or root with a file system that takes the append-only flag on a folder.
enum class serve { niente, root, acl, segni, montaggi, cartella_accodabile };

// The append-only and immutable flags off a case's folders, so that they may be changed and removed.
void togli_segni_cartelle(const fs::path& cartella) {
    std::vector<fs::path> cartelle = {cartella};
    for (const auto& voce : fs::recursive_directory_iterator(cartella))
        if (voce.is_directory() && !voce.is_symlink()) cartelle.push_back(voce.path());
    for (const fs::path& c : cartelle) {
        int fd = open(c.c_str(), O_RDONLY | O_NONBLOCK | O_DIRECTORY);
        int segni = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &segni) == 0 &&
            (segni & (FS_APPEND_FL | FS_IMMUTABLE_FL))) {
            segni &= ~(FS_APPEND_FL | FS_IMMUTABLE_FL);
            ioctl(fd, FS_IOC_SETFLAGS, &segni);
        }
        if (fd >= 0) close(fd);
    }
}

// Whether this machine gives a case what it needs, tried once in a folder of the test's.
bool si_puo(serve cosa, const fs::path& lavoro) {
    const bool root = geteuid() == 0;
    const fs::path prova = lavoro / "prova";
    switch (cosa) {
    case serve::niente:
        return true;
    case serve::root:
        return root;
    case serve::acl: {
        scrivi_file(prova.c_str(), "");
        const bool si = metti_attributo(prova.c_str(), "system.posix_acl_access", acl(6, 6, 4, 6, 4)) &&
                        metti_attributo(prova.c_str(), "user.prova", "x");
        fs::remove(prova);
        return si;
    }
    case serve::segni: {
        scrivi_file(prova.c_str(), "");
        const bool si = metti_segno(prova.c_str(), FS_NODUMP_FL);
        fs::remove(prova);
        return si;
    }
    case serve::cartella_accodabile: {
        fs::create_directory(prova);
        const bool si = root && metti_segno(prova.c_str(), FS_APPEND_FL);
        togli_segni_cartelle(prova);
        fs::remove(prova);
        return si;
    }
    case serve::montaggi:
        return root && uscita_in_figlio([] {
                           if (unshare(CLONE_NEWNS) == 0 &&
                               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
                               std::puts("yes");
                       }) == "yes\n";
    }
    return false;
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
    // first), and further files of the case that must hold what they held before.
    struct disposizione {
        std::function<void()> prepara;
        std::vector<std::string> nomi;
        std::vector<std::string> altri = {};
        serve richiede = serve::niente;
        const char* come_nuovo = nullptr; // a first save: it must be made as this file of the case was
        std::function<void(const fs::path&)> sistema =
            {};                               // as root, in the case's folder once the files are laid
        std::function<bool()> in_figlio = {}; // as root, in the writing child before it becomes the user
    };
    const disposizione salva{[] { scrivi_file("C:salva.txt", vecchio); }, {"C:salva.txt"}};
    // An old save as large as the new one, whose room a full disk lets the new one take.
    const disposizione grande{[] { scrivi_file("C:salva.txt", std::string(8000, 'v')); }, {"C:salva.txt"}};
    const disposizione sola_lettura{[] { scrivi_file("C:salva.txt", vecchio, 0444); }, {"C:salva.txt"}};
    const disposizione cartella_chiusa{[] {
                                           scrivi_file("C:salva.txt", vecchio);
                                           deve(chmod(".", 0555) == 0, "chmod .");
                                       },
                                       {"C:salva.txt"}};
    const disposizione due_nomi{[] {
                                    scrivi_file("C:salva.txt", vecchio);
                                    deve(link("C:salva.txt", "copia.txt") == 0, "link");
                                },
                                {"C:salva.txt", "copia.txt"}};
    const disposizione collegamento{[] {
                                        fs::create_directory("altrove");
                                        scrivi_file("altrove/vero.txt", vecchio);
                                        fs::create_symlink("altrove/vero.txt", "C:salva.txt");
                                    },
                                    {"C:salva.txt", "altrove/vero.txt"},
                                    {"altrove"}};
    // A link to a file not made yet, in a folder that holds a file made as fopen makes one.
    const disposizione collegamento_a_nulla{[] {
                                                fs::create_directory("altrove");
                                                crea_come_fopen("altrove/riferimento.txt");
                                                fs::create_symlink("altrove/vero.txt", "C:salva.txt");
                                            },
                                            {"C:salva.txt", "altrove/vero.txt"},
                                            {"altrove", "altrove/riferimento.txt"},
                                            serve::niente,
                                            "altrove/riferimento.txt"};
    const disposizione privato{[] { scrivi_file("C:salva.txt", vecchio, 0600); }, {"C:salva.txt"}};
    const disposizione con_setgid{[] { scrivi_file("C:salva.txt", vecchio, 02664); }, {"C:salva.txt"}};
    const disposizione solo_scrittura_salva{[] { scrivi_file("C:salva.txt", vecchio, 0200); },
                                            {"C:salva.txt"}};
    const disposizione solo_scrittura_due_nomi{[] {
                                                   scrivi_file("C:salva.txt", vecchio, 0200);
                                                   deve(link("C:salva.txt", "copia.txt") == 0, "link");
                                               },
                                               {"C:salva.txt", "copia.txt"}};
    // The group may only read; user 1234 may write through the ACL, whose mask the mode's group bits show.
    const disposizione con_acl{
        [] {
            scrivi_file("C:salva.txt", vecchio);
            deve(metti_attributo("C:salva.txt", "system.posix_acl_access", acl(6, 6, 4, 6, 4)), "ACL");
            deve(metti_attributo("C:salva.txt", "user.nota", "resta"), "attribute");
        },
        {"C:salva.txt"},
        {},
        serve::acl};
    const disposizione cartella_vuota{[] { crea_come_fopen("riferimento.txt"); },
                                      {"C:salva.txt"},
                                      {"riferimento.txt"},
                                      serve::niente,
                                      "riferimento.txt"};
    // What any new file of the folder gets: the folder's default ACL, not the umask.
    const disposizione acl_predefinita{
        [] {
            deve(metti_attributo(".", "system.posix_acl_default", acl(7, 6, 5, 7, 5)), "default ACL");
            crea_come_fopen("riferimento.txt");
        },
        {"C:salva.txt"},
        {"riferimento.txt"},
        serve::acl,
        "riferimento.txt"};
    const disposizione con_segno{[] {
                                     scrivi_file("C:salva.txt", vecchio);
                                     deve(metti_segno("C:salva.txt", FS_NODUMP_FL), "no-dump flag");
                                 },
                                 {"C:salva.txt"},
                                 {},
                                 serve::segni};
    // One file mounted over the save, as a container's volume of one file is.
    const disposizione montato{[] {
                                   scrivi_file("C:salva.txt", vecchio);
                                   fs::create_directory("volume");
                                   scrivi_file("volume/salva.txt", salva_altra);
                               },
                               {"volume/salva.txt"},
                               {"C:salva.txt", "volume"},
                               serve::montaggi,
                               nullptr,
                               {},
                               [] {
                                   return unshare(CLONE_NEWNS) == 0 &&
                                          mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                          mount("volume/salva.txt", "C:salva.txt", nullptr, MS_BIND,
                                                nullptr) == 0;
                               }};
    const utente altro = altro_utente();
    const disposizione di_un_altro{[] { scrivi_file("C:salva.txt", vecchio, 0666); },
                                   {"C:salva.txt"},
                                   {},
                                   serve::root,
                                   nullptr,
                                   [altro](const fs::path& cartella) {
                                       const fs::path file = cartella / "C:salva.txt";
                                       ASSERT_EQ(chown(file.c_str(), altro.uid, altro.gid), 0);
                                   }};
    // The same saves in a folder made append-only: it takes new files, but no rename and no removal.
    auto accodabile = [](const disposizione& d, const char* sotto = ".") {
        disposizione a = d;
        a.richiede = serve::cartella_accodabile;
        a.sistema = [sotto](const fs::path& cartella) {
            ASSERT_TRUE(metti_segno((cartella / sotto).c_str(), FS_APPEND_FL)) << std::strerror(errno);
        };
        return a;
    };
    const disposizione salva_accodabile = accodabile(salva);
    const disposizione privato_accodabile = accodabile(privato);
    const disposizione vuota_accodabile = accodabile(cartella_vuota);
    const disposizione collegamento_accodabile = accodabile(collegamento, "altrove");
    const disposizione lista{[] { scrivi_file("C:lista.txt", "x|\n"); }, {"C:lista.txt"}};
    // No records yet: the append makes the file, as fopen makes one in its folder.
    const disposizione lista_nuova{[] { crea_come_fopen("riferimento.txt"); },
                                   {"C:lista.txt"},
                                   {"riferimento.txt"},
                                   serve::niente,
                                   "riferimento.txt"};
    disposizione lista_acl_predefinita = acl_predefinita;
    lista_acl_predefinita.nomi = {"C:lista.txt"};
    const disposizione solo_scrittura{[] { scrivi_file("C:lista.txt", "x|\n", 0200); }, {"C:lista.txt"}};
    const std::string mio = "40|50|27|Questa_sessione|3|\n"; // fits the limit alone, not after the other's

    enum class altra { nessuna, scrive, tiene }; // another session writes meanwhile, or keeps its lock
    // A close that fails, a sync that fails with another session appending after the close, the first
    // sync that fails alone, the open of the save's own name refused.
    enum class guasto_di { nessuno, chiusura, sincronia, sincronia_prima, apertura };
    struct caso {
        const char* prova;
        scrittura come;
        bool come_root;
        long limite;
        const disposizione& file;
        bool riesce;
        std::string dopo; // what every name holds afterwards
        altra chi = altra::nessuna;
        guasto_di g = guasto_di::nessuno;
        bool stesso_file = false; // written in place: the name keeps its inode
    };
    const auto salva_ = scrittura::salva;
    const auto aggiungi = scrittura::aggiungi;
    // clang-format off
    const caso casi[] = {
        {"a save the user may not write",            salva_, false, -1, sola_lettura, false, vecchio},
        {"a folder the user may not write",          salva_, false, -1, cartella_chiusa, true, nuovo},
        {"a save with a second name",                salva_, false, -1, due_nomi, true, nuovo},
        {"a save that is a link",                    salva_, false, -1, collegamento, true, nuovo},
        {"a save that is a link to nothing yet",     salva_, false, -1, collegamento_a_nulla, true, nuovo},
        {"a link whose own name may not be opened",  salva_, false, -1, collegamento, false, vecchio, altra::nessuna, guasto_di::apertura},
        {"root saving another user's private save",  salva_, true, -1, privato, true, nuovo},
        {"a save the user may write but not read",   salva_, false, -1, solo_scrittura_salva, true, nuovo},
        {"the same with a second name",              salva_, false, -1, solo_scrittura_due_nomi, false, vecchio},
        {"a save with an ACL and an attribute",      salva_, false, -1, con_acl, true, nuovo},
        {"root saving the same for its owner",       salva_, true, -1, con_acl, true, nuovo},
        {"a first save",                             salva_, false, -1, cartella_vuota, true, nuovo},
        {"a first save under a default ACL",         salva_, false, -1, acl_predefinita, true, nuovo},
        {"a save with a flag",                       salva_, false, -1, con_segno, true, nuovo},
        {"a save with the set-group-id bit",         salva_, false, -1, con_setgid, true, nuovo},
        {"a save in an append-only folder",          salva_, false, -1, salva_accodabile, true, nuovo, altra::nessuna, guasto_di::nessuno, true},
        {"root saving the private save there",       salva_, true, -1, privato_accodabile, true, nuovo, altra::nessuna, guasto_di::nessuno, true},
        {"a first save in an append-only folder",    salva_, false, -1, vuota_accodabile, true, nuovo},
        {"a link into an append-only folder",        salva_, false, -1, collegamento_accodabile, true, nuovo, altra::nessuna, guasto_di::nessuno, true},
        {"a save with a file mounted over it",       salva_, false, -1, montato, true, nuovo},
        {"a writable save of another user",          salva_, false, -1, di_un_altro, true, nuovo},
        {"a save whose new copy fails to sync",      salva_, false, -1, salva, true, nuovo, altra::nessuna, guasto_di::sincronia_prima, true},
        {"a save in place whose sync fails",         salva_, false, -1, due_nomi, false, vecchio, altra::nessuna, guasto_di::sincronia_prima},
        {"another session saves in place meanwhile", salva_, false, -1, due_nomi, true, nuovo, altra::scrive},
        {"another program keeps the save's lock",    salva_, false, -1, due_nomi, false, vecchio, altra::tiene},
        {"a plain save, over the limit",             salva_, false, stretto, salva, false, vecchio},
        {"the closed folder, over the limit",        salva_, false, stretto, cartella_chiusa, false, vecchio},
        {"the second name, over the limit",          salva_, false, stretto, due_nomi, false, vecchio},
        {"the link, over the limit",                 salva_, false, stretto, collegamento, false, vecchio},
        {"root on the private save, over the limit", salva_, true, stretto, privato, false, vecchio},
        {"a plain save on a full disk",              salva_, false, pieno, salva, false, vecchio},
        {"a save in the old one's room, disk full",  salva_, false, pieno, grande, true, nuovo},
        {"the second name on a full disk",           salva_, false, pieno, due_nomi, false, vecchio},
        {"records the user may write but not read",  aggiungi, false, -1, solo_scrittura, true, "x|\n" + mio},
        {"a first append",                           aggiungi, false, -1, lista_nuova, true, mio},
        {"a first append under a default ACL",       aggiungi, false, -1, lista_acl_predefinita, true, mio},
        {"another session appends while this fails", aggiungi, false, 50, lista, false, "x|\n" + record_altro, altra::scrive},
        {"another program keeps the lock",           aggiungi, false, -1, lista, false, "x|\n", altra::tiene},
        {"a close that fails once the records are on the disk, and another session appends",
                                                     aggiungi, false, -1, lista, true, "x|\n" + mio + record_altro, altra::nessuna, guasto_di::chiusura},
        {"a sync that fails, and another session appends after the close",
                                                     aggiungi, false, -1, lista, false, "x|\n" + record_altro, altra::nessuna, guasto_di::sincronia},
    };
    // clang-format on
    bool si[static_cast<int>(serve::cartella_accodabile) + 1];
    for (int k = 0; k <= static_cast<int>(serve::cartella_accodabile); ++k)
        si[k] = si_puo(static_cast<serve>(k), lavoro.percorso());
    int n = 0;
    for (const caso& c : casi) {
        SCOPED_TRACE(c.prova);
        rinnova_guardia();
        if (!si[static_cast<int>(c.file.richiede)] || (c.come_root && !root)) {
            std::fprintf(stderr, "not run on this machine: %s\n", c.prova);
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
        if (c.file.sistema) c.file.sistema(cartella);
        if (disco) disco->riempi(u.uid, u.gid);
        std::vector<impronta> prima;
        for (const std::string& nome : c.file.nomi)
            prima.push_back(prendi(cartella / nome));
        std::vector<std::string> altri_prima;
        for (const std::string& nome : c.file.altri)
            altri_prima.push_back(contenuto(cartella / nome));

        pid_t altra = -1;
        if (c.chi != altra::nessuna) altra_sessione(cartella, c.come, c.chi == altra::tiene, altra);
        std::string uscita = in_figlio(
            cartella, c.come_root, c.limite,
            [&] {
                struct stat st;
                if (stat(file_di(c.come), &st) == 0) {
                    guasto.dev = st.st_dev;
                    guasto.ino = st.st_ino;
                }
                guasto.negato = c.g == guasto_di::apertura ? file_di(c.come) : nullptr;
                guasto.sincronie = c.g == guasto_di::sincronia || c.g == guasto_di::sincronia_prima ? 1 : 0;
                guasto.dopo_chiusura = c.g == guasto_di::chiusura || c.g == guasto_di::sincronia;
                guasto.chiusura_guasta = c.g == guasto_di::chiusura;
                bool fatto = c.come == scrittura::salva ? karvo::sostituisci_file("C:salva.txt", nuovo)
                                                        : karvo::aggiungi_al_file("C:lista.txt", mio);
                if (guasto.sincronie != 0) std::puts("the sync fault was never met");
                guasto = {};
                std::puts(fatto ? "done" : "not done");
            },
            c.file.in_figlio);
        if (altra > 0) {
            // One that writes is let finish its write (it takes a moment), one that keeps its lock is
            // stopped.
            const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            attesa_limitata limitata(fine);
            int stato = 0;
            bool finita = false;
            while (c.chi == altra::scrive && !finita && std::chrono::steady_clock::now() < fine) {
                finita = waitpid(altra, &stato, WNOHANG) == altra;
                if (!finita) usleep(10000);
            }
            if (c.chi == altra::scrive && !finita)
                ADD_FAILURE() << "the other session did not write within 5 s";
            if (finita && !(WIFEXITED(stato) && WEXITSTATUS(stato) == 0))
                ADD_FAILURE() << "the other session could not write its own records";
            if (!finita) {
                kill(altra, SIGKILL);
                waitpid(altra, nullptr, 0);
            }
        }
        if (root) togli_segni_cartelle(cartella);
        chmod(cartella.c_str(), 0755);

        EXPECT_EQ(uscita, c.riesce ? "done\n" : messaggio + "not done\n");
        const std::optional<impronta> come_nuovo =
            c.file.come_nuovo ? std::optional<impronta>(prendi(cartella / c.file.come_nuovo)) : std::nullopt;
        for (std::size_t i = 0; i < c.file.nomi.size(); ++i) {
            SCOPED_TRACE(c.file.nomi[i]);
            EXPECT_EQ(contenuto(cartella / c.file.nomi[i]), c.dopo);
            impronta dopo = prendi(cartella / c.file.nomi[i]);
            // A first save is made as any new file of its folder is; any other keeps what its file had.
            const impronta& atteso = come_nuovo ? *come_nuovo : prima[i];
            EXPECT_EQ(dopo.collegamento, prima[i].collegamento);
            EXPECT_EQ(dopo.punta_a, prima[i].punta_a);
            EXPECT_EQ(dopo.st.st_uid, atteso.st.st_uid);
            EXPECT_EQ(dopo.st.st_gid, atteso.st.st_gid);
            EXPECT_EQ(dopo.st.st_mode, atteso.st.st_mode);
            EXPECT_EQ(dopo.st.st_nlink, atteso.st.st_nlink);
            EXPECT_EQ(dopo.attributi, atteso.attributi);
            EXPECT_EQ(dopo.segni, atteso.segni);
            // Only a file with one name may become a new one, and only when the write is done.
            if (!come_nuovo && (!c.riesce || prima[i].st.st_nlink > 1 || c.stesso_file)) {
                EXPECT_EQ(dopo.st.st_ino, prima[i].st.st_ino);
            }
        }
        for (std::size_t i = 0; i < c.file.altri.size(); ++i)
            EXPECT_EQ(contenuto(cartella / c.file.altri[i]), altri_prima[i]) << c.file.altri[i];
        std::vector<std::string> propri = c.file.nomi;
        propri.insert(propri.end(), c.file.altri.begin(), c.file.altri.end());
        if (disco) propri.push_back("riempi");
        EXPECT_EQ(avanzi(cartella, propri), std::vector<std::string>{});
    }
}

// The name a save opened is given to another file before the save looks at it again, as another program
// may do: the save goes to the file it opened, written in place, and the newcomer is left as it is.
TEST(AccessoFile, ASaveWhoseNameGoesToAnotherFileWritesTheOneItOpened) {
    struct caso {
        const char* prova;
        const char* collegamento; // the save's name is a link to the file itself, or null
        const char* file;         // the file the save opens
    } casi[] = {{"a plain save", nullptr, "C:salva.txt"},
                {"a save that is a link", "altrove/vero.txt", "altrove/vero.txt"}};
    for (const caso& c : casi) {
        SCOPED_TRACE(c.prova);
        cartella_di_lavoro cartella("karvo-scambio");
        fs::create_directory("altrove");
        const std::string file = c.file, spostato = file + ".spostato", arrivato = file + ".arrivato";
        scrivi_file(c.file, vecchio);
        scrivi_file(arrivato.c_str(), salva_altra);
        if (c.collegamento != nullptr) fs::create_symlink(c.collegamento, "C:salva.txt");
        // The opened file keeps one name of its own, and its old name now leads to another file.
        guasto.aperto = "C:salva.txt";
        guasto.tra_due = [&] {
            if (link(file.c_str(), spostato.c_str()) != 0 || rename(arrivato.c_str(), file.c_str()) != 0)
                std::abort();
        };
        const bool fatto = karvo::sostituisci_file("C:salva.txt", nuovo);
        const bool scambiato = guasto.aperto == nullptr;
        guasto = {};
        ASSERT_TRUE(scambiato);
        EXPECT_TRUE(fatto);
        EXPECT_EQ(leggi_file(spostato), nuovo);
        EXPECT_EQ(leggi_file(file), salva_altra);
        EXPECT_EQ(c.collegamento != nullptr, fs::is_symlink("C:salva.txt"));
        std::vector<std::string> propri = {"altrove", "C:salva.txt", file, spostato};
        EXPECT_EQ(avanzi(".", propri), std::vector<std::string>{});
    }
}
