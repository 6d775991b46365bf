#pragma once
#include <cstddef>
#include <type_traits>

// One matchday (giornata) of a fixture list: sixteen pairs of team numbers, home then away, of which
// pairs 1 to 10 are used; 0 marks an empty place. A pair is designated by a pointer to its home field
// and the away team is the next int, so the named fields lie over one int array: walking from a home
// field to its away field, or on to the next pair, stays inside that array.
class urna {
  public:
    static constexpr int coppie = 16;
    static constexpr int coppie_usate = 10;

    union {
        int campi[2 * coppie];
        struct {
            int partita_n1_casa, partita_n1_fuori;
            int partita_n2_casa, partita_n2_fuori;
            int partita_n3_casa, partita_n3_fuori;
            int partita_n4_casa, partita_n4_fuori;
            int partita_n5_casa, partita_n5_fuori;
            int partita_n6_casa, partita_n6_fuori;
            int partita_n7_casa, partita_n7_fuori;
            int partita_n8_casa, partita_n8_fuori;
            int partita_n9_casa, partita_n9_fuori;
            int partita_n10_casa, partita_n10_fuori;
            int partita_n11_casa, partita_n11_fuori;
            int partita_n12_casa, partita_n12_fuori;
            int partita_n13_casa, partita_n13_fuori;
            int partita_n14_casa, partita_n14_fuori;
            int partita_n15_casa, partita_n15_fuori;
            int partita_n16_casa, partita_n16_fuori;
        };
    };

    urna();

    // Pair k (1 to 16) by its home field.
    int* coppia(int k) { return &campi[2 * (k - 1)]; }
    const int* coppia(int k) const { return &campi[2 * (k - 1)]; }

    int get_partita_n1_casa() const { return partita_n1_casa; }
    int get_partita_n1_fuori() const { return partita_n1_fuori; }
    int get_partita_n2_casa() const { return partita_n2_casa; }
    int get_partita_n2_fuori() const { return partita_n2_fuori; }
    int get_partita_n3_casa() const { return partita_n3_casa; }
    int get_partita_n3_fuori() const { return partita_n3_fuori; }
    int get_partita_n4_casa() const { return partita_n4_casa; }
    int get_partita_n4_fuori() const { return partita_n4_fuori; }
    int get_partita_n5_casa() const { return partita_n5_casa; }
    int get_partita_n5_fuori() const { return partita_n5_fuori; }
    int get_partita_n6_casa() const { return partita_n6_casa; }
    int get_partita_n6_fuori() const { return partita_n6_fuori; }
    int get_partita_n7_casa() const { return partita_n7_casa; }
    int get_partita_n7_fuori() const { return partita_n7_fuori; }
    int get_partita_n8_casa() const { return partita_n8_casa; }
    int get_partita_n8_fuori() const { return partita_n8_fuori; }
    int get_partita_n9_casa() const { return partita_n9_casa; }
    int get_partita_n9_fuori() const { return partita_n9_fuori; }
    int get_partita_n10_casa() const { return partita_n10_casa; }
    int get_partita_n10_fuori() const { return partita_n10_fuori; }

    // A first leg in the flat twenty-team layout (19 matchdays of 10 pairs, 380 ints) and back.
    int* salva_andata(int* andata_salvata, urna* giornate);
    bool confronta_andata(int* andata_salvata, urna* giornate);

    // The draw's checks. A pair list is ten pointers to home fields; nulls are skipped.
    bool casa(int estratto, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4, int* coppia_5,
              int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9, int* coppia_10);
    bool fuori(int estratto, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4, int* coppia_5,
               int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9, int* coppia_10);
    bool compara_squadre(int estratto, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4,
                         int* coppia_5, int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9,
                         int* coppia_10);
    bool compara_partite(int* coppia, int* coppia_1, int* coppia_2, int* coppia_3, int* coppia_4,
                         int* coppia_5, int* coppia_6, int* coppia_7, int* coppia_8, int* coppia_9,
                         int* coppia_10);
    bool confronta_giornata(int* coppia, urna* giornata_1, urna* giornata_2, urna* giornata_3,
                            urna* giornata_4, urna* giornata_5, urna* giornata_6, urna* giornata_7,
                            urna* giornata_8, urna* giornata_9, urna* giornata_10);

    // Draws a double round-robin fixture list for numero_squadre teams into giornate and prints it.
    urna* sorteggio(int numero_squadre, urna* giornate);
};

// The pairs must be adjacent ints in pair order, with the record's address at pair 1's home field.
static_assert(std::is_standard_layout<urna>::value, "urna must keep a plain layout");
static_assert(sizeof(urna) == 2 * urna::coppie * sizeof(int), "urna holds exactly its 32 fields");
static_assert(offsetof(urna, campi) == 0, "a matchday's address is its first home field");
#define KARVO_URNA_CAMPO(k)                                                                                  \
    static_assert(offsetof(urna, partita_n##k##_casa) == (2 * (k)-2) * sizeof(int),                          \
                  "home field of pair " #k);                                                                 \
    static_assert(offsetof(urna, partita_n##k##_fuori) == (2 * (k)-1) * sizeof(int),                         \
                  "away field of pair " #k);
KARVO_URNA_CAMPO(1)
KARVO_URNA_CAMPO(2)
KARVO_URNA_CAMPO(3)
KARVO_URNA_CAMPO(4)
KARVO_URNA_CAMPO(5)
KARVO_URNA_CAMPO(6)
KARVO_URNA_CAMPO(7)
KARVO_URNA_CAMPO(8)
KARVO_URNA_CAMPO(9)
KARVO_URNA_CAMPO(10)
KARVO_URNA_CAMPO(11)
KARVO_URNA_CAMPO(12)
KARVO_URNA_CAMPO(13)
KARVO_URNA_CAMPO(14)
KARVO_URNA_CAMPO(15)
KARVO_URNA_CAMPO(16)
#undef KARVO_URNA_CAMPO
