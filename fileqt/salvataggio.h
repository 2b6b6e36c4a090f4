// Writing a file from a window: whole or not at all, and when it fails, why in Italian from the
// one table of reasons, never the system library's own text.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Writes through QSaveFile what `contenuto` puts in the file, which returns false when it could
// not compose it. Nothing on success, else the reason ("il disco è pieno").
std::optional<QString> salvaFile(const QString& percorso, const std::function<bool(QIODevice&)>& contenuto);
