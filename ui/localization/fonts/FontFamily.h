#pragma once

#include <QFont>
#include <QString>

namespace UI {

/// One installed typeface in four weights. Where it has no face for a weight, the nearest face is drawn.
class FontFamily {
public:
    enum class Weight { Regular, Medium, SemiBold, Bold };

    struct Font {
        QString typeface;
        int weight = QFont::Normal;

        bool operator==(const Font&) const = default;
    };

    explicit FontFamily(QString typeface) : _typeface(std::move(typeface)) {}

    const QString& Typeface() const { return _typeface; }

    /// Throws std::out_of_range for a value that is no weight.
    Font GetFontByWeight(Weight weight) const;

    /// This family's counterpart of a font; a font of this family comes back unchanged.
    Font GetCorrectWeightFont(const Font& font) const;

private:
    QString _typeface;
};

} // namespace UI
