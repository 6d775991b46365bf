/*
 * Builds a fixture list by drawing teams with rand() and redrawing until the rules of the slot
 * accept one. A call to esegui seeds the stream, draws matchday 1, lets the routine for that team
 * count complete the first leg, mirrors it with home and away swapped, and writes the printed
 * lines; from 12 teams up it stops after matchday 1. All steps share the result r_, whose
 * matchdays the rules read back, so matchdays are filled in ascending order and a dead end returns
 * to an earlier one. The order of rand() calls is part of the result: moving, adding or dropping
 * one changes everything after it.
 */
#pragma once
// A second, independent reading of the draw for every even count from 2 to 20, written as plain
// code per matchday (no rule table, no urna checks), used to pin the library's fixture lists, rand()
// stream use and output. It keeps its own repeat-guard memory.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace modello {

// Sized for the largest cases: 18 matchdays for the double round of ten teams, 10 pairs for
// matchday 1 of twenty. Teams count from 1, so 0 marks a slot not drawn.
struct fixture {
    int g[18][10][2] = {}; // matchday, pair, home/away (0-based)
};

// The count covers the rand() calls made after seeding, rejected draws and abandoned rounds
// included.
struct risultato {
    fixture f;
    long estrazioni = 0;
    std::string uscita;
};

// Use one object per modelled process. The guard memory outlives a call and starts as zeros, which
// no drawn leg can equal, so the first guarded draw passes. The sizes 4, 6 and 8 share it from
// index 0: a draw for 6 overwrites the first 30 of the 56 numbers a draw for 8 left there.
class sorteggio {
  public:
    // The guard memory of the modelled process: call the draws in the order the library sees them.
    int copia[100] = {};

    // Takes an even n from 2 to 20. An odd n would leave a team out, and above 20 the pairs no
    // longer fit the fixture.
    risultato esegui(int n, unsigned seme) {
        n_ = n;
        p_ = n / 2;
        // Clears the fixture, the count and the text of the call before, but not copia, which has
        // to survive.
        r_ = risultato{};
        // Seeded once, outside the loop: a repeated round goes on along the stream. Seeding again
        // inside would replay the same numbers and never end.
        std::srand(seme);
        const bool guardia = n == 4 || n == 6 || n == 8;
        for (;;) {
            prima();
            // Returns before the guard and the mirroring, so matchdays 2 and up stay at zero for
            // these sizes.
            if (n >= 12) {
                stampa_grandi();
                return r_;
            }
            if (n == 2) {
                riga("URNA uno andata %d, %d\n", g(1, 1, 0), g(1, 1, 1));
            } else if (n == 4) {
                // Printed inside the loop, so if the guard turns a draw for four down, the new
                // matchday 1 is printed as well and the text holds both.
                riga("URNA prima partita  %d, %d\n", g(1, 1, 0), g(1, 1, 1));
                riga("URNA prima partita  %d, %d\n", g(1, 2, 0), g(1, 2, 1));
                quattro();
            } else if (n == 6) {
                // A failed attempt starts over from matchday 1 without reaching the guard, so it
                // leaves no line in the text.
                if (!sei()) continue;
            } else if (n == 8) {
                otto();
            } else {
                dieci();
            }
            if (!guardia) break;
            // Written each time the guard is reached, before the comparison, so an accepted draw
            // has it too.
            r_.uscita += "ricreo prima\n";
            // Numbers per matchday, equal to n. With n = 8, the away side of pair 2 on matchday 2
            // (m = 1, k = 1, i = 1) sits at 8 * 1 + 2 * 1 + 1 = 11.
            const int passo = 2 * p_;
            bool uguale = true;
            for (int m = 0; m < n - 1; ++m)
                for (int k = 0; k < p_; ++k)
                    for (int i = 0; i < 2; ++i)
                        uguale = uguale && copia[passo * m + 2 * k + i] == g(m + 1, k + 1, i);
            // One differing number is enough to accept the leg and remember it. An identical leg
            // falls through to another round and leaves the memory as it is.
            if (!uguale) {
                for (int m = 0; m < n - 1; ++m)
                    for (int k = 0; k < p_; ++k)
                        for (int i = 0; i < 2; ++i)
                            copia[passo * m + 2 * k + i] = g(m + 1, k + 1, i);
                break;
            }
        }
        // The second leg repeats the first n - 1 matchdays later with the sides swapped: for n =
        // 8, a pair 3-5 on matchday 3 becomes 5-3 on matchday 10. It must wait until the leg is
        // final.
        for (int m = 1; m < n; ++m)
            for (int k = 1; k <= p_; ++k) {
                g(m + n - 1, k, 0) = g(m, k, 1);
                g(m + n - 1, k, 1) = g(m, k, 0);
            }
        if (n == 2)
            riga("URNA uno ritorno %d, %d\n", g(2, 1, 0), g(2, 1, 1));
        else if (n == 4)
            stampa_quattro();
        else if (n == 6)
            stampa_sei();
        else if (n == 8)
            stampa_otto();
        else
            stampa_dieci();
        return r_;
    }

