// The display probe that option 8 asks before glutInit, in this process, against private servers.
#include "schermo.h"
#include "schermo_x.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

namespace {
long descrittori_aperti() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
}

// DISPLAY set for the life of the object, then as it was.
class display_impostato {
  public:
    explicit display_impostato(const std::string& valore) {
        if (const char* c = std::getenv("DISPLAY")) prima_ = c;
        setenv("DISPLAY", valore.c_str(), 1);
    }
    ~display_impostato() {
        if (prima_)
            setenv("DISPLAY", prima_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    display_impostato(const display_impostato&) = delete;
    display_impostato& operator=(const display_impostato&) = delete;

  private:
    std::optional<std::string> prima_;
};
} // namespace

TEST(SondaX, EachNameGetsItsOwnAnswerAndOneConnection) {
    xvfb con_glx;
    xvfb senza_glx({"-extension", "GLX"});
    ASSERT_TRUE(con_glx.pronto());
    ASSERT_TRUE(senza_glx.pronto());
    const std::string nessuno = ":7391"; // no server listens there
    struct caso {
        std::string nome;
        bool risposta;
    } casi[] = {
        {con_glx.display(), true}, {nessuno, false}, {senza_glx.display(), false},
        {con_glx.display(), true}, {nessuno, false}, {senza_glx.display(), false},
    };
    long dopo_il_primo_giro = 0;
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        SCOPED_TRACE(casi[i].nome);
        EXPECT_EQ(display_glx_disponibile(casi[i].nome.c_str()), casi[i].risposta);
        if (i == std::size(casi) / 2 - 1) dopo_il_primo_giro = descrittori_aperti();
    }
    // Asked again, the names that opened reuse their connections.
    EXPECT_EQ(descrittori_aperti(), dopo_il_primo_giro);
}

// A server that stops is no display any more, and the probe that finds it gone neither ends this process
// nor keeps its connection; a server started on the number afterwards, or on one that had none, is
// found, whether or not the name was asked about in between. The same for DISPLAY's display, asked
// with no name.
TEST(SondaX, AServerThatStopsOrStartsIsSeenAtTheNextProbe) {
    struct caso {
        const char* prova;
        bool per_display; // asked with no name, DISPLAY naming the number
        bool acceso_prima;
        bool chiesto_senza; // asked while no server has the number
    } casi[] = {
        {"a name whose server stops, then starts again", false, true, true},
        {"DISPLAY's server stops, then starts again", true, true, true},
        {"a name whose server is replaced between two probes", false, true, false},
        {"DISPLAY's server replaced between two probes", true, true, false},
        {"a name with no server, then one started there", false, false, true},
        {"DISPLAY with no server, then one started there", true, false, true},
    };
    // False when another server took the number before the second one of the row could start.
    auto riga = [](const caso& c, int numero) {
        const std::string nome = ":" + std::to_string(numero);
        std::optional<display_impostato> display;
        if (c.per_display) display.emplace(nome);
        auto sonda = [&] { return display_glx_disponibile(c.per_display ? nullptr : nome.c_str()); };
        const long prima = descrittori_aperti();
        if (c.acceso_prima) {
            xvfb primo({nome});
            if (!primo.pronto()) return false;
            EXPECT_TRUE(sonda());
        }
        const bool senza_server = c.chiesto_senza && sonda();
        xvfb secondo({nome});
        if (!secondo.pronto()) return false;
        EXPECT_FALSE(senza_server);
        EXPECT_TRUE(sonda());
        EXPECT_EQ(descrittori_aperti(), prima + 1) << "not one connection, to the server there now";
        return true;
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.prova);
        su_un_numero_libero([&](int numero) { return riga(c, numero); });
    }
}

// The windows' answer is taken once: a server that goes later leaves it as it was, while the GLUT
// view's probe of the same display finds it gone.
TEST(SondaX, TheWindowsOnceOnlyAnswerOutlivesTheServer) {
    // On a number that no other test's server takes once this one has gone.
    std::optional<xvfb> x;
    ASSERT_TRUE(su_un_numero_libero([&](int numero) {
        x.emplace(std::vector<std::string>{":" + std::to_string(numero)});
        return x->pronto();
    }));
    display_impostato display(x->display());
    EXPECT_TRUE(display_disponibile());
    x.reset();
    EXPECT_FALSE(display_glx_disponibile(nullptr));
    EXPECT_TRUE(display_disponibile());
}
