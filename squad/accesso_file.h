#pragma once
#include "messaggi.h"

#include <cstdio>
#include <string>

// The one way the program touches its files. Only regular files are used, and no open can block
// (a FIFO or a device named like a record file is refused, not waited on). A write that fails is
// undone: a failed append cuts the file back, a failed rewrite leaves the old file.
// Every failure prints the same message, once, on standard output.
namespace karvo {

// Prints messaggio_file on a line of its own.
void avvisa_file();

// A regular file opened for reading, or nullptr. A file that cannot be opened is reported unless
// avvisa_se_manca is false; one that is not a regular file is always reported.
std::FILE* apri_lettura(const char* nome, bool avvisa_se_manca = true);

// Closes a file from apri_lettura (nullptr is allowed) and reports a read error met on it: what
// was read before the error stands, but the rest of the file was not read.
void chiudi_lettura(std::FILE* f);

// Lines of an open file, counted by their newlines whatever their length; a last line without a
// newline counts as one. Reads to the end; a read error stops the count (chiudi_lettura reports it).
int conta_righe(std::FILE* f);

// Appends testo to nome, created if missing, after a newline when the file does not end in one (a file
// that cannot be read is not looked at). Other appends to the file wait while one runs; the
// records are on the disk before the lock is released, and on any failure before that the file is cut
// back, through the lock, to its length when this append began, and the failure is reported.
bool aggiungi_al_file(const char* nome, const std::string& testo);

// Replaces what nome holds with testo, keeping the file itself: its owner, group and mode, its
// extended attributes and ACLs, its flags, its other names, a mount over it and a link that names it
// (opened by its name, so the kernel's rules on links hold; the file the link names is written). A first
// save is made as fopen would make it. Where the file has one name and a new copy beside it carries all
// of that, in a folder that lets the copy be renamed or removed, the copy is written and renamed over it;
// otherwise, and whenever a step of that road fails, the file is written in place under a lock, as an
// append is, its old bytes kept in memory to be put back. A file the user may not write, or one that
// has to be written in place and cannot be read back, is refused.
// On any failure the old contents stay, no temporary file is left, and it is reported.
bool sostituisci_file(const char* nome, const std::string& testo);

// Creates nome empty, or empties it; reported when it cannot be done.
bool svuota_file(const char* nome);

// Whether nome is a regular file, checked without blocking, for loaders that open it by name
// themselves (fonts and images).
bool file_regolare(const char* nome);

} // namespace karvo
