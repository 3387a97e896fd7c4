/*
 * Fronts the server link for the rest of the game: it finds the address, opens the channel, signs
 * in and creates the streams and uploads that run over it. The constructor tries to connect once;
 * if that fails, Connect can be called again. GuestLogin stores its token in the link, which the
 * later calls share. Each stream gets its reader at creation and is returned as a DuplexCall, so
 * callers see no gRPC types.
 */
#include "network/ServerClient.h"

#include "config/GameConfigSettings.h"
#include "engine/Log.h"
#include "network/RpcException.h"
#include "network/link/GrpcDuplexCall.h"
#include "network/link/LogoUpload.h"
#include "platform/device/DeviceService.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkError.h"

namespace Network {

namespace Log = Engine::Log;
using Engine::ToStd;

ServerClient::ServerClient(bool isDebugBuild, const Config::GameConfigSettings& settings)
    : _isDebugBuild(isDebugBuild),
      _settings(settings),
      _link(std::make_unique<ServerLink>()),
      _dui(Platform::Device().UniqueId()) {
    Connect();
}

// Defined here because destroying the unique_ptr needs the complete ServerLink type.
ServerClient::~ServerClient() = default;

bool ServerClient::Connect() {
    // An open channel is kept, so repeated calls cost nothing and do not fetch the address again.
    if (HasChannel())
        return true;
    const QString production = FetchProdUrl(_settings.BackendProdBlueGreenUrl);
    const QString target = _isDebugBuild ? _settings.BackendDevUrl : production;
    // An empty target leaves the link closed, and the result is then false.
    if (!target.isEmpty())
        _link->Open(ToStd(target));
    return HasChannel();
}

bool ServerClient::HasChannel() const {
    return _link->IsOpen();
}

void ServerClient::Close() {
    _link->Pump().Close();
}

QString ServerClient::FetchProdUrl(const QString& addressFileUrl) {
    // A captive portal answers with a page, and the library would take a scheme such as "unix:/…" at its word.
    static const QRegularExpression kHostAndPort(R"(^([\w.-]+|\[[0-9a-fA-F:.]+\])(:\d{1,5})?$)");
    try {
        QString target = QString::fromUtf8(Platform::Http().Get(addressFileUrl)).trimmed();
        if (!kHostAndPort.match(target).hasMatch())
            throw Platform::NetworkError("The address file holds no host and port");
        return target;
    } catch (const Platform::NetworkError& failure) {
        Log::Info("Could not fetch PROD URL.!");
        Log::Info("{0}", failure.what());
        return {};
    }
}

// Waits for the reply on the calling thread and returns the token, so that the caller can pass it
// as `oldToken` next time.
QString ServerClient::GuestLogin(const QString& oldToken, Proto::Auth::GameType gameType, const QString& socialId) {
    Log::Info("Server GuestLogin");
    Proto::Auth::GuestLoginRequest request;
    request.set_deviceid(ToStd(_dui));
    request.set_oldtoken(ToStd(oldToken));
    request.set_gametype(gameType);
    request.set_socialid(ToStd(socialId));
    // The call is anonymous because signing in is what yields the token.
    const auto reply = _link->Block(&Stub::PrepareAsyncGuestLogin, request, ServerLink::Access::Anonymous);
    // Checked before the link is touched, so a reply without a token leaves the link's current one
    // in place.
    if (reply.token().empty())
        throw RpcException(StatusCode::Unauthenticated, "The server sent no sign-in token");
    _link->SetAuthToken(reply.token());
    Log::Info("Device id: {0}", _dui);
    Log::Info("Logged in as user id: {0}", reply.userid());
    return Engine::ToQt(reply.token());
}

void ServerClient::SetAuthToken(const QString& token) {
    _link->SetAuthToken(ToStd(token));
}

void ServerClient::ClearAuthToken() {
    // An empty token replaces the stored one; the channel itself stays open.
    _link->SetAuthToken({});
}

std::shared_ptr<DuplexCall<Proto::Chat::MessageRequest>>
ServerClient::CreateChatSubscription(StreamReader<Proto::Chat::ListMessagesResponse> reader) {
    Log::Info("Server ChatSubscription");
    // Chat messages may arrive without a request, hence AtWill; the spin and match streams below
    // pass EachRequest.
    return GrpcDuplexCall<Proto::Chat::MessageRequest, Proto::Chat::ListMessagesResponse>::Open(
        *_link, &Stub::PrepareAsyncChatSubscription, Answers::AtWill, std::move(reader));
}

std::shared_ptr<DuplexCall<Proto::Match::SpinRequest>>
ServerClient::CreateSpinSubscription(StreamReader<Proto::Match::SpinResponse> reader) {
    Log::Info("Server SpinSubscription");
    return GrpcDuplexCall<Proto::Match::SpinRequest, Proto::Match::SpinResponse>::Open(
        *_link, &Stub::PrepareAsyncSpinSubscription, Answers::EachRequest, std::move(reader));
}

std::shared_ptr<DuplexCall<Proto::Match::GetMatchStateRequest>>
ServerClient::CreateUnitedMatchSubscription(StreamReader<Proto::Match::SubscriptionMatchState> reader) {
    Log::Info("Server UnitedMatchSubscription");
    return GrpcDuplexCall<Proto::Match::GetMatchStateRequest, Proto::Match::SubscriptionMatchState>::Open(
        *_link, &Stub::PrepareAsyncUnitedMatchSubscription, Answers::EachRequest, std::move(reader));
}

Engine::Task<Proto::Team::UploadStatus> ServerClient::UploadTeamLogo(std::vector<Proto::Team::FileChunk> chunks) {
    // The chunks are moved, so a large logo is not copied on its way to the upload.
    return LogoUpload::Start(*_link, std::move(chunks));
}

} // namespace Network
