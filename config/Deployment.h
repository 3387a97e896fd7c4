#pragma once

#include <QString>

/// What an operator may set from outside. Each value has a default on a reserved example domain, which the
/// environment variable `PITCHHAVEN_<NAME>` overrides. The edition table holds those that differ per edition.
namespace Config::Deployment {

struct Endpoint {
    QString host;
    quint16 port = 0;
};

/// The variable `PITCHHAVEN_<name>`, or `fallback` when it is unset or blank.
QString Value(const char* name, const QString& fallback = {});

/// `TIME_SERVER`, as `host` or `host:port`: the daytime service that the device's clock is checked against.
Endpoint TimeServer();

/// `AD_REWARD_URL`: where the rewarded-video service tells the game server of a reward.
QString AdRewardUrl();

/// `COMMUNITY_CHAT_URL`: the invitation to the community's chat.
QString CommunityChatInvite();

/// `DEBUG_MATCH_WORD`: the console command that starts a debug match.
QString DebugMatchWord();

} // namespace Config::Deployment
