#pragma once

#include <QList>
#include <QString>

namespace UI::CSV2 {

using Record = std::pair<QString, QString>;

/// Reads records of two fields, in the text's order. The first record with a key wins; blank lines are skipped.
/// Throws std::runtime_error for a record with more or fewer fields.
QList<Record> Read(const QString& text);

} // namespace UI::CSV2
