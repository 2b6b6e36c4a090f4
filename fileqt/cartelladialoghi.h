// Where the windows' file dialogs start: the system's documents folder (the home folder where
// there is none) the first time, then the folder of the last file the user chose in any of them,
// remembered across sessions.
#pragma once

#include <QString>

// The folder to start a file dialog in.
QString cartellaDialoghi();

// Remembers the folder of a file the user chose.
void ricordaCartellaDialoghi(const QString& fileScelto);
