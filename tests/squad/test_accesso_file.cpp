// The file layer's own cases that a whole-program session cannot stage: a read error in mid-file, and
// what a rewrite keeps of the file it replaces.
#include "accesso_file.h"
#include "cattura.h"
#include "file_record.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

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
