#pragma once

#include <QString>

/// The keys of the key-value store that the client's state reads or writes.
namespace Network::StoredKeys {

/// Kept in the protected storage.
inline const QString kAuthToken = QStringLiteral("AuthToken");
inline const QString kLanguage = QStringLiteral("Language");
inline const QString kDevModeEnabled = QStringLiteral("DevModeEnabled");
inline const QString kJoinTeamTime = QStringLiteral("JoinTeamTime");
inline const QString kLiveBonusClaimed = QStringLiteral("LiveBonusClaimed");
inline const QString LastRestartKey = QStringLiteral("LastGameRestartTime");
inline const QString RestartCountKey = QStringLiteral("GameRestartCount");
inline const QString kLastGiftRendered = QStringLiteral("last-gift-rendered");

/// The marks of the match onboarding: "true" once the step is done.
inline const QString kStep1Match = QStringLiteral("step1Match");
inline const QString kStep2Inning = QStringLiteral("step2Inning");
inline const QString kStep3Spin = QStringLiteral("step3Spin");

} // namespace Network::StoredKeys
