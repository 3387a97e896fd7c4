#include "ui/meta/seasonpass/RewardTab.h"

#include "engine/widgets/RichText.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/SpritesInText.h"

namespace UI::Meta {

namespace {

constexpr quint32 kGreyText = 0xBBBBBBFF;
constexpr quint32 kGreySprite = 0x454545AA;

QString Hex(quint32 colour) {
    return QString::asprintf("%08X", colour);
}

const char* AlignmentName(Qt::AlignmentFlag alignment) {
    if (alignment == Qt::AlignLeft)
        return "left";
    return alignment == Qt::AlignRight ? "right" : "center";
}

} // namespace

QString RewardTab::GenerateRewardText(int reward, const QString& type, bool grayed, Qt::AlignmentFlag alignment) {
    static const QHash<QString, TxtSprite> kAmountSprites = {{"SP_ENERGY_VALUE", TxtSprite::Energy},
                                                             {"SP_HARD_CURRENCY", TxtSprite::Gem},
                                                             {"SP_POWER_VALUE", TxtSprite::Power},
                                                             {"SP_EXP_PERCENTAGE", TxtSprite::xpBlue}};
    const QString colour = Hex(grayed ? kGreyText : SpritesInText::kOpaqueWhite);
    const quint32 tint = grayed ? kGreySprite : SpritesInText::kOpaqueWhite;

    if (type == "SP_ENERGY_RECHARGE") {
        return Format("<color=#{0}><align={1}><size=30>{2}{3} \n{4}"
                      R"(<sprite="EnergyRechargeIconSmall" name="EnergyRechargeIconSmall" color=#{5}>)",
                      colour, AlignmentName(alignment), reward, Term("game.seasonPassScreen.rewards.fasterEnergy"),
                      alignment == Qt::AlignLeft ? "\t" : "<align=left>\t\t\t\t\t  ", Hex(tint));
    }
    if (type == "SP_ENERGY_CAP") {
        return Format("<color=#{0}><align={1}><size=30>{2}\n+{3}       "
                      R"(<sprite="ExtendedEnergyBar0" name="ExtendedEnergyBar0" color=#{4}>)",
                      colour, AlignmentName(alignment), Term("game.seasonPassScreen.rewards.extendedEnergyCap"), reward,
                      Hex(tint));
    }
    if (type == "SP_LEVEL_UP")
        return Format("<color=#{0}>+{1} {2}", colour, reward, SpritesInText::Get(TxtSprite::LevelStar, tint));
    if (kAmountSprites.contains(type))
        return Format("<color=#{0}>{1}{2}", colour, reward, SpritesInText::Get(kAmountSprites[type], tint));
    return Engine::RichText::Literal(type);
}

} // namespace UI::Meta
