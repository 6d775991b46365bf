// The display probe that option 8 asks before glutInit, in this process, against private servers.
// One test only: its connections stay open to the end of the process, and a later test's server
// could take the number of a server gone by then.
#include "schermo.h"
#include "schermo_x.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {
long descrittori_aperti() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
}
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
