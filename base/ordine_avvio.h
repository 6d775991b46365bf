#pragma once
#include <ios>

// Start-up order of the globals, pinned instead of left to link order: the front end's
// window, texts and map rectangles first, the driver's game state last.
#define KARVO_AVVIO_FLUSSI __attribute__((init_priority(1000)))
#define KARVO_AVVIO_FINESTRA __attribute__((init_priority(1100)))
#define KARVO_AVVIO_MENU __attribute__((init_priority(1200)))
#define KARVO_AVVIO_MAPPA __attribute__((init_priority(1300)))
#define KARVO_AVVIO_STATO __attribute__((init_priority(2000)))

// The standard streams must exist before any of these constructors may print.
namespace {
[[maybe_unused]] std::ios_base::Init karvo_flussi_avvio KARVO_AVVIO_FLUSSI;
}
