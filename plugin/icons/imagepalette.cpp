#include "icons/imagepalette_p.h"

#include "icons/colormath_p.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace ImagePalette
{

namespace
{
constexpr QRgb opaque = 0xff000000;
constexpr int minimumChroma = 20;
constexpr int refinementPasses = 5;
// Beyond this distance to the nearest cluster, a contrast colour is pushed further away.
constexpr int contrastDistance = 47999;
// Larger than any colorDistance: 9 * 255 * 255 is the largest.
constexpr int noDistance = 4681800;

struct SampledColor {
    QRgb rgb;
    qint64 count;
};

// The samples, one entry per distinct colour in order of first appearance, and their sums.
struct Samples {
    std::vector<SampledColor> colors;
    qint64 count = 0;
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
};

// Distinct opaque colours with their count and first place in column order, or marked gray.
// Open addressing; no key is 0 since every key has its alpha byte set.
class ColorTable
{
public:
    static constexpr quint32 gray = 0xffffffffu;

    struct Slot {
        quint32 key;
        quint32 first; // x * height + y, or gray
        quint32 count; // a QImage has fewer than 2^31 bytes, so fewer pixels
    };

    ColorTable()
    {
        resize(1 << 12);
    }

    // The entry of @p rgb; a free one (key 0) if the colour is new.
    Slot &find(QRgb rgb)
    {
        size_t index = (rgb * 0x9e3779b1u) >> m_shift;
        while (m_slots[index].key != 0 && m_slots[index].key != rgb) {
            index = (index + 1) & m_mask;
        }
        return m_slots[index];
    }

    // Fills a free entry; the reference may move when the table grows.
    void added()
    {
        if (++m_count * 10 > m_slots.size() * 7) {
            grow();
        }
    }

    const std::vector<Slot> &entries() const
    {
        return m_slots;
    }

private:
    void resize(size_t capacity)
    {
        m_slots.assign(capacity, Slot{0, 0, 0});
        m_mask = capacity - 1;
        m_shift = 32;
        for (size_t c = capacity; c > 1; c >>= 1) {
            --m_shift;
        }
    }

    void grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        resize(old.size() * 2);
        for (const Slot &entry : old) {
            if (entry.key != 0) {
                find(entry.key) = entry;
            }
        }
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    int m_shift = 0;
    size_t m_count = 0;
};

// Least-significant-digit radix sort of @p items by their 32-bit @p key.
template<typename T, typename Key>
void radixSort(std::vector<T> &items, Key key)
{
    std::vector<T> buffer(items.size());
    for (int shift = 0; shift < 32; shift += 8) {
        size_t offsets[257] = {};
        for (const T &item : items) {
            ++offsets[((key(item) >> shift) & 0xff) + 1];
        }
        for (int i = 0; i < 256; ++i) {
            offsets[i + 1] += offsets[i];
        }
        for (const T &item : items) {
            buffer[offsets[(key(item) >> shift) & 0xff]++] = item;
        }
        items.swap(buffer);
    }
}

// The pixels are sampled column by column. Memory is read along its lines instead, noting for
// each distinct colour where it first appears in column order; sorting by that gives the
// same list.
Samples sample(const QImage &source)
{
    // Colours are read un-premultiplied, as QImage::pixelColor gives them.
    const bool opaqueFormat = source.format() == QImage::Format_RGB32;
    const QImage image = opaqueFormat || source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    ColorTable table;
    for (int y = 0; y < height; ++y) {
        const auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // A run of one colour along the line is counted at once; its first pixel comes first
        // in column order too.
        for (int x = 0; x < width;) {
            const QRgb pixel = line[x];
            int end = x + 1;
            while (end < width && line[end] == pixel) {
                ++end;
            }
            if (opaqueFormat || qAlpha(pixel) != 0) {
                const QRgb rgb = pixel | opaque;
                const quint32 position = quint32(x) * quint32(height) + quint32(y);
                ColorTable::Slot *slot = &table.find(rgb);
                if (slot->key == 0) {
                    const bool grayish = ColorMath::chromaBelow(rgb, minimumChroma);
                    *slot = {rgb, grayish ? ColorTable::gray : position, quint32(end - x)};
                    table.added();
                } else if (slot->first != ColorTable::gray) {
                    slot->first = std::min(slot->first, position);
                    slot->count += quint32(end - x);
                }
            }
            x = end;
        }
    }

    std::vector<ColorTable::Slot> distinct;
    for (const ColorTable::Slot &slot : table.entries()) {
        if (slot.key != 0 && slot.first != ColorTable::gray) {
            distinct.push_back(slot);
        }
    }
    radixSort(distinct, [](const ColorTable::Slot &slot) {
        return slot.first;
    });

    Samples samples;
    samples.colors.reserve(distinct.size());
    for (const ColorTable::Slot &color : distinct) {
        // In 64 bits: a colour of more than 2^32 / 255 pixels overflows a 32-bit product.
        const qint64 count = color.count;
        samples.colors.push_back({color.key, count});
        samples.count += count;
        samples.red += count * qRed(color.key);
        samples.green += count * qGreen(color.key);
        samples.blue += count * qBlue(color.key);
    }
    return samples;
}

// Clusters as parallel arrays, so that the first-fit search runs over plain integers.
class Clusters
{
public:
    int size() const
    {
        return int(m_red.size());
    }

    // The first cluster within the clustering distance of @p rgb, or -1.
    int firstFit(QRgb rgb) const
    {
        const int red = qRed(rgb);
        const int green = qGreen(rgb);
        const int blue = qBlue(rgb);
        const int count = size();
        const int *reds = m_red.data();
        const int *greens = m_green.data();
        const int *blues = m_blue.data();
        for (int k = 0; k < count; ++k) {
            const int dr = red - reds[k];
            const int dg = green - greens[k];
            const int db = blue - blues[k];
            const int distance = dr > 127 ? 3 * dr * dr + 4 * dg * dg + 2 * db * db : 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (distance <= clusterDistance) {
                return k;
            }
        }
        return -1;
    }

    void place(const SampledColor &color)
    {
        int k = firstFit(color.rgb);
        if (k < 0) {
            k = size();
            m_red.push_back(qRed(color.rgb));
            m_green.push_back(qGreen(color.rgb));
            m_blue.push_back(qBlue(color.rgb));
            m_ratio.push_back(0);
            m_members.push_back(0);
            m_sumRed.push_back(0);
            m_sumGreen.push_back(0);
            m_sumBlue.push_back(0);
        }
        m_members[k] += color.count;
        m_sumRed[k] += color.count * qRed(color.rgb);
        m_sumGreen[k] += color.count * qGreen(color.rgb);
        m_sumBlue[k] += color.count * qBlue(color.rgb);
    }

    // Start of a refinement pass: each cluster shrinks to its mean, which stays a member.
    void recentre(qint64 sampleCount)
    {
        for (int k = 0; k < size(); ++k) {
            m_red[k] = int(m_sumRed[k] / m_members[k]);
            m_green[k] = int(m_sumGreen[k] / m_members[k]);
            m_blue[k] = int(m_sumBlue[k] / m_members[k]);
            m_ratio[k] = double(m_members[k]) / double(sampleCount);
            m_members[k] = 1;
            m_sumRed[k] = m_red[k];
            m_sumGreen[k] = m_green[k];
            m_sumBlue[k] = m_blue[k];
        }
    }

    QVector<ColorCluster> toList() const
    {
        QVector<ColorCluster> list;
        list.reserve(size());
        for (int k = 0; k < size(); ++k) {
            list.append({qRgb(m_red[k], m_green[k], m_blue[k]), m_ratio[k], m_members[k]});
        }
        return list;
    }

private:
    std::vector<int> m_red;
    std::vector<int> m_green;
    std::vector<int> m_blue;
    std::vector<double> m_ratio;
    std::vector<qint64> m_members;
    std::vector<qint64> m_sumRed;
    std::vector<qint64> m_sumGreen;
    std::vector<qint64> m_sumBlue;
};

QVector<ColorCluster> cluster(const Samples &samples)
{
    Clusters clusters;
    for (const SampledColor &color : samples.colors) {
        clusters.place(color);
    }
    for (int pass = 0; pass < refinementPasses; ++pass) {
        clusters.recentre(samples.count);
        for (const SampledColor &color : samples.colors) {
            clusters.place(color);
        }
    }
    return clusters.toList();
}

void sortByWeight(QVector<ColorCluster> &clusters)
{
    std::vector<double> keys;
    keys.reserve(clusters.size());
    for (const ColorCluster &c : qAsConst(clusters)) {
        keys.push_back(c.ratio * ColorMath::chroma(QColor(c.centroid)));
    }
    std::vector<int> order(clusters.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[a] > keys[b];
    });
    QVector<ColorCluster> sorted;
    sorted.reserve(clusters.size());
    for (int index : order) {
        sorted.append(clusters.at(index));
    }
    clusters = sorted;
}

// Each cluster, from the last, joins the first earlier one close enough. A cluster that
// was absorbed takes no further part: later ones lie before it and only look before them.
void merge(QVector<ColorCluster> &clusters)
{
    QVector<int> absorbed;
    for (int i = clusters.size() - 1; i >= 1; --i) {
        const ColorCluster &source = clusters.at(i);
        for (int j = 0; j < i; ++j) {
            ColorCluster &target = clusters[j];
            if (colorDistance(source.centroid, target.centroid) > clusterDistance) {
                continue;
            }
            const double weight = mergeWeight(source.ratio, target.ratio);
            target.centroid = qRgb(mergedChannel(weight, qRed(source.centroid), qRed(target.centroid)),
                                   mergedChannel(weight, qGreen(source.centroid), qGreen(target.centroid)),
                                   mergedChannel(weight, qBlue(source.centroid), qBlue(target.centroid)));
            target.ratio = source.ratio + target.ratio;
            target.memberCount += source.memberCount;
            absorbed.append(i);
            break;
        }
    }
    for (int index : qAsConst(absorbed)) {
        clusters.remove(index);
    }
}

QColor withLightness(const QColor &color, int lightness)
{
    return QColor::fromHsl(color.hslHue(), color.hslSaturation(), lightness, 255).toRgb();
}

// The complementary colour: inverted, then with its HSL lightness mirrored.
QRgb complementary(QRgb rgb)
{
    const QColor inverse(255 - qRed(rgb), 255 - qGreen(rgb), 255 - qBlue(rgb));
    return withLightness(inverse, 255 - inverse.lightness()).rgb();
}

QColor contrastColor(QRgb centroid, const QVector<ColorCluster> &clusters, QRgb dominant)
{
    if (clusters.size() < 4) {
        return ColorMath::grayLevel(dominant) >= 120 ? QColor(20, 20, 20) : QColor(230, 230, 230);
    }
    const QRgb complement = complementary(centroid);
    int minimum = noDistance;
    QRgb nearest = 0;
    for (const ColorCluster &c : clusters) {
        const int distance = colorDistance(complement, c.centroid);
        if (distance < minimum) {
            minimum = distance;
            nearest = c.centroid;
        }
    }
    QColor contrast(nearest);
    if (colorDistance(complement, nearest) > contrastDistance) {
        const int lightness = contrast.lightness();
        contrast = withLightness(contrast, lightness < 129 ? std::max(lightness - 20, 0) : std::min(lightness + 20, 255));
    }
    return contrast;
}

void paletteFromClusters(ImageData &data)
{
    const QVector<ColorCluster> &clusters = data.clusters;
    QRgb dominant = clusters.constFirst().centroid;
    QColor highlight;
    double highlightChroma = 0;
    QRgb closestToBlack = qRgb(255, 255, 255);
    QRgb closestToWhite = qRgb(0, 0, 0);

    for (int index = 0; index < clusters.size(); ++index) {
        const QRgb color = clusters.at(index).centroid | opaque;
        const QColor contrast = contrastColor(color, clusters, dominant);
        QVariantMap entry;
        entry.insert(QStringLiteral("color"), QColor(color));
        entry.insert(QStringLiteral("ratio"), clusters.at(index).ratio);
        entry.insert(QStringLiteral("contrastColor"), contrast);
        if (index == 0) {
            data.dominantContrast = contrast;
            dominant = color;
        }
        const double colorChroma = ColorMath::chroma(QColor(color));
        if (!highlight.isValid() || colorChroma > highlightChroma) {
            highlight = QColor(color);
            highlightChroma = colorChroma;
        }
        const int gray = ColorMath::grayLevel(color);
        if (gray > ColorMath::grayLevel(closestToWhite)) {
            closestToWhite = color;
        }
        if (gray < ColorMath::grayLevel(closestToBlack)) {
            closestToBlack = color;
        }
        data.palette.append(entry);
    }
    data.dominant = QColor(dominant);
    data.highlight = highlight;
    data.closestToBlack = QColor(closestToBlack);
    data.closestToWhite = QColor(closestToWhite);
}

// Dominant, highlight and average are made readable against the theme: at least half
// saturated, and stepped in lightness into the theme's luminance window.
void adaptToTheme(ImageData &data, const QColor &background, const QColor &text)
{
    double lower;
    double upper;
    if (ColorMath::grayLevel(background.rgb()) >= 192) {
        lower = (ColorMath::luminance(text) + 0.05) * 4.5 - 0.05;
        upper = ColorMath::luminance(background);
    } else {
        lower = (ColorMath::luminance(background) + 0.05) * 3 - 0.05;
        upper = 0.95;
    }

    QColor *const colors[] = {&data.dominant, &data.highlight, &data.average};
    for (QColor *color : colors) {
        if (color->hsvSaturationF() < 0.5) {
            *color = QColor::fromHsvF(color->hsvHueF(), 0.5, color->valueF(), 1);
        }
    }
    for (QColor *color : colors) {
        const double hue = color->hslHueF();
        const double saturation = color->hslSaturationF();
        const double lightness = color->lightnessF();
        // One step counter for both directions; every step starts from the first lightness.
        int step = 0;
        while (ColorMath::luminance(*color) < lower) {
            if (step > 9) {
                step = 11;
                break;
            }
            ++step;
            *color = QColor::fromHslF(hue, saturation, std::min(lightness + 0.03 * step, 1.0), 1);
        }
        while (ColorMath::luminance(*color) > upper && step <= 9) {
            ++step;
            *color = QColor::fromHslF(hue, saturation, std::max(lightness - 0.03 * step, 0.0), 1);
        }
        *color = color->toRgb();
    }
}
} // namespace