  private:
    int n_ = 0, p_ = 0;
    risultato r_;

    // Turns the 1-based matchday and pair used throughout into array indexes; the side stays 0 for
    // home and 1 for away. It checks no bounds, and it returns a reference because the draws write
    // through it.
    int& g(int m, int k, int i) { return r_.f.g[m - 1][k - 1][i]; }
    // Gives a team from 1 to n_: with n_ = 8, a raw 15 gives 8 and a raw 16 gives 1. Drawing
    // through here keeps the count in step with the stream.
    int estrai() {
        ++r_.estrazioni;
        return std::rand() % n_ + 1;
    }
    void testo(const char* t) { r_.uscita += t; }
    // The format must hold exactly two %d. A line longer than 127 characters would be cut.
    void riga(const char* formato, int a, int b) {
        char buf[128];
        std::snprintf(buf, sizeof buf, formato, a, b);
        r_.uscita += buf;
    }

    // Fills matchday 1 in the order home, away, next pair, redrawing any team already placed. It
    // needs no limit, because there are as many slots as teams and an unused one remains for each
    // slot.
    void prima() {
        for (int k = 1; k <= p_; ++k) {
            for (int lato = 0; lato < 2; ++lato) {
                int v;
                bool gia;
                do {
                    v = estrai();
                    gia = false;
                    for (int j = 1; j < k; ++j)
                        gia = gia || g(1, j, 0) == v || g(1, j, 1) == v;
                    // The loop above sees earlier pairs only, so the home side of this same pair
                    // is tested here.
                    if (lato == 1) gia = gia || g(1, k, 0) == v;
                } while (gia);
                g(1, k, lato) = v;
            }
        }
    }

    // The conditions, over the matchday m and pair k being drawn, with v in its slot.
    bool casa_in(int x, int v) {
        // Scans the whole matchday, so x has to be one that is already complete.
        for (int j = 1; j <= p_; ++j)
            if (g(x, j, 0) == v) return true;
        return false;
    }
    bool fuori_in(int x, int v) {
        for (int j = 1; j <= p_; ++j)
            if (g(x, j, 1) == v) return true;
        return false;
    }
    // Looks at earlier pairs only and is always false for k = 1. It does not see the home side of
    // pair k, which is why away rules add v == g(m, k, 0) where the other conditions do not
    // already exclude it.
    bool gia_in_giornata(int m, int k, int v) {
        for (int j = 1; j < k; ++j)
            if (g(m, j, 0) == v || g(m, j, 1) == v) return true;
        return false;
    }
    // Compares without regard to sides: 3-5 equals 5-3. A team drawn against itself, 3-3, also
    // counts as equal to any pair that contains 3.
    static bool uguali(int h, int a, int c, int f) { return (h == c || h == f) && (a == c || a == f); }
    bool ripetuta_in_giornata(int m, int k) {
        for (int j = 1; j < k; ++j)
            if (uguali(g(m, k, 0), g(m, k, 1), g(m, j, 0), g(m, j, 1))) return true;
        return false;
    }
    // Reads both slots of pair k, so it makes sense for an away draw, after the home side is
    // settled and v is stored. Mind the order of the arguments: the matchday searched comes first.
    bool giocata_in(int x, int m, int k) { // pairs 1 to P of Gx (the draw empties the rest)
        for (int j = 1; j <= p_; ++j)
            if (uguali(g(m, k, 0), g(m, k, 1), g(x, j, 0), g(x, j, 1))) return true;
        return false;
    }
    // b must stay below m, or the pair would be compared with itself and rejected forever.
    bool giocata_fino(int b, int m, int k) {
        for (int x = 1; x <= b; ++x)
            if (giocata_in(x, m, k)) return true;
        return false;
    }

