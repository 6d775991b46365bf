#pragma once
// The per-slot rules of the fixture draw. The tables are written in the rule notation itself ("A(G2) or =c
// or T or P or P(G1, G2)") and compiled into a schema at build time, so a cell that does not parse, a slot
// given twice or left out, a check of a matchday not yet drawn, or a listing format that does not take
// exactly one pair stops the build instead of changing fixture lists. README.md in this folder maps the
// notation, the folding into a plan, the interpreter, and which tests catch a wrong change to a rule.
#include <cstddef>
#include <cstdint>

namespace karvo::regole {

constexpr int max_squadre = 20;
constexpr int max_coppie = max_squadre / 2;
constexpr int max_slot = 2 * max_coppie;
constexpr int max_giornate_andata = max_squadre - 1;
constexpr int max_giornate = 2 * max_giornate_andata;
constexpr int max_condizioni = 8;
// Slot rules exist up to ten teams; larger counts draw matchday 1 alone.
constexpr int max_squadre_regole = 10;
constexpr int max_giornate_regole = max_squadre_regole - 1;
constexpr int max_slot_regole = max_squadre_regole;
constexpr int max_completamenti = 4;
constexpr int max_celle = 2 * max_coppie;
// A rule reads only the matchdays drawn before its own, each of at most max_slot_regole / 2 pairs:
// what the draw's pair lists must hold when the conditions are evaluated as written.
constexpr int max_giornate_lette = max_giornate_regole - 1;
constexpr int max_coppie_lette = max_giornate_lette * (max_slot_regole / 2);
// The repeat guard's memory in ints; a guarded first leg takes N - 1 matchdays of N teams.
constexpr int interi_guardia = 100;
// Each listing format is given one pair: its home team and its away team.
constexpr int argomenti_formato = 2;

enum class tipo : std::uint8_t {
    T,            // v is a team of pairs 1 to k-1 of the matchday being drawn
    uguale_casa,  // =c: v equals the home slot of the same pair
    uguale_fuori, // v equals pkf: a home slot drawn after its away slot was set
    P,            // pair k equals one of pairs 1 to k-1 of the matchday being drawn
    P_giornate,   // P(Gx, ...): pair k equals one of pairs 1 to P of the listed matchdays
    D,            // D(Ga..Gb): pair k equals one of pairs 1 to 10 of the listed matchdays
    H,            // v is a home team of the listed matchday
    A,            // v is an away team of the listed matchday
    non_H,        // !H(Gx)
    non_A,        // !A(Gx)
    T_coppie,     // T(Gx pa..pb): v is a team of pairs a to b of Gx
};

struct condizione {
    tipo t = tipo::T;
    std::uint32_t giornate = 0; // bit m-1 stands for Gm
    int coppia_da = 0, coppia_a = 0;
};

struct regola {
    condizione c[max_condizioni] = {};
    int numero = 0;
    bool non_contato = false; // a single draw that a shared attempt budget does not count
};

// A rule folded for the draw's inner loop, so that a slot's rejected values come from a few table
// reads with no branches: matchday sets become indexes into tables whose entry 0 is empty, and
// conditions of one kind merge where their union is the answer over the union of their matchdays.
// What does not fold (!H and !A over several matchdays, T(Gx pa..pb), ...) stays in resto.
struct piano {
    std::uint32_t squadre = 0;                                 // all ones for T
    std::uint32_t uguale_casa = 0;                             // all ones for =c or "v equals pkf"
    std::uint32_t coppie = 0;                                  // all ones for P
    int fino_coppie = 0;                                       // P(G1, ..., Gb): b
    int fino_tutte = 0;                                        // D(G1..Gb): b
    int casa = 0, trasferta = 0;                               // H(Gx), A(Gx): x
    int non_casa = 0, non_trasferta = 0;                       // !H(Gx), !A(Gx): x
    std::uint32_t porta_non_casa = 0, porta_non_trasferta = 0; // all ones when used
    condizione resto[max_condizioni] = {};
    int numero_resto = 0;
};

struct slot {
    regola r = {};
    piano veloce = {};
    int limite = 0;                          // attempts, the last of which is abandoned; 0 for none
    int ripresa = 0;                         // matchday the draw restarts at when the limit is reached
    const char* traccia_tentativo = nullptr; // printed at every attempt, the abandoned one included
    const char* traccia_accettato = nullptr; // printed once the slot accepts its value
    bool scritto = false;
    bool condiviso = false; // its attempts count on the shared budget
    bool posato = false;    // set from an earlier slot, not drawn
    int posa_giornata = 0, posa_indice = 0;
    regola dopo = {}; // checked once the value is accepted: when it holds, restart at ripresa_dopo
    int ripresa_dopo = 0;
};

struct schema {
    int squadre = 0;
    bool guardia = false;      // repeat guard against the last guarded first leg
    bool prima_subito = false; // matchday 1 is printed as soon as it is drawn, not in the listing
    bool solo_prima = false;   // matchday 1 alone, for any even count up to squadre
    slot s[max_giornate_regole][max_slot_regole] = {};
    int ordine[max_giornate_regole][max_slot_regole] = {}; // slots set from others first
    int budget_da = 0, budget_a = 0; // matchdays sharing one attempt counter, set to 0 before budget_da
    // Rows that complete matchdays 2 to N-1 from matchday 1, one picked at random: the slot of
    // matchday 1 each slot takes.
    int completamenti = 0;
    int completa[max_completamenti][max_giornate_regole][max_slot_regole] = {};
    const char* formato[max_giornate][max_coppie] = {};
    const char* coda = ""; // printed after the listing
};

// The schema for a team count, or null where no draw is built for it.
const schema* schema_per(int numero_squadre);

// Rows of the tables as written.
struct riga {
    int giornata;
    const char* slot;
    const char* regola;
    int limite;
    int ripresa;
};
struct riga_sedi { // one rule for every home slot of the matchday, one for every away slot
    int giornata;
    const char* casa;
    const char* fuori;
};
struct riga_limite {
    int giornata;
    const char* slot;
    int limite;
    int ripresa;
};
enum class quando { tentativo, accettato };
struct riga_traccia {
    int giornata;
    const char* slot;
    quando q;
    const char* testo;
};
struct riga_formato {
    int giornata;
    int coppia_da, coppia_a;
    const char* formato;
};
struct riga_posa { // "p3c of G2"
    int giornata;
    const char* slot;
    const char* da;
};
struct riga_dopo {
    int giornata;
    const char* slot;
    const char* regola;
    int ripresa;
};
struct riga_budget { // every counted attempt of matchdays da to a adds to one counter
    int da, a;
    int limite;
    int ripresa;
};
struct riga_completamento { // cells "(c, b)" over matchday 1's slots a = p1c, b = p1f, c = p2c, ...
    int q;
    const char* celle[max_celle];
};

// Compile-time reading of the notation. A malformed text throws, which fails the constant evaluation.
namespace lettura {

struct lettore {
    const char* p;

