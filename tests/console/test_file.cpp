// Record files that are not what they should be: the program reports them, never hangs on them, and
// never leaves a file it writes half written.
#include "sessione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The newline is part of the text, so a count of it takes in messages that end their line.
const char* const messaggio = "impossibile aprire il file.\n";
// On Linux "C:" is plain text in a file name, so these names are files inside the session's
// folder, not paths on a drive.
const char* const giocatori = "C:lista.txt";
const char* const squadre = "C:lista_squadre.txt";
const char* const salvataggio = "C:salva.txt";

// What stands at the tested path before the run. prepara creates it and verifica expects the same
// kind afterwards.
enum class tipo { regolare, cartella, fifo, dispositivo };

// Builds n player records with consecutive ids, the numbers cycling with k. With primo_id 1 the
// first is "5|40|20|Marco|1|". Three records take 51 bytes, below the 200-byte limit used with
// them, while twenty take 366, above it.
std::string righe_giocatori(int n, int primo_id) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += std::to_string(k % 90 + 5) + "|" + std::to_string(k % 7 + 40) + "|" +
             std::to_string(k % 20 + 20) + "|Marco|" + std::to_string(primo_id + k) + "|\n";
    return s;
}

// Three of these records take 45 bytes, so the file starts below the 100-byte limit and it is the
// appending that must run into it.
std::string righe_squadre(int n, int primo_id) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += "Nera|Gloria|" + std::to_string(primo_id + k) + "|\n";
    return s;
}

struct caso {
    const char* descrizione;
    const char* ingresso;
    const char* nome; // the file under test
    tipo t;
    std::string prima; // what a regular file holds before the run
    long limite;       // largest file the program may write; -1 for none
    // An exact count, so a message too many fails the case just as a missing one does.
    int messaggi;      // lines "impossibile aprire il file." printed
    // A regular file afterwards: prima, then a_capo, then `nuove` records numbered from primo_id.
    const char* a_capo;
    // With 0 here nothing may follow prima and a_capo, and primo_id plays no part.
    int nuove;
    int primo_id;
};

// Whether the records appended after `prima` are whole lines of the right form, numbered on.
bool aggiunte_giuste(const std::string& nome, const std::string& aggiunte, int nuove, int primo_id) {
    // In both patterns the one capturing group is the id, which lets the loop read m[1] whichever
    // pattern it used.
    const std::regex giocatore("[0-9]+\\|[0-9]+\\|[0-9]+\\|[A-Za-z]+\\|([0-9]+)\\|");
    // The second field may be a single space, as in "As| |1|", hence the alternative in the group
    // that does not capture.
    const std::regex squadra("[A-Za-z]+\\|(?: |[A-Za-z]+)\\|([0-9]+)\\|");
    const auto righe = dividi_righe(aggiunte);
    // The count is checked first so that righe[k] stays in range below. With nuove at 0, back() is
    // not reached, since it must not be called on an empty string.
    if (static_cast<int>(righe.size()) != nuove || (nuove > 0 && aggiunte.back() != '\n')) return false;
    for (int k = 0; k < nuove; ++k) {
        std::smatch m;
        // regex_match needs the whole line to fit, so two records run together or a cut one are
        // refused.
        if (!std::regex_match(righe[k], m, nome == squadre ? squadra : giocatore)) return false;
        // Ids must run on without gaps: with primo_id 2, the line at k = 9 must carry 11.
        if (std::stoi(m[1]) != primo_id + k) return false;
    }
    return true;
}

// Returns void because ASSERT_EQ leaves the function with a plain return.
void prepara(const fs::path& cartella, const caso& c) {
    const fs::path p = cartella / c.nome;
    switch (c.t) {
    case tipo::regolare:
        // The unnamed stream is closed at the end of the statement, so the content is written out
        // before the program starts.
        std::ofstream(p, std::ios::binary) << c.prima;
        break;
    case tipo::cartella:
        fs::create_directory(p);
        break;
    case tipo::fifo:
        // No process holds the other end, so a plain blocking open of this FIFO would wait
        // forever: that is the hang the cases look for.
        ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
        break;
    case tipo::dispositivo: // endless to read, full to write
        fs::create_symlink("/dev/full", p);
        break;
    }
}

void verifica(const fs::path& cartella, const caso& c) {
    const fs::path p = cartella / c.nome;
    switch (c.t) {
    case tipo::regolare: {
        // The kind is asserted before the content is read, so leggi_file is not called on
        // something else.
        ASSERT_TRUE(fs::is_regular_file(p)) << c.descrizione;
        const std::string dopo = leggi_file(p);
        const std::string testa = c.prima + c.a_capo;
        // This has to be an ASSERT: if the file came out shorter than testa, the substr below
        // would throw.
        ASSERT_TRUE(inizia_con(dopo, testa)) << c.descrizione;
        EXPECT_TRUE(aggiunte_giuste(c.nome, dopo.substr(testa.size()), c.nuove, c.primo_id))
            << c.descrizione << "\n"
            << dopo.substr(testa.size());
        break;
    }
    case tipo::cartella:
        EXPECT_TRUE(fs::is_directory(p)) << c.descrizione;
        // The folder must also stay empty, which shows that no file was put inside it instead.
        EXPECT_TRUE(fs::is_empty(p)) << c.descrizione;
        break;
    case tipo::fifo:
        EXPECT_TRUE(fs::is_fifo(p)) << c.descrizione;
        break;
    case tipo::dispositivo:
        // is_symlink looks at the link itself, so a rewrite that renamed a new file over the link
        // would be caught.
        EXPECT_TRUE(fs::is_symlink(p)) << c.descrizione;
        break;
    }
    // A rewrite through a temporary file leaves none behind.
    for (const auto& voce : fs::directory_iterator(cartella))
        EXPECT_FALSE(inizia_con(voce.path().filename().string(), std::string(c.nome) + "."))
            << c.descrizione << ": " << voce.path();
}
} // namespace