    // One slot: draws until accepted (true) or until the limit restarts the draw (false).
    template <class Regola>
    bool slot(int m, int k, int lato, int limite, Regola&& respinge, const char* traccia = nullptr) {
        // Counts the attempts of this slot alone; a limit of 0 means it may go on until a team
        // fits.
        int tentativi = 0;
        for (;;) {
            ++tentativi;
            int v = estrai();
            // Stored before the test because the rules read the pair back through g. A rejected
            // value simply gets overwritten, or is left there when the limit ends the slot.
            g(m, k, lato) = v;
            // The trace is added for each attempt, accepted or not, so the text also records how
            // many were made.
            if (traccia) testo(traccia);
            bool no = respinge(v);
            // Tested before acceptance: the attempt that reaches the limit fails even if its team
            // fits. A limit of 100 thus leaves 99 usable draws, and a limit of 2 just one.
            if (limite != 0 && tentativi == limite) return false;
            if (!no) return true;
        }
    }

    void metti(int m, int k, int c, int f) {
        g(m, k, 0) = c;
        g(m, k, 1) = f;
    }

    // Four teams: one of four ways to complete matchdays 2 and 3 from matchday 1 (a, b), (c, d).
    void quattro() {
        // With matchday 1 as 1-2 and 3-4, case 1 gives 3-2 and 4-1, then 1-3 and 4-2: together the
        // six possible pairings, once each. The other cases do the same with other sides or order,
        // so nothing needs to be checked or redrawn.
        const int a = g(1, 1, 0), b = g(1, 1, 1), c = g(1, 2, 0), d = g(1, 2, 1);
        // This call does not pass through estrai, so it is counted by hand.
        ++r_.estrazioni;
        switch (std::rand() % 4 + 1) {
        case 1:
            metti(2, 1, c, b), metti(2, 2, d, a), metti(3, 1, a, c), metti(3, 2, d, b);
            break;
        case 2:
            metti(2, 1, a, d), metti(2, 2, b, c), metti(3, 1, c, a), metti(3, 2, d, b);
            break;
        case 3:
            metti(2, 1, d, a), metti(2, 2, c, b), metti(3, 1, a, c), metti(3, 2, b, d);
            break;
        default:
            metti(2, 1, a, c), metti(2, 2, b, d), metti(3, 1, d, a), metti(3, 2, c, b);
            break;
        }
    }

