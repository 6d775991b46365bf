// The draw's rules by team count, as data. A slot redraws while any condition of its rule holds;
// T and P cover pairs 1 to k-1 of the matchday being drawn, so on pair 1 they never hold.
#include "regole.h"

namespace karvo::regole {
namespace {

// Eight teams: matchdays 2 to 7.
constexpr riga otto_regole[] = {
    // matchday, slots, redraws while, limit, restart at
    {2, "p1c", "never", 0, 0},
    {2, "p1f", "=c or P(G1)", 0, 0},
    {2, "p2c, p3c, p4c", "T", 0, 0},
    {2, "p2f, p3f", "=c or T or P or P(G1)", 0, 0},
    {2, "p4f", "=c or T or P or P(G1)", 2, 2},
    {3, "p1c", "H(G2)", 0, 0},
    {3, "p1f", "A(G2) or =c or P(G1, G2)", 0, 0},
    {3, "p2c", "H(G2) or T", 0, 0},
    {3, "p2f", "A(G2) or =c or T or P or P(G1, G2)", 0, 0},
    {3, "p3c", "H(G2) or T", 100, 3},
    {3, "p3f", "A(G2) or =c or T or P or P(G1, G2)", 100, 2},
    {3, "p4c", "H(G2) or T", 0, 0},
    {3, "p4f", "A(G2) or =c or T or P or P(G1, G2)", 100, 3},
    {4, "p1c", "H(G3)", 100, 2},
    {4, "p1f", "A(G3) or =c or P(G3) or P(G1, G2) or T(G3 p1..p3)", 100, 2},
    {4, "p2c, p3c, p4c", "H(G3) or T", 0, 0},
    {4, "p2f, p3f, p4f", "A(G3) or =c or T or P or P(G3) or D(G1..G2)", 100, 2},
    {5, "p1c", "H(G4)", 100, 2},
    {5, "p1f", "=c or D(G1..G4)", 100, 2},
    {5, "p2c", "H(G4) or T", 100, 2},
    {5, "p2f", "=c or T or P or D(G1..G4)", 100, 5},
    {5, "p3c", "T", 100, 2},
    {5, "p3f", "A(G4) or =c or T or P or D(G1..G4)", 100, 5},
    {5, "p4c", "T", 100, 2},
    {5, "p4f", "=c or T or P or D(G1..G4)", 100, 5},
    {6, "p1c", "H(G5)", 100, 2},
    {6, "p1f", "A(G5) or =c or D(G1..G5)", 100, 5},
    {6, "p2c, p3c, p4c", "H(G5) or T", 100, 2},
    {6, "p2f, p3f, p4f", "A(G5) or =c or T or P or D(G1..G5)", 100, 5},
    {7, "p1c", "!H(G1)", 100, 2},
    {7, "p1f", "!A(G1) or =c or D(G1..G6)", 100, 2},
    {7, "p2c, p3c, p4c", "!H(G1) or T", 100, 2},
    {7, "p2f, p3f", "!A(G1) or =c or T or P or D(G1..G6)", 100, 2},
    {7, "p4f", "!A(G1) or =c or T or P or D(G1..G6)", 100, 5},
};

// Traces while matchday 7 is drawn, without newlines. The checks print nothing, so a trace given
// "after the checks and before the limit test" (p4c) lands where one printed before the checks would.
constexpr riga_traccia otto_tracce[] = {
    {7, "p1f", quando::accettato, "Errore 142"}, {7, "p2c", quando::tentativo, "Errore 122"},
    {7, "p2f", quando::tentativo, "Errore 112"}, {7, "p2f", quando::accettato, "Errore 132"},
    {7, "p3c", quando::tentativo, "Errore 104"}, {7, "p3f", quando::tentativo, "Errore 103"},
    {7, "p4c", quando::tentativo, "Errore 102"}, {7, "p4f", quando::tentativo, "Errore 101"},
};

constexpr riga_formato otto_formati[] = {
    {1, 1, 2, "sorteggio da 8 prima partita\t%d, %d\n"},
    {1, 3, 4, "sorteggio da 8 primaa partita\t%d, %d\n"},
    {2, 1, 4, "sorteggio da 8 seconda giornata %d, %d\n"},
    {3, 1, 4, "sorteggio da 8 terza giornata\t%d, %d\n"},
    {4, 1, 4, "sorteggio da 8 quarta giornata  %d, %d\n"},
    {5, 1, 4, "sorteggio da 8 QUINTA giornata  %d, %d\n"},
    {6, 1, 4, "sorteggio da 8 SESTA giornata\t%d, %d\n"},
    {7, 1, 4, "sorteggio da 8 SETTIMA giornata %d, %d\n"},
    {8, 1, 4, "sorteggio da 8 ottava partita\t%d, %d\n"},
    {9, 1, 4, "sorteggio da 8 NONA giornata\t%d, %d\n"},
    {10, 1, 4, "sorteggio da 8 decima giornata  %d, %d\n"},
    {11, 1, 4, "sorteggio da 8 UNDICESIMA giornata  %d, %d\n"},
    {12, 1, 3, "sorteggio da 8 dodicesima giornata  %d, %d\n"},
    {12, 4, 4, "sorteggio da 8 dodicesima giornata\t%d, %d\n"},
    {13, 1, 4, "sorteggio da 8 TREDICESIMA giornata %d, %d\n"},
    {14, 1, 4, "sorteggio da 8 quattordicesima giornata  %d, %d\n"},
};

constexpr schema fai_otto() {
    schema s;
    s.squadre = 8;
    s.guardia = true;
    applica(s, otto_regole);
    applica(s, otto_tracce);
    applica(s, otto_formati);
    s.coda = "";
    verifica(s);
    return s;
}

// Ten teams: matchdays 2 to 9. Pair 1's home slot of G3, G5 and G7 therefore takes its first value.
constexpr riga_sedi dieci_regole[] = {
    // matchday, home slot pkc redraws while, away slot pkf redraws while
    {2, "H(G1) or T", "A(G1) or =c or T or P or D(G1)"},
    {3, "T", "=c or T or P or D(G1..G2)"},
    {4, "H(G3) or T", "A(G3) or =c or T or P or D(G1..G3)"},
    {5, "T", "=c or T or P or D(G1..G4)"},
    {6, "H(G5) or T", "A(G5) or =c or T or P or D(G1..G5)"},
    {7, "T", "=c or T or P or D(G1..G6)"},
    {8, "H(G7) or T", "A(G7) or =c or T or P or D(G1..G7)"},
    {9, "A(G1) or T", "H(G1) or =c or T or P or D(G1..G8)"},
};

constexpr riga_limite dieci_limiti[] = {
    // matchday, slots with a limit, limit, restart at
    {2, "p4f, p5c, p5f", 100, 2},
    {3, "p3f, p4f, p5c, p5f", 100, 3},
    {4, "p1f, p2f, p3f, p4f, p5f", 100, 3},
    {5, "p1f, p2f, p3f, p4f, p5f", 100, 3},
    {6, "p1f, p2f, p3f, p4c, p4f, p5c, p5f", 100, 3},
    {7, "p2f", 100, 3},
    {7, "p3f, p4f, p5f", 100, 2},
    {8, "p1f, p2f, p3c, p3f, p4f, p5f", 100, 3},
    {9, "p1f, p2f, p3f, p4f, p5f", 100, 3},
};

constexpr riga_formato dieci_formati[] = {
    {1, 1, 5, "sorteggio da 10 prima partita  %d, %d\n"},
    {2, 1, 5, "sorteggio da 10 seconda giornata  %d, %d\n"},
    {3, 1, 5, "sorteggio da 10 terza giornata  %d, %d\n"},
    {4, 1, 5, "sorteggio da 10 quarta giornata  %d, %d\n"},
    {5, 1, 5, "sorteggio da 10 quinta giornata  %d, %d\n"},
    {6, 1, 5, "sorteggio da 10 sesta giornata  %d, %d\n"},
    {7, 1, 5, "sorteggio da 10 settima giornata  %d, %d\n"},
    {8, 1, 5, "sorteggio da 10 ottava giornata  %d, %d\n"},
    {9, 1, 5, "sorteggio da 10 nona giornata  %d, %d\n"},
    {10, 1, 5, "sorteggio da 10 R prima partita  %d, %d\n"},
    {11, 1, 5, "sorteggio da 10 R seconda giornata  %d, %d\n"},
    {12, 1, 5, "sorteggio da 10 R terza giornata  %d, %d\n"},
    {13, 1, 5, "sorteggio da 10 R quarta giornata  %d, %d\n"},
    {14, 1, 5, "sorteggio da 10 R quinta giornata  %d, %d\n"},
    {15, 1, 5, "sorteggio da 10 R sesta giornata  %d, %d\n"},
    {16, 1, 5, "sorteggio da 10 R settima giornata  %d, %d\n"},
    {17, 1, 5, "sorteggio da 10 R ottava giornata  %d, %d\n"},
    {18, 1, 5, "sorteggio da 10 R nona giornata  %d, %d\n"},
};

constexpr schema fai_dieci() {
    schema s;
    s.squadre = 10;
    s.guardia = false;
    applica(s, dieci_regole);
    applica(s, dieci_limiti);
    applica(s, dieci_formati);
    s.coda = "\n";
    verifica(s);
    return s;
}

// Two teams: matchday 1 and its return.
constexpr riga_formato due_formati[] = {
    {1, 1, 1, "URNA uno andata %d, %d\n"},
    {2, 1, 1, "URNA uno ritorno %d, %d\n"},
};

constexpr schema fai_due() {
    schema s;
    s.squadre = 2;
    s.prima_subito = true;
    applica(s, due_formati);
    verifica(s);
    return s;
}

// Four teams: matchdays 2 and 3 follow from matchday 1 (a, b), (c, d) by one of four rows.
constexpr riga_completamento quattro_completamenti[] = {
    // q, G2 pair 1, G2 pair 2, G3 pair 1, G3 pair 2
    {1, {"(c, b)", "(d, a)", "(a, c)", "(d, b)"}},
    {2, {"(a, d)", "(b, c)", "(c, a)", "(d, b)"}},
    {3, {"(d, a)", "(c, b)", "(a, c)", "(b, d)"}},
    {4, {"(a, c)", "(b, d)", "(d, a)", "(c, b)"}},
};

constexpr riga_formato quattro_formati[] = {
    {1, 1, 2, "URNA prima partita  %d, %d\n"},
    {2, 1, 1, "URNA uno seconda giornata %d, %d\n"},
    {2, 2, 2, "URNA due seconda giornata %d, %d\n"},
    {3, 1, 1, "URNA uno terza giornata %d, %d\n"},
    {3, 2, 2, "URNA due terza giornata %d, %d\n"},
    {4, 1, 1, "URNA uno quarta giornata RITORNO %d, %d\n"},
    {4, 2, 2, "URNA due quarta giornata RITORNO %d, %d\n"},
    {5, 1, 1, "URNA uno quinta giornata RITORNO %d, %d\n"},
    {5, 2, 2, "URNA due quinta giornata RITORNO %d, %d\n"},
    {6, 1, 1, "URNA uno sesta giornata RITORNO %d, %d\n"},
    {6, 2, 2, "URNA due sesta giornata RITORNO %d, %d\n"},
};

constexpr schema fai_quattro() {
    schema s;
    s.squadre = 4;
    s.guardia = true;
    s.prima_subito = true;
    applica(s, quattro_completamenti);
    applica(s, quattro_formati);
    verifica(s);
    return s;
}

// Six teams: matchdays 2 to 5. Matchdays 2 and 3 have no limit: a dead end shows in the check of
// pair 3, which sends the draw back to matchday 2. Matchdays 4 and 5 share one budget.
constexpr riga sei_regole[] = {
    // matchday, slots, redraws while, limit, restart at
    {2, "p1c", "H(G1)", 0, 0},
    {2, "p1f", "P(G1) or A(G1)", 0, 0},
    {2, "p2c", "H(G1) or T", 0, 0},
    {2, "p2f", "=c or T or P(G1) or A(G1)", 0, 0},
    {2, "p3c", "T or H(G1)", 0, 0},
    {2, "p3f", "=c or T or A(G1)", 0, 0},
    {3, "p1c", "v equals p1f, or P(G1) or P(G2) or H(G2)", 0, 0},
    {3, "p2c", "T or H(G2)", 0, 0},
    {3, "p2f", "=c or P(G1, G2) or T", 0, 0},
    {3, "p3c", "T", 0, 0},
    {3, "p3f", "T or =c", 0, 0},
    {4, "p1c", "H(G3)", 0, 0},
    {4, "p1f", "=c or P(G1, G2, G3) or A(G3)", 0, 0},
    {4, "p2c", "T", 0, 0},
    {4, "p2f", "=c or P or P(G1, G2, G3) or T or A(G3)", 0, 0},
    {4, "p3c", "T", 0, 0},
    {4, "p3f", "=c or P or P(G1, G2, G3) or T or A(G3)", 0, 0},
    {5, "p1c", "single draw, not counted", 0, 0},
    {5, "p1f", "=c or P(G1, G2, G3, G4) or A(G4)", 0, 0},
    {5, "p2c", "H(G4)", 0, 0},
    {5, "p2f", "=c or P or P(G1, G2, G3, G4) or T or A(G4)", 0, 0},
    {5, "p3c", "T or H(G4)", 0, 0},
    {5, "p3f", "=c or P or P(G1, G2, G3, G4) or T", 0, 0},
};

// Matchday 3's pair 1 away team is set, not drawn, before the other slots of matchday 3.
constexpr riga_posa sei_posati[] = {
    {3, "p1f", "p3c of G2"},
};

// Once p3f is accepted: pair 3 already played restarts at matchday 2.
constexpr riga_dopo sei_dopo[] = {
    {2, "p3f", "P(G1)", 2},
    {3, "p3f", "P(G1, G2)", 2},
};

// Set to 0 before matchday 4; the attempt that makes it 100 restarts at the top.
constexpr riga_budget sei_budget[] = {
    {4, 5, 100, 1},
};

constexpr riga_formato sei_formati[] = {
    {1, 1, 3, "URNA prima partita  %d, %d\n"},
    {2, 1, 1, "seconda giornata : %d-%d\n"},
    {2, 2, 2, "seconda giornata :  %d-%d\n"},
    {2, 3, 3, "seconda giornata : %d-%d\n\n"},
    {3, 1, 2, "terza giornata : %d-%d\n"},
    {3, 3, 3, "terza giornata : %d-%d\n\n"},
    {4, 1, 2, "quarta giornata : %d-%d\n"},
    {4, 3, 3, "quarta giornata : %d-%d\n\n"},
    {5, 1, 3, "quinta giornata : %d-%d\n"},
    {6, 1, 1, "URNA uno SESTA giornata RITORNO %d, %d\n"},
    {6, 2, 3, "URNA due SESTA giornata RITORNO %d, %d\n"},
    {7, 1, 1, "URNA uno SETTIMA giornata RITORNO %d, %d\n"},
    {7, 2, 3, "URNA due SETTIMA giornata RITORNO %d, %d\n"},
    {8, 1, 1, "URNA uno OTTAVA giornata RITORNO %d, %d\n"},
    {8, 2, 3, "URNA due OTTAVA giornata RITORNO %d, %d\n"},
    {9, 1, 1, "URNA uno NONA giornata RITORNO %d, %d\n"},
    {9, 2, 3, "URNA due NONA giornata RITORNO %d, %d\n"},
    {10, 1, 1, "URNA uno DECIMA giornata RITORNO %d, %d\n"},
    {10, 2, 3, "URNA due DECIMA giornata RITORNO %d, %d\n"},
};

constexpr schema fai_sei() {
    schema s;
    s.squadre = 6;
    s.guardia = true;
    applica(s, sei_regole);
    applica(s, sei_posati);
    applica(s, sei_dopo);
    applica(s, sei_budget);
    applica(s, sei_formati);
    verifica(s);
    return s;
}

// Twelve to twenty teams: matchday 1 alone, pair k with the k-th format.
constexpr riga_formato grandi_formati[] = {
    {1, 1, 1, "URNA uno %d, %d\n"},     {1, 2, 2, "URNA due %d, %d\n"},    {1, 3, 3, "URNA tre %d, %d\n"},
    {1, 4, 4, "URNA quattro %d, %d\n"}, {1, 5, 5, "URNA cinque %d, %d\n"}, {1, 6, 6, "URNA sei %d, %d\n"},
    {1, 7, 7, "URNA sette %d, %d\n"},   {1, 8, 8, "URNA otto %d, %d\n"},   {1, 9, 9, "URNA nove %d, %d\n"},
    {1, 10, 10, "URNA dieci %d, %d\n"},
};

constexpr schema fai_grandi() {
    schema s;
    s.squadre = max_squadre;
    s.solo_prima = true;
    s.prima_subito = true;
    applica(s, grandi_formati);
    verifica(s);
    return s;
}

constexpr schema otto = fai_otto();
constexpr schema dieci = fai_dieci();
constexpr schema due = fai_due();
constexpr schema quattro = fai_quattro();
constexpr schema sei = fai_sei();
constexpr schema grandi = fai_grandi();

} // namespace

// Only the even counts from 2 to 20 draw.
const schema* schema_per(int numero_squadre) {
    switch (numero_squadre) {
    case 2:
        return &due;
    case 4:
        return &quattro;
    case 6:
        return &sei;
    case 8:
        return &otto;
    case 10:
        return &dieci;
    case 12:
    case 14:
    case 16:
    case 18:
    case 20:
        return &grandi;
    default:
        return nullptr;
    }
}

} // namespace karvo::regole
