#pragma once

#include <QStringList>

/// The two sources of language files: the file server and the copies packed into the program. Both hold UTF-8.
namespace UI::LanguageFiles {

/// Blocks for a few seconds at most; throws when the download fails.
QString Download(const QString& address);

/// Downloads files on threads of their own while the process starts, so that the first load need not wait for the
/// network. Download hands over each copy once, in place of asking again; a later download asks the server. The end
/// of a prefetch waits for what is still on the way and drops what nobody took.
class Prefetch {
public:
    explicit Prefetch(const QStringList& addresses);
    ~Prefetch();
    Q_DISABLE_COPY_MOVE(Prefetch)

private:
    QStringList _addresses;
};

/// Where the running edition keeps a file: "Locale/Talsena/en.json".
QString PackedPath(const QString& fileName);
bool IsPacked(const QString& path);
QString ReadPacked(const QString& path);

} // namespace UI::LanguageFiles
