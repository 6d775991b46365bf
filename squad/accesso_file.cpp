#include "accesso_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace karvo {
namespace {

constexpr int non_aperto = -1;
constexpr int non_regolare = -2;

// Opens without blocking (a FIFO without a writer would wait for ever) and keeps the file only when it
// is a regular one: a device could be endless, a directory reads as nothing.
int apri_regolare(const char* nome, int modo, mode_t permessi = 0) {
    int fd = ::open(nome, modo | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, permessi);
    if (fd < 0) return non_aperto;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return non_regolare;
    }
    int stato = ::fcntl(fd, F_GETFL);
    if (stato >= 0) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
    return fd;
}

// All of testo, at the file's position, or from offset dove when it is given (not for O_APPEND files,
// where Linux appends whatever the offset).
bool scrivi_tutto(int fd, const std::string& testo, off_t dove = -1) {
    const char* p = testo.data();
    std::size_t resto = testo.size();
    while (resto > 0) {
        ssize_t n = dove < 0 ? ::write(fd, p, resto) : ::pwrite(fd, p, resto, dove);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false; // a full disk or a size limit
        p += n;
        if (dove >= 0) dove += n;
        resto -= static_cast<std::size_t>(n);
    }
    return true;
}

// Whether a file of this length needs a newline before an append: its last byte is not one.
bool manca_a_capo(int fd, off_t lunghezza, bool& manca) {
    manca = false;
    if (lunghezza == 0) return true;
    char ultimo = '\0';
    if (::pread(fd, &ultimo, 1, lunghezza - 1) != 1) return false;
    manca = ultimo != '\n';
    return true;
}

bool fallito() {
    avvisa_file();
    return false;
}

// Best effort: once a write failed there is nothing left to report but the failure itself.
void riporta_a(int fd, off_t lunghezza) {
    if (::ftruncate(fd, lunghezza) != 0) return;
}

// An exclusive lock, waited for a few seconds at most: another session holds it for one append or one
// save in place, and a program that keeps it must not stop this one. Where locks are not supported the
// file is used without one, as it always was.
bool blocca(int fd) {
    for (int prova = 0; prova < 500; ++prova) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        ::usleep(10000);
    }
    return false;
}

bool lunghezza(int fd, off_t& n) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    n = st.st_size;
    return true;
}

bool leggi_tutto(int fd, std::string& testo) {
    char blocco[1 << 14];
    for (off_t dove = 0;;) {
        ssize_t n = ::pread(fd, blocco, sizeof blocco, dove);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        testo.append(blocco, static_cast<std::size_t>(n));
        dove += n;
    }
}