    // Six teams, matchdays 2 to 5; false when the attempts of matchdays 4 and 5 run out.
    bool sei() {
        // A repeat goes back to matchday 2 and keeps matchday 1. There is no limit here, and these
        // attempts do not count towards the 100 further down.
        for (;;) { // matchday 2, and again when a pair 3 check fails
            slot(2, 1, 0, 0, [&](int v) { return casa_in(1, v); });
            // The home side was away on matchday 1 and this one was at home, so they cannot be the
            // same team and the rule does not test for it.
            slot(2, 1, 1, 0, [&](int v) { return giocata_in(1, 2, 1) || fuori_in(1, v); });
            slot(2, 2, 0, 0, [&](int v) { return casa_in(1, v) || gia_in_giornata(2, 2, v); });
            slot(2, 2, 1, 0, [&](int v) {
                return v == g(2, 2, 0) || gia_in_giornata(2, 2, v) || giocata_in(1, 2, 2) || fuori_in(1, v);
            });
            slot(2, 3, 0, 0, [&](int v) { return gia_in_giornata(2, 3, v) || casa_in(1, v); });
            slot(2, 3, 1, 0,
                 [&](int v) { return v == g(2, 3, 0) || gia_in_giornata(2, 3, v) || fuori_in(1, v); });
            // Checked after the slot, not inside it, since by now a single team is left and
            // rejecting it would loop forever. After 1-2, 3-4, 5-6, drawing 2-3 and 4-1 leaves
            // 6-5, already played.
            if (giocata_in(1, 2, 3)) continue;

            // Assigned without a draw, and before the home side, whose rule reads it. The last
            // home team of matchday 2 plays away next.
            g(3, 1, 1) = g(2, 3, 0);
            // Exactly one team fits. After 1-2, 3-4, 5-6 and then 2-3, 4-5, 6-1, team 6 is away;
            // of the teams away on matchday 2 it has met 5 and 1, so 3 is drawn for.
            slot(3, 1, 0, 0, [&](int v) {
                return v == g(3, 1, 1) || giocata_in(1, 3, 1) || giocata_in(2, 3, 1) || casa_in(2, v);
            });
            slot(3, 2, 0, 0, [&](int v) { return gia_in_giornata(3, 2, v) || casa_in(2, v); });
            slot(3, 2, 1, 0,
                 [&](int v) { return v == g(3, 2, 0) || giocata_fino(2, 3, 2) || gia_in_giornata(3, 2, v); });
            slot(3, 3, 0, 0, [&](int v) { return gia_in_giornata(3, 3, v); });
            slot(3, 3, 1, 0, [&](int v) { return gia_in_giornata(3, 3, v) || v == g(3, 3, 0); });
            // The last pair is whatever remains, so a repeat can only be cured by drawing matchday
            // 2 again.
            if (giocata_fino(2, 3, 3)) continue;
            break;
        }

        int spesi = 0; // attempts of matchdays 4 and 5
        auto prova = [&](int m, int k, int lato, auto&& respinge) {
            for (;;) {
                ++spesi;
                int v = estrai();
                g(m, k, lato) = v;
                bool no = respinge(v);
                // As in slot, the attempt that reaches the limit is lost even if it fits. The
                // count runs across slots: if 99 are spent when one is accepted, the first draw of
                // the next ends the round.
                if (spesi == 100) return false;
                if (!no) return true;
            }
        };
        // Needs the home side in place and x below m. The callers add the ban on two away games in
        // a row where it applies.
        auto a_fuori = [&](int m, int k, int x, int v) { // =c, P, P(G1..Gx), T
            return v == g(m, k, 0) || ripetuta_in_giornata(m, k) || giocata_fino(x, m, k) ||
                   gia_in_giornata(m, k, v);
        };
        // The && chain fixes the order of the draws and stops at the first failure, so no further
        // number is taken from the stream once the attempts run out.
        return prova(4, 1, 0, [&](int v) { return casa_in(3, v); }) &&
               prova(4, 1, 1, [&](int v) { return a_fuori(4, 1, 3, v) || fuori_in(3, v); }) &&
               prova(4, 2, 0, [&](int v) { return gia_in_giornata(4, 2, v); }) &&
               prova(4, 2, 1, [&](int v) { return a_fuori(4, 2, 3, v) || fuori_in(3, v); }) &&
               prova(4, 3, 0, [&](int v) { return gia_in_giornata(4, 3, v); }) &&
               prova(4, 3, 1, [&](int v) { return a_fuori(4, 3, 3, v) || fuori_in(3, v); }) &&
               [&] { // a single draw, outside the count
                   // Any team is accepted here, even one at home on matchday 4. The draw adds to
                   // estrazioni but not to spesi, and the lambda lets it stand inside the chain.
                   g(5, 1, 0) = estrai();
                   return true;
               }() &&
               prova(5, 1, 1, [&](int v) { return a_fuori(5, 1, 4, v) || fuori_in(4, v); }) &&
               prova(5, 2, 0, [&](int v) { return casa_in(4, v); }) &&
               prova(5, 2, 1, [&](int v) { return a_fuori(5, 2, 4, v) || fuori_in(4, v); }) &&
               prova(5, 3, 0, [&](int v) { return gia_in_giornata(5, 3, v) || casa_in(4, v); }) &&
               prova(5, 3, 1, [&](int v) { return a_fuori(5, 3, 4, v); });
    }

