#pragma once

#include <QString>
#include <QStringList>

/// The list of offered languages. It always holds English once it is loaded.
namespace UI::IsoCodes {

inline const QString kEnglishCode = QStringLiteral("en");
inline const QString kEnglishName = QStringLiteral("English");

/// Where the server's folder keeps the list.
QString ListAddress(const QString& serverFolder);

/// Reads the list from the server's folder or, when that fails or makes no sense, from the edition's packed copy.
void Load(const QString& serverFolder);

/// English's code for a name that is not listed.
QString GetCode(const QString& name);

/// "Unknown" for a code that is not listed.
QString GetName(const QString& code);

QStringList GetIsos();

} // namespace UI::IsoCodes
