#pragma once

// Texts that more than one part of the program prints, or that its callers and tests rely on.
namespace karvo {
inline constexpr const char* messaggio_file = "impossibile aprire il file.";
inline constexpr const char* messaggio_finestra = "impossibile aprire la finestra.";
} // namespace karvo
