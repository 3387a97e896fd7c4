#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <QString>

namespace Error {

/// A match state that carries more floors than a match can have.
class DoubledInningsException : public std::runtime_error {
public:
    DoubledInningsException(const std::string& message, QString matchId)
        : std::runtime_error(message), _matchId(std::move(matchId)) {}

    const QString& MatchId() const { return _matchId; }

private:
    QString _matchId;
};

} // namespace Error
