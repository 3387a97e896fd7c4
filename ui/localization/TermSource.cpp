#include "ui/localization/TermSource.h"

#include "ui/localization/LocalizationManager.h"
#include "ui/localization/fonts/RightToLeft.h"

namespace UI {
namespace {

FormatArgument ToArgument(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.toString().toStdString();
    }
}

} // namespace

TermSource::TermSource(QObject* parent) : QObject(parent) {
    LocalizationManager::OnRenderTexts.Subscribe(this, &TermSource::rendered);
}

bool TermSource::IsRightToLeft() const {
    const LocalizationManager* manager = LocalizationManager::Find();
    return manager && manager->IsRTL();
}

QString TermSource::term(const QString& key, const QVariantList& arguments) const {
    const LocalizationManager* manager = LocalizationManager::Find();
    if (key.isEmpty() || !manager || !manager->HasTerms())
        return {};

    std::vector<FormatArgument> values;
    std::ranges::transform(arguments, std::back_inserter(values), ToArgument);
    const QString pattern = manager->GetTerm(key);
    const QString text = values.empty() ? pattern : FormatList(pattern, values);
    return manager->IsRTL() ? RightToLeft::Shape(text) : text;
}

} // namespace UI
