#pragma once

#include <QString>

namespace UI::LinkMarkup {

/// An address from the server, in a form that cannot end the tag it stands in.
inline QString Address(QString address) {
    return address.replace('"', "%22").replace('<', "%3C").replace('>', "%3E");
}

inline QString Link(const QString& address, const QString& markup) {
    return "<link=\"" + Address(address) + "\"><u>" + markup + "</u></link>";
}

} // namespace UI::LinkMarkup