// What a call of the listxattr kind gives, asked again while it grows between the size and the read.
template <class F> bool leggi_lista(F chiedi, std::string& testo) {
    for (;;) {
        ssize_t n = chiedi(nullptr, 0);
        if (n < 0) return false;
        testo.resize(static_cast<std::size_t>(n));
        if (n == 0) return true;
        n = chiedi(testo.data(), testo.size());
        if (n >= 0) {
            testo.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

using attributi = std::vector<std::pair<std::string, std::string>>;

// Every extended attribute of a file, its ACLs among them, in name order; none where the file system
// keeps none. False when one cannot be read.
bool attributi_di(int fd, attributi& tutti) {
    std::string nomi;
    if (!leggi_lista([fd](char* b, std::size_t n) { return ::flistxattr(fd, b, n); }, nomi))
        return errno == ENOTSUP;
    for (std::size_t p = 0; p < nomi.size(); p += std::strlen(nomi.c_str() + p) + 1) {
        const char* nome = nomi.c_str() + p;
        std::string valore;
        if (!leggi_lista([fd, nome](char* b, std::size_t n) { return ::fgetxattr(fd, nome, b, n); }, valore))
            return false;
        tutti.emplace_back(nome, valore);
    }
    std::sort(tutti.begin(), tutti.end());
    return true;
}

// The file's inode flags (append only, no dump, ...); 0 where the file system keeps none.
bool segni_di(int fd, int& segni) {
    segni = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &segni) == 0) return true;
    return errno == ENOTTY || errno == EOPNOTSUPP || errno == EINVAL;
}

// A new file beside bersaglio, bersaglio.XXXXXX, made as fopen makes one with these permissions: the
// umask or the folder's default ACL applies. -1 when the folder takes no new file.
int crea_accanto(const std::string& bersaglio, mode_t permessi, std::string& provvisorio) {
    static const char lettere[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::uint64_t quante = sizeof lettere - 1;
    for (unsigned prova = 0; prova < 100; ++prova) {
        // Not rand(): the game's random stream is not the file layer's to draw from.
        std::uint64_t caso = 0;
        if (::getrandom(&caso, sizeof caso, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof caso)) {
            struct timespec t {};
            ::clock_gettime(CLOCK_MONOTONIC, &t);
            caso = static_cast<std::uint64_t>(t.tv_nsec) * 1000003u + static_cast<std::uint64_t>(::getpid()) +
                   prova;
        }
        provvisorio = bersaglio + ".";
        for (int k = 0; k < 6; ++k, caso /= quante)
            provvisorio += lettere[caso % quante];
        int fd = ::open(provvisorio.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, permessi);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Whether the folder of nome lets a file beside it be renamed and removed. An append-only or immutable
// folder takes no rename and lets no name go, so a copy made there could never be taken away; where the
// folder's flags cannot be read, it is taken to be an ordinary one.
bool cartella_libera(const std::string& nome) {
    const std::size_t barra = nome.rfind('/');
    const std::string cartella = barra == std::string::npos ? "." : barra == 0 ? "/" : nome.substr(0, barra);
    struct statx sx {};
    if (::statx(AT_FDCWD, cartella.c_str(), 0, STATX_TYPE, &sx) != 0) return true;
    return (sx.stx_attributes & sx.stx_attributes_mask & (STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) == 0;
}

// The file a save writes, opened before anything is written.
struct salvataggio {
    std::string nome;          // what a renamed copy replaces: the save, or the real name of its link's file
    int fd = -1;               // -1 while there is no file yet
    bool leggibile = true;     // its old bytes can be read, to be put back after a failure
    bool rinominabile = false; // nome leads to this very file, in a folder that lets a copy go
    struct stat st {};
};

// The name under which a new copy would replace the open file: its own, or the real name of the file its
// link names, as long as that name still leads to the very file that was opened.
bool nome_reale(const char* nome, salvataggio& s) {
    struct stat l;
    if (::lstat(nome, &l) != 0) return false;
    if (S_ISLNK(l.st_mode)) {
        char* vero = ::realpath(nome, nullptr);
        if (vero == nullptr) return false;
        s.nome = vero;
        std::free(vero);
        if (::lstat(s.nome.c_str(), &l) != 0) return false;
    }
    return S_ISREG(l.st_mode) && l.st_dev == s.st.st_dev && l.st_ino == s.st.st_ino;
}

// Opens the save, or says no: to a file the user may not write, or to anything but a regular file.
// It is opened by the name it was given, so that a link is followed only as the kernel allows (as in a
// shared folder, where a link of another user is refused); the file a link names is rewritten, and the
// link stays.
bool apri_salvataggio(const char* nome, salvataggio& s) {
    s.nome = nome;
    // A file the user may write but not read still counts as writable.
    s.fd = apri_regolare(nome, O_RDWR);
    if (s.fd == non_aperto && errno == EACCES) {
        s.leggibile = false;
        s.fd = apri_regolare(nome, O_WRONLY);
    }
    if (s.fd == non_aperto && errno == ENOENT) {
        struct stat l;
        const bool collegamento = ::lstat(nome, &l) == 0 && S_ISLNK(l.st_mode);
        // A first save is a new copy renamed into place; but a link to nothing yet gets its file made where
        // it points, and a folder that would keep a copy gets the file made by its name, both as fopen
        // makes one, and then written in place.
        if (!collegamento && cartella_libera(nome)) return true;
        s.leggibile = true;
        s.fd = apri_regolare(nome, O_RDWR | O_CREAT, 0666);
        return s.fd >= 0 && ::fstat(s.fd, &s.st) == 0;
    }
    if (s.fd < 0 || ::fstat(s.fd, &s.st) != 0) return false;
    s.rinominabile = nome_reale(nome, s) && cartella_libera(s.nome);
    return true;
}

enum class strada { nuovo, rinomina, sul_posto };

// No file yet: a new one. One name that a copy may replace: a new copy renamed over it. More names, a
// link that cannot be resolved to the same file, or a folder that lets no copy go: in place.
strada strada_di(const salvataggio& s) {
    if (s.fd < 0) return strada::nuovo;
    if (!s.rinominabile || s.st.st_nlink != 1) return strada::sul_posto;
    return strada::rinomina;
}

// The whole text in the new file fd, then that file renamed to bersaglio; false, with the new file
// taken away, when a step fails.
bool scrivi_e_sposta(int fd, const std::string& provvisorio, const std::string& bersaglio,
                     const std::string& testo) {
    bool riuscito = scrivi_tutto(fd, testo) && ::fsync(fd) == 0;
    riuscito = ::close(fd) == 0 && riuscito;
    riuscito = riuscito && ::rename(provvisorio.c_str(), bersaglio.c_str()) == 0;
    if (!riuscito) ::unlink(provvisorio.c_str());
    return riuscito;
}

// A first save: a file made as fopen would make it, that appears under its name only once it is whole.
bool scrivi_nuovo(const char* nome, const std::string& testo) {
    std::string provvisorio;
    int fd = crea_accanto(nome, 0666, provvisorio);
    return fd >= 0 && scrivi_e_sposta(fd, provvisorio, nome, testo);
}

// Gives the new file nuovo the old one's owner, group and mode, and tells whether it then carries all
// else the old file has beyond its bytes: the same extended attributes, ACLs among them, and flags.
bool prendi_il_posto(int nuovo, const salvataggio& s) {
    struct stat st;
    if (::fstat(nuovo, &st) != 0) return false;
    if ((st.st_uid != s.st.st_uid || st.st_gid != s.st.st_gid) &&
        ::fchown(nuovo, s.st.st_uid, s.st.st_gid) != 0)
        return false;
    // After the owner, which clears the set-id bits. This also sets the mask of an inherited ACL.
    if (::fchmod(nuovo, s.st.st_mode & 07777) != 0) return false;
    attributi vecchi, nuovi;
    int segni_vecchi = 0, segni_nuovi = 0;
    return attributi_di(s.fd, vecchi) && attributi_di(nuovo, nuovi) && vecchi == nuovi &&
           segni_di(s.fd, segni_vecchi) && segni_di(nuovo, segni_nuovi) && segni_vecchi == segni_nuovi;
}

// The rename road: the old file stays as it was until the rename replaces it whole. False, with nothing
// left behind and the old file untouched, where the new copy cannot carry all the old one has or any
// step fails (a folder that takes no new file, a full disk, a file mounted over the name, ...).
bool scrivi_e_rinomina(const salvataggio& s, const std::string& testo) {
    std::string provvisorio;
    int fd = crea_accanto(s.nome, 0600, provvisorio);
    if (fd < 0) return false;
    if (!prendi_il_posto(fd, s)) {
        ::close(fd);
        ::unlink(provvisorio.c_str());
        return false;
    }
    return scrivi_e_sposta(fd, provvisorio, s.nome, testo);
}

// The in-place road: the new text over the old one in the same file, which keeps everything the file
// has. It holds the file's lock, as an append does, so that two saves never put back each other's
// bytes; the old bytes are read first and put back when a step fails. A file that cannot be read back
// is refused.
bool scrivi_sul_posto(const salvataggio& s, const std::string& testo) {
    std::string vecchio;
    if (!s.leggibile || !blocca(s.fd) || !leggi_tutto(s.fd, vecchio)) return false;
    if (scrivi_tutto(s.fd, testo, 0) && ::ftruncate(s.fd, static_cast<off_t>(testo.size())) == 0 &&
        ::fsync(s.fd) == 0)
        return true;
    // Best effort, as in riporta_a: the failure is reported whatever this gives.
    if (scrivi_tutto(s.fd, vecchio, 0)) riporta_a(s.fd, static_cast<off_t>(vecchio.size()));
    ::fsync(s.fd);
    return false;
}

} // namespace

void avvisa_file() {
    std::puts(messaggio_file);
}

std::FILE* apri_lettura(const char* nome, bool avvisa_se_manca) {
    int fd = apri_regolare(nome, O_RDONLY);
    if (fd == non_regolare || (fd == non_aperto && avvisa_se_manca)) avvisa_file();
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "r");
    if (f == nullptr) {
        ::close(fd);
        avvisa_file();
    }
    return f;
}

void chiudi_lettura(std::FILE* f) {
    if (f == nullptr) return;
    bool errore = std::ferror(f) != 0;
    std::fclose(f);
    if (errore) avvisa_file();
}

int conta_righe(std::FILE* f) {
    int righe = 0;
    char ultimo = '\n';
    std::vector<char> blocco(1 << 16);
    for (;;) {
        std::size_t n = std::fread(blocco.data(), 1, blocco.size(), f);
        for (std::size_t i = 0; i < n; ++i)
            if (blocco[i] == '\n') ++righe;
        if (n > 0) ultimo = blocco[n - 1];
        if (n < blocco.size()) break; // the end, or a read error
    }
    return ultimo != '\n' ? righe + 1 : righe;
}

bool aggiungi_al_file(const char* nome, const std::string& testo) {
    // Read and write, to see whether the last line was ended. A file the user may write but not
    // read is appended to without looking: its reader has already said it cannot be read.
    bool leggibile = true;
    int fd = apri_regolare(nome, O_RDWR | O_APPEND | O_CREAT, 0666);
    if (fd == non_aperto && errno == EACCES) {
        leggibile = false;
        fd = apri_regolare(nome, O_WRONLY | O_APPEND | O_CREAT, 0666);
    }
    if (fd < 0) return fallito();
    // The lock is held from taking the length until the records are on the disk or cut back, so that a
    // failed append cuts back its own bytes and never those another session adds once it is released.
    off_t prima = 0;
    if (!blocca(fd) || !lunghezza(fd, prima)) {
        ::close(fd);
        return fallito();
    }
    bool manca = false;
    const bool riuscito = (!leggibile || manca_a_capo(fd, prima, manca)) &&
                          scrivi_tutto(fd, manca ? "\n" + testo : testo) && ::fsync(fd) == 0;
    // Half a record would join the next append: the file goes back to its whole records.
    if (!riuscito) riporta_a(fd, prima);
    // The close releases the lock. The records are on the disk by then, so a close that fails takes
    // nothing away.
    ::close(fd);
    return riuscito || fallito();
}

bool sostituisci_file(const char* nome, const std::string& testo) {
    salvataggio s;
    bool fatto = apri_salvataggio(nome, s);
    if (fatto) {
        switch (strada_di(s)) {
        case strada::nuovo:
            fatto = scrivi_nuovo(nome, testo);
            break;
        case strada::rinomina:
            // A failed rename road leaves the old file untouched, so it may still be written in place.
            fatto = scrivi_e_rinomina(s, testo) || scrivi_sul_posto(s, testo);
            break;
        case strada::sul_posto:
            fatto = scrivi_sul_posto(s, testo);
            break;
        }
    }
    // A save in place is on the disk by then: a close that fails takes nothing away.
    if (s.fd >= 0) ::close(s.fd);
    return fatto || fallito();
}

bool svuota_file(const char* nome) {
    int fd = apri_regolare(nome, O_WRONLY | O_CREAT, 0666);
    if (fd < 0) return fallito();
    bool riuscito = ::ftruncate(fd, 0) == 0;
    riuscito = ::close(fd) == 0 && riuscito;
    return riuscito || fallito();
}

bool file_regolare(const char* nome) {
    int fd = apri_regolare(nome, O_RDONLY);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

} // namespace karvo