    // Eight teams, matchdays 2 to 7; returns at the end of a first leg.
    void otto() {
        int m = 2;
    giornata:
        while (m <= 7) {
            // 0 while the matchday goes well; otherwise the matchday to draw again, which also
            // ends the loop over the pairs.
            int ritorno = 0;
            for (int k = 1; k <= 4 && ritorno == 0; ++k) {
                int lim_c = 0, rip_c = 0, lim_f = 0, rip_f = 0;
                bool ok_c = true, ok_f = true;
                const char *tr_c = nullptr, *tr_f = nullptr;
                switch (m) {
                case 2:
                    // One team is left for this slot and only the first of the two attempts can be
                    // accepted, so matchday 2 is often drawn again from its first pair.
                    if (k == 4) lim_f = 2, rip_f = 2;
                    ok_c = slot(m, k, 0, 0, [&](int v) { return k > 1 && gia_in_giornata(m, k, v); });
                    ok_f = slot(m, k, 1, lim_f, [&](int v) {
                        return v == g(m, k, 0) || gia_in_giornata(m, k, v) || ripetuta_in_giornata(m, k) ||
                               giocata_in(1, m, k);
                    });
                    if (!ok_f) ritorno = rip_f;
                    break;
                case 3:
                    // The limits start where few teams remain. A stuck away side in pair 3 gives
                    // up matchday 2 as well, while in pair 4 only matchday 3 is drawn again.
                    if (k == 3) lim_c = 100, rip_c = 3, lim_f = 100, rip_f = 2;
                    if (k == 4) lim_f = 100, rip_f = 3;
                    ok_c = slot(m, k, 0, lim_c,
                                [&](int v) { return casa_in(2, v) || gia_in_giornata(m, k, v); });
                    // Leaves the switch before the away draw; drawing it anyway would take numbers
                    // the stream must keep for the redraw.
                    if (!ok_c) {
                        ritorno = rip_c;
                        break;
                    }
                    ok_f = slot(m, k, 1, lim_f, [&](int v) {
                        return fuori_in(2, v) || v == g(m, k, 0) || gia_in_giornata(m, k, v) ||
                               ripetuta_in_giornata(m, k) || giocata_in(1, m, k) || giocata_in(2, m, k);
                    });
                    if (!ok_f) ritorno = rip_f;
                    break;
                case 4:
                    if (k == 1) lim_c = 100, rip_c = 2;
                    lim_f = 100, rip_f = 2;
                    ok_c = slot(m, k, 0, lim_c,
                                [&](int v) { return casa_in(3, v) || gia_in_giornata(m, k, v); });
                    if (!ok_c) {
                        ritorno = rip_c;
                        break;
                    }
                    ok_f = slot(m, k, 1, lim_f, [&](int v) {
                        bool r = fuori_in(3, v) || v == g(m, k, 0) || giocata_in(3, m, k) ||
                                 giocata_in(1, m, k) || giocata_in(2, m, k);
                        // For the first pair the away side must come from pair 4 of matchday 3 and
                        // not have been away there, which leaves its home team alone. A home side
                        // that has already met that team can never be completed, and the limit
                        // gets the draw out.
                        if (k == 1) {
                            for (int j = 1; j <= 3; ++j)
                                r = r || g(3, j, 0) == v || g(3, j, 1) == v;
                        } else {
                            r = r || gia_in_giornata(m, k, v) || ripetuta_in_giornata(m, k);
                        }
                        return r;
                    });
                    if (!ok_f) ritorno = rip_f;
                    break;
                case 5:
                    lim_c = lim_f = 100;
                    rip_c = 2;
                    // From pair 2 on, a stuck away side restarts matchday 5 itself and keeps the
                    // first four.
                    rip_f = k == 1 ? 2 : 5;
                    ok_c = slot(m, k, 0, lim_c, [&](int v) {
                        // Pairs 3 and 4 may repeat a home game, and below only pair 3 forbids a
                        // second away game in a row.
                        return ((k == 1 || k == 2) && casa_in(4, v)) || gia_in_giornata(m, k, v);
                    });
                    if (!ok_c) {
                        ritorno = rip_c;
                        break;
                    }
                    ok_f = slot(m, k, 1, lim_f, [&](int v) {
                        return (k == 3 && fuori_in(4, v)) || v == g(m, k, 0) || gia_in_giornata(m, k, v) ||
                               ripetuta_in_giornata(m, k) || giocata_fino(4, m, k);
                    });
                    if (!ok_f) ritorno = rip_f;
                    break;
                case 6:
                    lim_c = lim_f = 100;
                    rip_c = 2;
                    // Matchday 5 is drawn again as well, because its sides decide who may play at
                    // home or away here.
                    rip_f = 5;
                    ok_c = slot(m, k, 0, lim_c,
                                [&](int v) { return casa_in(5, v) || gia_in_giornata(m, k, v); });
                    if (!ok_c) {
                        ritorno = rip_c;
                        break;
                    }
                    ok_f = slot(m, k, 1, lim_f, [&](int v) {
                        return fuori_in(5, v) || v == g(m, k, 0) || gia_in_giornata(m, k, v) ||
                               ripetuta_in_giornata(m, k) || giocata_fino(5, m, k);
                    });
                    if (!ok_f) ritorno = rip_f;
                    break;
                case 7: {
                    lim_c = lim_f = 100;
                    rip_c = 2;
                    rip_f = k == 4 ? 5 : 2;
                    // Indexed by the pair, so entry 0 is never used and a null entry writes
                    // nothing. The home side of pair 4 is null because its own loop below writes
                    // the text.
                    const char* tentativo_c[] = {nullptr, nullptr, "Errore 122", "Errore 104", nullptr};
                    const char* tentativo_f[] = {nullptr, nullptr, "Errore 112", "Errore 103", "Errore 101"};
                    tr_c = tentativo_c[k];
                    tr_f = tentativo_f[k];
                    if (k == 4) {
                        // "Errore 102" comes after the checks, before the limit test.
                        int tentativi = 0;
                        for (;;) {
                            ++tentativi;
                            int v = estrai();
                            g(m, k, 0) = v;
                            // The test is inverted here: a home side must have been at home on
                            // matchday 1. Matchday 8 mirrors matchday 1, so the team then plays
                            // away and the sides still alternate between the two legs.
                            bool no = !casa_in(1, v) || gia_in_giornata(m, k, v);
                            testo("Errore 102");
                            // Same rule as in slot: attempt 100 is refused even when its team
                            // fits.
                            if (tentativi == 100) {
                                ok_c = false;
                                break;
                            }
                            if (!no) break;
                        }
                    } else {
                        ok_c = slot(
                            m, k, 0, lim_c, [&](int v) { return !casa_in(1, v) || gia_in_giornata(m, k, v); },
                            tr_c);
                    }
                    if (!ok_c) {
                        ritorno = rip_c;
                        break;
                    }
                    ok_f = slot(
                        m, k, 1, lim_f,
                        [&](int v) {
                            return !fuori_in(1, v) || v == g(m, k, 0) || gia_in_giornata(m, k, v) ||
                                   ripetuta_in_giornata(m, k) || giocata_fino(6, m, k);
                        },
                        tr_f);
                    if (!ok_f) {
                        ritorno = rip_f;
                        break;
                    }
                    // Added once when the pair is complete, after the traces of its attempts and
                    // without a line break.
                    if (k == 1) testo("Errore 142");
                    if (k == 2) testo("Errore 132");
                    break;
                }
                }
                if (!ok_c && ritorno == 0) ritorno = rip_c;
            }
            // Matchdays from ritorno on keep their old numbers, which does no harm: each is
            // rewritten before a later rule reads it. Text already written stays too.
            if (ritorno != 0) {
                m = ritorno;
                goto giornata;
            }
            ++m;
        }
    }

