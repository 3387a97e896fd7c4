#include "ui/localization/files/JsonReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace UI {

TermTable JsonReader::Read(const QString& text) {
    QJsonParseError failure;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &failure);
    if (failure.error != QJsonParseError::NoError)
        throw std::runtime_error(failure.errorString().toStdString());
    if (!document.isObject())
        throw std::runtime_error("The term table is not a JSON object.");

    const QJsonObject terms = document.object();
    TermTable table;
    table.reserve(terms.size());
    for (auto term = terms.begin(); term != terms.end(); ++term) {
        if (term.value().isString())
            table.insert(term.key(), term.value().toString());
    }
    return table;
}

} // namespace UI
