#pragma once

#include <QHash>
#include <QString>

namespace UI {

/// Term id → text.
using TermTable = QHash<QString, QString>;

namespace JsonReader {

/// Throws std::runtime_error unless the text is one JSON object. Members that are not strings are left out.
TermTable Read(const QString& text);

} // namespace JsonReader
} // namespace UI
