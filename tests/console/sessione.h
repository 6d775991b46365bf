#pragma once
#include <map>
#include <string>
#include <vector>

// Runs the built karvo in a fresh temporary working folder with a scripted standard input.
struct opzioni_sessione {
    std::string ingresso;                    // standard input, whole
    std::string orologio;                    // faketime clock ("2026-12-21 12:00:00"), empty for the real one
    bool display = false;                    // keep DISPLAY (for window tests); removed otherwise
    bool risorse = false;                    // copy font/ and grafica/ of the run folder in
    std::map<std::string, std::string> file; // files laid in the folder before the run
    int secondi_massimi = 120;               // killed after this
    std::string cartella;                    // reuse this folder instead of a fresh one
};

struct esito_sessione {
    std::string uscita;   // standard output, byte for byte
    std::string errori;   // standard error
    int stato = -1;       // exit status; -1 when killed by a signal or the time bound
    bool scaduto = false; // the time bound ran out
    std::string cartella; // the working folder, kept for inspection

    std::string file(const std::string& nome) const; // a file of the working folder ("" if missing)
    bool esiste(const std::string& nome) const;
};

esito_sessione esegui_karvo(const opzioni_sessione& opzioni);
// The same with nothing but a standard input.
esito_sessione esegui_karvo(const std::string& ingresso);

// The menu as the program prints it, once.
const std::string& testo_menu();

// Number of times needle occurs in text.
int conta(const std::string& testo, const std::string& ago);

// What each option printed: the texts between one menu and the next.
std::vector<std::string> tratti(const std::string& uscita);
