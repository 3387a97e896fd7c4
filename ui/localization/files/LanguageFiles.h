#pragma once

#include <QString>

/// The two sources of language files: the file server and the copies packed into the program. Both hold UTF-8.
namespace UI::LanguageFiles {

/// Blocks for a few seconds at most; throws when the download fails.
QString Download(const QString& address);

/// Where the running edition keeps a file: "Locale/Talsena/en.json".
QString PackedPath(const QString& fileName);
bool IsPacked(const QString& path);
QString ReadPacked(const QString& path);

} // namespace UI::LanguageFiles
