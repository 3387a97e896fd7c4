#include "tests/support/process/Program.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

namespace Testing {
namespace {

constexpr int kPromptMilliseconds = 8000;
constexpr auto kTransaction = "purchase-5b0c6f1e-2d7a";
constexpr auto kLedgerKey = "UnfinishedPurchases";

struct Refusal {
    const char* code;
    /// Whether the purchase stays unfinished, to be sent again at the next start.
    bool retried;
    /// What the first start logs of a purchase that it finishes unconfirmed.
    const char* outcome = "";
};

/// The store's record of purchases that it took money for and that the game has not finished.
class Ledger {
public:
    explicit Ledger(const QString& dataFolder) : _path(dataFolder + "/pitchhaven/tirn/device.json") {}

    void HoldOnePaidPurchase() const {
        QDir().mkpath(QFileInfo(_path).path());
        const QJsonObject unfinished{{kTransaction, "tirn_shop_5"}};
        const QJsonObject values{
            {kLedgerKey, QString::fromUtf8(QJsonDocument(unfinished).toJson(QJsonDocument::Compact))}};
        QFile file(_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(values).toJson());
    }

    [[nodiscard]] QStringList Unfinished() const {
        QFile file(_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString purchases = QJsonDocument::fromJson(file.readAll()).object().value(kLedgerKey).toString();
        return QJsonDocument::fromJson(purchases.toUtf8()).object().keys();
    }

private:
    QString _path;
};

using PurchaseRefused = testing::TestWithParam<Refusal>;

// Two starts of the game against a server that refuses every confirmation in the same way.
TEST_P(PurchaseRefused, IsConfirmedAgainAtTheNextStartOnlyWhenItMaySucceedLater) {
    const Refusal refusal = GetParam();
    const StandinProgram server("Tirn", {"--fail", QString("PurchaseIap=") + refusal.code});
    const Ledger ledger(server.GameEnvironment().value("XDG_DATA_HOME"));
    ledger.HoldOnePaidPurchase();

    QStringList logs;
    for (int start = 0; start < 2; ++start) {
        Program game("tirn", {}, server.GameEnvironment());
        if (start == 0 || refusal.retried) {
            game.WaitForLog("IAPPurchaseConfirm error");
        } else {
            // The store delivers what is unfinished as soon as it is set up, so a purchase sent again would follow.
            game.WaitForLog("OnInitialized: Purchasing set up.");
            game.WaitForLog("Showing the scene TirnGame.");
        }
        game.CloseWindow();
        ASSERT_EQ(game.WaitForExit(kPromptMilliseconds), 0) << game.Log().toStdString();
        logs.append(game.Log());
        EXPECT_EQ(ledger.Unfinished(), refusal.retried ? QStringList{kTransaction} : QStringList{}) << start;
    }

    if (refusal.retried)
        EXPECT_FALSE(logs[0].contains("and is finished"));
    else
        EXPECT_THAT(logs[0].toStdString(), testing::HasSubstr(refusal.outcome));
    EXPECT_EQ(logs[1].count("tirn_shop_5 purchased successfully."), refusal.retried ? 1 : 0);
    EXPECT_EQ(logs[1].count("IAPPurchaseConfirm error"), refusal.retried ? 1 : 0);
    for (const QString& log : logs)
        EXPECT_FALSE(log.contains(kTransaction));
}

constexpr auto kConfirmedBefore = "The purchase of tirn_shop_5 was confirmed before and is finished";
constexpr auto kRefusedForGood = "The purchase of tirn_shop_5 was refused for good and is finished without credit";

INSTANTIATE_TEST_SUITE_P(
    Codes, PurchaseRefused,
    testing::Values(Refusal{"UNAVAILABLE", true}, Refusal{"DEADLINE_EXCEEDED", true}, Refusal{"UNKNOWN", true},
                    Refusal{"INTERNAL", true}, Refusal{"ABORTED", true}, Refusal{"RESOURCE_EXHAUSTED", true},
                    Refusal{"CANCELLED", true}, Refusal{"UNAUTHENTICATED", true},
                    Refusal{"ALREADY_EXISTS", false, kConfirmedBefore},
                    Refusal{"INVALID_ARGUMENT", false, kRefusedForGood}, Refusal{"NOT_FOUND", false, kRefusedForGood},
                    Refusal{"PERMISSION_DENIED", false, kRefusedForGood},
                    Refusal{"FAILED_PRECONDITION", false, kRefusedForGood},
                    Refusal{"UNIMPLEMENTED", false, kRefusedForGood}, Refusal{"OUT_OF_RANGE", false, kRefusedForGood},
                    Refusal{"DATA_LOSS", false, kRefusedForGood}),
    [](const auto& test) { return std::string(test.param.code); });

} // namespace
} // namespace Testing
