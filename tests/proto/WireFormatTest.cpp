/*
 * Pins the wire format of the messages with hand-made bytes. Each sample is built from text
 * format, serialised and compared with its hex, then the same hex is parsed and compared with the
 * built message, so both directions are held to the same bytes. A second test feeds broken bytes
 * to one message type and expects parsing to fail. Bytes turns the readable hex of both tables
 * into the raw string that protobuf takes.
 */
#include "Admin.pb.h"
#include "proto/Messages.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using google::protobuf::Message;
namespace Admin = com::orvane::pitchhaven::proto::admin;

// Reads hex numbers until the stream has no more. Blanks of whatever width part the bytes, so the
// tables can use double blanks to set fields apart.
std::string Bytes(const char* hex) {
    std::string bytes;
    std::istringstream digits(hex);
    for (unsigned byte = 0; digits >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

// `type` refers to a default instance, which lives as long as the program; it serves only to make
// new messages of its type. `fields` is protobuf text format.
struct Sample {
    const Message& type;
    const char* fields;
    const char* hex;
};

// The bytes are worked out by hand, for the places where numbering has gaps, is out of order or differs between twins.
TEST(WireFormat, MessagesAreWrittenAndReadAsTheServerSpeaksThem) {
    // A tag is the field number times 8 plus the wire type, so 20 02 is field 4 as a varint of 2.
    // From field 16 on the tag takes two bytes: D0 01 is 80 + 128 = 208, which is field 26. Values
    // use the same scheme: AC 02 is 44 + 2 * 128 = 300. A negative int32 such as -1 takes ten
    // bytes, and an empty sub-message is still written, with length 0.
    const Sample samples[] = {
        {Proto::Auth::GuestLoginRequest::default_instance(), "deviceId: 'd' oldToken: 'o' gameType: TALSENA",
         "0A 01 64  12 01 6F  20 02"},
        {Proto::Settings::GameSettings::default_instance(),
         "general { pushNotificationImage: 'p' } player { levelUpReward { hardCurrency: 5 } }"
         "events { values { freeLiveSpin { freeSpinValue: 10 } } } referrals {}",
         "0A 03 62 01 70  1A 04 32 02 10 05  8A 01 06 0A 04 6A 02 10 0A  92 01 00"},
        {Proto::Settings::SeasonPassSetting::default_instance(),
         "seasonTasks { questPoints: 25 } dailyTasks { questPoints: 25 type: SPIN_COUNTER }",
         "0A 02 28 19  12 04 20 19 30 01"},
        {Proto::Profile::GetMyProfileResponse::default_instance(),
         "level: 7 hardCurrency: 300 gloves: 2 lastLogin: 'l' ftueFinished: true currentSeasonDay: 3 stats {}"
         "socialVisitReward { key: 'k' value: true } registeredTime: 'r'",
         "18 07  60 AC 02  70 02  9A 01 01 6C  D0 01 01  E0 01 03  B2 02 00  EA 02 05 0A 01 6B 10 01  A2 03 01 72"},
        {Proto::Team::GetTeamResponse::default_instance(),
         "position: -1 stadiumFacilities { id: TRANSPORT status: READY } minimalLevel: 4",
         "78 FF FF FF FF FF FF FF FF FF 01  82 01 04 08 07 18 02  B8 01 04"},
        {Proto::Shop::TransactionResponse::default_instance(), "provider: GOOGLE transactionState: PENDING profile {}",
         "10 02  2A 00  30 03"},
        {Proto::Shop::PurchaseIapRequest::default_instance(), "googleProduct { token: 't' } productType: CONSUMABLE",
         "12 03 12 01 74  20 01"},
        {Proto::Chat::ChatMessage::default_instance(), "messageType: QUALIFICATION termId: 't'", "40 08  4A 01 74"},
        {Proto::Match::SpinResponse::default_instance(),
         "shot { score: true } rewards { rewards { type: REFERRAL } } experience: 9 "
         "profile { level: 7 seasonPassQuestPoints: 1 }",
         "22 02 20 01  2A 04 0A 02 10 0F  30 09  3A 05 08 07 90 02 01"},
        {Proto::Match::SubscriptionMatchState::default_instance(),
         "type: PVP_1v1 floors { winner: NONE awayScoreInfo {} } leagueCupRound: LC_FINALS timestamp: 't'",
         "20 07  62 05 60 03 82 01 00  70 04  8A 01 01 74"},
        {Proto::Match::MatchMessage::default_instance(), "score {} worldCupRound: THIRD_PLACE", "3A 00  68 05"},
        {Proto::Match::FloorState::default_instance(), "match {} awayScoreInfo {}", "7A 00  8A 01 00"},
        {Proto::League::LeagueGroupTeam::default_instance(), "points: 1.5", "2D 00 00 C0 3F"},
        {Proto::League::MvpLeaderboardItemMessage::default_instance(), "bronze: 1 userId: 'u'", "40 01  4A 01 75"},
        {Proto::Leaderboard::LeaderboardUserData::default_instance(), "level: 31 position: 2", "20 1F  40 02"},
        {Admin::ListUsersRequest::default_instance(), "password: 'p' userIds: 'x'", "12 01 70  22 01 78"},
        {Admin::EditUserStatsRequest::default_instance(), "trophyType: GOLD trophyName: WORLD_CUP", "48 01  50 02"},
    };

    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.type.GetTypeName());
        const std::unique_ptr<Message> written(sample.type.New());
        // A sample whose text doesn't parse ends the whole test, while a mismatch of bytes only
        // marks a failure and lets the later samples run.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(sample.fields, written.get()));
        // Fields are expected in ascending order of number, whatever their order in the text. A
        // map with several entries has no fixed order on the wire, so a sample should give it one
        // at most.
        EXPECT_EQ(written->SerializeAsString(), Bytes(sample.hex));

        const std::unique_ptr<Message> read(sample.type.New());
        ASSERT_TRUE(read->ParseFromString(Bytes(sample.hex)));
        // The comparison also covers unknown fields, so a number that the schema lacks can't slip
        // through as ignored data.
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*read, *written)) << read->DebugString();
    }
}

TEST(WireFormat, TruncatedOrMalformedBytesFailToParse) {
    // In 22 02 18 80 the last byte announces another one, but the sub-message's length of 2 is
    // used up. A varint may have ten bytes, and the fourth row has eleven. 02 is field 0 with wire
    // type 2, and 0F is field 1 with wire type 7, which doesn't exist.
    const std::pair<const char*, const char*> faults[] = {
        {"a tag without its value", "30"},
        {"a length beyond the end", "0A 05 61"},
        {"a sub-message cut short", "22 02 18 80"},
        {"a varint that never ends", "30 FF FF FF FF FF FF FF FF FF FF 01"},
        {"field number 0", "02 00"},
        {"an invalid wire type", "0F 00"},
    };
    for (const auto& [fault, hex] : faults)
        EXPECT_FALSE(Proto::Match::SpinResponse().ParseFromString(Bytes(hex))) << fault;
}

} // namespace