TEST(FileSpeciali, EveryOptionReportsWhatItCannotUseAndKeepsWhatTheFileHeld) {
    const std::string venti = righe_giocatori(20, 1);
    // One line of 1,048,576 letters and its newline. It counts as one record, so the cases that
    // use it expect new ids from 2.
    const std::string lunga = std::string(1 << 20, 'a') + "\n";
    const char* const catena = "17\n1\n2\n3\n4\n5\n6\n7\n8\n0\n0\n";
    // The last three values describe what is appended. For "players after a line without its
    // newline" they are "\n", 10 and 2: the old line is kept, gets its missing newline, and ten
    // records numbered 2 to 11 follow.
    const caso casi[] = {
        // Reading: nothing is taken from what is not a regular file.
        {"load from a folder", "2\n0\n", giocatori, tipo::cartella, "", -1, 1, "", 0, 0},
        {"load from a FIFO", "2\n0\n", giocatori, tipo::fifo, "", -1, 1, "", 0, 0},
        {"load from a device", "2\n0\n", giocatori, tipo::dispositivo, "", -1, 1, "", 0, 0},
        {"team load from a folder", "12\n0\n", squadre, tipo::cartella, "", -1, 1, "", 0, 0},
        {"team load from a FIFO", "12\n0\n", squadre, tipo::fifo, "", -1, 1, "", 0, 0},
        {"team load from a device", "12\n0\n", squadre, tipo::dispositivo, "", -1, 1, "", 0, 0},
        {"player by id from a FIFO", "13\n0\n", giocatori, tipo::fifo, "", -1, 1, "", 0, 0},
        {"player by id from a device", "13\n0\n", giocatori, tipo::dispositivo, "", -1, 1, "", 0, 0},
        {"the chain from a FIFO, with no file of teams", catena, giocatori, tipo::fifo, "", -1, 2, "", 0, 0},
        // Generation: neither counted nor appended to.
        {"players into a folder", "1\n0\n", giocatori, tipo::cartella, "", -1, 2, "", 0, 0},
        {"players into a FIFO", "1\n0\n", giocatori, tipo::fifo, "", -1, 2, "", 0, 0},
        {"players into a device", "1\n0\n", giocatori, tipo::dispositivo, "", -1, 2, "", 0, 0},
        {"players past a size limit", "1\n0\n", giocatori, tipo::regolare, righe_giocatori(3, 1), 200, 1, "",
         0, 0},
        {"players after a line without its newline", "1\n0\n", giocatori, tipo::regolare, "7|8|29|Luca|1|",
         -1, 0, "\n", 10, 2},
        {"players after a 1 MB line", "1\n0\n", giocatori, tipo::regolare, lunga, -1, 0, "", 10, 2},
        {"teams into a folder", "11\n0\n", squadre, tipo::cartella, "", -1, 2, "", 0, 0},
        {"teams into a FIFO", "11\n0\n", squadre, tipo::fifo, "", -1, 2, "", 0, 0},
        {"teams into a device", "11\n0\n", squadre, tipo::dispositivo, "", -1, 2, "", 0, 0},
        {"teams past a size limit", "11\n0\n", squadre, tipo::regolare, righe_squadre(3, 1), 100, 1, "", 0,
         0},
        {"teams after a line without its newline", "11\n0\n", squadre, tipo::regolare, "As| |1|", -1, 0, "\n",
         9, 2},
        {"teams after a 1 MB line", "11\n0\n", squadre, tipo::regolare, lunga, -1, 0, "", 9, 2},
        // The save: the old one stays byte for byte.
        {"save into a folder", "4\n0\n", salvataggio, tipo::cartella, "", -1, 1, "", 0, 0},
        {"save into a FIFO", "4\n0\n", salvataggio, tipo::fifo, "", -1, 1, "", 0, 0},
        {"save into a device", "4\n0\n", salvataggio, tipo::dispositivo, "", -1, 1, "", 0, 0},
        {"save past a size limit", "4\n0\n", salvataggio, tipo::regolare, venti, 200, 1, "", 0, 0},
        {"save with no room at all", "4\n0\n", salvataggio, tipo::regolare, venti, 0, 1, "", 0, 0},
        // The empty file of option 3.
        {"match file as a FIFO", "3\n0\n", "partita", tipo::fifo, "", -1, 1, "", 0, 0},
        {"match file as a folder", "3\n0\n", "partita", tipo::cartella, "", -1, 1, "", 0, 0},
    };
    for (const caso& c : casi) {
        // Names the case in failures raised inside the helpers too, such as the one in prepara,
        // which has no description of its own.
        SCOPED_TRACE(c.descrizione);
        opzioni_sessione o;
        o.ingresso = c.ingresso;
        o.limite_file = c.limite;
        o.prepara = [&c](const fs::path& cartella) { prepara(cartella, c); };
        esito_sessione e = esegui_karvo(o);
        // A hang shows up here, as a session that ran out of time.
        EXPECT_FALSE(e.scaduto);
        EXPECT_EQ(e.stato, 0) << e.errori;
        EXPECT_EQ(conta(e.uscita, messaggio), c.messaggi);
        verifica(e.cartella, c);
    }
}