    // Ten teams, matchdays 2 to 9.
    void dieci() {
        int m = 2;
        while (m <= 9) {
            int ritorno = 0;
            // On these matchdays the homes are drawn from the teams that were away the day before,
            // and the aways from those that were at home.
            bool scambia = m % 2 == 0; // G2, G4, G6, G8 against the matchday before
            for (int k = 1; k <= 5 && ritorno == 0; ++k) {
                // Limits of 100 and where they send the draw back.
                bool lim_c = (m == 2 && k == 5) || (m == 3 && k == 5) || (m == 6 && (k == 4 || k == 5)) ||
                             (m == 8 && k == 3);
                // A slot outside these lists draws without limit until a team fits.
                bool lim_f = (m == 2 && k >= 4) || (m == 3 && k >= 3) || m == 4 || m == 5 || m == 6 ||
                             (m == 7 && k >= 2) || m == 8 || m == 9;
                int rip_c = m == 2 ? 2 : 3;
                // The || binds tighter than ?:, so matchday 2 and pairs 3 to 5 of matchday 7 go
                // back to 2 and the rest to 3. On matchday 3 that means starting it afresh.
                int rip_f = m == 2 || (m == 7 && k >= 3) ? 2 : 3;
                bool ok_c = slot(m, k, 0, lim_c ? 100 : 0, [&](int v) {
                    bool r = gia_in_giornata(m, k, v);
                    if (scambia) r = r || casa_in(m - 1, v);
                    // Matchday 10 mirrors matchday 1, so a team away on matchday 1 will be at home
                    // on 10; barring it from home here avoids two home games in a row.
                    if (m == 9) r = r || fuori_in(1, v);
                    return r;
                });
                if (!ok_c) {
                    ritorno = rip_c;
                    break;
                }
                bool ok_f = slot(m, k, 1, lim_f ? 100 : 0, [&](int v) {
                    bool r = v == g(m, k, 0) || gia_in_giornata(m, k, v) || ripetuta_in_giornata(m, k) ||
                             giocata_fino(m - 1, m, k);
                    if (scambia) r = r || fuori_in(m - 1, v);
                    // The counterpart for the away side: a team at home on matchday 1 is away on
                    // 10, so it may not be away now.
                    if (m == 9) r = r || casa_in(1, v);
                    return r;
                });
                if (!ok_f) ritorno = rip_f;
            }
            if (ritorno != 0) {
                m = ritorno;
                continue;
            }
            ++m;
        }
    }

