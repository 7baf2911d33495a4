/*
 * Groups the colourful pixels of an image into clusters of similar colours and derives a palette
 * and a few single colours from them. The samples pass through firstFit once to found the clusters
 * and five more times to refine them; then the clusters are sorted, close ones are merged, and
 * each one left gives a palette entry with a contrast colour. Both sample order and cluster order
 * affect the result, so the steps cannot be rearranged. The last step fits the dominant, highlight
 * and average colours to the theme, after the palette entries are stored, which therefore keep
 * their unadjusted colours.
 */
#include "referencepalette.h"

#include "icons/colormath_p.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace ReferencePalette
{

namespace
{
// A weighted squared difference, at most 9 * 255 * 255 = 585225. Against the limit of 31999,
// colours that differ only in green are close up to 89 (31684) and apart from 90 (32400). The sign
// of dR picks the weights, so swapping the arguments can change the result.
int distance(QRgb a, QRgb b)
{
    const int dR = qRed(a) - qRed(b);
    const int dG = qGreen(a) - qGreen(b);
    const int dB = qBlue(a) - qBlue(b);
    if (dR > 127) {
        return int(3.0 * dR * dR + 4.0 * dG * dG + 2.0 * dB * dB);
    }
    return int(2.0 * dR * dR + 4.0 * dG * dG + 3.0 * dB * dB);
}

// The weights add up to 32, so the result stays within 0 to 255.
int gray(const QColor &color)
{
    return (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
}

// Takes the first cluster within the limit, not the nearest. The centroid does not move here, and
// a new cluster keeps the ratio 0 until the next pass computes it.
void firstFit(QVector<Cluster> &clusters, QRgb sample)
{
    for (Cluster &cluster : clusters) {
        if (distance(sample, cluster.centroid) <= 31999) {
            cluster.colors.append(sample);
            return;
        }
    }
    Cluster cluster;
    cluster.colors = {sample};
    cluster.centroid = sample;
    cluster.ratio = 0;
    clusters.append(cluster);
}

QColor hslWithLightness(const QColor &color, int lightness)
{
    return QColor::fromHsl(color.hslHue(), color.hslSaturation(), lightness, 255);
}
} // namespace

// Without a usable pixel the defaults of Data come back: a transparent dominant colour, the others
// invalid, the lists empty.
Data compute(const QImage &source, const QColor &themeBackground, const QColor &themeText)
{
    Data data;
    // 1.
    if (source.isNull() || source.width() == 0) {
        return data;
    }
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);

    // 2. Column by column, top to bottom.
    qint64 sumRed = 0;
    qint64 sumGreen = 0;
    qint64 sumBlue = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                continue;
            }
            if (ColorMath::chroma(QColor(pixel)) < 20) {
                continue;
            }
            // Made opaque: a half-transparent pixel counts as much as a solid one.
            data.samples.append(pixel | 0xff000000);
            sumRed += qRed(pixel);
            sumGreen += qGreen(pixel);
            sumBlue += qBlue(pixel);
        }
    }
    // 3.
    if (data.samples.isEmpty()) {
        return data;
    }
    // 4.
    for (QRgb sample : qAsConst(data.samples)) {
        firstFit(data.clusters, sample);
    }
    // 5.
    const qint64 n = data.samples.size();
    data.average = QColor(int(sumRed / n), int(sumGreen / n), int(sumBlue / n));
    // 6.
    for (int pass = 0; pass < 5; ++pass) {
        for (Cluster &cluster : data.clusters) {
            qint64 r = 0;
            qint64 g = 0;
            qint64 b = 0;
            for (QRgb color : qAsConst(cluster.colors)) {
                r += qRed(color);
                g += qGreen(color);
                b += qBlue(color);
            }
            const qint64 count = cluster.colors.size();
            cluster.centroid = qRgb(int(r / count), int(g / count), int(b / count));
            cluster.ratio = double(count) / double(data.samples.size());
            // The centroid stays as a member, so count is never 0, and from the second pass on it
            // is one higher than the samples: a single cluster of 4 samples goes from ratio 1 to 5
            // / 4 = 1.25.
            cluster.colors = {cluster.centroid};
        }
        // Clusters founded here in the last pass still have ratio 0 when they are sorted and
        // merged.
        for (QRgb sample : qAsConst(data.samples)) {
            firstFit(data.clusters, sample);
        }
    }
    // 7.
    std::stable_sort(data.clusters.begin(), data.clusters.end(), [](const Cluster &a, const Cluster &b) {
        // Ties keep their order of creation, which is why the sort has to be stable.
        return a.ratio * ColorMath::chroma(QColor(a.centroid)) > b.ratio * ColorMath::chroma(QColor(b.centroid));
    });
    // 8. With the zero-share guard and the channel limit.
    QVector<int> removed;
    for (int i = data.clusters.size() - 1; i >= 1; --i) {
        for (int j = 0; j < i; ++j) {
            if (distance(data.clusters[i].centroid, data.clusters[j].centroid) <= 31999) {
                const double ratioI = data.clusters[i].ratio;
                const double ratioJ = data.clusters[j].ratio;
                // Ratios 0.2 into 0.4 give w = 0.5, a centroid halfway between. The order is by
                // ratio times chroma, so ratioI may be the larger; w is then above 1 and a channel
                // can leave 0 to 255: w = 1.5 with 250 and 50 gives 350, cut to 255.
                const double w = ratioJ > 0 ? ratioI / ratioJ : (ratioI > 0 ? 1.0 : 0.0);
                const QRgb ci = data.clusters[i].centroid;
                const QRgb cj = data.clusters[j].centroid;
                const auto channel = [w](int a, int b) {
                    const double value = w * a + (1 - w) * b;
                    return int(std::max(0.0, std::min(255.0, value)));
                };
                data.clusters[j].centroid
                    = qRgb(channel(qRed(ci), qRed(cj)), channel(qGreen(ci), qGreen(cj)), channel(qBlue(ci), qBlue(cj)));
                data.clusters[j].ratio = ratioI + ratioJ;
                removed.append(i);
                break;
            }
        }
    }
    // The indices were collected in falling order, so a removal does not shift those still to
    // come. Index 0 is never among them, so the list keeps a first cluster.
    for (int index : qAsConst(removed)) {
        data.clusters.removeAt(index);
    }
    // 9.
    data.highlight = QColor();
    data.dominant = QColor(data.clusters.first().centroid);
    data.closestToBlack = Qt::white;
    data.closestToWhite = Qt::black;
    // 10.
    for (int index = 0; index < data.clusters.size(); ++index) {
        const QColor c(data.clusters[index].centroid);
        QVariantMap entry;
        entry[QStringLiteral("color")] = c;
        entry[QStringLiteral("ratio")] = data.clusters[index].ratio;

        const QColor inverse(255 - c.red(), 255 - c.green(), 255 - c.blue());
        // Turns the hue around but keeps the lightness of c: for (200, 40, 40) the inverse (55,
        // 215, 215) has lightness 135, and k gets 255 - 135 = 120 again.
        const QColor k = hslWithLightness(inverse, 255 - inverse.lightness());

        // Above the largest possible distance, so nearest is set by the first cluster at the
        // latest.
        int minimum = 4681800;
        QColor nearest;
        for (const Cluster &cluster : qAsConst(data.clusters)) {
            const int d = distance(k.rgb(), cluster.centroid);
            if (d < minimum) {
                minimum = d;
                nearest = QColor(cluster.centroid);
            }
        }
        QColor contrast;
        if (data.clusters.size() >= 4) {
            contrast = nearest;
            if (distance(k.rgb(), nearest.rgb()) > 47999) {
                const int l = nearest.lightness();
                // Moves the lightness away from the middle: 100 becomes 80, 250 stops at 255.
                contrast = hslWithLightness(nearest, l < 129 ? std::max(l - 20, 0) : std::min(l + 20, 255));
            }
        } else {
            // Depends on the dominant colour and not on c, so all entries get the same contrast
            // colour.
            contrast = gray(data.dominant) >= 120 ? QColor(20, 20, 20) : QColor(230, 230, 230);
        }
        entry[QStringLiteral("contrastColor")] = contrast.toRgb();
        if (index == 0) {
            data.dominantContrast = contrast.toRgb();
            data.dominant = c;
        }
        if (!data.highlight.isValid() || ColorMath::chroma(c) > ColorMath::chroma(data.highlight)) {
            data.highlight = c;
        }
        if (gray(c) > gray(data.closestToWhite)) {
            data.closestToWhite = c;
        }
        if (gray(c) < gray(data.closestToBlack)) {
            data.closestToBlack = c;
        }
        data.palette.append(entry);
    }
    // 11.
    double lower;
    double upper;
    if (gray(themeBackground) >= 192) {
        // Solves the contrast ratio (a + 0.05) / (b + 0.05) = 4.5 for the lighter luminance: black
        // text, with luminance 0, gives 0.175.
        lower = (ColorMath::luminance(themeText) + 0.05) * 4.5 - 0.05;
        upper = ColorMath::luminance(themeBackground);
    } else {
        lower = (ColorMath::luminance(themeBackground) + 0.05) * 3 - 0.05;
        upper = 0.95;
    }
    QColor *colors[] = {&data.dominant, &data.highlight, &data.average};
    for (QColor *color : colors) {
        if (color->hsvSaturationF() < 0.5) {
            *color = QColor::fromHsvF(color->hsvHueF(), 0.5, color->valueF(), 1);
        }
    }
    // Runs after the saturation step, as h, s and l are read from its result.
    for (QColor *color : colors) {
        const double h = color->hslHueF();
        const double s = color->hslSaturationF();
        const double l = color->lightnessF();
        int k = 0;
        // Each step starts from the original l, so k = 3 means l + 0.09. Both loops share k and
        // with it at most ten steps; 11 keeps the second loop from starting when the first has
        // used them up.
        while (ColorMath::luminance(*color) < lower) {
            if (k > 9) {
                k = 11;
                break;
            }
            k += 1;
            *color = QColor::fromHslF(h, s, std::min(l + 0.03 * k, 1.0), 1);
        }
        while (ColorMath::luminance(*color) > upper && k <= 9) {
            k += 1;
            *color = QColor::fromHslF(h, s, std::max(l - 0.03 * k, 0.0), 1);
        }
    }
    return data;
}

} // namespace ReferencePalette
