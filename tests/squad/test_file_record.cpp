/*
 * Checks how a '|' separated line is read and split, and how its fields become numbers. The
 * splitting tests need no stream: dividi puts a text straight into a record and splits it there,
 * and campi_di collects the result. The reading tests open a string as a stream with fmemopen and
 * call leggi_riga_record until it returns false.
 */
#include "file_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Stops at the first null from campo and ignores n_campi, so a test that compares both checks one
// against the other.
std::vector<std::string> campi_di(const riga_record& r) {
    std::vector<std::string> v;
    for (int k = 0; r.campo(k) != nullptr; ++k)
        v.emplace_back(r.campo(k));
    return v;
}

riga_record dividi(const std::string& testo) {
    riga_record r;
    // strncpy leaves the last byte alone and fills the rest with zeros; the texts used here are
    // shorter than the buffer.
    std::strncpy(r.testo, testo.c_str(), sizeof r.testo - 1);
    dividi_riga_record(r);
    return r;
}

// Reads every line of content with the given limit.
std::vector<std::string> righe_lette(std::string contenuto, int limite) {
    std::vector<std::string> righe;
    // The stream reads out of contenuto's own buffer, which must be writable and outlive it; hence
    // the parameter by value.
    std::FILE* f = fmemopen(contenuto.data(), contenuto.size(), "r");
    EXPECT_NE(f, nullptr);
    riga_record r;
    while (leggi_riga_record(f, limite, r))
        righe.emplace_back(r.originale);
    // The read that fails must also empty the record, or the last line's fields would pass for new
    // ones.
    EXPECT_EQ(r.n_campi, 0);
    EXPECT_EQ(r.campo(0), nullptr);
    std::fclose(f);
    return righe;
}
} // namespace

TEST(RigaRecord, FieldsAreTheRunsThatEndInASeparator) {
    struct caso {
        const char* testo;
        std::vector<std::string> campi;
    } casi[] = {
        {"57|3|24|Marco|12|\n", {"57", "3", "24", "Marco", "12"}},
        {"57|3|24|Marco|12|", {"57", "3", "24", "Marco", "12"}},
        {"57|3|24|Marco|12|\r\n", {"57", "3", "24", "Marco", "12"}},
        // The piece after the last separator is never a field.
        {"57|3|24|Marco|12\n", {"57", "3", "24", "Marco"}},
        {"57|3|", {"57", "3"}},
        // Runs of separators count as one, a leading one is skipped.
        {"57||24|Marco|12|\n", {"57", "24", "Marco", "12"}},
        {"||57|||3|", {"57", "3"}},
        {" 5 | x |\n", {" 5 ", " x "}},
        {"\n", {}},
        {"", {}},
        {"|||", {}},
        {"senza separatori", {}},
    };
    for (const auto& c : casi) {
        riga_record r = dividi(c.testo);
        EXPECT_EQ(campi_di(r), c.campi) << c.testo;
        EXPECT_EQ(r.n_campi, static_cast<int>(c.campi.size())) << c.testo;
    }
}

TEST(RigaRecord, ExtraFieldsBeyondTheTableAreDropped) {
    std::string testo;
    for (int i = 0; i < 40; ++i)
        testo += std::to_string(i % 10) + "|";
    // Field i holds i % 10, so a 3 in the last kept slot means that the table's length ends in 4
    // and that the surplus was cut from the end.
    riga_record r = dividi(testo);
    ASSERT_EQ(r.n_campi, riga_record::max_campi);
    EXPECT_STREQ(r.campo(riga_record::max_campi - 1), "3");
    EXPECT_EQ(r.campo(riga_record::max_campi), nullptr);
    EXPECT_EQ(r.campo(-1), nullptr);
}

TEST(RigaRecord, NumbersReadAsAtoiAndSaturateBeyondInt) {
    struct caso {
        const char* testo;
        int valore;
        bool come_atoi; // inside the int range atoi must agree
    } casi[] = {
        {"57", 57, true},
        {"0", 0, true},
        {"007", 7, true},
        {" \t\n12", 12, true},
        {"-5", -5, true},
        {"+7", 7, true},
        {"12abc", 12, true},
        {"-5z", -5, true},
        {"1 2", 1, true},
        {"abc", 0, true},
        {"x1", 0, true},
        {"", 0, true},
        {"-", 0, true},
        {"+-3", 0, true},
        {"- 3", 0, true},
        {"Marco", 0, true},
        {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
        {"2147483648", INT_MAX, false},
        {"99999999999", INT_MAX, false},
        {"-2147483649", INT_MIN, false},
        {"-99999999999999999999999999999999", INT_MIN, false},
        {"000000000000000000000000000042", 42, true},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(numero_campo(c.testo), c.valore) << c.testo;
        // atoi has no defined result beyond the int range, so there only the saturated value is
        // checked.
        if (c.come_atoi) {
            EXPECT_EQ(numero_campo(c.testo), std::atoi(c.testo)) << c.testo;
        }
    }
    // campo gives null for a field that is not there, so a missing number reads as 0.
    EXPECT_EQ(numero_campo(nullptr), 0);
}

TEST(RigaRecord, ReadsTakeAtMostLimitMinusOneCharacters) {
    const std::string lunga(60, 'N');
    // The limit counts the terminator, as in fgets: with 50, sixty N and a newline come as 49
    // characters, then 11 with the newline. A limit of 500 is cut to 127 characters a read,
    // leaving 73 of the 200, and 0 or -3 still takes one.
    struct caso {
        std::string contenuto;
        int limite;
        std::vector<std::string> righe;
    } casi[] = {
        {"1|2|\n3|4|\n", 50, {"1|2|\n", "3|4|\n"}},
        {"1|2|", 50, {"1|2|"}},
        {"\n\n", 50, {"\n", "\n"}},
        {"", 50, {}},
        // An over-long line: the rest is read as the next line.
        {lunga + "\n", 50, {lunga.substr(0, 49), lunga.substr(49) + "\n"}},
        {lunga + "\n", 100, {lunga + "\n"}},
        // Limits are kept within what the row holds and what makes progress.
        {std::string(200, 'a'), 500, {std::string(127, 'a'), std::string(73, 'a')}},
        {"ab", 0, {"a", "b"}},
        {"ab", -3, {"a", "b"}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(righe_lette(c.contenuto, c.limite), c.righe) << c.contenuto;
}

TEST(RigaRecord, ReadSplitsAndKeepsTheLineAsRead) {
    std::string contenuto = "57|3|24|Marco|12|\n";
    std::FILE* f = fmemopen(contenuto.data(), contenuto.size(), "r");
    ASSERT_NE(f, nullptr);
    riga_record r;
    ASSERT_TRUE(leggi_riga_record(f, 50, r));
    // The split must leave originale alone, separators and newline included.
    EXPECT_STREQ(r.originale, "57|3|24|Marco|12|\n");
    EXPECT_EQ(campi_di(r), (std::vector<std::string>{"57", "3", "24", "Marco", "12"}));
    EXPECT_FALSE(leggi_riga_record(f, 50, r));
    EXPECT_STREQ(r.originale, "");
    std::fclose(f);

    EXPECT_FALSE(leggi_riga_record(nullptr, 50, r));
    EXPECT_EQ(r.n_campi, 0);
}
