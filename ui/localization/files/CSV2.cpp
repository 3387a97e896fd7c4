#include "ui/localization/files/CSV2.h"

#include "engine/Log.h"

#include <QSet>
#include <QStringList>

#include <stdexcept>

namespace UI::CSV2 {
namespace {

constexpr qsizetype kFieldsPerRecord = 2;

QList<QStringList> SplitIntoRows(const QString& text) {
    QList<QStringList> rows{QStringList{QString()}};
    bool quoted = false;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar character = text[position];
        if (QStringView(text).mid(position).startsWith(u"\"\""))
            rows.last().last() += text[position++];
        else if (character == u'"')
            quoted = !quoted;
        else if (character == u',' && !quoted)
            rows.last().append(QString());
        else if (character == u'\n' && !quoted)
            rows.append(QStringList{QString()});
        else
            rows.last().last() += character;
    }
    return rows;
}

} // namespace

QList<Record> Read(const QString& text) {
    QList<Record> records;
    QSet<QString> keys;
    for (const QStringList& row : SplitIntoRows(QString(text).replace(u"\r\n"_qs, u"\n"_qs))) {
        if (row.size() == 1 && row.first().isEmpty())
            continue;
        if (row.size() > kFieldsPerRecord)
            throw std::runtime_error("Wrong CSV language file format! Too much columns!");
        if (row.size() < kFieldsPerRecord)
            throw std::runtime_error("Wrong CSV language file format! Too few columns!");

        if (keys.contains(row.first())) {
            Engine::Log::Warning("Wrong CSV language file format! Repeating keys!");
            continue;
        }
        keys.insert(row.first());
        records.append({row.first(), row.last()});
    }
    return records;
}

} // namespace UI::CSV2
