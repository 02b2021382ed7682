#pragma once

#include <QStringList>

// Turns a plant's stored size class into a standing height in metres. Sizes
// may be the words small/medium/large or numbers; numbers 1 to 3 are the three
// classes, any other numbers are ranked into thirds across the catalogue.
class PlantSizeScale
{
public:
    static constexpr double kSmall = 0.45;
    static constexpr double kMedium = 0.9;
    static constexpr double kLarge = 1.45;

    explicit PlantSizeScale(const QStringList &catalogueSizes = {});
    double metres(const QString &size) const;

private:
    QList<double> m_numbers; // distinct numeric sizes, ascending
    bool m_classNumbers = true;
};
