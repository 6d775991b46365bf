#include "Karvo.h"
#include "opzioni.h"

void opzione_20() {
    // The generator returns the record it worked on, here the global itself.
    sic_mundus_creatus_est = *sic_mundus_creatus_est.world_generate(0);
    sic_mundus_creatus_est.print_x_y();
    sic_mundus_creatus_est.print_global_credits();
}