int colorDistance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr > 127 ? 3 * dr * dr + 4 * dg * dg + 2 * db * db : 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

double mergeWeight(double sourceRatio, double targetRatio)
{
    // A cluster born in the last pass has no share yet; dividing by it would not make a
    // weight at all. Without a share the target simply takes the source's colour.
    if (targetRatio > 0) {
        return sourceRatio / targetRatio;
    }
    return sourceRatio > 0 ? 1.0 : 0.0;
}

int mergedChannel(double weight, int sourceChannel, int targetChannel)
{
    // A weight above 1 reaches past the source; the channel stops at its limits instead of
    // wrapping round into an unrelated colour.
    const double value = weight * sourceChannel + (1 - weight) * targetChannel;
    return ColorMath::truncated(std::clamp(value, 0.0, 255.0));
}

ImageData computePalette(const QImage &image, const QColor &themeBackground, const QColor &themeText)
{
    ImageData data;
    if (image.isNull() || image.width() == 0) {
        return data;
    }
    const Samples samples = sample(image);
    if (samples.count == 0) {
        return data;
    }
    data.sampleCount = samples.count;
    data.average = QColor(int(samples.red / samples.count), int(samples.green / samples.count), int(samples.blue / samples.count));
    data.clusters = cluster(samples);
    sortByWeight(data.clusters);
    merge(data.clusters);
    paletteFromClusters(data);
    adaptToTheme(data, themeBackground, themeText);
    return data;
}

} // namespace ImagePalette
