#pragma once
// The steps of world::world_generate, open to tests on hand-made grids.
#include "world.h"

namespace karvo::mondo {
constexpr int lato = 70;

struct cella {
    int x;
    int y;
};

// The copy rule with its draw r already taken; confrontata is null where no comparison is due.
// Returns false when the cap leaves the target as it was.
bool regola_copia(world& w, cella bersaglio, cella sorgente, const cella* confrontata, int r);

// The three passes that close a ring from the cell (xc, y), each over j + 1 cells.
void chiudi_anello(world& w, int xc, int y, int j);

// The 35 steps of ring growth on a grid filled with 30, with their progress lines.
void cresci_anelli(world& w);

// The seven clean-up steps, each announced without a newline.
void pulizia(world& w);
} // namespace karvo::mondo
