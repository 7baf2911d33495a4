#ifndef QUILLORA_PLUGIN_IMAGEPALETTE_P_H
#define QUILLORA_PLUGIN_IMAGEPALETTE_P_H

#include <QColor>
#include <QImage>
#include <QVariantList>
#include <QVector>

/**
 * The palette job of ImageColors: pure code that runs on a worker thread with its own copies.
 *
 * The pixels are sampled column by column, skipping transparent and gray ones (chroma below
 * 20); the samples are clustered by first fit, refined in five passes, sorted by weight,
 * merged where close, and turned into palette entries with contrast colours. Identical
 * colours always land in the same cluster within a pass, so the job clusters each distinct
 * colour once, with its count, in order of first appearance; members are counted rather
 * than listed.
 */
namespace ImagePalette
{
struct ColorCluster {
    QRgb centroid = 0xff000000; ///< opaque
    double ratio = 0; ///< share of the samples, as of the start of the last pass
    qint64 memberCount = 0; ///< members in the last pass, the kept centroid included
};

struct ImageData {
    qint64 sampleCount = 0; ///< 0: no result, the readers fall back
    QVector<ColorCluster> clusters;
    QVariantList palette; ///< maps of "color", "ratio" and "contrastColor"
    QColor dominant = QColor(Qt::transparent);
    QColor dominantContrast;
    QColor average;
    QColor highlight;
    QColor closestToBlack;
    QColor closestToWhite;
};

/// How far apart two colours are for clustering; the operand order matters.
int colorDistance(QRgb a, QRgb b);

/// The largest distance at which a colour joins a cluster, or two clusters merge.
constexpr int clusterDistance = 31999;

/**
 * Computes the palette of @p image. @p themeBackground and @p themeText are the colours of the
 * theme, read on the GUI thread, that the dominant, highlight and average colours are adapted to.
 */
ImageData computePalette(const QImage &image, const QColor &themeBackground, const QColor &themeText);

/// The weight with which cluster @p sourceRatio moves the centroid of cluster @p targetRatio
/// when it is merged into it; a target without a share takes the source's colour.
double mergeWeight(double sourceRatio, double targetRatio);
/// One channel of a merged centroid, limited to 0-255.
int mergedChannel(double weight, int sourceChannel, int targetChannel);
} // namespace ImagePalette

#endif
