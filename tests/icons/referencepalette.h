#ifndef QUILLORA_TESTS_REFERENCEPALETTE_H
#define QUILLORA_TESTS_REFERENCEPALETTE_H

#include <QColor>
#include <QImage>
#include <QVariantList>
#include <QVector>

/**
 * The palette algorithm written out literally and slowly: every sample kept in a list,
 * every cluster with the list of its members, each step as the algorithm states it. The
 * optimised job must give exactly the same results.
 */
namespace ReferencePalette
{
struct Cluster {
    QVector<QRgb> colors;
    QRgb centroid = 0;
    double ratio = 0;
};

struct Data {
    QVector<QRgb> samples;
    QVector<Cluster> clusters;
    QVariantList palette;
    QColor dominant = QColor(Qt::transparent);
    QColor dominantContrast;
    QColor average;
    QColor highlight;
    QColor closestToBlack;
    QColor closestToWhite;
};

Data compute(const QImage &image, const QColor &themeBackground, const QColor &themeText);
} // namespace ReferencePalette

#endif