    constexpr bool fine() const { return *p == '\0'; }
    constexpr bool prendi(const char* parola) {
        const char* q = p;
        for (; *parola; ++parola, ++q)
            if (*q != *parola) return false;
        p = q;
        return true;
    }
    constexpr void esigi(const char* parola) {
        if (!prendi(parola)) throw "testo di regola non valido";
    }
    constexpr int numero() {
        if (*p < '0' || *p > '9') throw "numero mancante";
        int n = 0;
        while (*p >= '0' && *p <= '9')
            n = n * 10 + (*p++ - '0');
        return n;
    }
};

// "G1", "G1, G2", "G1..G4" (inside the parentheses)
constexpr std::uint32_t giornate(lettore& l) {
    std::uint32_t m = 0;
    do {
        l.esigi("G");
        int da = l.numero(), a = da;
        if (l.prendi("..")) {
            l.esigi("G");
            a = l.numero();
        }
        if (da < 1 || a < da || a > max_giornate_andata) throw "giornate fuori campo";
        for (int g = da; g <= a; ++g)
            m |= std::uint32_t(1) << (g - 1);
    } while (l.prendi(", "));
    return m;
}

constexpr condizione una(lettore& l) {
    condizione c;
    if (l.prendi("=c")) {
        c.t = tipo::uguale_casa;
    } else if (l.prendi("v equals p")) {
        c.t = tipo::uguale_fuori;
        c.coppia_da = c.coppia_a = l.numero();
        l.esigi("f");
    } else if (l.prendi("!H(")) {
        c.t = tipo::non_H;
        c.giornate = giornate(l);
        l.esigi(")");
    } else if (l.prendi("!A(")) {
        c.t = tipo::non_A;
        c.giornate = giornate(l);
        l.esigi(")");
    } else if (l.prendi("H(")) {
        c.t = tipo::H;
        c.giornate = giornate(l);
        l.esigi(")");
    } else if (l.prendi("A(")) {
        c.t = tipo::A;
        c.giornate = giornate(l);
        l.esigi(")");
    } else if (l.prendi("D(")) {
        c.t = tipo::D;
        c.giornate = giornate(l);
        l.esigi(")");
    } else if (l.prendi("P(")) {
        c.t = tipo::P_giornate;
        c.giornate = giornate(l);
        l.esigi(")");
    } else if (l.prendi("P")) {
        c.t = tipo::P;
    } else if (l.prendi("T(G")) {
        c.t = tipo::T_coppie;
        int g = l.numero();
        if (g < 1 || g > max_giornate_andata) throw "giornata fuori campo";
        c.giornate = std::uint32_t(1) << (g - 1);
        l.esigi(" p");
        c.coppia_da = l.numero();
        l.esigi("..p");
        c.coppia_a = l.numero();
        l.esigi(")");
        if (c.coppia_da < 1 || c.coppia_a < c.coppia_da || c.coppia_a > max_coppie)
            throw "coppie fuori campo";
    } else if (l.prendi("T")) {
        c.t = tipo::T;
    } else {
        throw "condizione sconosciuta";
    }
    return c;
}

// "never" is the rule of a slot that takes the first value drawn; "single draw, not counted" is
// one that a shared attempt budget also leaves out.
constexpr regola leggi_regola(const char* testo) {
    regola r;
    lettore l{testo};
    if (l.prendi("never") || (r.non_contato = l.prendi("single draw, not counted"))) {
        if (!l.fine()) throw "testo dopo una sola estrazione";
        return r;
    }
    do {
        if (r.numero == max_condizioni) throw "troppe condizioni";
        r.c[r.numero++] = una(l);
    } while (l.prendi(" or ") || l.prendi(", or "));
    if (!l.fine()) throw "testo di regola non valido";
    return r;
}

// Calls f(index) for every slot of "p2c, p3c, p4c": index 2(k-1) for pkc, 2(k-1)+1 for pkf.
template <class F> constexpr void per_slot(const char* testo, F&& f) {
    lettore l{testo};
    do {
        l.esigi("p");
        int k = l.numero();
        if (k < 1 || k > max_coppie) throw "coppia fuori campo";
        if (l.prendi("c"))
            f(2 * (k - 1));
        else if (l.prendi("f"))
            f(2 * (k - 1) + 1);
        else
            throw "slot senza c o f";
    } while (l.prendi(", "));
    if (!l.fine()) throw "testo di slot non valido";
}

// "p3c of G2": the slot index and the matchday.
constexpr void slot_di_giornata(const char* testo, int& giornata, int& indice) {
    lettore l{testo};
    l.esigi("p");
    int k = l.numero();
    if (k < 1 || k > max_coppie) throw "coppia fuori campo";
    if (l.prendi("c"))
        indice = 2 * (k - 1);
    else if (l.prendi("f"))
        indice = 2 * (k - 1) + 1;
    else
        throw "slot senza c o f";
    l.esigi(" of G");
    giornata = l.numero();
    if (!l.fine()) throw "testo di slot non valido";
}

// "(c, b)": the slots of matchday 1 named by letters, a = p1c, b = p1f, c = p2c, ...
constexpr void coppia_di_lettere(const char* testo, int squadre, int& casa, int& fuori) {
    lettore l{testo};
    auto lettera = [&]() {
        int i = *l.p - 'a';
        if (i < 0 || i >= squadre) throw "lettera fuori campo";
        ++l.p;
        return i;
    };
    l.esigi("(");
    casa = lettera();
    l.esigi(", ");
    fuori = lettera();
    l.esigi(")");
    if (!l.fine()) throw "testo di coppia non valido";
}

} // namespace lettura

constexpr slot& slot_di(schema& s, int giornata, int indice) {
    if (giornata < 2 || giornata > s.squadre - 1 || giornata > max_giornate_regole || indice >= s.squadre ||
        indice >= max_slot_regole)
        throw "slot fuori dal girone";
    return s.s[giornata - 1][indice];
}

constexpr void metti_regola(schema& s, int giornata, int indice, const char* testo) {
    slot& x = slot_di(s, giornata, indice);
    if (x.scritto) throw "slot con due regole";
    x.r = lettura::leggi_regola(testo);
    x.scritto = true;
}

constexpr void metti_limite(schema& s, int giornata, int indice, int limite, int ripresa) {
    slot& x = slot_di(s, giornata, indice);
    if (x.limite != 0) throw "slot con due limiti";
    if (limite < 1 || ripresa < 1 || ripresa > giornata) throw "ripresa fuori campo";
    x.limite = limite;
    x.ripresa = ripresa;
}

template <std::size_t n> constexpr void applica(schema& s, const riga (&righe)[n]) {
    for (const riga& r : righe) {
        lettura::per_slot(r.slot, [&](int i) {
            metti_regola(s, r.giornata, i, r.regola);
            if (r.limite != 0) metti_limite(s, r.giornata, i, r.limite, r.ripresa);
        });
    }
}

template <std::size_t n> constexpr void applica(schema& s, const riga_sedi (&righe)[n]) {
    for (const riga_sedi& r : righe) {
        for (int k = 0; k < s.squadre / 2; ++k) {
            metti_regola(s, r.giornata, 2 * k, r.casa);
            metti_regola(s, r.giornata, 2 * k + 1, r.fuori);
        }
    }
}

template <std::size_t n> constexpr void applica(schema& s, const riga_limite (&righe)[n]) {
    for (const riga_limite& r : righe)
        lettura::per_slot(r.slot, [&](int i) { metti_limite(s, r.giornata, i, r.limite, r.ripresa); });
}

template <std::size_t n> constexpr void applica(schema& s, const riga_traccia (&righe)[n]) {
    for (const riga_traccia& r : righe) {
        lettura::per_slot(r.slot, [&](int i) {
            slot& x = slot_di(s, r.giornata, i);
            const char*& t = r.q == quando::tentativo ? x.traccia_tentativo : x.traccia_accettato;
            if (t != nullptr) throw "slot con due tracce";
            t = r.testo;
        });
    }
}

template <std::size_t n> constexpr void applica(schema& s, const riga_formato (&righe)[n]) {
    for (const riga_formato& r : righe) {
        if (r.giornata < 1 || r.giornata > (s.solo_prima ? 1 : 2 * (s.squadre - 1)) || r.coppia_da < 1 ||
            r.coppia_a > s.squadre / 2 || r.coppia_a < r.coppia_da)
            throw "formato fuori campo";
        for (int k = r.coppia_da; k <= r.coppia_a; ++k) {
            if (s.formato[r.giornata - 1][k - 1] != nullptr) throw "coppia con due formati";
            s.formato[r.giornata - 1][k - 1] = r.formato;
        }
    }
}

template <std::size_t n> constexpr void applica(schema& s, const riga_posa (&righe)[n]) {
    for (const riga_posa& r : righe) {
        lettura::per_slot(r.slot, [&](int i) {
            slot& x = slot_di(s, r.giornata, i);
            if (x.scritto) throw "slot con due regole";
            lettura::slot_di_giornata(r.da, x.posa_giornata, x.posa_indice);
            if (x.posa_giornata < 1 || x.posa_giornata >= r.giornata || x.posa_indice >= s.squadre)
                throw "slot posato da una giornata non ancora estratta";
            x.posato = x.scritto = true;
        });
    }
}

template <std::size_t n> constexpr void applica(schema& s, const riga_dopo (&righe)[n]) {
    for (const riga_dopo& r : righe) {
        lettura::per_slot(r.slot, [&](int i) {
            slot& x = slot_di(s, r.giornata, i);
            if (x.dopo.numero != 0) throw "slot con due controlli dopo";
            if (r.ripresa < 1 || r.ripresa > r.giornata) throw "ripresa fuori campo";
            x.dopo = lettura::leggi_regola(r.regola);
            if (x.dopo.numero == 0) throw "controllo dopo senza condizioni";
            x.ripresa_dopo = r.ripresa;
        });
    }
}

// After the rules: every slot of the matchdays is counted and limited, except the single draws
// marked as not counted.
template <std::size_t n> constexpr void applica(schema& s, const riga_budget (&righe)[n]) {
    for (const riga_budget& r : righe) {
        if (s.budget_da != 0) throw "due budget";
        if (r.a < r.da) throw "budget senza giornate";
        s.budget_da = r.da;
        s.budget_a = r.a;
        for (int g = r.da; g <= r.a; ++g)
            for (int i = 0; i < s.squadre; ++i) {
                slot& x = slot_di(s, g, i);
                if (!x.scritto) throw "budget prima delle regole";
                if (x.r.non_contato || x.posato) continue;
                metti_limite(s, g, i, r.limite, r.ripresa);
                x.condiviso = true;
            }
    }
}

template <std::size_t n> constexpr void applica(schema& s, const riga_completamento (&righe)[n]) {
    const int coppie = s.squadre / 2;
    for (const riga_completamento& r : righe) {
        if (r.q != s.completamenti + 1 || r.q > max_completamenti) throw "righe fuori ordine";
        int cella = 0;
        for (int g = 2; g <= s.squadre - 1; ++g)
            for (int k = 1; k <= coppie; ++k, ++cella) {
                if (cella >= max_celle || r.celle[cella] == nullptr) throw "riga incompleta";
                lettura::coppia_di_lettere(r.celle[cella], s.squadre, s.completa[r.q - 1][g - 1][2 * (k - 1)],
                                           s.completa[r.q - 1][g - 1][2 * (k - 1) + 1]);
            }
        if (cella < max_celle && r.celle[cella] != nullptr) throw "riga troppo lunga";
        s.completamenti = r.q;
    }
}

constexpr int prefisso(std::uint32_t giornate) {
    int b = 0;
    while (giornate >> b & 1)
        ++b;
    return (giornate >> b) == 0 ? b : 0;
}

constexpr int sola(std::uint32_t giornate) {
    for (int g = 1; g <= max_giornate_andata; ++g)
        if (giornate == std::uint32_t(1) << (g - 1)) return g;
    return 0;
}

constexpr piano piega(const regola& r) {
    piano x;
    std::uint32_t coppie = 0, tutte = 0, casa = 0, trasferta = 0;
    for (int i = 0; i < r.numero; ++i) {
        const condizione& c = r.c[i];
        switch (c.t) {
        case tipo::T:
            x.squadre = ~std::uint32_t(0);
            break;
        case tipo::uguale_casa:
        case tipo::uguale_fuori: // both compare v with the other slot of its pair
            x.uguale_casa = ~std::uint32_t(0);
            break;
        case tipo::P:
            x.coppie = ~std::uint32_t(0);
            break;
        case tipo::P_giornate:
            coppie |= c.giornate;
            break;
        case tipo::D:
            tutte |= c.giornate;
            break;
        case tipo::H:
            casa |= c.giornate;
            break;
        case tipo::A:
            trasferta |= c.giornate;
            break;
        case tipo::non_H:
            if (x.non_casa == 0 && sola(c.giornate) != 0) {
                x.non_casa = sola(c.giornate);
                x.porta_non_casa = ~std::uint32_t(0);
            } else {
                x.resto[x.numero_resto++] = c;
            }
            break;
        case tipo::non_A:
            if (x.non_trasferta == 0 && sola(c.giornate) != 0) {
                x.non_trasferta = sola(c.giornate);
                x.porta_non_trasferta = ~std::uint32_t(0);
            } else {
                x.resto[x.numero_resto++] = c;
            }
            break;
        default:
            x.resto[x.numero_resto++] = c;
            break;
        }
    }
    // Sets that do not fold into one index are kept as conditions of their own.
    auto piega_insieme = [&](std::uint32_t giornate, int indice, tipo t) {
        if (giornate == 0 || indice != 0) return indice;
        condizione c;
        c.t = t;
        c.giornate = giornate;
        x.resto[x.numero_resto++] = c;
        return 0;
    };
    x.fino_coppie = piega_insieme(coppie, prefisso(coppie), tipo::P_giornate);
    x.fino_tutte = piega_insieme(tutte, prefisso(tutte), tipo::D);
    x.casa = piega_insieme(casa, sola(casa), tipo::H);
    x.trasferta = piega_insieme(trasferta, sola(trasferta), tipo::A);
    return x;
}

// Every slot of matchdays 2 to N-1 has exactly one rule (or is set from an earlier slot), reads
// only matchdays drawn before it and compares with the other slot of its pair only once that slot
// stands; rows of completions make round robins; every printed pair has a format.
constexpr void verifica_regola(const schema& s, const regola& r, int g, int i, std::uint32_t prima) {
    const int coppie = s.squadre / 2;
    const bool altro_prima = prima >> (i ^ 1) & 1;
    for (int j = 0; j < r.numero; ++j) {
        const condizione& c = r.c[j];
        if (c.giornate >> (g - 1) != 0) throw "regola che legge una giornata non ancora estratta";
        if (c.t == tipo::uguale_casa && i % 2 == 0) throw "=c su uno slot di casa";
        if (c.t == tipo::uguale_fuori && (i % 2 == 1 || c.coppia_da != i / 2 + 1))
            throw "=f fuori dalla sua coppia";
        if ((c.t == tipo::uguale_casa || c.t == tipo::uguale_fuori || c.t == tipo::P ||
             c.t == tipo::P_giornate || c.t == tipo::D) &&
            !altro_prima)
            throw "confronto con uno slot non ancora estratto";
        if ((c.t == tipo::T || c.t == tipo::P) &&
            (prima & ((std::uint32_t(1) << (i & ~1)) - 1)) != (std::uint32_t(1) << (i & ~1)) - 1)
            throw "coppie precedenti non ancora estratte";
        if (c.t == tipo::T_coppie && c.coppia_a > coppie) throw "coppie oltre il girone";
    }
}

constexpr void verifica_completamenti(const schema& s) {
    const int coppie = s.squadre / 2;
    for (int q = 0; q < s.completamenti; ++q) {
        bool vista[max_squadre][max_squadre] = {};
        auto gioca = [&](int c, int f) {
            int a = c < f ? c : f, b = c < f ? f : c;
            if (a == b || vista[a][b]) throw "riga che ripete una coppia";
            vista[a][b] = true;
        };
        for (int k = 0; k < coppie; ++k)
            gioca(2 * k, 2 * k + 1);
        for (int g = 2; g <= s.squadre - 1; ++g) {
            std::uint32_t squadre = 0;
            for (int i = 0; i < s.squadre; ++i)
                squadre |= std::uint32_t(1) << s.completa[q][g - 1][i];
            if (squadre != (std::uint32_t(1) << s.squadre) - 1) throw "giornata senza ogni squadra";
            for (int k = 0; k < coppie; ++k)
                gioca(s.completa[q][g - 1][2 * k], s.completa[q][g - 1][2 * k + 1]);
        }
    }
}

// Arguments a printf format takes, every one an int: one per conversion and one per '*' width or
// precision; "%%" takes none. A conversion that takes anything but an int stops the build, since
// stampa gives ints only.
constexpr bool uno_di(const char* insieme, char c) {
    for (const char* p = insieme; *p != '\0'; ++p)
        if (*p == c) return true;
    return false;
}
constexpr int argomenti_di(const char* f) {
    int n = 0;
    while (*f != '\0') {
        if (*f++ != '%') continue;
        if (*f == '%') {
            ++f;
            continue;
        }
        while (uno_di("-+ #'0123456789.*", *f))
            n += *f++ == '*';
        while (*f == 'h')
            ++f;
        if (*f == '\0') throw "formato che finisce dentro una conversione";
        if (!uno_di("diouxXc", *f++)) throw "formato con una conversione che non prende un int";
        ++n;
    }
    return n;
}

constexpr void verifica(schema& s) {
    const int coppie = s.squadre / 2;
    if (s.squadre < 2 || s.squadre > max_squadre || s.squadre % 2 != 0) throw "numero di squadre";
    if (s.guardia && !s.solo_prima && s.squadre * (s.squadre - 1) > interi_guardia)
        throw "andata oltre la memoria della guardia";
    if (!s.solo_prima && s.completamenti != 0) verifica_completamenti(s);
    for (int g = 2; !s.solo_prima && g <= s.squadre - 1; ++g) {
        if (g > max_giornate_regole) throw "regole oltre dieci squadre";
        // Slots set from earlier slots come first, then the drawn ones in slot order.
        int n = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < s.squadre; ++i)
                if (s.s[g - 1][i].posato == (pass == 0)) s.ordine[g - 1][n++] = i;
        std::uint32_t prima = 0;
        for (int j = 0; j < s.squadre; ++j) {
            const int i = s.ordine[g - 1][j];
            slot& x = s.s[g - 1][i];
            if (s.completamenti != 0) {
                if (x.scritto) throw "regola in una giornata completata da una riga";
                continue;
            }
            if (!x.scritto) throw "slot senza regola";
            if (x.r.non_contato && (g < s.budget_da || g > s.budget_a)) throw "non contato fuori dal budget";
            x.veloce = piega(x.r);
            verifica_regola(s, x.r, g, i, prima);
            prima |= std::uint32_t(1) << i;
            verifica_regola(s, x.dopo, g, i, prima);
        }
    }
    const int ultima = s.solo_prima ? 1 : 2 * (s.squadre - 1);
    for (int g = 1; g <= ultima; ++g)
        for (int k = 1; k <= coppie; ++k) {
            const char* f = s.formato[g - 1][k - 1];
            if (f == nullptr) throw "coppia senza formato";
            if (argomenti_di(f) != argomenti_formato) throw "formato con altre conversioni";
        }
}

} // namespace karvo::regole