    void stampa_otto() {
        for (int m = 1; m <= 14; ++m)
            for (int k = 1; k <= 4; ++k) {
                // The cases cover 1 to 14, so a format is set before riga uses it. The texts are
                // compared exactly, which makes tabs, double spaces and odd spellings part of the
                // result.
                const char* f = nullptr;
                switch (m) {
                case 1:
                    f = k <= 2 ? "sorteggio da 8 prima partita\t%d, %d\n"
                               : "sorteggio da 8 primaa partita\t%d, %d\n";
                    break;
                case 2:
                    f = "sorteggio da 8 seconda giornata %d, %d\n";
                    break;
                case 3:
                    f = "sorteggio da 8 terza giornata\t%d, %d\n";
                    break;
                case 4:
                    f = "sorteggio da 8 quarta giornata  %d, %d\n";
                    break;
                case 5:
                    f = "sorteggio da 8 QUINTA giornata  %d, %d\n";
                    break;
                case 6:
                    f = "sorteggio da 8 SESTA giornata\t%d, %d\n";
                    break;
                case 7:
                    f = "sorteggio da 8 SETTIMA giornata %d, %d\n";
                    break;
                case 8:
                    f = "sorteggio da 8 ottava partita\t%d, %d\n";
                    break;
                case 9:
                    f = "sorteggio da 8 NONA giornata\t%d, %d\n";
                    break;
                case 10:
                    f = "sorteggio da 8 decima giornata  %d, %d\n";
                    break;
                case 11:
                    f = "sorteggio da 8 UNDICESIMA giornata  %d, %d\n";
                    break;
                case 12:
                    // The fourth pair has a tab where the first three have two spaces.
                    f = k <= 3 ? "sorteggio da 8 dodicesima giornata  %d, %d\n"
                               : "sorteggio da 8 dodicesima giornata\t%d, %d\n";
                    break;
                case 13:
                    f = "sorteggio da 8 TREDICESIMA giornata %d, %d\n";
                    break;
                case 14:
                    f = "sorteggio da 8 quattordicesima giornata  %d, %d\n";
                    break;
                }
                riga(f, g(m, k, 0), g(m, k, 1));
            }
    }

    void stampa_quattro() {
        const char* const giorni[] = {"seconda giornata", "terza giornata", "quarta giornata RITORNO",
                                      "quinta giornata RITORNO", "sesta giornata RITORNO"};
        // Starts at 2 because esegui has already printed matchday 1; the table is therefore
        // indexed by m - 2.
        for (int m = 2; m <= 6; ++m)
            for (int k = 1; k <= 2; ++k) {
                std::string f =
                    std::string("URNA ") + (k == 1 ? "uno " : "due ") + giorni[m - 2] + " %d, %d\n";
                riga(f.c_str(), g(m, k, 0), g(m, k, 1));
            }
    }

    void stampa_sei() {
        // Unlike the case of four teams, matchday 1 is printed after the guard, so it appears once
        // however many rounds were drawn.
        for (int k = 1; k <= 3; ++k)
            riga("URNA prima partita  %d, %d\n", g(1, k, 0), g(1, k, 1));
        const char* const andata[] = {"seconda", "terza", "quarta", "quinta"};
        for (int m = 2; m <= 5; ++m)
            for (int k = 1; k <= 3; ++k) {
                // Pair 2 of matchday 2 has two spaces after the colon, and a blank line follows
                // the third pair of matchdays 2 to 4 but not of 5.
                std::string f = std::string(andata[m - 2]) + " giornata :" + (m == 2 && k == 2 ? "  " : " ") +
                                "%d-%d\n" + (k == 3 && m < 5 ? "\n" : "");
                riga(f.c_str(), g(m, k, 0), g(m, k, 1));
            }
        const char* const ritorno[] = {"SESTA", "SETTIMA", "OTTAVA", "NONA", "DECIMA"};
        for (int m = 6; m <= 10; ++m)
            for (int k = 1; k <= 3; ++k) {
                // Pairs 2 and 3 both carry "due".
                std::string f = std::string("URNA ") + (k == 1 ? "uno " : "due ") + ritorno[m - 6] +
                                " giornata RITORNO %d, %d\n";
                riga(f.c_str(), g(m, k, 0), g(m, k, 1));
            }
    }

    void stampa_grandi() {
        // Ten words, enough for the ten pairs of twenty teams.
        const char* const numeri[] = {"uno", "due",   "tre",  "quattro", "cinque",
                                      "sei", "sette", "otto", "nove",    "dieci"};
        for (int k = 1; k <= p_; ++k)
            riga((std::string("URNA ") + numeri[k - 1] + " %d, %d\n").c_str(), g(1, k, 0), g(1, k, 1));
    }

    void stampa_dieci() {
        static const char* const ordinali[] = {"prima partita",    "seconda giornata", "terza giornata",
                                               "quarta giornata",  "quinta giornata",  "sesta giornata",
                                               "settima giornata", "ottava giornata",  "nona giornata"};
        for (int m = 1; m <= 18; ++m)
            for (int k = 1; k <= 5; ++k) {
                // The nine names serve both legs: m = 10 gives index 0 again, told apart by the "R
                // " in front.
                std::string f = std::string("sorteggio da 10 ") + (m > 9 ? "R " : "") +
                                ordinali[(m - 1) % 9] + "  %d, %d\n";
                riga(f.c_str(), g(m, k, 0), g(m, k, 1));
            }
        // A single empty line closes the list.
        testo("\n");
    }
};

} // namespace modello
